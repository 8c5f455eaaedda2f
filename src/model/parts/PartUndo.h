#pragma once
// The undo record of one placed part (CPartList::MakePartUndoRecord). It holds values only:
// the footprint and the pins' nets are kept by name, so the record stays good whatever
// happens to the footprint cache and the nets before it is undone.

#include "model/parts/PartList.h"

#include "foundation/undo/UndoList.h"

#include <optional>
#include <string>
#include <vector>

struct undo_part final : UndoData {
    /// The list that made the record; undoing works on it.
    CPartList* m_plist = nullptr;
    /// The reference designator under which undoing finds the part.
    std::string new_ref_des;

    // The part as it was; left at these defaults in a record made without a part.
    id m_id{ID_PART};
    bool visible = false;
    Length x = 0;
    Length y = 0;
    int side = 0;
    int angle = 0;
    bool glued = false;
    PartText m_ref;
    PartText m_value;
    std::string ref_des; ///< the part's own reference designator
    std::string package;
    std::string value;
    std::optional<std::string> shape_name; ///< nullopt for a part without footprint
    /// The net of each footprint pin, in pin order; empty for a pin on no net.
    std::vector<std::string> pin_net;
    /// Where the part stood in its list; undoing a deletion puts it back there.
    std::optional<std::size_t> list_index;

    /// The record's size for the undo list's accounting, strings included.
    int SizeInBytes() const;
};
