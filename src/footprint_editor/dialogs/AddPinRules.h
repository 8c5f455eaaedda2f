#pragma once
// The rules of the Add/Edit Pin dialog, apart from its window: the values it edits (one pin
// or a row of pins with their pad stack and position), how they are shown as the dialog's
// texts and choices and read back from them, which controls can be used, and what OK checks
// and then does to the footprint's pins. The window only shows a PinForm and collects it.
//
// A length box whose text the user has not changed keeps the nanometres it was given, so
// opening a pin and pressing OK never rounds its pads to the whole mils shown.

#include "footprint_editor/dialogs/AddPinValues.h"
#include "foundation/geometry/Clearance.h"
#include "foundation/text/Units.h"
#include "model/footprints/Shape.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CEditShape;
class Prompter;

/// The kind of pin; the values are the dialog's own.
enum class PinKind : int { SmtTop = 0, ThroughHole = 1, SmtBottom = 2 };

/// The seven pads of a pin in the dialog's order.
enum PinPadLayer : int {
    PIN_TOP_COPPER = 0,
    PIN_TOP_MASK = 1,
    PIN_TOP_PASTE = 2,
    PIN_INNER_COPPER = 3,
    PIN_BOTTOM_COPPER = 4,
    PIN_BOTTOM_MASK = 5,
    PIN_BOTTOM_PASTE = 6,
    PIN_PAD_LAYERS = 7,
};

/// The three groups of pads, each with its copper-area connection.
enum PinPadGroup : int { PIN_GROUP_TOP = 0, PIN_GROUP_INNER = 1, PIN_GROUP_BOTTOM = 2 };
inline constexpr int PIN_PAD_GROUPS = 3;

/// A row runs along x ("horiz") or along y ("vert").
enum class RowDirection : int { Horizontal = 0, Vertical = 1 };
/// What the typed X gives: the left edge, the centre or the right edge of the pad.
enum class XAnchor : int { Left = 0, Center = 1, Right = 2 };
/// What the typed Y gives: the top edge, the middle or the bottom edge of the pad.
enum class YAnchor : int { Top = 0, Middle = 1, Bottom = 2 };

/// One pad as the dialog edits it, nm.
struct PinPadValues {
    PadShape shape = PadShape::NONE;
    Length width = 0;
    Length length = 0;
    Length radius = 0;
    /// The reach toward -x of a pin's pad whose two reaches differ, kept while its length box
    /// is untouched so that such a pad stays where it was; otherwise the length is split in
    /// two equal halves.
    std::optional<Length> left_extent;
    friend bool operator==(const PinPadValues&, const PinPadValues&) = default;
};

/// Everything the dialog edits; lengths in nm.
struct PinDialogValues {
    std::string name;
    int pin_count = 1; ///< 1 for a single pin
    int increment = 1;
    RowDirection row_direction = RowDirection::Horizontal;
    Length spacing = 0;
    bool same_as = false;           ///< "Same as pin name"
    std::optional<int> same_as_pin; ///< the pin whose pad stack is copied
    PinKind kind = PinKind::SmtTop;
    Length hole = 0;
    bool vertical = false; ///< the length axis runs along y (pin angle 90)
    std::array<PinPadValues, PIN_PAD_LAYERS> pads{};
    std::array<AreaConnection, PIN_PAD_GROUPS> connections{};
    bool same_as_top = false; ///< "Same as top pad" (through-hole only)
    Length x = 0;
    Length y = 0;
    XAnchor x_anchor = XAnchor::Center;
    YAnchor y_anchor = YAnchor::Middle;
    bool drag = false;
    friend bool operator==(const PinDialogValues&, const PinDialogValues&) = default;
};

/// The dialog's length boxes: hole, spacing, X and Y, then width, length and corner radius of
/// each of the seven pads.
enum PinBox : int {
    BOX_HOLE = 0,
    BOX_SPACING = 1,
    BOX_X = 2,
    BOX_Y = 3,
    BOX_FIRST_PAD = 4,
    PIN_BOX_COUNT = BOX_FIRST_PAD + 3 * PIN_PAD_LAYERS,
};
enum class PadDimension : int { Width = 0, Length = 1, Radius = 2 };
constexpr PinBox PadBox(PinPadLayer layer, PadDimension dimension) {
    return PinBox(BOX_FIRST_PAD + 3 * layer + int(dimension));
}

/// "Single pin" or "Row of pins"; editing a pin checks neither.
enum class PinCountChoice : int { Single, Row, Neither };

/// The dialog's controls as texts and choices.
struct PinForm {
    PinCountChoice count_choice = PinCountChoice::Single;
    std::string name;
    std::string pin_count = "1";
    std::string increment = "1";
    RowDirection row_direction = RowDirection::Horizontal;
    Units units = MIL; ///< MIL or MM
    bool same_as = false;
    std::optional<int> same_as_pin; ///< the pin chosen in the "Same as pin name" list
    PinKind kind = PinKind::SmtTop;
    bool vertical = false;
    /// The list indices: copper lists are the shape codes; mask and paste lists start with
    /// "<default>", then the copper names.
    std::array<int, PIN_PAD_LAYERS> shape_index{};
    std::array<int, PIN_PAD_GROUPS> connection{}; ///< 0 to 3
    bool same_as_top = false;
    bool drag = true;
    XAnchor x_anchor = XAnchor::Center;
    YAnchor y_anchor = YAnchor::Middle;
    std::array<std::string, PIN_BOX_COUNT> boxes;
    std::vector<int> also_apply; ///< pins chosen in "Also apply to pins"
    friend bool operator==(const PinForm&, const PinForm&) = default;
};

/// The dialog as it stands: the form it shows, the texts it showed the boxes with last (a box
/// still holding that text keeps its value exactly), and the values.
struct PinDialogState {
    AddPinMode mode = AddPinMode::Add;
    int pin = 0;           ///< edit: the edited pin; add: where the new pins go
    bool has_pins = false; ///< whether the footprint had pins when the dialog opened
    PinForm form;
    std::array<std::string, PIN_BOX_COUNT> shown;
    PinDialogValues values;
};

/// Which controls can be used.
struct PinControls {
    bool pin_count_choice = true; ///< both radios
    bool pin_count = false;       ///< "# of pins" and "increment"
    bool row = false;             ///< row direction and spacing
    bool same_as = true;
    bool same_as_list = false;
    bool kind = true; ///< the kind radios and the length-axis list
    bool hole = false;
    std::array<bool, PIN_PAD_LAYERS> shape{}; ///< each shape list
    std::array<bool, PIN_BOX_COUNT> boxes{};
    std::array<bool, PIN_PAD_GROUPS> connection{};
    bool same_as_top = false;
    bool position = false; ///< X and Y
    bool anchors = false;
    friend bool operator==(const PinControls&, const PinControls&) = default;
};

/// The names in the lists, sorted: each character counts as a digit of base 40 ('0'-'9' 0 to
/// 9, letters 10 to 35 without case, anything else 39), so that 2 sorts before 10.
double PinNameKey(std::string_view name);
/// The footprint's pins in the order of their name keys (equal keys keep the pins' order).
std::vector<int> SortedPins(const CShape& fp);

/// A pad shape code and its place in the shape lists.
PadShape ShapeOfIndex(PinPadLayer layer, int index);
int IndexOfShape(PinPadLayer layer, PadShape shape);

/// A length as its box shows it: whole mils, or millimetres with up to four decimals.
std::string PinLengthText(Length length, Units units);

/// The dialog when it opens on `fp`. In edit mode the pin must be one of the footprint's
/// (std::out_of_range otherwise).
PinDialogState OpenPinDialog(const CShape& fp, const AddPinRequest& request);

/// The controls the state allows.
PinControls EnabledPinControls(const PinDialogState& state);

/// Reads `now` (what the controls hold) into the values, then shows them again: what every
/// choice of kind, shape, copied pin, anchor or "Same as ..." does. A box whose text does
/// not read keeps both its text and its value.
PinDialogState RefreshPinDialog(const PinDialogState& state, const PinForm& now, const CShape& fp);

/// The units list: read in the old units, shown in the new ones.
PinDialogState SwitchPinUnits(const PinDialogState& state, const PinForm& now, Units units,
                              const CShape& fp);

/// "Single pin" or "Row of pins": both counts back to "1".
PinDialogState ChoosePinCount(const PinDialogState& state, const PinForm& now, bool row);

/// "Drag to position" or "Set:".
PinDialogState ChoosePlacement(const PinDialogState& state, const PinForm& now, bool drag);

/// A top width, length or radius typed while "Same as top pad" is checked: the nine bottom
/// boxes take the texts of the top ones.
PinForm CopyTopPadTexts(PinForm form);

/// Where a refused OK puts the focus.
struct PinFocus {
    enum Control { None, Name, PinCount, Increment, Box } control = None;
    PinBox box = BOX_HOLE;
    friend bool operator==(const PinFocus&, const PinFocus&) = default;
};

/// What OK did: the result when the pins were changed, else the control to go back to (the
/// refusal has been told through the prompter).
struct PinAcceptance {
    std::optional<AddPinResult> result;
    PinFocus focus;
};

/// OK: reads `now`, checks it (each refusal told through `prompter`, the shift questions asked
/// there too) and, when it passes, removes the footprint's display elements and changes its
/// pins. A refusal changes nothing.
PinAcceptance AcceptPinDialog(CEditShape& fp, const PinDialogState& state, const PinForm& now,
                              Prompter& prompter);
