#pragma once
// The document's side of undo and redo: its own record types (the origin shift, the board
// outlines, the solder-mask cutouts, and the net that must exist again before its pins and
// connections come back), and the scope of one edit, from which the document records an
// event and, when that event is undone, the opposite event onto the other list. So redo of
// an undone edit works by the same records as undo, for every owner.

#include "foundation/text/Units.h"
#include "foundation/undo/UndoList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"

#include <QUuid>

#include <optional>
#include <string>
#include <vector>

/// Undo record types of the document's own data; the values are those of the undo lists.
enum DocumentUndoType : int {
    UNDO_MOVE_ORIGIN = 0,              ///< undoing shifts everything back
    UNDO_BOARD_OUTLINE_CLEAR_ALL = 19, ///< undoing empties the board outline list
    UNDO_BOARD_OUTLINE_ADD = 20,       ///< undoing appends the recorded outline
    UNDO_SM_CUTOUT_CLEAR_ALL = 21,     ///< undoing empties the solder-mask cutout list
    UNDO_SM_CUTOUT_ADD = 22,           ///< undoing appends the recorded cutout
    UNDO_NET_RESTORE = 23,             ///< undoing makes the net again when it is gone
    // The scope record that closes each event; its type names what the event holds.
    UNDO_SCOPE_ORIGIN = 14,
    UNDO_SCOPE_OUTLINES = 15,
    UNDO_SCOPE_CUTOUTS = 16,
    UNDO_SCOPE_BOARD = 17,
};

/// What one edit touches, named so that it can be found again after the edit and after its
/// undoing. Each entry is recorded as it stands when the event is pushed.
struct UndoScope {
    /// A shift of everything by (dx, dy) nm that the edit made.
    struct OriginShift {
        Length dx = 0;
        Length dy = 0;
    };
    struct PartEntry {
        PartUndoType type = UNDO_PART_MODIFY;
        std::string ref_des; ///< under which the part is found when the event is pushed
        /// Under which undoing finds it (a renaming edit); none: ref_des.
        std::optional<std::string> new_ref_des;
    };
    struct TextEntry {
        TextUndoType type = UNDO_TEXT_MODIFY;
        QUuid guid;
    };

    std::optional<OriginShift> origin;
    bool board_outlines = false; ///< the whole outline list
    bool sm_cutouts = false;     ///< the whole cutout list
    std::vector<PartEntry> parts;
    std::vector<TextEntry> texts;
    /// Nets recorded whole (pins, connections, areas); a net not there when the event is
    /// pushed is removed again by undoing it.
    std::vector<std::string> nets;

    /// The scope of the event that undoes this one: additions become deletions, renamings
    /// run the other way, a shift goes back.
    UndoScope Inverse() const;
};

/// One outline or cutout as the undo record keeps it.
struct undo_outline : UndoData {
    struct Corner {
        Length x = 0;
        Length y = 0;
        int side_style = 0; ///< of the side that starts at the corner
    };
    int layer = 0; ///< cutouts only
    int hatch = 0; ///< cutouts only
    std::vector<Corner> corner;
};

struct undo_move_origin : UndoData {
    Length dx = 0;
    Length dy = 0;
};

/// A net as it is made again: its name and own widths.
struct undo_net_restore : UndoData {
    std::string name;
    Length def_w = 0;
    Length def_via_w = 0;
    Length def_via_hole_w = 0;
    bool visible = true;
};

/// The record that closes an event: what the event holds, and on which list it lies.
struct undo_scope : UndoData {
    UndoScope scope;
    bool on_redo_list = false;
};
