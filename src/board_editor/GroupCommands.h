#pragma once
// The board view's commands on a selected group (cursor mode 19) and the Edit menu's Copy,
// Cut, Paste and Save group to file: moving the group by a drag, nudging it with the arrow
// keys, turning it a quarter turn clockwise, copying it into the document's clipboard,
// deleting it, pasting the clipboard as a new group and writing the clipboard to a group
// file. Every edit of the group is one undo event; undoing records the opposite event, so
// each can be redone.
//
// The group is the view's two arrays of item ids and owner pointers (BoardViewState). A part
// item owns the part, a segment, vertex or area-side item the net, a text item the text; a
// side of a solder-mask cutout or a board outline has no owner.

#include "board_editor/ViewCommands.h"
#include "foundation/text/Units.h"

#include <cstdint>
#include <optional>
#include <span>

class CCorvaneView;
struct cpart;

class GroupCommands {
public:
    explicit GroupCommands(CCorvaneView& view) : m_view(view) {}

    // --- Commands -------------------------------------------------------------------------
    /// Group/Move: asks before a group with glued parts moves, then drags it (mode 51).
    void OnGroupMove();
    /// Group/Rotate CW: a quarter turn clockwise about the group centre. A run of turns and
    /// arrow nudges of one group is one undo event.
    void OnGroupRotate();
    /// Group/Copy and Edit/Copy: the group into the clipboard; a message when nothing fit.
    void OnGroupCopy();
    /// Group/Cut and Edit/Cut: copy, then delete (even when nothing was copied).
    void OnGroupCut();
    /// Group/Delete, its function key and the Delete key: the group goes as one undo event.
    void OnGroupDelete();
    /// Edit/Copy and Edit/Cut: only while a group is selected.
    void OnEditCopy();
    void OnEditCut();
    /// Edit/Paste: the clipboard as a new group, through the Paste Group dialog.
    void OnEditPaste();
    /// Edit/Save group to file and Group/Save to file: copies the group and writes the
    /// clipboard to a group file the user names.
    void OnSaveGroupToFile();
    /// An arrow key in mode 19: the group moves by (dx, dy) nm.
    void NudgeGroup(Point d);

    // --- The group as a whole ---------------------------------------------------------------
    /// Copies the group into the document's clipboard; false when nothing was copied.
    bool CopyGroupToClipboard();
    /// Deletes every group item as one undo event (the group arrays are left to the caller).
    void RemoveGroupItems();
    /// Moves every group item by (dx, dy) nm; traces leaving the group become ratlines.
    void OffsetGroup(Length dx, Length dy);
    /// Turns every group item a quarter turn clockwise about the group centre.
    void TurnGroupClockwise();
    /// The span of every point that a move or turn of the group changes; none when the group
    /// has no such point.
    std::optional<Rect> GroupExtent() const;
    /// Whether the group moved by (dx, dy) nm stays within the range of coordinates.
    bool CanOffsetGroup(std::int64_t dx, std::int64_t dy) const;
    /// Whether the group turned about its centre stays within the range of coordinates.
    bool CanTurnGroup() const;
    /// The centre of the group's visible points, snapped to the placement grid.
    void FindGroupCenter();
    bool GroupHasGluedParts() const;
    /// Records the group's parts, their nets, the nets of its traces, its texts and the
    /// outline lists as one undo event, before a move or turn (`deletion` false) or before
    /// the group is deleted.
    void PushGroupUndo(bool deletion);
    /// Recalculates the ratlines of the nets the group touches (only those: the undo event
    /// holds them) while the ratline layer is visible.
    void OptimizeGroupNets();

    // --- Dragging (GroupDrag.cpp) ---------------------------------------------------------
    /// Hides the group and drags its outline: mode 51 for a move, mode 52 (`placing`) for a
    /// pasted group, whose drag starts at `anchor`.
    void StartGroupDrag(bool placing, Point anchor = {});
    /// The left button in mode 51 or 52: the group moves to the snapped cursor.
    void EndGroupDrag();
    /// The right button or Esc: the group shows again where it was; a pasted group goes.
    void CancelGroupDrag();

private:
    /// Copies the group; when nothing was copied, tells the user why.
    void CopyGroupOrTell();
    /// A turn (quarter == true) about the group centre, else a shift by d.
    void TransformGroup(Point d, bool quarter);
    /// Shows every group item again after a drag hid it.
    void ShowGroupItems();
    /// Asks whether the glued parts of the group may be unglued; true to go on.
    bool AcceptGluedParts(const char* question, bool ok_cancel);

    CCorvaneView& m_view;
};

/// Grows `extent` by a square about the part's position that holds its footprint in every
/// orientation (clamped to the range of coordinates).
void GrowExtentByPart(std::optional<Rect>& extent, const cpart& part);

/// The commands of the "Group" pop-up and the Edit menu's group commands.
std::span<const ViewCommandRow> GroupCommandRows();
