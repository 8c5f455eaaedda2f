#pragma once
// The rules of the three text dialogs, apart from their windows: the free-text dialog that
// adds or edits a board text, and the dialogs of a part's reference and value texts. They
// say what the boxes start with, how a box's text becomes a length, which layers a text may
// take and when the entries are refused. The dialogs only show and collect.

#include "foundation/text/Units.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// --- Lengths in the boxes ----------------------------------------------------------------

/// The units of the dialogs' units box: row 0 "MIL", row 1 "MM".
Units TextDialogUnitsOfRow(int row);
int TextDialogRowOfUnits(Units units);
/// nm per unit: 25400 for MIL, 1000000 for MM.
Length TextDialogUnitFactor(Units units);

/// A length as its box shows it in `units` (four decimals at most, no trailing zeros).
std::string TextLengthBoxText(Length length, Units units);
/// The whole units of a length, truncated: the reference dialog shows the default width so
/// in mil.
std::string TextWholeUnitsBoxText(Length length, Units units);

/// A box read back in `units`: the number times the unit's nm, truncated toward zero. Text
/// that is not a number reads as 0. None when the result is negative or does not fit in a
/// Length: a dialog that gets none refuses its entries and stays open.
std::optional<Length> ReadTextLengthBox(std::string_view text, Units units);

/// The stroke width that follows a character height: a tenth of it, at least 1 mil.
Length DefaultStrokeWidth(Length height);

// --- The free-text dialog ------------------------------------------------------------------

/// Everything the free-text dialog shows and returns.
struct AddTextValues {
    std::string str;
    Units units = MIL;
    int layer = 7; ///< 7 top silk, 8 bottom silk, 12 and above copper
    bool mirror = false;
    bool negative = false;
    bool use_default_width = true; ///< the stroke width follows the height
    Length height = 2540000;
    Length width = 254000;
    int angle = 0; ///< 0, 90, 180 or 270
    Length x = 0;
    Length y = 0;
    bool drag = false; ///< "Drag to position" rather than "Set position and angle"
    friend bool operator==(const AddTextValues&, const AddTextValues&) = default;
};

/// What the last text added with OK had; a new text starts from it. The first text of the
/// program's run starts from these values.
struct AddTextMemory {
    Length height = 2540000; ///< 100 mil
    Length width = 254000;   ///< 10 mil
    Units units = MIL;
    int layer = 7;
    bool mirror = false;
    bool negative = false;
    bool use_default_width = true;
};

/// The free-text dialog's set-up: the board's layer count and either a new text or the
/// values of the text being edited.
struct AddTextSetup {
    int layer_count = 16; ///< copper layers + 12: the copper rows end at layer count - 1
    bool new_text = false;
    AddTextValues values; ///< a new text takes only angle, x and y from here
    /// Whether the text drawn from the values stays within the range of coordinates; OK
    /// refuses values for which it says no. None takes every text.
    std::function<bool(const AddTextValues&)> fits;
};

/// The values the dialog opens with: a new text has an empty string, the remembered
/// units, layer, flags and sizes, and "Drag to position"; an edited text its own values,
/// the stroke width set, "Set position and angle". An angle other than a quarter turn
/// shows as 0; a layer the list does not offer as top silk.
AddTextValues InitialAddTextValues(const AddTextSetup& setup, const AddTextMemory& memory);

/// The layer of a row of the layer list: rows 0 and 1 are the silk layers, then the copper
/// layers from 12 up; no row (-1) is top silk.
int TextLayerOfRow(int row);
/// The row of a layer; a layer the list does not offer gives none.
std::optional<int> TextRowOfLayer(int layer, int layer_count);
/// Only a copper text can be negative.
bool TextLayerAllowsNegative(int layer);

/// The message that refuses values drawing a text beyond the range of coordinates.
std::string TextBeyondRangeMessage();

/// Why the string cannot be a text ("Invalid text string.", or the one on double quotation
/// marks); none when it can.
std::optional<std::string> CheckTextString(std::string_view str);

/// A new text confirmed with OK is remembered for the next one.
void RememberAddText(AddTextMemory& memory, const AddTextValues& values);

// --- The reference and value dialogs ---------------------------------------------------------

/// What the reference or value dialog shows and returns.
struct PartTextValues {
    std::string ref_des;
    std::string value; ///< the value dialog shows it
    Units units = MIL; ///< the footprint's
    bool visible = true;
    Length height = 0;
    Length width = 0;
    bool set_width = false; ///< "Set" rather than "Use default for height = "
    friend bool operator==(const PartTextValues&, const PartTextValues&) = default;
};

/// The text's values as the dialog opens with them: "Set" is chosen when the width is not a
/// tenth of the height.
PartTextValues InitialPartTextValues(std::string ref_des, std::string value, Units units,
                                     bool visible, Length height, Length width);
/// The width OK returns: the typed one with "Set", else the default for the height.
Length ChosenPartTextWidth(const PartTextValues& values);

/// Whether the part's text drawn with the values stays within the range of coordinates; OK
/// refuses values for which it says no. None takes every text.
using PartTextFits = std::function<bool(const PartTextValues&)>;
