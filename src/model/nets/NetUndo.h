#pragma once
// The net list's undo records: a copy of one connection with its segments and vertices, and
// a copy of one net's name and pins together with what undoing it does (NetUndoType). Both
// name their net by name, so that they stay valid while the net's connections and pins are
// renumbered; they hold no pointer into a net, only the net list that made them.

#include "foundation/undo/UndoList.h"
#include "model/nets/NetList.h"

#include <string>
#include <vector>

/// One connection as it was (undo type UNDO_CONNECT_MODIFY).
struct undo_connection : UndoData {
    CNetList* nlist = nullptr; ///< the list that made the record
    std::string net_name;
    int undo_type = UNDO_CONNECT_MODIFY; ///< as the caller passed it
    int uid = 0;                         ///< the connection's unique id
    ConnectionData data;
    std::vector<int> seg_uid; ///< unique ids of the segments, parallel to data.seg
    std::vector<int> vtx_uid; ///< unique ids of the vertices, parallel to data.vtx

    /// What the record holds, in bytes, for the undo list's bookkeeping.
    int SizeInBytes() const;
};

/// One net's name and pins (undo types UNDO_NET_ADD, UNDO_NET_MODIFY, UNDO_NET_OPTIMIZE).
struct undo_net : UndoData {
    struct Pin {
        std::string ref_des;
        std::string pin_name;
    };
    CNetList* nlist = nullptr; ///< the list that made the record
    std::string net_name;
    std::vector<Pin> pins;

    int SizeInBytes() const;
};
