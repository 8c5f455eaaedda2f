#pragma once
// The writer of one Gerber RS-274X layer file body: header and apertures, moires, layer name,
// panel step and repeat, board outline, copper areas with their holes and clearances, pads,
// silkscreen, traces, vias, texts, solder-mask cutouts and pilot holes. The CAM job writes
// the file's two opening comments before it and "M02*" after it, and commits the file.

#include "outputs/gerber/Aperture.h"
#include "outputs/gerber/GerberPrimitives.h"

#include <vector>

class CNetList;
class CPartList;
class CPolyLine;
class CTextList;
class Log;
class TextFileWriter;

/// Bits of `cam_flags`; the values are stored in project files.
enum CamFlag : int {
    GERBER_BOARD_OUTLINE = 0x1,       ///< draw the board outline on every layer
    GERBER_MOIRES = 0x2,              ///< draw moire targets
    GERBER_LAYER_TEXT = 0x4,          ///< draw the layer's name
    GERBER_PILOT_HOLES = 0x8,         ///< pilot holes on the outer copper layers
    GERBER_NO_PIN_THERMALS = 0x10,    ///< no thermals for through-hole pins
    GERBER_NO_VIA_THERMALS = 0x20,    ///< no thermals for vias
    GERBER_MASK_VIAS = 0x40,          ///< no solder-mask openings for vias
    GERBER_90_THERMALS = 0x80,        ///< round thermals with spokes at 0 and 90 degrees
    GERBER_RENDER_ALL = 0x100,        ///< render every file as PNG
    GERBER_MIRROR_BOTTOM_PNG = 0x400, ///< mirror the bottom layers' PNG files
    GERBER_NO_SMT_THERMALS = 0x800,   ///< no thermals for SMT pads
    GERBER_NO_CUTOUT_SWELL = 0x1000,  ///< solder-mask cutouts without swell
    GERBER_INNER_NEGATIVE = 0x2000,   ///< inner copper layers written as negatives
};

/// The layer codes of the job besides board layers 5 (outline), 7, 8 (silk) and copper 12 up.
enum GerberLayerCode : int {
    GERBER_LAYER_OUTLINE = 5,
    GERBER_LAYER_TOP_SILK = 7,
    GERBER_LAYER_BOTTOM_SILK = 8,
    GERBER_LAYER_TOP_COPPER = 12,
    GERBER_LAYER_BOTTOM_COPPER = 13,
    GERBER_LAYER_TOP_MASK = -100,
    GERBER_LAYER_BOTTOM_MASK = -101,
    GERBER_LAYER_TOP_PASTE = -102,
    GERBER_LAYER_BOTTOM_PASTE = -103,
};

/// Everything one layer file is written from. Lengths are nm. A null list skips the sections
/// that need it. The model is only read.
struct GerberLayerArgs {
    TextFileWriter& file;
    int cam_flags = 0;  ///< CamFlag bits
    int layer = 0;      ///< GerberLayerCode or a board layer number
    Log* log = nullptr; ///< not used by the writer itself
    Length shrink_paste_mask = 0;
    Length fill_clearance = 0;
    Length mask_clearance = 0;
    Length pilot_diameter = 0;
    Length min_silkscreen_width = 0;
    Length thermal_width = 0;
    Length board_outline_width = 0;
    Length hole_clearance = 0;
    int cam_n_x = 1;        ///< boards of the panel across, 1 to 99
    int cam_n_y = 1;        ///< and up
    Length cam_space_x = 0; ///< gap between the boards of the panel
    Length cam_space_y = 0;
    const std::vector<CPolyLine>* board_outlines = nullptr;
    const std::vector<CPolyLine>* sm_cutouts = nullptr;
    const CPartList* part_list = nullptr;
    const CNetList* net_list = nullptr;
    const CTextList* text_list = nullptr;
};

/// The name of the layer in the file's header comments: "top copper", "top solder mask"...
std::string GerberLayerName(int layer);

/// Writes the body of the layer's file into `args.file`: two passes over the drawing steps,
/// the second written after a header that defines every aperture (at least one, so that a
/// layer with nothing on it is read as the extended format it is). Nothing of the model
/// changes. Returns whether the layer draws anything: an image of an empty layer has no
/// extent of its own. Throws std::out_of_range when the model holds an index outside its
/// arrays and CorvaneError when the text cannot be stored (std::logic_error would be a fault
/// of the writer itself); `args.file` then holds nothing of this layer, and the caller logs
/// the file as an error and goes on with the next.
bool WriteGerberLayer(const GerberLayerArgs& args);
