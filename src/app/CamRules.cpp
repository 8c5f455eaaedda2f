/*
 * Converts CAM settings to the texts and ticks of the dialog and back, and decides which input is
 * refused and which controls are enabled, without touching a widget. Lengths are stored in
 * nanometres and shown in the chosen unit. The length and option tables tie each control to its
 * setting or flag bit, and opening, checking and applying a form all loop over them. A form should
 * pass CheckCamForm before ApplyCamForm, which replaces unreadable text with fallback values
 * instead of reporting it.
 */
#include "app/CamRules.h"

#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "foundation/text/Units.h"
#include "outputs/cam/CamJob.h"

#include <QtGlobal>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

// The row order is both the order on screen and the order of checking, so the topmost bad length
// is the one reported. The member pointer lets the loops read and write each setting without a
// switch. QT_TRANSLATE_NOOP leaves the English text as it is and only marks it for translation.
const std::array<CamLengthBox, CAM_LENGTH_COUNT> CAM_LENGTH_BOXES{{
    {CamField::FillClearance, 2006, QT_TRANSLATE_NOOP("CDlgCAD", "Copper to copper-fill clearance"),
     &CamSettings::fill_clearance},
    {CamField::HoleClearance, 2261, QT_TRANSLATE_NOOP("CDlgCAD", "Hole to copper-fill clearance"),
     &CamSettings::hole_clearance},
    {CamField::MaskClearance, 2094, QT_TRANSLATE_NOOP("CDlgCAD", "Solder mask swell"),
     &CamSettings::mask_clearance},
    {CamField::PilotDiameter, 2245, QT_TRANSLATE_NOOP("CDlgCAD", "Pilot hole diameter"),
     &CamSettings::pilot_diameter},
    {CamField::MinSilkscreenWidth, 2254,
     QT_TRANSLATE_NOOP("CDlgCAD", "Minimum silkscreen line width"),
     &CamSettings::min_silkscreen_width},
    {CamField::ThermalWidth, 2259, QT_TRANSLATE_NOOP("CDlgCAD", "Thermal relief line width"),
     &CamSettings::thermal_width},
    {CamField::BoardOutlineWidth, 2263, QT_TRANSLATE_NOOP("CDlgCAD", "Board outline line width"),
     &CamSettings::board_outline_width},
    {CamField::AnnularRingForPins, 2267,
     QT_TRANSLATE_NOOP("CDlgCAD", "Minimum annular ring of pins (inner layers)"),
     &CamSettings::annular_ring_for_pins},
    {CamField::AnnularRingForVias, 2268,
     QT_TRANSLATE_NOOP("CDlgCAD", "Minimum annular ring of vias (inner layers)"),
     &CamSettings::annular_ring_for_vias},
    {CamField::ShrinkPasteMask, 2269,
     QT_TRANSLATE_NOOP("CDlgCAD", "Shrink SMT pads in paste mask by"),
     &CamSettings::shrink_paste_mask},
    {CamField::PanelSpaceX, 2272, QT_TRANSLATE_NOOP("CDlgCAD", "Space between boards in x"),
     &CamSettings::cam_space_x},
    {CamField::PanelSpaceY, 2274, QT_TRANSLATE_NOOP("CDlgCAD", "Space between boards in y"),
     &CamSettings::cam_space_y},
}};

// A trailing true sets set_when_clear: the stored bit then means the opposite of the tick. With
// 0x10 set in cam_flags, the through-hole thermal box is shown unticked.
const std::array<CamOptionBox, CAM_OPTION_COUNT> CAM_OPTION_BOXES{{
    {2134, QT_TRANSLATE_NOOP("CDlgCAD", "Add board outline"), 0x1},
    {2135, QT_TRANSLATE_NOOP("CDlgCAD", "Add moires"), 0x2},
    {2138, QT_TRANSLATE_NOOP("CDlgCAD", "Add layer description text"), 0x4},
    {IDC_PILOT_HOLES, QT_TRANSLATE_NOOP("CDlgCAD", "Add pilot holes to pads and vias"), 0x8},
    {IDC_PIN_THERMALS, QT_TRANSLATE_NOOP("CDlgCAD", "Use thermal reliefs for through-hole pins"),
     0x10, true},
    {IDC_VIA_THERMALS, QT_TRANSLATE_NOOP("CDlgCAD", "Use thermal reliefs for vias"), 0x20, true},
    {1122, QT_TRANSLATE_NOOP("CDlgCAD", "Make cutouts in solder mask for vias"), 0x40, true},
    {IDC_90_DEGREE_THERMALS, QT_TRANSLATE_NOOP("CDlgCAD", "90-degree thermals for round pads"),
     0x80},
    {IDC_RENDER_PNG, QT_TRANSLATE_NOOP("CDlgCAD", "Render all Gerbers as PNG files"), 0x100},
    {IDC_MIRROR_PNG, QT_TRANSLATE_NOOP("CDlgCAD", "mirror bottom layers in PNG files"), 0x400},
    {IDC_SMT_THERMALS, QT_TRANSLATE_NOOP("CDlgCAD", "Use thermal reliefs for SMT pads"), 0x800,
     true},
    {1123,
     QT_TRANSLATE_NOOP("CDlgCAD",
                       "Apply solder mask swell to solder mask\ncutouts as well as copper pads"),
     0x1000, true},
    {1125, QT_TRANSLATE_NOOP("CDlgCAD", "Plot inner cupper layers (L1-L14) as NEG."), 0x2000},
}};

namespace {

// These two must match the bits in the rows of IDC_RENDER_PNG and IDC_MIRROR_PNG above.
constexpr int RENDER_BIT = 0x100;
constexpr int MIRROR_BIT = 0x400;
// Control number of inner layer 1; the others follow without gaps, so inner layer 3 has 1410.
constexpr int FIRST_INNER_CONTROL = 1408;

struct FixedLayerBox {
    int bit;
    int control;
    std::string_view label;
};

// These bits must stay outside the inner range, because CamLayerBoxes writes these rows last and
// would replace an inner layer's entry.
constexpr std::array<FixedLayerBox, 9> FIXED_LAYER_BOXES{{
    {0, 2122, QT_TRANSLATE_NOOP("CDlgCAD", "Top silkscreen")},
    {1, 2125, QT_TRANSLATE_NOOP("CDlgCAD", "Bottom silkscreen")},
    {2, 2126, QT_TRANSLATE_NOOP("CDlgCAD", "Top solder mask")},
    {3, 2123, QT_TRANSLATE_NOOP("CDlgCAD", "Bottom solder mask")},
    {4, 2127, QT_TRANSLATE_NOOP("CDlgCAD", "Top copper")},
    {5, 2130, QT_TRANSLATE_NOOP("CDlgCAD", "Bottom copper")},
    {20, 2324, QT_TRANSLATE_NOOP("CDlgCAD", "Board outline")},
    {21, 2325, QT_TRANSLATE_NOOP("CDlgCAD", "Top solder paste")},
    {22, 2326, QT_TRANSLATE_NOOP("CDlgCAD", "Bottom solder paste ")},
}};

// Returns the table size when no row has the control, which Option turns into "not ticked".
std::size_t OptionIndex(int control) {
    for (std::size_t i = 0; i < CAM_OPTION_BOXES.size(); ++i)
        if (CAM_OPTION_BOXES[i].control == control)
            return i;
    return CAM_OPTION_BOXES.size();
}

// The bounds test comes first, so an unknown control never indexes past the array.
bool Option(const CamForm& form, int control) {
    const std::size_t index = OptionIndex(control);
    return index < form.options.size() && form.options[index];
}

/// The text as a finite decimal number; none when it is not one (blanks around it allowed).
std::optional<double> ReadNumber(std::string_view text) {
    text = trim(text);
    double value = 0;
    // from_chars ignores the locale: the decimal sign is a point in every language, and a comma
    // ends the number. The general format also takes exponents such as 1e3.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The end test refuses trailing text such as "10mil", where the parse itself succeeds. The
    // finite test is needed because from_chars also accepts "inf" and "nan".
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "2.5" is refused because parsing stops at the point, and a value too large for an int is refused
// through the error code.
std::optional<int> ReadWholeNumber(std::string_view text) {
    text = trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// The length of the text in nm, truncated toward zero; none when it is not a number or
/// does not fit a Length. Negative lengths are kept: a project may hold a negative mask
/// swell or paste shrink, and the dialog must take back what it shows.
std::optional<Length> ReadLength(std::string_view text, int factor) {
    const std::optional<double> value = ReadNumber(text);
    if (!value)
        return std::nullopt;
    // In MIL, 1.23456 times 25400 is 31357.824 and becomes 31357 nm.
    const double nm = std::trunc(*value * factor);
    // The range is tested while the value is still a double, since converting one that does not
    // fit is undefined behaviour.
    if (nm < std::numeric_limits<Length>::min() || nm > std::numeric_limits<Length>::max())
        return std::nullopt;
    return static_cast<Length>(nm);
}

// With a 32-bit Length in MM, for instance, 2147483647 nm is 2147.483647 and is cut to 2147.4836.
std::string LengthRangeMessage(int cam_units) {
    const int factor = CamUnitFactor(cam_units);
    // The largest length at four decimals that still fits, so that the message never offers
    // a value it would refuse; its negative fits too.
    const double largest =
        std::floor(double(std::numeric_limits<Length>::max()) / factor * 10000) / 10000;
    const std::string shown = number_to_text(largest);
    return fmt::format("Please enter a length between -{} and {} {}.", shown, shown,
                       factor == NM_PER_MIL ? "MIL" : "MM");
}

// Text that is not an integer and an integer out of range get different messages. Both limits are
// themselves allowed.
std::optional<CamFieldProblem> CheckPanelCount(CamField field, const std::string& text) {
    const std::optional<int> count = ReadWholeNumber(text);
    if (!count)
        return CamFieldProblem{field, QT_TRANSLATE_NOOP("Prompter", "Please enter an integer.")};
    if (*count < MIN_PANEL_COUNT || *count > MAX_PANEL_COUNT)
        return CamFieldProblem{field, fmt::format("Please enter an integer between {} and {}.",
                                                  MIN_PANEL_COUNT, MAX_PANEL_COUNT)};
    return std::nullopt;
}

} // namespace

// The entry at index i describes layer bit i, and the dialog relies on that when it pairs boxes
// with bits. The inner layers are computed; the rest come from FIXED_LAYER_BOXES.
std::array<CamLayerBox, CAM_LAYER_BITS> CamLayerBoxes() {
    std::array<CamLayerBox, CAM_LAYER_BITS> boxes;
    for (int bit = CAM_LAYER_FIRST_INNER_BIT; bit <= CAM_LAYER_LAST_INNER_BIT; ++bit) {
        const int inner = bit - CAM_LAYER_FIRST_INNER_BIT + 1;
        boxes[static_cast<std::size_t>(bit)] = {bit, FIRST_INNER_CONTROL + inner - 1,
                                                fmt::format("Inner {} copper", inner)};
    }
    for (const FixedLayerBox& box : FIXED_LAYER_BOXES)
        boxes[static_cast<std::size_t>(box.bit)] = {box.bit, box.control, std::string(box.label)};
    return boxes;
}

// Any value other than MIL counts as millimetres, so callers always get a factor they can divide
// by.
int CamUnitFactor(int cam_units) {
    return cam_units == MIL ? NM_PER_MIL : NM_PER_MM;
}

CamForm OpenCamForm(const CamSettings& settings) {
    CamForm form;
    form.folder = settings.cam_folder;
    form.cam_units = settings.cam_units;
    const int factor = CamUnitFactor(form.cam_units);
    // The division is done in double to keep fractions: 12700 nm is 0.5 MIL, where integer
    // division would give 0.
    for (std::size_t i = 0; i < CAM_LENGTH_BOXES.size(); ++i)
        form.lengths[i] = number_to_text(double(settings.*CAM_LENGTH_BOXES[i].setting) / factor);
    form.panel_count_x = std::to_string(settings.cam_n_x);
    form.panel_count_y = std::to_string(settings.cam_n_y);
    for (std::size_t i = 0; i < CAM_OPTION_BOXES.size(); ++i) {
        const CamOptionBox& box = CAM_OPTION_BOXES[i];
        // The comparison with set_when_clear flips the inverted options. For such a row a clear
        // bit gives false != true, so the box is ticked; for a normal row the tick equals the bit.
        form.options[i] = ((settings.cam_flags & box.bit) != 0) != box.set_when_clear;
    }
    // Stored bits are shown for all layers, even those the board lacks; EnabledCamControls takes
    // care of those.
    for (int bit = 0; bit < CAM_LAYER_BITS; ++bit)
        form.layers[static_cast<std::size_t>(bit)] = (settings.cam_layers >> bit & 1) != 0;
    form.drill_file = settings.cam_drill_file != 0;
    return form;
}

// Stops at the first problem: lengths in table order, then the panel counts in x and y.
std::optional<CamFieldProblem> CheckCamForm(const CamForm& form) {
    const int factor = CamUnitFactor(form.cam_units);
    for (std::size_t i = 0; i < CAM_LENGTH_BOXES.size(); ++i) {
        const std::string& text = form.lengths[i];
        // Tested before ReadLength, so that a failure there can only mean the length is out of
        // range.
        if (!ReadNumber(text))
            return CamFieldProblem{CAM_LENGTH_BOXES[i].field,
                                   QT_TRANSLATE_NOOP("Prompter", "Please enter a number.")};
        if (!ReadLength(text, factor))
            return CamFieldProblem{CAM_LENGTH_BOXES[i].field, LengthRangeMessage(form.cam_units)};
    }
    if (auto problem = CheckPanelCount(CamField::PanelCountX, form.panel_count_x))
        return problem;
    return CheckPanelCount(CamField::PanelCountY, form.panel_count_y);
}

void ApplyCamForm(const CamForm& form, int copper_layers, CamSettings& settings) {
    settings.cam_folder = form.folder;
    settings.cam_units = form.cam_units;
    const int factor = CamUnitFactor(form.cam_units);
    // For a checked form the fallbacks here and in the panel counts are not used.
    for (std::size_t i = 0; i < CAM_LENGTH_BOXES.size(); ++i)
        settings.*CAM_LENGTH_BOXES[i].setting = ReadLength(form.lengths[i], factor).value_or(0);
    settings.cam_n_x = ReadWholeNumber(form.panel_count_x).value_or(MIN_PANEL_COUNT);
    settings.cam_n_y = ReadWholeNumber(form.panel_count_y).value_or(MIN_PANEL_COUNT);

    // Starts from zero rather than from the stored flags, so only bits with a row in
    // CAM_OPTION_BOXES can end up set. The test below is the inverse of the one in OpenCamForm.
    int flags = 0;
    for (std::size_t i = 0; i < CAM_OPTION_BOXES.size(); ++i)
        if (form.options[i] != CAM_OPTION_BOXES[i].set_when_clear)
            flags |= CAM_OPTION_BOXES[i].bit;
    // Mirroring applies only to rendered PNG files, and its box keeps its tick while disabled, so
    // the bit is dropped here.
    if ((flags & RENDER_BIT) == 0)
        flags &= ~MIRROR_BIT;
    settings.cam_flags = flags;

    for (int bit = 0; bit < CAM_LAYER_BITS; ++bit) {
        // A layer the board does not have keeps its stored bit, whatever its disabled box shows,
        // so the choice is still there if the board gains that layer.
        if (!CamLayerExists(bit, copper_layers))
            continue;
        if (form.layers[static_cast<std::size_t>(bit)])
            settings.cam_layers |= 1 << bit;
        else
            settings.cam_layers &= ~(1 << bit);
    }
    settings.cam_drill_file = form.drill_file ? 1 : 0;
}

// Uses the ticks in the form, not the stored flags, so the answer follows the user before anything
// is applied. The SMT thermals depend on the project alone, and 90-degree thermals need reliefs on
// pins or vias.
CamEnabled EnabledCamControls(const CamForm& form, int copper_layers, bool smt_connect_copper) {
    CamEnabled enabled;
    enabled.pilot_diameter = Option(form, IDC_PILOT_HOLES);
    enabled.ninety_degree_thermals =
        Option(form, IDC_PIN_THERMALS) || Option(form, IDC_VIA_THERMALS);
    enabled.mirror_png = Option(form, IDC_RENDER_PNG);
    enabled.smt_thermals = smt_connect_copper;
    for (int bit = 0; bit < CAM_LAYER_BITS; ++bit)
        enabled.layers[static_cast<std::size_t>(bit)] = CamLayerExists(bit, copper_layers);
    return enabled;
}

CamFolderToOpen FolderToOpen(const std::string& folder_text, const std::string& project_folder) {
    if (folder_text.empty())
        return {std::nullopt, QT_TRANSLATE_NOOP("Prompter", "OutputFolderPath is not specified!")};
    const std::filesystem::path folder = CamOutputFolder(folder_text, project_folder);
    std::error_code error;
    // The error_code overload returns false instead of throwing, so an unreadable path gets the
    // same message as a missing one. The message quotes the text as typed, not the resolved path.
    if (!std::filesystem::is_directory(folder, error))
        return {std::nullopt, fmt::format("Folder \"{}\" doesn't exist", folder_text)};
    const std::filesystem::path canonical = std::filesystem::canonical(folder, error);
    // If the path cannot be made canonical, the resolved folder is still returned, since it was
    // just found to be a directory.
    return {error ? folder.string() : canonical.string(), ""};
}
