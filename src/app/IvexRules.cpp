/*
 * Converts between the text of the dialog's value boxes and lengths in nanometres, and works out
 * the file names its Browse buttons start from. Values are stored in nanometres whatever unit is
 * shown, so a change of unit alters only the text. SwitchIvexUnits ties the two directions
 * together: it reads the boxes in the old unit and formats them in the new one.
 */
#include "app/IvexRules.h"

#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"

#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

double UnitFactor(Units units) {
    return units == MIL ? NM_PER_MIL : NM_PER_MM;
}

/// ".mod", ".cvl": the extensions the dialog proposes and replaces.
constexpr std::size_t EXTENSION_LENGTH = 4;

} // namespace

int IvexUnitIndex(Units units) {
    return units == MIL ? 0 : 1;
}

Units IvexUnitOfIndex(int index) {
    return index == 0 ? MIL : MM;
}

std::string IvexValueText(Length value, Units units) {
    return number_to_text(value / UnitFactor(units));
}

std::optional<Length> ReadIvexValue(std::string_view text, Units units) {
    const std::string_view number = trim(text);
    if (number.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Parsing must use up the whole trimmed text, so "40 mil" is refused instead of being read as
    // 40.
    if (error != std::errc{} || end != number.data() + number.size())
        return std::nullopt;
    const double nm = std::trunc(value * UnitFactor(units));
    // from_chars also accepts "inf" and "nan"; the negated comparison refuses both, since a
    // comparison with NaN is false.
    if (!(std::abs(nm) <= static_cast<double>(std::numeric_limits<Length>::max())))
        return std::nullopt;
    return static_cast<Length>(nm);
}

IvexValueTexts SwitchIvexUnits(IvexOptions& options, const IvexValueTexts& typed, Units units) {
    // Both boxes are read before options.units changes: 40 typed under MIL becomes 1016000, which
    // is then shown as 1.016 under MM.
    options.text_height =
        ReadIvexValue(typed.text_height, options.units).value_or(options.text_height);
    options.stroke_width =
        ReadIvexValue(typed.stroke_width, options.units).value_or(options.stroke_width);
    options.units = units;
    return {IvexValueText(options.text_height, units), IvexValueText(options.stroke_width, units)};
}

std::string IvexOutputForInput(std::string_view input) {
    std::string output(input);
    // Only a dot exactly four characters from the end counts: "parts.mod" gives "parts.cvl", but
    // "parts.lib2" gives "parts.lib2.cvl".
    if (output.size() >= EXTENSION_LENGTH && output[output.size() - EXTENSION_LENGTH] == '.')
        output.resize(output.size() - EXTENSION_LENGTH);
    return output + ".cvl";
}

FileQuestion IvexInputQuestion(std::string_view input_box) {
    return {"", input_box.empty() ? "*.mod" : std::string(input_box), "mod",
            QT_TRANSLATE_NOOP("Prompter", "Ivex library files (*.mod);;All Files (*)")};
}

FileQuestion IvexOutputQuestion(std::string_view output_box) {
    return {"", output_box.empty() ? "*.cvl" : std::string(output_box), "cvl",
            QT_TRANSLATE_NOOP("Prompter", "Corvane library files (*.cvl);;All Files (*)")};
}
