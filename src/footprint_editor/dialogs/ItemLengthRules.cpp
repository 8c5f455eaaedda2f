// Showing and reading the length boxes of the footprint item dialogs.

#include "footprint_editor/dialogs/ItemLengthRules.h"

#include "foundation/text/NumberText.h"

#include <fmt/format.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double LENGTH_MIN = std::numeric_limits<Length>::min();
constexpr double LENGTH_MAX = std::numeric_limits<Length>::max();

double Factor(Units units) {
    return units == MIL ? double(NM_PER_MIL) : double(NM_PER_MM);
}

/// A whole number of nanometres that fits a Length; none otherwise (also for NaN).
std::optional<Length> Fitting(double nm) {
    if (!(nm >= LENGTH_MIN && nm <= LENGTH_MAX))
        return std::nullopt;
    return static_cast<Length>(nm);
}

/// The text with its optional unit word, to the nearest 10 nm.
std::optional<Length> ReadLengthText(std::string_view text, Units units) {
    const std::optional<double> number = read_leading_real(text);
    if (!number)
        return std::nullopt;
    // The reader gives 0 for a length beyond a Length's range; a number that is not 0 and
    // still reads as 0 must have been one of those, since every unit is at least 1 nm.
    const double nm = text_to_length(text, units, false);
    if (nm == 0.0 && *number != 0.0)
        return std::nullopt;
    return Fitting(std::round(nm / 10.0) * 10.0);
}

std::string RangeMessage(std::string_view field, Units units) {
    const double factor = Factor(units);
    const double min = std::ceil(LENGTH_MIN / factor * 10000) / 10000;
    const double max = std::floor(LENGTH_MAX / factor * 10000) / 10000;
    return QCoreApplication::translate("ItemLengthRules",
                                       "%1 is out of range: please enter a length between %2 "
                                       "and %3 %4.")
        .arg(QString::fromUtf8(field.data(), qsizetype(field.size())),
             QString::fromStdString(number_to_text(min)),
             QString::fromStdString(number_to_text(max)),
             QString::fromLatin1(units == MIL ? "MIL" : "MM"))
        .toStdString();
}

} // namespace

std::optional<Length> ReadTypedLength(std::string_view text, Units units) {
    // None only for a number beyond a double's range.
    const std::optional<double> number = read_leading_real(text);
    if (!number)
        return std::nullopt;
    return Fitting(std::round(*number * Factor(units)));
}

Units DialogUnits(Units units) {
    return units == MIL ? MIL : MM;
}

std::string LengthBoxText(Length nm, Units units, LengthStyle style) {
    units = DialogUnits(units);
    switch (style) {
    case LengthStyle::WholeMils:
        if (units == MIL)
            return fmt::format("{}", nm / NM_PER_MIL);
        break;
    case LengthStyle::Length:
        return length_to_text(nm, units, false, false, UnitSpacing::Joined, 3, true);
    case LengthStyle::Number:
        break;
    }
    return number_to_text(nm / Factor(units));
}

LengthBox OpenLengthBox(Length nm, Units units, LengthStyle style) {
    std::string text = LengthBoxText(nm, units, style);
    return {nm, text, text};
}

LengthBoxReading ReadLengthBox(const LengthBox& box, Units units, LengthStyle style,
                               std::string_view field) {
    if (box.text == box.shown)
        return {box.value, {}};
    units = DialogUnits(units);
    const std::optional<Length> nm = style == LengthStyle::Length
                                         ? ReadLengthText(box.text, units)
                                         : ReadTypedLength(box.text, units);
    if (!nm)
        return {std::nullopt, RangeMessage(field, units)};
    return {nm, {}};
}

LengthBox SwitchLengthBox(const LengthBox& box, Units from, Units to, LengthStyle style) {
    const LengthBoxReading reading = ReadLengthBox(box, from, style, {});
    if (!reading.length)
        return box;
    return OpenLengthBox(*reading.length, to, style);
}

LengthBox RefreshLengthBox(const LengthBox& box, Units units, LengthStyle style) {
    return SwitchLengthBox(box, units, units, style);
}

Length DefaultTextStrokeWidth(Length height) {
    return std::max<Length>(height / 10, NM_PER_MIL);
}
