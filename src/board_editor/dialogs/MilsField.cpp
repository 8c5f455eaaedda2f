// Reading and showing the whole-mil width boxes of the net dialogs.

#include "board_editor/dialogs/MilsField.h"

#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"

#include <QCoreApplication>

#include <fmt/format.h>

#include <charconv>

namespace {

/// The texts of this file, in the translation context "MilsField".
struct MilsFieldText {
    Q_DECLARE_TR_FUNCTIONS(MilsField)
};

/// The whole text, blanks around it aside, as a decimal integer.
std::optional<std::int64_t> ReadInteger(std::string_view text) {
    text = trim(text);
    // std::from_chars accepts a minus sign but no plus sign, so a leading '+' is dropped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text: "12.5" stops at the '.' and gives none, as does a
    // number too large for 64 bits.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string MilsText(Length nm) {
    return fmt::format("{}", nm / NM_PER_MIL);
}

MilsReading ReadMilsField(const MilsField& field, std::string_view text,
                          std::string_view negative_message) {
    // Comes before any parsing so that the exact width survives: 200000 nm is shown as "7" and
    // comes back as 200000, whereas typing "8" gives 203200.
    if (field.nm && text == field.shown)
        return {field.nm, {}};
    const std::optional<std::int64_t> mils = ReadInteger(text);
    if (!mils)
        return {std::nullopt, MilsFieldText::tr("Please enter an integer.").toStdString()};
    if (*mils < 0)
        return {std::nullopt, std::string(negative_message)};
    // Tested before the multiplication, so the product fits a Length.
    if (*mils > MILS_FIELD_MAX)
        return {std::nullopt, QCoreApplication::translate(
                                  "MilsField", "Please enter an integer between 0 and %1.")
                                  .arg(MILS_FIELD_MAX)
                                  .toStdString()};
    return {static_cast<Length>(*mils * NM_PER_MIL), {}};
}

std::optional<std::int64_t> TraceWidthToLookUp(const MilsField& field, std::string_view text) {
    if (field.nm && text == field.shown)
        return *field.nm;
    const std::optional<std::int32_t> mils = read_leading_int(text);
    if (!mils)
        return std::nullopt;
    // Widened before multiplying, because 100000 mils is already 2540000000 nm, more than a signed
    // 32-bit integer holds.
    return std::int64_t{*mils} * NM_PER_MIL;
}
