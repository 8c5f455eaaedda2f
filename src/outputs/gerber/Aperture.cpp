// Aperture equality, the aperture list, and the macro and definition lines of a file header.

#include "outputs/gerber/Aperture.h"

#include "outputs/gerber/ThermalRelief.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <string_view>

namespace {

/// How many of the sizes, from size1 on, decide equality, by type.
constexpr std::array<int, 11> SIZES_COMPARED = {0, 1, 1, 2, 3, 2, 2, 3, 1, 2, 4};

constexpr std::string_view APERTURE_MACROS =
    "G04 Rounded Rectangle Macro, params: W/2, H/2, R *\n"
    "%AMRNDREC*\n"
    "21,1,$1+$1,$2+$2-$3-$3,0,0,0*\n"
    "21,1,$1+$1-$3-$3,$2+$2,0,0,0*\n"
    "1,1,$3+$3,$1-$3,$2-$3*\n"
    "1,1,$3+$3,$3-$1,$2-$3*\n"
    "1,1,$3+$3,$1-$3,$3-$2*\n"
    "1,1,$3+$3,$3-$1,$3-$2*%\n"
    "G04 Rectangular Thermal Macro, params: W/2, H/2, T/2 *\n"
    "%AMRECTHERM*\n"
    "$4=$3/2*\n"
    "21,1,$1-$3,$2-$3,0-$1/2-$4,0-$2/2-$4,0*\n"
    "21,1,$1-$3,$2-$3,0-$1/2-$4,$2/2+$4,0*\n"
    "21,1,$1-$3,$2-$3,$1/2+$4,0-$2/2-$4,0*\n"
    "21,1,$1-$3,$2-$3,$1/2+$4,$2/2+$4,0*%\n";

/// A size in inches.
double inches(double nm) {
    return nm / 25400000.0;
}

/// Half a size in inches.
double half_inches(Length nm) {
    // Twice the divisor of a full size, so 2540000 nm gives 0.05 where inches() gives 0.1.
    return nm / 50800000.0;
}

/// An oval or rounded-rectangle thermal as a macro of its own: one outline (primitive 4) for
/// each piece that it clears between its spokes, all dark, so that every reader clears the
/// same copper when it is flashed clear. A thermal whose spokes take the whole gap clears
/// nothing: a dot of no size.
void append_oval_thermal(std::string& out, int d, const CAperture& a) {
    // The inserter appends to the same string as the plain += below, so the two can be mixed and
    // the text stays in order.
    auto to = std::back_inserter(out);
    fmt::format_to(to, "%AMOVALTHERM{}*\n", d);
    const auto pieces = ReliefPieces(a.size1, a.size2, a.size3, a.size4);
    if (pieces.empty())
        out += "1,1,0,0,0";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::vector<PointD>& piece = pieces[i];
        // The count leaves out the repeated first corner: a piece of 4 corners states 4 and then
        // lists 5 points. The separator goes before every piece but the first, because the last
        // primitive is ended together with the macro.
        fmt::format_to(to, "{}4,1,{}", i == 0 ? "" : "*\n", piece.size());
        // The outline closes on its first corner, repeated.
        for (std::size_t k = 0; k <= piece.size(); ++k) {
            const PointD p = piece[k % piece.size()];
            // Adding 0 turns -0 into 0.
            fmt::format_to(to, ",{:.6f},{:.6f}", inches(p.x) + 0.0, inches(p.y) + 0.0);
        }
        // The rotation that ends the primitive; the corners are used as they come.
        out += ",0";
    }
    // The macro holds literal coordinates instead of parameters, so its name needs the D code to
    // stay distinct from the other oval thermals in the file.
    fmt::format_to(to, "*%\n%ADD{}OVALTHERM{}*%\n", d, d);
}

// Writes the header text for one list entry. The standard apertures and the two shared macros take
// their sizes as parameters; moires and thermals with literal sizes first write a macro and then a
// definition that names it.
void append_definition(std::string& out, int d, const CAperture& a, Length thermal_width,
                       bool spokes_at_0) {
    auto to = std::back_inserter(out);
    switch (a.type) {
    case ApertureType::NONE:
        return;
    case ApertureType::ROUND:
        fmt::format_to(to, "%ADD{}C,{:.6f}*%\n", d, inches(a.size1));
        return;
    case ApertureType::SQUARE:
        fmt::format_to(to, "%ADD{}R,{:.6f}X{:.6f}*%\n", d, inches(a.size1), inches(a.size1));
        return;
    case ApertureType::RECT:
        // Gerber wants the x extent first, while size1 is the y extent, hence the swapped order;
        // RRECT and OVAL do the same.
        fmt::format_to(to, "%ADD{}R,{:.6f}X{:.6f}*%\n", d, inches(a.size2), inches(a.size1));
        return;
    case ApertureType::RRECT:
        // The macro takes half extents but the full corner radius, so only the first two are
        // halved.
        fmt::format_to(to, "%ADD{}RNDREC,{:.6f}X{:.6f}X{:.6f}*%\n", d, half_inches(a.size2),
                       half_inches(a.size1), inches(a.size3));
        return;
    case ApertureType::MOIRE:
        // Only the ring diameter and the cross-hair length vary; the other values are fixed in
        // inches.
        fmt::format_to(to, "%AMMOIRE{}*6,0,0,{:.6f},0.005,0.050,3,0.005,{:.6f},0.0*%\n", d,
                       inches(a.size2), inches(a.size1));
        fmt::format_to(to, "%ADD{}MOIRE{}*%\n", d, d);
        return;
    case ApertureType::THERMAL:
        // The spoke gap comes from the caller and not from the aperture, so it plays no part in
        // equality and is the same for every round thermal of one list.
        fmt::format_to(to, "%AMTHERM{}*7,0,0,{:.6f},{:.6f},{:.6f},{}*%\n", d, inches(a.size1),
                       inches(a.size2), inches(thermal_width), spokes_at_0 ? "0.0" : "45.0");
        fmt::format_to(to, "%ADD{}THERM{}*%\n", d, d);
        return;
    case ApertureType::RECT_THERMAL:
        // Here size1 already is the x extent, so unlike RECT nothing is swapped.
        fmt::format_to(to, "%ADD{}RECTHERM,{:.6f}X{:.6f}X{:.6f}*%\n", d, half_inches(a.size1),
                       half_inches(a.size2), half_inches(a.size3));
        return;
    // A width of 0.1 inch across flats gives a circle of 0.108239, and the turn of 22.5 degrees
    // lays flats, not corners, across the axes.
    case ApertureType::OCTAGON:
        // The polygon aperture is given by the circle through its corners.
        fmt::format_to(to, "%ADD{}P,{:.6f}X8X22.5*%\n", d,
                       inches(a.size1 / std::cos(std::numbers::pi / 8)));
        return;
    case ApertureType::OVAL:
        fmt::format_to(to, "%ADD{}O,{:.6f}X{:.6f}*%\n", d, inches(a.size2), inches(a.size1));
        return;
    case ApertureType::OVAL_THERMAL:
        append_oval_thermal(out, d, a);
        return;
    }
}

} // namespace

bool CAperture::SameAs(const CAperture& other) const {
    // The range check guards the table lookup, so a type outside the table is unequal even to
    // itself.
    const int t = static_cast<int>(type);
    if (type != other.type || t < 0 || t >= static_cast<int>(SIZES_COMPARED.size()))
        return false;
    const std::array<Length, 4> mine = {size1, size2, size3, size4};
    const std::array<Length, 4> theirs = {other.size1, other.size2, other.size3, other.size4};
    // For ROUND only size1 is compared, so a differing size2 is ignored; for NONE the loop does
    // not run and the result is true.
    for (int i = 0; i < SIZES_COMPARED[static_cast<std::size_t>(t)]; ++i)
        if (mine[static_cast<std::size_t>(i)] != theirs[static_cast<std::size_t>(i)])
            return false;
    return true;
}

std::optional<ApertureKey> ApertureKeyOf(const CAperture& aperture) {
    const int t = static_cast<int>(aperture.type);
    if (t < 0 || t >= static_cast<int>(SIZES_COMPARED.size()))
        return std::nullopt;
    const std::array<Length, 4> sizes = {aperture.size1, aperture.size2, aperture.size3,
                                         aperture.size4};
    // Unused sizes must stay 0, or apertures that SameAs calls equal would get different keys. A
    // ROUND of 500000 with a stray size2 gives {1, 500000, 0, 0, 0}.
    ApertureKey key{t, 0, 0, 0, 0};
    for (int i = 0; i < SIZES_COMPARED[static_cast<std::size_t>(t)]; ++i)
        key[static_cast<std::size_t>(i) + 1] = sizes[static_cast<std::size_t>(i)];
    return key;
}

std::optional<int> AddUniqueAperture(const CAperture& aperture, std::vector<CAperture>& list,
                                     bool add) {
    // A linear search from the front; a type outside the table matches nothing, so adding it twice
    // makes two entries.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].SameAs(aperture))
            return static_cast<int>(i);
    if (!add)
        return std::nullopt;
    list.push_back(aperture);
    return static_cast<int>(list.size() - 1);
}

// These have to come before the definitions, which refer to RNDREC and RECTHERM by name.
void AppendApertureMacros(std::string& out) {
    out.append(APERTURE_MACROS);
}

void AppendApertureDefinitions(std::string& out, const std::vector<CAperture>& list,
                               Length thermal_width, bool spokes_at_0) {
    // The D code follows from the position alone, so entry 3 is D13, and a NONE entry uses up its
    // code though it writes nothing. Reordering or removing entries would break codes already
    // handed out.
    for (std::size_t i = 0; i < list.size(); ++i)
        append_definition(out, FIRST_APERTURE_D_CODE + static_cast<int>(i), list[i], thermal_width,
                          spokes_at_0);
}
