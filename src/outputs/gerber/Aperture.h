#pragma once
// One Gerber aperture and the aperture list of one file: the shapes a photoplot flashes and
// strokes with, their D codes (10 for the first entry, in order of first use), and the
// aperture macros and definition lines of the file header. Sizes are nanometres; the file
// states them in inches.

#include "foundation/text/Units.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The aperture types; the values are kept from the photoplot format of earlier versions.
enum class ApertureType : int {
    NONE = 0,          ///< no aperture: the current aperture before any selection
    ROUND = 1,         ///< size1 diameter
    SQUARE = 2,        ///< size1 side
    RECT = 3,          ///< size1 extent in y, size2 extent in x
    RRECT = 4,         ///< size1 extent in y, size2 extent in x, size3 corner radius
    MOIRE = 5,         ///< size1 cross-hair length, size2 outer ring diameter
    THERMAL = 6,       ///< round thermal: size1 outer, size2 inner diameter
    RECT_THERMAL = 7,  ///< size1 extent in x, size2 extent in y, size3 thermal line width
    OCTAGON = 8,       ///< size1 width across flats
    OVAL = 9,          ///< size1 extent in y, size2 extent in x
    OVAL_THERMAL = 10, ///< oval or rounded-rectangle thermal: x, y, line width, corner radius
};

/// One aperture. Only the sizes that its type uses decide equality (SameAs).
struct CAperture {
    CAperture() = default;
    CAperture(ApertureType type, Length size1, Length size2 = 0, Length size3 = 0, Length size4 = 0)
        : type(type), size1(size1), size2(size2), size3(size3), size4(size4) {}

    /// Same type and equal sizes of those that the type uses; two NONE apertures are equal.
    bool SameAs(const CAperture& other) const;

    ApertureType type = ApertureType::NONE;
    Length size1 = 0;
    Length size2 = 0;
    Length size3 = 0;
    Length size4 = 0;
};

/// What decides equality of apertures: the type, then the sizes that it uses, the others 0.
using ApertureKey = std::array<Length, 5>;

/// The aperture's key; none for a type outside the enumeration, which equals no aperture.
std::optional<ApertureKey> ApertureKeyOf(const CAperture& aperture);

/// The D code of list entry `index`.
inline constexpr int FIRST_APERTURE_D_CODE = 10;

/// The index of the first entry equal to `aperture`. When none is equal and `add` is set, a
/// copy is appended and its index returned; otherwise nullopt.
std::optional<int> AddUniqueAperture(const CAperture& aperture, std::vector<CAperture>& list,
                                     bool add);

/// The two aperture macros every file header carries (rounded rectangle, rectangular
/// thermal), appended to `out` with "\n" line ends. Every macro of a file, these and those
/// of single apertures, is built of dark primitives only: readers disagree on what a clear
/// primitive does in a macro that is itself flashed clear, as the gaps of a plane are.
void AppendApertureMacros(std::string& out);

/// One definition per list entry, in list order, appended to `out`. Round thermals take
/// `thermal_width` (nm) as their spoke gap, with spokes at 0 degrees when `spokes_at_0` is
/// set and at 45 degrees otherwise. Round thermals, moires and oval thermals each define a
/// macro of their own, named with their D code. A NONE entry defines nothing.
void AppendApertureDefinitions(std::string& out, const std::vector<CAperture>& list,
                               Length thermal_width, bool spokes_at_0);
