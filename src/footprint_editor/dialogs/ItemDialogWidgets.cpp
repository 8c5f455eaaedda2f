// The pieces the footprint item dialogs' windows share.

#include "footprint_editor/dialogs/ItemDialogWidgets.h"

#include "platform/Prompter.h"
#include "ui/DialogLayout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <iterator>

namespace {

/// The texts of this file, in the translation context "ItemDialogs".
struct ItemDialogText {
    Q_DECLARE_TR_FUNCTIONS(ItemDialogs)
};

/// The units list's entries in order.
constexpr Units UNITS_OF_ROW[] = {MIL, MM};

} // namespace

QComboBox* MakeUnitsBox(QWidget* parent) {
    auto* box = Named(new QComboBox(parent), "units");
    box->addItem(ItemDialogText::tr("MIL"));
    box->addItem(ItemDialogText::tr("MM"));
    return box;
}

int UnitsRow(Units units) {
    return units == MIL ? 0 : 1;
}

std::optional<Units> UnitsOfRow(int row) {
    if (row < 0 || row >= int(std::size(UNITS_OF_ROW)))
        return std::nullopt;
    return UNITS_OF_ROW[row];
}

void ShowUnits(QComboBox& box, Units units) {
    const QSignalBlocker quiet(&box);
    box.setCurrentIndex(UnitsRow(units));
}

QLineEdit* MakeLengthEdit(QWidget* parent, const char* name) {
    return Named(new QLineEdit(parent), name);
}

void ShowLengthBox(QLineEdit& edit, const LengthBox& box) {
    const QString text = QString::fromStdString(box.text);
    // Setting the text a box holds already would move the cursor of someone typing in it.
    if (edit.text() == text)
        return;
    const QSignalBlocker quiet(&edit);
    edit.setText(text);
}

LengthBox CollectLengthBox(const QLineEdit& edit, const LengthBox& box) {
    LengthBox now = box;
    now.text = edit.text().toStdString();
    return now;
}

void RefuseLengthBox(QLineEdit& edit, Prompter& prompter, std::string_view message) {
    prompter.Message(message);
    edit.setFocus();
    edit.selectAll();
}
