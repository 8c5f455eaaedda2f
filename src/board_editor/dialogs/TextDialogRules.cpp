// The rules of the text dialogs.

#include "board_editor/dialogs/TextDialogRules.h"

#include "foundation/text/NumberText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Converts between lengths in nm and the text of the boxes, maps list rows to layers, and settles
// what the text dialogs start with and what they refuse. InitialAddTextValues fills the free-text
// dialog from the setup and the caller's memory, and RememberAddText writes that memory for the
// next new text. Nothing is stored here between calls, so the results depend on the arguments
// alone, apart from the translated messages.
constexpr int LAY_TOP_SILK_TEXT = 7;
constexpr int LAY_BOTTOM_SILK_TEXT = 8;
constexpr int LAY_FIRST_COPPER_TEXT = 12;
constexpr Length ONE_MIL = 25400;

} // namespace

// A row other than 1, including -1 for no selection, reads as MIL.
Units TextDialogUnitsOfRow(int row) {
    return row == 1 ? MM : MIL;
}

int TextDialogRowOfUnits(Units units) {
    return units == MM ? 1 : 0;
}

Length TextDialogUnitFactor(Units units) {
    return units == MM ? 1000000 : ONE_MIL;
}

std::string TextLengthBoxText(Length length, Units units) {
    return number_to_text(static_cast<double>(length) /
                          static_cast<double>(TextDialogUnitFactor(units)));
}

std::string TextWholeUnitsBoxText(Length length, Units units) {
    // Integer division drops the fraction: 266700 nm is 10.5 mil and shows as 10.
    return std::to_string(length / TextDialogUnitFactor(units));
}

std::optional<Length> ReadTextLengthBox(std::string_view text, Units units) {
    const std::optional<double> number = read_leading_real(text);
    if (!number)
        return std::nullopt;
    // 1.5 in MM becomes 1500000 nm. Truncating before the sign test lets a tiny negative pass as
    // 0: -0.00001 mil is -0.254 nm.
    const double nm = std::trunc(*number * static_cast<double>(TextDialogUnitFactor(units)));
    // The range is tested while the value is still a double, because casting one that does not fit
    // in a Length is undefined.
    if (nm < 0 || nm > static_cast<double>(std::numeric_limits<Length>::max()))
        return std::nullopt;
    return static_cast<Length>(nm);
}

Length DefaultStrokeWidth(Length height) {
    // A height of 2540000 gives 254000; a height of 200000 would give 20000 and is raised to
    // 25400.
    return std::max<Length>(height / 10, ONE_MIL);
}

AddTextValues InitialAddTextValues(const AddTextSetup& setup, const AddTextMemory& memory) {
    AddTextValues v = setup.values;
    if (setup.new_text) {
        v.str.clear();
        v.units = memory.units;
        v.layer = memory.layer;
        v.mirror = memory.mirror;
        v.negative = memory.negative;
        v.height = memory.height;
        v.width = memory.width;
        v.use_default_width = memory.use_default_width;
    } else {
        // An edited text keeps the width it has, whatever flag the setup carries.
        v.use_default_width = false;
    }
    v.drag = setup.new_text;
    if (v.units != MIL && v.units != MM)
        v.units = MIL;
    if (v.angle != 0 && v.angle != 90 && v.angle != 180 && v.angle != 270)
        v.angle = 0;
    // The layer is settled before the negative flag is tested. With 16 layers, a negative text on
    // layer 20 first falls back to layer 7 and then loses its flag.
    if (!TextRowOfLayer(v.layer, setup.layer_count))
        v.layer = LAY_TOP_SILK_TEXT;
    if (!TextLayerAllowsNegative(v.layer))
        v.negative = false;
    return v;
}

int TextLayerOfRow(int row) {
    if (row <= 0)
        return LAY_TOP_SILK_TEXT;
    if (row == 1)
        return LAY_BOTTOM_SILK_TEXT;
    // Row 2 is layer 12. The row is not checked against a layer count, unlike in TextRowOfLayer.
    return row + 10;
}

std::optional<int> TextRowOfLayer(int layer, int layer_count) {
    if (layer == LAY_TOP_SILK_TEXT)
        return 0;
    if (layer == LAY_BOTTOM_SILK_TEXT)
        return 1;
    // With a layer count of 16, layers 12 to 15 give rows 2 to 5, and layer 16 gives none.
    if (layer >= LAY_FIRST_COPPER_TEXT && layer < layer_count)
        return layer - 10;
    return std::nullopt;
}

bool TextLayerAllowsNegative(int layer) {
    return layer >= LAY_FIRST_COPPER_TEXT;
}

std::string TextBeyondRangeMessage() {
    return QCoreApplication::translate("TextDialogs",
                                       "The text would reach beyond the range of coordinates: "
                                       "please enter a smaller height or width, or another "
                                       "position.")
        .toStdString();
}

std::optional<std::string> CheckTextString(std::string_view str) {
    if (str.empty())
        return QCoreApplication::translate("TextDialogs", "Invalid text string.").toStdString();
    if (str.find('"') != std::string_view::npos)
        return QCoreApplication::translate("TextDialogs",
                                           "Text string can't contain double quotation mark (\").")
            .toStdString();
    return std::nullopt;
}

void RememberAddText(AddTextMemory& memory, const AddTextValues& values) {
    memory.height = values.height;
    memory.width = values.width;
    memory.units = values.units;
    memory.layer = values.layer;
    memory.mirror = values.mirror;
    memory.negative = values.negative;
    memory.use_default_width = values.use_default_width;
}

PartTextValues InitialPartTextValues(std::string ref_des, std::string value, Units units,
                                     bool visible, Length height, Length width) {
    PartTextValues v;
    v.ref_des = std::move(ref_des);
    v.value = std::move(value);
    v.units = units == MM ? MM : MIL;
    v.visible = visible;
    v.height = height;
    v.width = width;
    // The tenth is an integer one, so a height of 1000005 with a width of 100000 still counts as
    // the default.
    v.set_width = height / 10 != width;
    return v;
}

Length ChosenPartTextWidth(const PartTextValues& values) {
    return values.set_width ? values.width : DefaultStrokeWidth(values.height);
}
