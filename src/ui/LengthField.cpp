// Reading and showing the dialogs' length boxes.

#include "ui/LengthField.h"

#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <charconv>
#include <cmath>

namespace {

/// The texts of this file, in the translation context "LengthField".
struct LengthText {
    Q_DECLARE_TR_FUNCTIONS(LengthField)
};

const char* UnitWord(Units units) {
    switch (units) {
    case MIL:
        return "MIL";
    case MM:
        return "MM";
    case NM:
        break;
    }
    return "NM";
}

/// The whole text as a finite number; none when it is not one.
std::optional<double> ReadWholeNumber(std::string_view text) {
    // from_chars skips no blanks and takes no leading plus sign, so the blanks must go first and
    // "+5" is refused.
    text = trim(text);
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Comparing `end` refuses "12abc", where from_chars stops after 12 without an error. It also
    // reads "inf" and "nan" as numbers, hence the test for a finite value.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double LengthFieldFactor(Units units) {
    switch (units) {
    case MIL:
        return NM_PER_MIL;
    case MM:
        return NM_PER_MM;
    case NM:
        break;
    }
    return 1.0;
}

LengthReading ReadLengthText(std::string_view text, Units units, NumberSyntax syntax,
                             LengthLimits limits) {
    std::optional<double> value;
    if (syntax == NumberSyntax::Whole) {
        value = ReadWholeNumber(text);
        if (!value)
            return {std::nullopt, LengthText::tr("Please enter a number.").toStdString()};
    } else {
        // None only for a number beyond a double's range: out of range like any other.
        value = read_leading_real(text);
    }
    // The product stays a double until the limits are checked, because converting a double that
    // does not fit an integer type is undefined. 1.00001 mil is 25400.254 and becomes 25400. The
    // 0.0 for a missing value is never returned: `!value` refuses it below.
    const double nm = value ? std::trunc(*value * LengthFieldFactor(units)) : 0.0;
    if (!value || nm < limits.min || nm > limits.max)
        return {std::nullopt, LengthRangeMessage(units, limits)};
    return {static_cast<Length>(nm), {}};
}

std::string LengthRangeMessage(Units units, LengthLimits limits) {
    const double factor = LengthFieldFactor(units);
    // Rounding the low end up and the high end down keeps both inside the limits: a maximum of
    // 2147483647 nm in MM is 2147.483647 and shows as 2147.4836.
    const double min = std::ceil(limits.min / factor * 10000) / 10000;
    const double max = std::floor(limits.max / factor * 10000) / 10000;
    return LengthText::tr("Please enter a length between %1 and %2 %3.")
        .arg(QString::fromStdString(number_to_text(min)),
             QString::fromStdString(number_to_text(max)), QString::fromLatin1(UnitWord(units)))
        .toStdString();
}

std::optional<Length> ReadLengthField(QLineEdit& box, Units units, Prompter& prompter,
                                      NumberSyntax syntax, LengthLimits limits) {
    const LengthReading reading = ReadLengthText(box.text().toStdString(), units, syntax, limits);
    if (reading.length)
        return reading.length;
    prompter.Message(reading.message);
    // Focus and selection come after the message, so that the next typing replaces the refused
    // text.
    box.setFocus();
    box.selectAll();
    return std::nullopt;
}

void ShowLengthField(QLineEdit& box, Length length, Units units) {
    // The factor is a double, so the division keeps fractions: 12700 nm in MIL shows 0.5.
    box.setText(QString::fromStdString(number_to_text(length / LengthFieldFactor(units))));
}
