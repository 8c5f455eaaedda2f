// Reading a footprint description: tokens, the package table, the option tables and the
// defaults that follow from them.

#include "model/footprints/ShapeDescription.h"

#include "foundation/text/KeyLine.h"
#include "foundation/text/NumberText.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr std::size_t MAX_DESCRIPTION_LENGTH = 255;
// Counted in characters, not bytes, so a 19-letter token with accents still passes although its
// UTF-8 form is longer.
constexpr std::size_t MAX_TOKEN_CHARACTERS = 19;
// The package and the pin count take two of these, which leaves room for 37 options.
constexpr std::size_t MAX_TOKENS = 39;
constexpr Length DEFAULT_TEXT_SIZE = 50 * NM_PER_MIL;

/// What a package sets before the options are read.
struct PackageRow {
    std::string_view name;
    DescribedPackage package;
    PinLayout layout;
    PinOrder order;
    PinOneCorner pin_one;
    // Used for both directions unless an option says otherwise. ReadPackage also halves it for the
    // default pad width, so a DIP's 100 gives 50 mil pads.
    Length pitch_mil;
    Length hole_mil;
    DescribedPads pads;
};

// A row without options still has to pass the pad check in Complete. That is why HOLE, which has
// no pads, comes with a hole of 100 mil: with neither, a plain "HOLE" would be refused.
constexpr std::array<PackageRow, 8> PACKAGES{{
    {"HOLE", DescribedPackage::Hole, PinLayout::Grid, PinOrder::LRTB, PinOneCorner::BottomLeft, 100,
     100, DescribedPads::None},
    {"DIP", DescribedPackage::Dip, PinLayout::Edge, PinOrder::CCW, PinOneCorner::BottomLeft, 100,
     24, DescribedPads::RoundSquarePinOne},
    {"SIP", DescribedPackage::Sip, PinLayout::Edge, PinOrder::CCW, PinOneCorner::BottomLeft, 100,
     24, DescribedPads::RoundSquarePinOne},
    {"SOIC", DescribedPackage::Soic, PinLayout::Edge, PinOrder::CCW, PinOneCorner::BottomLeft, 50,
     0, DescribedPads::Rect},
    {"PLCC", DescribedPackage::Plcc, PinLayout::Edge, PinOrder::CCW, PinOneCorner::TopCentre, 50, 0,
     DescribedPads::Rect},
    {"QFP", DescribedPackage::Qfp, PinLayout::Edge, PinOrder::CCW, PinOneCorner::TopLeft, 50, 0,
     DescribedPads::Rect},
    {"HDR", DescribedPackage::Header, PinLayout::Grid, PinOrder::LRTB, PinOneCorner::BottomLeft,
     100, 24, DescribedPads::RoundSquarePinOne},
    {"CHIP", DescribedPackage::Chip, PinLayout::Grid, PinOrder::LRTB, PinOneCorner::BottomLeft, 100,
     0, DescribedPads::Rect},
}};

template <typename T> struct Keyword {
    std::string_view text;
    T value;
};

constexpr std::array<Keyword<PinLayout>, 2> LAYOUTS{{
    {"GRID", PinLayout::Grid},
    {"EDGE", PinLayout::Edge},
}};

constexpr std::array<Keyword<PinOneCorner>, 8> CORNERS{{
    {"P1BL", PinOneCorner::BottomLeft},
    {"P1BR", PinOneCorner::BottomRight},
    {"P1TL", PinOneCorner::TopLeft},
    {"P1TR", PinOneCorner::TopRight},
    {"P1TC", PinOneCorner::TopCentre},
    {"P1BC", PinOneCorner::BottomCentre},
    {"P1LC", PinOneCorner::LeftCentre},
    {"P1RC", PinOneCorner::RightCentre},
}};

constexpr std::array<Keyword<PinOrder>, 10> ORDERS{{
    {"CCW", PinOrder::CCW},
    {"CW", PinOrder::CW},
    {"LRBT", PinOrder::LRBT},
    {"LRTB", PinOrder::LRTB},
    {"RLBT", PinOrder::RLBT},
    {"RLTB", PinOrder::RLTB},
    {"BTLR", PinOrder::BTLR},
    {"TBLR", PinOrder::TBLR},
    {"BTRL", PinOrder::BTRL},
    {"TBRL", PinOrder::TBRL},
}};

constexpr std::array<Keyword<DescribedPads>, 8> PAD_KINDS{{
    {"RNDSQ1", DescribedPads::RoundSquarePinOne},
    {"ROUND", DescribedPads::Round},
    {"SQUARE", DescribedPads::Square},
    {"RECT", DescribedPads::Rect},
    {"RNDRECT", DescribedPads::RoundedRect},
    {"OVAL", DescribedPads::Oval},
    {"OCTAGON", DescribedPads::Octagon},
    {"NONE", DescribedPads::None},
}};

/// The words after "U".
constexpr std::array<Keyword<Units>, 3> UNIT_WORDS{{
    {"MM", MM},
    {"MIL", MIL},
    {"NM", NM},
}};

template <typename T, std::size_t N>
std::optional<T> FindKeyword(const std::array<Keyword<T>, N>& table, std::string_view token) {
    // The whole token has to match. The result is an optional because a found value can itself be
    // 0, as PinLayout::Grid is; callers test whether there is a value, not what it is.
    for (const Keyword<T>& k : table)
        if (k.text == token)
            return k.value;
    return std::nullopt;
}

/// The description while its options are read; a length not given yet is empty.
struct Draft {
    // Holds the package's settings first and is then overwritten option by option, so the last of
    // several conflicting keywords wins.
    ShapeDescription shape;
    // Empty and 0 mean different things: "PI0" asks for no inward extent, while a missing "PI"
    // lets Complete use the pad width. ReadPackage fills pitch_h, pad_width and hole for every
    // package, and Complete relies on that.
    std::optional<Length> pitch_h, pitch_v, left_x, right_x, bottom_y, top_y, pad_width,
        pad_outward, pad_inward, corner_radius, hole, text_size;
};

/// When a dimension option may not be 0.
enum class ZeroRule {
    Allowed,
    Refused,
    RefusedForLongRows,    ///< while H > 1
    RefusedForLongColumns, ///< while V > 1
    RefusedWithPads,       ///< while the pads chosen so far are not "NONE"
};

struct Dimension {
    std::string_view prefix;
    // The member of Draft that the option writes. ReadDimension also compares it with
    // &Draft::pitch_h to recognise "PH".
    std::optional<Length> Draft::*field;
    ZeroRule zero;
};

// No prefix is the start of another, so the order of the rows does not matter. A new prefix that
// begins an existing one would have to come after it, since ReadOption takes the first match.
constexpr std::array<Dimension, 12> DIMENSIONS{{
    {"PH", &Draft::pitch_h, ZeroRule::RefusedForLongRows},
    {"PV", &Draft::pitch_v, ZeroRule::RefusedForLongColumns},
    {"RL", &Draft::left_x, ZeroRule::Allowed},
    {"RR", &Draft::right_x, ZeroRule::Refused},
    {"RB", &Draft::bottom_y, ZeroRule::Allowed},
    {"RT", &Draft::top_y, ZeroRule::Refused},
    {"PW", &Draft::pad_width, ZeroRule::RefusedWithPads},
    {"PE", &Draft::pad_outward, ZeroRule::Allowed},
    {"PI", &Draft::pad_inward, ZeroRule::Allowed},
    {"PR", &Draft::corner_radius, ZeroRule::Allowed},
    {"HW", &Draft::hole, ZeroRule::Allowed},
    {"TS", &Draft::text_size, ZeroRule::Refused},
}};

std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as "é" counts once.
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

/// All tokens, copied before any is read; nothing for too many or too long tokens.
std::optional<std::vector<std::string>> SplitDescription(std::string_view text) {
    TokenReader reader(text, MAX_DESCRIPTION_LENGTH);
    std::vector<std::string> tokens;
    while (const auto token = reader.next_token("_")) {
        // The size is tested before the token is stored: the 39th token is still accepted and a
        // 40th refuses the whole description.
        if (CountCharacters(*token) > MAX_TOKEN_CHARACTERS || tokens.size() == MAX_TOKENS)
            return std::nullopt;
        tokens.emplace_back(*token);
    }
    return tokens;
}

bool StartsWithDigit(std::string_view text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

/// The package and the pin count; sets the rows from the pin count.
bool ReadPackage(Draft& draft, const std::vector<std::string>& tokens) {
    const PackageRow* row = nullptr;
    // An empty description has no first token, so no row is found and it is refused below.
    for (const PackageRow& p : PACKAGES)
        if (!tokens.empty() && tokens[0] == p.name)
            row = &p;
    if (!row)
        return false;
    ShapeDescription& s = draft.shape;
    s.package = row->package;
    s.layout = row->layout;
    s.order = row->order;
    s.pin_one = row->pin_one;
    s.pads = row->pads;
    draft.pitch_h = row->pitch_mil * NM_PER_MIL;
    // Grid packages fix the vertical pitch here, so a later "PH" leaves it alone: "HDR_10_PH50"
    // has pitches of 50 and 100 mil. Edge packages leave it empty, and it follows "PH":
    // "QFP_44_PH20" has 20 mil both ways.
    if (row->layout == PinLayout::Grid)
        draft.pitch_v = draft.pitch_h;
    // Half the package's own pitch, not half of a later "PH": the pads of "QFP_44_PH20" stay 25
    // mil wide.
    draft.pad_width = *draft.pitch_h / 2;
    draft.hole = row->hole_mil * NM_PER_MIL;

    // Stays 0 when the count is missing, which is refused below for every package but a hole.
    int n = 0;
    if (tokens.size() > 1) {
        // The second token is always taken as the count, even for a hole, so "HOLE_HW60" is
        // refused while "HOLE_1_HW60" is read. Asking for a digit first also keeps out signs, and
        // with them negative counts.
        if (!StartsWithDigit(tokens[1]))
            return false;
        const std::optional<std::int32_t> count = read_leading_int(tokens[1]);
        if (!count || *count > MAX_DESCRIBED_PINS)
            return false;
        n = *count;
    }
    // Has to come before the test for 0, so that "HOLE" needs no count. Any count given is
    // replaced by 1.
    if (s.package == DescribedPackage::Hole)
        n = 1;
    if (n == 0)
        return false;
    s.pin_count = n;
    // The usual split of the pins, which an "H" option may change later. A DIP of 8 gets two rows
    // of 4 and no columns, a QFP of 44 gets 11 on each side, and a header of 10 gets 5 columns by
    // 2 rows.
    switch (s.package) {
    case DescribedPackage::Hole:
        s.row_pins = s.column_pins = 1;
        break;
    case DescribedPackage::Dip:
    case DescribedPackage::Soic:
        s.row_pins = n / 2, s.column_pins = 0;
        break;
    case DescribedPackage::Sip:
        s.row_pins = n, s.column_pins = 1;
        break;
    case DescribedPackage::Plcc:
    case DescribedPackage::Qfp:
        s.row_pins = s.column_pins = n / 4;
        break;
    case DescribedPackage::Header:
    case DescribedPackage::Chip:
        // A single pin is its own case because 1 / 2 would give a grid of no columns.
        s.row_pins = n == 1 ? 1 : n / 2;
        s.column_pins = n == 1 ? 1 : 2;
        break;
    }
    return true;
}

/// "H" followed by digits: the pins per row, and the columns that follow from them.
bool ReadRowPins(ShapeDescription& s, std::string_view digits) {
    const std::optional<std::int32_t> h = read_leading_int(digits);
    // No row can hold more pins than a footprint; a row of none would leave the header's
    // rows without length.
    if (!h || *h < 1 || *h > MAX_DESCRIBED_PINS)
        return false;
    s.row_pins = *h;
    switch (s.package) {
    case DescribedPackage::Plcc:
    case DescribedPackage::Qfp:
        // What the two rows leave is shared by the two columns: "QFP_44_H12" gives (44 - 24) / 2 =
        // 10. Rows that use more than all the pins make this negative, which Complete refuses.
        s.column_pins = (s.pin_count - 2 * s.row_pins) / 2;
        break;
    case DescribedPackage::Header:
    case DescribedPackage::Chip:
        // Dividing is possible because H is at least 1 here. "HDR_10_H5" gives 2 rows, "HDR_10_H1"
        // gives 10.
        s.column_pins = s.pin_count / s.row_pins;
        break;
    // The other packages keep the columns that ReadPackage gave them.
    default:
        break;
    }
    return true;
}

bool ReadDimension(Draft& draft, const Dimension& dim, std::string_view text) {
    const auto value = static_cast<Length>(text_to_length(text, MIL, true));
    const ShapeDescription& s = draft.shape;
    if (value == 0) {
        // The rules look at the draft as it stands now, so the order of the options counts.
        // "HDR_10_H1_PH0" is accepted because H is already 1, while "HDR_10_PH0_H1" is refused
        // because H is still 5.
        switch (dim.zero) {
        case ZeroRule::Allowed:
            break;
        case ZeroRule::Refused:
            return false;
        case ZeroRule::RefusedForLongRows:
            if (s.row_pins > 1)
                return false;
            break;
        case ZeroRule::RefusedForLongColumns:
            if (s.column_pins > 1)
                return false;
            break;
        case ZeroRule::RefusedWithPads:
            if (s.pads != DescribedPads::None)
                return false;
            break;
        }
    }
    draft.*dim.field = value;
    // Only an empty vertical pitch is filled, so a "PV" given earlier is kept and one given later
    // replaces this value.
    if (dim.field == &Draft::pitch_h && !draft.pitch_v)
        draft.pitch_v = value;
    return true;
}

/// One option; false when it refuses the description. Unknown tokens are ignored.
bool ReadOption(Draft& draft, std::string_view token) {
    ShapeDescription& s = draft.shape;
    // Whole keywords are tried before the dimension prefixes. Otherwise the pin orders "RLBT" and
    // "RLTB" would be read as an "RL" dimension.
    if (const auto layout = FindKeyword(LAYOUTS, token))
        s.layout = *layout;
    else if (const auto corner = FindKeyword(CORNERS, token))
        s.pin_one = *corner;
    else if (const auto order = FindKeyword(ORDERS, token))
        s.order = *order;
    else if (const auto pads = FindKeyword(PAD_KINDS, token))
        s.pads = *pads;
    else if (token.starts_with('U')) {
        // An unknown unit word changes nothing, and the token is not tried as a dimension
        // afterwards.
        if (const auto units = FindKeyword(UNIT_WORDS, token.substr(1)))
            s.units = *units;
    } else if (token.starts_with('H') && StartsWithDigit(token.substr(1)))
        return ReadRowPins(s, token.substr(1));
    else
        for (const Dimension& dim : DIMENSIONS)
            if (token.starts_with(dim.prefix))
                return ReadDimension(draft, dim, token.substr(dim.prefix.size()));
    return true;
}

/// Applies the defaults in their order (the pitches first, so that the far column and row
/// see the final ones) and checks what the pads need.
std::optional<ShapeDescription> Complete(const Draft& draft) {
    ShapeDescription s = draft.shape;
    // Set by ReadRowPins when the rows hold more than all the pins: "QFP_44_H30" gives (44 - 60) /
    // 2 = -8.
    if (s.column_pins < 0)
        return std::nullopt;
    s.pitch_h = *draft.pitch_h;
    s.pitch_v = draft.pitch_v.value_or(s.pitch_h);
    s.left_x = draft.left_x.value_or(0);
    s.bottom_y = draft.bottom_y.value_or(0);
    // The far column lies as far beyond the last pin of a row as the left column lies before the
    // first. For "QFP_44_RL20" the rows run from 0 to 10 * 50 = 500 mil, the left column is at -20
    // and the right one at 520.
    const std::int64_t right_x =
        draft.right_x.value_or((std::int64_t{s.row_pins} - 1) * s.pitch_h + s.left_x);
    const std::int64_t top_y =
        draft.top_y.value_or((std::int64_t{s.column_pins} - 1) * s.pitch_v + s.bottom_y);
    if (!within_described_reach(right_x) || !within_described_reach(top_y))
        return std::nullopt;
    s.right_x = static_cast<Length>(right_x);
    s.top_y = static_cast<Length>(top_y);
    s.pad_width = *draft.pad_width;
    // Both extents default to the final pad width, after any "PW" has been applied.
    s.pad_outward = draft.pad_outward.value_or(s.pad_width);
    s.pad_inward = draft.pad_inward.value_or(s.pad_width);
    s.corner_radius = draft.corner_radius.value_or(0);
    s.hole = *draft.hole;
    s.text_size = draft.text_size.value_or(DEFAULT_TEXT_SIZE);

    // Without pads there must be a hole, so "SOIC_8_NONE" is refused. The width is tested again
    // because "PW0" passes while the pads are "NONE" and a later option may then choose pads, as
    // in "HOLE_1_PW0_ROUND".
    const bool pads_made =
        s.pads == DescribedPads::None
            ? s.hole != 0
            : s.pad_width != 0 && (s.pads != DescribedPads::Rect || s.pad_outward != 0);
    if (!pads_made)
        return std::nullopt;
    // The far column and row are missing from this list because they were tested above.
    for (const Length length : {s.pitch_h, s.pitch_v, s.left_x, s.bottom_y, s.pad_width,
                                s.pad_outward, s.pad_inward, s.corner_radius, s.hole, s.text_size})
        if (!within_described_reach(length))
            return std::nullopt;
    return s;
}

} // namespace

// For "DIP_8_RT300" ReadPackage sets 4 pins per row, 100 mil pitch, 50 mil pads and a 24 mil hole.
// The option then puts the top row at 300 mil, and Complete puts the last column at 3 * 100 = 300
// mil.
std::optional<ShapeDescription> read_shape_description(std::string_view text) {
    const std::optional<std::vector<std::string>> tokens = SplitDescription(text);
    Draft draft;
    if (!tokens || !ReadPackage(draft, *tokens))
        return std::nullopt;
    // Tokens 0 and 1 belong to ReadPackage. The first refused option ends the reading, and
    // Complete runs only after all options are in.
    for (std::size_t i = 2; i < tokens->size(); ++i)
        if (!ReadOption(draft, (*tokens)[i]))
            return std::nullopt;
    return Complete(draft);
}
