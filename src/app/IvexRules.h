#pragma once
// The rules of the Ivex library conversion dialog, apart from its window: the file questions
// of its two Browse buttons, the output name that follows a chosen input, and the option
// values shown in the chosen unit. The options are kept while the dialog is open; the
// conversion itself takes none of them.

#include "foundation/text/Units.h"
#include "platform/Prompter.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// What the dialog's option boxes hold.
struct IvexOptions {
    bool origin_to_package_center = false;
    bool ignore_inner_layer_pads = false;
    bool override_text_height = false;
    bool override_stroke_width = false;
    Length text_height = 1016000; ///< 40 mil
    Length stroke_width = 177800; ///< 7 mil
    /// The unit of the two values: MIL or MM.
    Units units = MIL;
    friend bool operator==(const IvexOptions&, const IvexOptions&) = default;
};

/// The unit list, in its sorted order.
inline constexpr std::array<std::string_view, 2> IVEX_UNIT_ITEMS{"MIL", "MM"};

/// The list entry of a unit, and the unit of an entry: the first is MIL, any other MM.
int IvexUnitIndex(Units units);
Units IvexUnitOfIndex(int index);

/// A value as its box shows it in `units`.
std::string IvexValueText(Length value, Units units);

/// A box's text read back in `units`: the number times 25400 (MIL) or 1000000 (MM),
/// truncated toward zero. None for an empty box, for text that is not a number, and for a
/// value that does not fit in a Length.
std::optional<Length> ReadIvexValue(std::string_view text, Units units);

/// The texts of the two value boxes.
struct IvexValueTexts {
    std::string text_height;
    std::string stroke_width;
    friend bool operator==(const IvexValueTexts&, const IvexValueTexts&) = default;
};

/// A new unit chosen: the boxes are read back in the old unit (a box that cannot be read
/// keeps its earlier value), the unit changes, and the returned texts show the values in it.
IvexValueTexts SwitchIvexUnits(IvexOptions& options, const IvexValueTexts& typed, Units units);

/// The output proposed for a chosen input: its extension replaced by ".cvl", or ".cvl"
/// added to a name without a three-letter extension.
std::string IvexOutputForInput(std::string_view input);

/// What the two Browse buttons ask, starting from the box's text.
FileQuestion IvexInputQuestion(std::string_view input_box);
FileQuestion IvexOutputQuestion(std::string_view output_box);
