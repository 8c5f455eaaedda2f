#pragma once
// The dialogs that the board view's commands open, as hooks: the view holds one of these,
// filled with the real dialogs, and tests replace members to answer without a screen. Each
// member shows its dialog and returns what the user chose, or nothing when they cancelled.

#include "board_editor/dialogs/AddAreaRules.h"
#include "board_editor/dialogs/ChangeLayerRules.h"
#include "board_editor/dialogs/DupFootprintNameRules.h"
#include "board_editor/dialogs/EditCornerRules.h"
#include "board_editor/dialogs/MoveOriginRules.h"
#include "board_editor/dialogs/OutlineStyleRules.h"
#include "board_editor/dialogs/PasteGroupRules.h"
#include "board_editor/dialogs/SegmentWidthRules.h"
#include "board_editor/dialogs/TextDialogRules.h"
#include "board_editor/dialogs/ViaRules.h"
#include "foundation/text/Units.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CPartList;
class CNetList;
class Prompter;
class QWidget;
struct net_info;

struct BoardDialogs {
    /// The real dialogs, parented to `parent`.
    static BoardDialogs Real(QWidget* parent);

    // Tools/Move origin: dragged or typed; a refused box is told through `prompter`.
    std::function<std::optional<MoveOriginChoice>(Units units, Prompter& prompter)> move_origin;
    // View/Show part: the reference typed or chosen among the parts' (not checked).
    std::function<std::optional<std::string>(const CPartList& parts)> find_part;
    // Add/Text and Text/Edit Properties: the free text's values; the real dialog remembers
    // what the last new text had. A refused entry is told through `prompter`.
    std::function<std::optional<AddTextValues>(const AddTextSetup& setup, Prompter& prompter)>
        add_text;
    // A part's reference text (value_text false) or value text: size and visibility; values
    // that `fits` refuses keep the dialog open.
    std::function<std::optional<PartTextValues>(const PartTextValues& start, bool value_text,
                                                const PartTextFits& fits, Prompter& prompter)>
        part_text;
    // Pad/Attach to Net and Connect to Pin between two pins of no net: the name of an existing
    // net or of a new one; the real dialog refuses a name that files cannot keep.
    std::function<std::optional<std::string>(const CNetList& nets)> assign_net;
    // Outlines and areas: the copper area's net, layer and hatch; a new solder-mask cutout's
    // layer and hatch; a corner's position (also a vertex's); a side's style; a hatch.
    std::function<std::optional<AddAreaResult>(const AddAreaRequest&)> add_area;
    std::function<std::optional<MaskCutoutChoice>()> add_mask_cutout;
    std::function<std::optional<Point>(const CornerRequest&)> edit_corner;
    std::function<std::optional<int>(int style)> side_style;
    std::function<std::optional<int>(int hatch)> area_hatch;
    // Traces, vias, layers and nets (TraceCommands, RouteClicks).
    std::function<std::optional<SegmentWidthChoice>(const SegmentWidthInput&)> segment_width;
    std::function<std::optional<ViaSize>(const ViaSize&)> via_size;
    std::function<std::optional<ChangeLayerChoice>(const ChangeLayerInput&)> change_layer;
    /// A vertex's new position (caption, units, the position now), nm.
    std::function<std::optional<Point>(const QString&, Units, Point)> vertex_position;
    /// Net/Edit Net: edits record `index` (-1: none) of the list; true on OK.
    std::function<bool(std::vector<net_info>&, int)> edit_net;
    // Edit/Paste: how the clipboard's group is pasted; the rows are the group's nets, the
    // limits the offsets that keep it within the range of coordinates.
    std::function<std::optional<PasteGroupOptions>(std::vector<PasteNetRow> rows,
                                                   const PasteOffsetLimits& limits, Units units,
                                                   Prompter& prompter)>
        paste_group;
    // A footprint back from the footprint editor whose name other parts use in the cache.
    std::function<std::optional<DuplicateFootprintChoice>(
        const std::string& explanation, const FootprintCache& cache, Prompter& prompter)>
        duplicate_footprint;
};
