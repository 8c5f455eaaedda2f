#pragma once
// Steps that the ends of moves, the drawing of outlines and the outline commands share: the
// ratline refresh after an edit of a net or a part, the ids of board outlines and solder-mask
// cutouts, and the way back from an area edit that the clipper refused.

#include <optional>

class CCorvaneView;
struct cnet;
struct cpart;

/// The subtypes of the ids of board outlines ({ID_BOARD, 1, outline}) and solder-mask
/// cutouts ({ID_SM_CUTOUT, 6, cutout}), as files and undo give them.
inline constexpr int BOARD_OUTLINE_SUBTYPE = 1;
inline constexpr int SM_CUTOUT_SUBTYPE = 6;

/// While the ratline layer is shown: the net's ratlines optimised again with the project's
/// pin limit, visible nets only. Returns the tracked connection's new index (as passed when
/// nothing was done).
std::optional<int> ReoptimizeNet(CCorvaneView& view, cnet& net, std::optional<int> tracked_ic);
/// The same for every net at the part's pins.
void ReoptimizePart(CCorvaneView& view, cpart& part);

/// An area edit made the outline unclippable (intersecting arcs): the message, nothing
/// selected, and the edit's undo event taken back.
void UndoUnclippableAreaEdit(CCorvaneView& view);
