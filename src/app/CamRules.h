#pragma once
// The rules of the CAM dialog, apart from its window: which box stands for which setting or
// bit of `cam_flags` and `cam_layers`, how the boxes are filled from the settings and read
// back, which of them are enabled, and which typed text is refused. Lengths are shown in MIL
// or MM; a typed length must fit a Length once multiplied out, so nothing can overflow on
// the way into the settings.

#include "outputs/cam/CamFiles.h"
#include "project/DocumentHooks.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The fields that are checked, in the order they are checked.
enum class CamField : int {
    FillClearance,
    HoleClearance,
    MaskClearance,
    PilotDiameter,
    MinSilkscreenWidth,
    ThermalWidth,
    BoardOutlineWidth,
    AnnularRingForPins,
    AnnularRingForVias,
    ShrinkPasteMask,
    PanelSpaceX,
    PanelSpaceY,
    PanelCountX,
    PanelCountY,
};

/// One length box: its field, the id the control has always had, its label, its setting.
struct CamLengthBox {
    CamField field;
    int control;
    const char* label; ///< source text, translated in the context "CDlgCAD"
    int CamSettings::*setting;
};

inline constexpr std::size_t CAM_LENGTH_COUNT = 12;
extern const std::array<CamLengthBox, CAM_LENGTH_COUNT> CAM_LENGTH_BOXES;

/// One option box and its bit of `cam_flags`; a bit marked `set_when_clear` is set when the
/// box is not checked.
struct CamOptionBox {
    int control;
    const char* label; ///< source text, translated in the context "CDlgCAD"
    int bit;
    bool set_when_clear = false;
};

inline constexpr std::size_t CAM_OPTION_COUNT = 13;
extern const std::array<CamOptionBox, CAM_OPTION_COUNT> CAM_OPTION_BOXES;

/// The control ids of the option boxes that other boxes enable.
enum CamControl : int {
    IDC_PILOT_HOLES = 2244,
    IDC_PIN_THERMALS = 1120,
    IDC_VIA_THERMALS = 1121,
    IDC_90_DEGREE_THERMALS = 2329,
    IDC_RENDER_PNG = 2331,
    IDC_MIRROR_PNG = 2333,
    IDC_SMT_THERMALS = 2337,
};

/// One layer box, in the order of `cam_layers` bits (0 to 22).
struct CamLayerBox {
    int bit;
    int control;
    std::string label; ///< English; the dialog translates it
};
std::array<CamLayerBox, CAM_LAYER_BITS> CamLayerBoxes();

/// The dialog's fields as the user sees them.
struct CamForm {
    std::string folder;
    /// 2: lengths in MIL; any other value: in MM.
    int cam_units = 2;
    /// In the order of CAM_LENGTH_BOXES.
    std::array<std::string, CAM_LENGTH_COUNT> lengths;
    std::string panel_count_x;
    std::string panel_count_y;
    /// In the order of CAM_OPTION_BOXES.
    std::array<bool, CAM_OPTION_COUNT> options{};
    /// By `cam_layers` bit.
    std::array<bool, CAM_LAYER_BITS> layers{};
    bool drill_file = false;
    bool no_confirm = false;
    friend bool operator==(const CamForm&, const CamForm&) = default;
};

/// The panel counts OK accepts.
inline constexpr int MIN_PANEL_COUNT = 1;
inline constexpr int MAX_PANEL_COUNT = 99;

/// The nanometres of one shown unit: 25400 for MIL (code 2), 1000000 otherwise.
int CamUnitFactor(int cam_units);

/// The fields shown for the settings, lengths in the settings' `cam_units` (kept as it is, so
/// that a code other than 2 comes back unchanged when the units are not switched).
CamForm OpenCamForm(const CamSettings& settings);

/// Why a field was refused, with the message to show.
struct CamFieldProblem {
    CamField field;
    std::string message;
    friend bool operator==(const CamFieldProblem&, const CamFieldProblem&) = default;
};

/// The first refused field, or none. A length must be a decimal number that, times the
/// unit's factor, fits a Length (negative lengths included); a panel count a whole number from 1
/// to 99.
std::optional<CamFieldProblem> CheckCamForm(const CamForm& form);

/// Takes a checked form into `settings`: folder, units, lengths (truncated toward zero),
/// panel counts, `cam_flags` rebuilt from the option boxes (0x400 only with 0x100), the
/// `cam_layers` bits of the layers that exist (the others keep theirs), the drill file.
void ApplyCamForm(const CamForm& form, int copper_layers, CamSettings& settings);

/// Which boxes can be used.
struct CamEnabled {
    bool pilot_diameter = false;         ///< with "Add pilot holes"
    bool ninety_degree_thermals = false; ///< with pin or via thermals
    bool mirror_png = false;             ///< with "Render all Gerbers as PNG files"
    bool smt_thermals = false;           ///< when SMT pads may connect to copper areas
    std::array<bool, CAM_LAYER_BITS> layers{};
    friend bool operator==(const CamEnabled&, const CamEnabled&) = default;
};
CamEnabled EnabledCamControls(const CamForm& form, int copper_layers, bool smt_connect_copper);

/// What "Open..." does with the folder text: the folder to show the user, or the message
/// that says why there is none.
struct CamFolderToOpen {
    std::optional<std::string> folder;
    std::string message;
};
/// Only an existing folder is opened, and always as a local folder, never as a link or
/// command: an empty text and anything that is not a folder give a message. A relative folder
/// is taken from the project folder, as the job takes it.
CamFolderToOpen FolderToOpen(const std::string& folder_text, const std::string& project_folder);
