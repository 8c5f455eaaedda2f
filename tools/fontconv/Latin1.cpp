/*
 * Builds Latin-1 characters above 127 out of the strokes of a set's ASCII glyphs. ComposeLatin1
 * creates one Composer over the set, takes the signs from it first and then walks the composition
 * table, asking for one accented letter per entry. Pieces are scaled by Sized, moved by Placed and
 * joined to the base by Append, all working on copies, so the input glyphs stay unchanged. As y
 * grows downward, min_y is the top of a box and subtracting moves a piece up.
 */
#include "Latin1.h"

#include <algorithm>
#include <optional>

namespace {

enum class Accent { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Cedilla, Slash };

struct Composition {
    int code;
    char base;
    Accent accent;
};

using enum Accent;

// Codes ascend and start above those of the signs, so the composed list comes out in ascending
// code order. The gaps are characters that are not a letter plus one of these accents, such as
// 0xC6, 0xD7 and 0xDF.
constexpr Composition kCompositions[] = {
    {0xC0, 'A', Grave},      {0xC1, 'A', Acute},      {0xC2, 'A', Circumflex},
    {0xC3, 'A', Tilde},      {0xC4, 'A', Diaeresis},  {0xC5, 'A', Ring},
    {0xC7, 'C', Cedilla},    {0xC8, 'E', Grave},      {0xC9, 'E', Acute},
    {0xCA, 'E', Circumflex}, {0xCB, 'E', Diaeresis},  {0xCC, 'I', Grave},
    {0xCD, 'I', Acute},      {0xCE, 'I', Circumflex}, {0xCF, 'I', Diaeresis},
    {0xD1, 'N', Tilde},      {0xD2, 'O', Grave},      {0xD3, 'O', Acute},
    {0xD4, 'O', Circumflex}, {0xD5, 'O', Tilde},      {0xD6, 'O', Diaeresis},
    {0xD8, 'O', Slash},      {0xD9, 'U', Grave},      {0xDA, 'U', Acute},
    {0xDB, 'U', Circumflex}, {0xDC, 'U', Diaeresis},  {0xDD, 'Y', Acute},
    {0xE0, 'a', Grave},      {0xE1, 'a', Acute},      {0xE2, 'a', Circumflex},
    {0xE3, 'a', Tilde},      {0xE4, 'a', Diaeresis},  {0xE5, 'a', Ring},
    {0xE7, 'c', Cedilla},    {0xE8, 'e', Grave},      {0xE9, 'e', Acute},
    {0xEA, 'e', Circumflex}, {0xEB, 'e', Diaeresis},  {0xEC, 'i', Grave},
    {0xED, 'i', Acute},      {0xEE, 'i', Circumflex}, {0xEF, 'i', Diaeresis},
    {0xF1, 'n', Tilde},      {0xF2, 'o', Grave},      {0xF3, 'o', Acute},
    {0xF4, 'o', Circumflex}, {0xF5, 'o', Tilde},      {0xF6, 'o', Diaeresis},
    {0xF8, 'o', Slash},      {0xF9, 'u', Grave},      {0xFA, 'u', Acute},
    {0xFB, 'u', Circumflex}, {0xFC, 'u', Diaeresis},  {0xFD, 'y', Acute},
    {0xFF, 'y', Diaeresis},
};

constexpr double kAccentGap = 2.0; // font units between a letter and the accent above it
// The glyph after '~' is a degree sign in some sets; in the others it is a solid block with
// the number that these files give glyphs not taken from Hershey's own.
constexpr std::size_t kDegreeIndex = 95;
constexpr int kOtherOriginNumber = 12345;

/// Scales about the origin (a negative factor mirrors), then moves by (dx, dy).
Glyph Transformed(const Glyph& glyph, double sx, double sy, double dx = 0, double dy = 0) {
    // Only the points change: the copy keeps its number and its left and right margins, even when
    // scaled.
    Glyph out = glyph;
    for (auto& polyline : out.polylines)
        for (FontPoint& p : polyline)
            p = {p.x * sx + dx, p.y * sy + dy};
    return out;
}

/// The piece scaled to the given size; a size of 0 keeps the piece's own along that axis.
Glyph Sized(const Glyph& piece, double width, double height) {
    Box box = BoxOf(piece);
    // The checks on the box avoid a division by zero for a stroke without width or height. Without
    // a usable height the y factor follows the x factor rather than 1. A piece 10 by 20 sized to
    // (5, 5) gets the factors 0.5 and 0.25.
    double sx = width > 0 && box.Width() > 0 ? width / box.Width() : 1.0;
    double sy = height > 0 && box.Height() > 0 ? height / box.Height() : sx;
    return Transformed(piece, sx, sy);
}

/// The piece moved so that its box is centred on x and its bottom (or top) edge lies at y.
Glyph Placed(const Glyph& piece, double centre_x, double y, bool by_top = false) {
    // BoxOf needs at least one point, so callers must not pass an empty piece here or to Sized.
    Box box = BoxOf(piece);
    return Transformed(piece, 1, 1, centre_x - box.CentreX(), y - (by_top ? box.min_y : box.max_y));
}

void Append(Glyph& glyph, const Glyph& piece) {
    glyph.polylines.insert(glyph.polylines.end(), piece.polylines.begin(), piece.polylines.end());
}

/// 'i' without its dot: the polylines that lie wholly above the x-height go.
Glyph Dotless(const Glyph& letter, double x_height_top) {
    Glyph out = letter;
    // With an x-height top of -5 the limit is -5.5: a dot between -9 and -7 goes, while a stem
    // that reaches from -5 down stays. The half unit spares strokes that overshoot the x-height
    // slightly.
    std::erase_if(out.polylines, [&](const std::vector<FontPoint>& polyline) {
        return std::all_of(polyline.begin(), polyline.end(),
                           [&](const FontPoint& p) { return p.y < x_height_top - 0.5; });
    });
    return out;
}

// Holds the set by reference, so the glyph vector must outlive the composer and must not be
// resized meanwhile. The degree sign is settled once, in the constructor, and serves both as a
// sign and as the ring accent.
class Composer {
public:
    explicit Composer(const std::vector<Glyph>& ascii) : m_ascii(ascii), m_degree(Degree()) {}

    // Valid for codes 32 to 126, which is why a set needs 95 glyphs: '~' is 126 and lands on index
    // 94. The index is not checked.
    const Glyph& At(char c) const { return m_ascii[static_cast<unsigned char>(c) - 32]; }

    std::optional<Glyph> Accented(char base_code, Accent accent) const {
        Glyph base = At(base_code);
        // The dot has to go before the box is measured; otherwise the accent would be placed above
        // the dot instead of the stem.
        if (base_code == 'i')
            base = Dotless(base, BoxOf(At('x')).min_y);
        const Glyph* piece = Piece(accent);
        if (base.Empty() || !piece || piece->Empty())
            return std::nullopt;
        const Box box = BoxOf(base);
        const double above = box.min_y - kAccentGap;
        // Starting from the base keeps its margins, so an accented letter takes the same room in a
        // line as the plain one.
        Glyph out = base;
        switch (accent) {
        case Grave:
        case Acute:
            Append(out, Placed(Sized(*piece, 5, 5), box.CentreX(), above));
            break;
        case Circumflex: // the two slants meeting at the top
            // Each slant is 4 wide and centred 2 off the middle, so '/' ends and '\' begins
            // exactly at the letter's centre, both with their tops at the same height.
            Append(out, Placed(Sized(At('/'), 4, 4), box.CentreX() - 2, above));
            Append(out, Placed(Sized(At('\\'), 4, 4), box.CentreX() + 2, above));
            break;
        case Tilde:
            Append(out, Placed(Sized(*piece, 9, 3), box.CentreX(), above));
            break;
        case Ring:
            Append(out, Placed(Sized(*piece, 0, 6), box.CentreX(), above));
            break;
        case Diaeresis: {
            // Half the distance between the dot centres grows with the dot: a width of 2 gives 2.5
            // and is raised to 3, a width of 4 gives 5.
            const double half_gap = std::max(3.0, BoxOf(*piece).Width() * 1.25);
            Append(out, Placed(*piece, box.CentreX() - half_gap, above));
            Append(out, Placed(*piece, box.CentreX() + half_gap, above));
            break;
        }
        case Cedilla:
            // Hung by its top edge one unit above the letter's lowest point, so that it overlaps
            // the letter instead of floating below it.
            Append(out, Placed(*piece, box.CentreX(), box.max_y - 1, true));
            break;
        case Slash:
            // The stroke overshoots the letter by 1 on each side and by 2 at top and bottom: for a
            // letter from y = -12 to 9 it is 25 high and runs from -14 to 11.
            Append(out, Placed(Sized(*piece, box.Width() + 2, box.Height() + 4), box.CentreX(),
                               box.max_y + 2));
            break;
        }
        return out;
    }

    std::vector<CodedGlyph> Signs(const std::vector<Glyph>* greek) const {
        std::vector<CodedGlyph> signs{{0xA0, At(' ')}, {0xB0, m_degree}};
        const Glyph& plus = At('+');
        const Glyph& minus = At('-');
        if (!plus.Empty() && !minus.Empty()) {
            const double x = BoxOf(plus).CentreX();
            // The plus ends at y = 3 and the minus lies at 7, which leaves 4 units between them
            // and keeps the sign above the baseline at 9.
            Glyph plus_minus = Placed(Sized(plus, 0, 0.8 * BoxOf(plus).Height()), x, 3);
            Append(plus_minus, Placed(Sized(minus, 0.8 * BoxOf(minus).Width(), 0), x, 7));
            signs.push_back({0xB1, plus_minus});
        }
        // 'm' is index 77, so the companion set needs at least 78 glyphs for the micro sign.
        if (greek && greek->size() > 'm' - 32 && !(*greek)['m' - 32].Empty())
            signs.push_back({0xB5, (*greek)['m' - 32]});
        const Glyph& dot = At('.');
        if (!dot.Empty()) {
            // Placing the top half a dot height above 2 centres the dot on y = 2: a dot 2 high
            // spans 1 to 3.
            Glyph middle = Placed(dot, BoxOf(dot).CentreX(), 2 - BoxOf(dot).Height() / 2, true);
            signs.push_back({0xB7, middle});
        }
        return signs;
    }

private:
    /// The set's degree sign, else its 'o' made small and raised to the top of the capitals.
    Glyph Degree() const {
        // The size test comes first because a set of just 95 glyphs has no entry at this index.
        if (m_ascii.size() > kDegreeIndex && m_ascii[kDegreeIndex].number != kOtherOriginNumber &&
            !m_ascii[kDegreeIndex].Empty())
            return m_ascii[kDegreeIndex];
        const Glyph& o = At('o');
        return Placed(Sized(o, 0, 8), BoxOf(o).CentreX(), BoxOf(At('H')).min_y, true);
    }

    // The returned pointer refers to the set or to m_degree, not to a copy. For the circumflex it
    // gives only '/'; Accented fetches the '\' itself.
    const Glyph* Piece(Accent accent) const {
        switch (accent) {
        case Grave:
            return &At('\\');
        case Acute:
        case Slash:
            return &At('/');
        case Circumflex:
            return &At('/');
        case Tilde:
            return &At('~');
        case Diaeresis:
            return &At('.');
        case Ring:
            return &m_degree;
        case Cedilla:
            return &At(',');
        }
        return nullptr;
    }

    // Must stay declared before m_degree: members are initialised in this order, and Degree()
    // reads the set.
    const std::vector<Glyph>& m_ascii;
    Glyph m_degree;
};

} // namespace

std::vector<CodedGlyph> ComposeLatin1(const std::vector<Glyph>& ascii,
                                      const std::vector<Glyph>* greek) {
    Composer composer(ascii);
    std::vector<CodedGlyph> out = composer.Signs(greek);
    for (const Composition& c : kCompositions)
        if (auto glyph = composer.Accented(c.base, c.accent))
            out.push_back({c.code, std::move(*glyph)});
    return out;
}
