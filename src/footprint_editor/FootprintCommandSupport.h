#pragma once
// What the footprint commands share: the selected item read back from the view's selection
// id with its index checked (a stale or foreign id gives nothing, never an exception), the
// footprint point under the mouse pointer, and the commands' translated texts.

#include "foundation/text/Units.h"

#include <optional>
#include <string>

class CFootprintView;
class CPolyLine;
class CText;

namespace footprint_commands {

/// The selected pin, when the selection is a pin of the footprint.
std::optional<int> SelectedPin(const CFootprintView& view);
/// The outline of the selected side or corner, with the side's or corner's index.
struct OutlineItem {
    int outline = 0;
    int item = 0;
};
std::optional<OutlineItem> SelectedSide(CFootprintView& view);
std::optional<OutlineItem> SelectedCorner(CFootprintView& view);
/// The selected adhesive spot.
std::optional<int> SelectedGlue(const CFootprintView& view);
/// The selected footprint text, when it still belongs to the footprint.
CText* SelectedText(CFootprintView& view);

/// After a command changed the footprint and started the drag that places the item: marks
/// whether cancelling the drag takes the item back. When the drag did not start (an item
/// with nothing to pick up), the change stands as it is and is marked modified.
void AfterDragStart(CFootprintView& view, int drag_mode, bool new_item);

/// The footprint point under the mouse pointer.
Point MousePoint(const CFootprintView& view);

/// A text of the commands, translated, as UTF-8.
std::string Tr(const char* text);

} // namespace footprint_commands
