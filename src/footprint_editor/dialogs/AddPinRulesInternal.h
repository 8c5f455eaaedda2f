#pragma once
// What the files of the Add/Edit Pin dialog's rules share among themselves; nothing outside
// them includes it. AddPinRules.cpp shows the form and says which controls can be used,
// AddPinPadStack.cpp turns a pin's pad stack into the dialog's values and back,
// AddPinFormReading.cpp reads the form's texts and shows the values again, AddPinChecks.cpp
// holds OK's checks and AddPinAcceptance.cpp what OK does to the footprint's pins.

#include "footprint_editor/dialogs/AddPinRules.h"

#include <QCoreApplication>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PinName;

/// The texts of these files, in the translation context of the dialog, "CDlgAddPin". Outside
/// the namespace, where lupdate finds that context for every text.
struct PinDialogText {
    Q_DECLARE_TR_FUNCTIONS(CDlgAddPin)
};

namespace add_pin_rules {

inline bool IsMaskOrPaste(PinPadLayer layer) {
    return layer != PIN_TOP_COPPER && layer != PIN_INNER_COPPER && layer != PIN_BOTTOM_COPPER;
}

inline PinPadGroup GroupOf(PinPadLayer layer) {
    if (layer <= PIN_TOP_PASTE)
        return PIN_GROUP_TOP;
    return layer == PIN_INNER_COPPER ? PIN_GROUP_INNER : PIN_GROUP_BOTTOM;
}

inline bool OnTop(PinKind kind) {
    return kind != PinKind::SmtBottom;
}
inline bool OnBottom(PinKind kind) {
    return kind != PinKind::SmtTop;
}

// --- The pads of a pin and of the dialog ------------------------------------------------------

/// Everything of a pin's pad stack but its name and position.
void TakePadStack(PinDialogValues& values, const padstack& ps);
/// The pad stack that OK makes of the values, at the origin and without a name.
padstack NewPadStack(const PinDialogValues& v);

// --- Reading and showing the form -------------------------------------------------------------

struct PinReading {
    PinDialogValues values;
    std::vector<PinBox> refused;
};

/// What the controls hold, as values; the boxes' texts in the units they were shown in.
PinReading ReadPinForm(const PinDialogState& state, const PinForm& now, const CShape& fp);
/// Shows the values in the form's units; a refused box keeps what was typed.
void ShowPinValues(PinDialogState& state, const std::vector<PinBox>& refused);

// --- OK's checks ----------------------------------------------------------------------------

struct Refusal {
    std::string message;
    PinFocus focus;
};

PinFocus FocusBox(PinBox box);

std::string NumberedName(const PinName& name, std::int64_t number);

/// Every check of OK in its order, after the form has been read.
std::optional<Refusal> CheckPinDialog(const CShape& fp, const PinDialogState& state,
                                      const PinDialogValues& v, Prompter& prompter);

} // namespace add_pin_rules
