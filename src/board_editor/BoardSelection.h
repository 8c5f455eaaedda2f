#pragma once
// What a click selects in the board view while no drag is under way: the item under the
// pointer (the next one on a second click on the same spot), a whole net with 'N' held, a pin
// swap with 'S' held, a group member added or removed with Ctrl, and the items inside a
// selection rectangle. Also whether what the view has selected is still in the model: an
// edit elsewhere (undo, a dialog, a netlist import) can remove the connection, corner or pin
// whose index the selection holds, and reading past the end would end the program.

#include "foundation/display/DisplayList.h"
#include "foundation/text/Units.h"

#include <optional>

struct BoardViewState;
class CCorvaneDoc;
class CCorvaneView;

/// True when every index of the selected id names an item the model has (a zero id
/// always does).
bool SelectionStillExists(const BoardViewState& state, const CCorvaneDoc& doc);

/// The group id of a part: the whole part, whichever of its elements was hit.
inline constexpr id GROUP_PART_ID{ID_PART, 8};
/// The type word of the selected id while a group is selected.
inline constexpr int ID_GROUP_SELECTED = 9;

class BoardSelection {
public:
    explicit BoardSelection(CCorvaneView& view) : m_view(view) {}

    /// A click at board point `p` in the selection modes (0 to 19); `ctrl` edits the group.
    void SelectByClick(Point p, bool ctrl);
    /// The end of a selection rectangle given in board nm: a new group, or with `ctrl` the
    /// present selection and group extended.
    void EndSelectionRect(const Rect& rect, bool ctrl);
    /// Fills the group with the items inside the rectangle (any two opposite corners, edges
    /// inclusive) as the selection mask admits them; `add` keeps the present group. Enters
    /// mode 19, or clears the selection when nothing is inside.
    void SelectItemsInRect(const Rect& rect, bool add);
    /// Highlights every group item, and nothing else.
    void HighlightGroup();
    /// The position of the member with this owner and all five id words, if any.
    std::optional<std::size_t> FindGroupItem(const void* owner, const id& item) const;

private:
    HitResult HitTestAt(Point p, bool ctrl) const;
    void SelectHit(const HitResult& hit);
    void SelectPartElement(const HitResult& hit);
    void SelectNetElement(const HitResult& hit);
    void SelectOutlineElement(const HitResult& hit);
    void SwapPins(const HitResult& hit);
    void ToggleGroupMember(const HitResult& hit);
    /// The group item a hit stands for, none when such an item may not join a group.
    std::optional<id> GroupItemOfHit(const HitResult& hit) const;
    /// A single selection that can head a group becomes its first member (mode 19).
    void MakeGroupOfSelection(bool rectangle);
    void AddGroupItem(void* owner, const id& item);
    bool MaskAllows(int bit) const;

    CCorvaneView& m_view;
};
