#pragma once
// The exchange record of one net: the net list fills a list of them, the net dialogs and the
// netlist import edit or build one, and the net list then brings its nets in line with it
// (CNetList::FillNetInfoList, ApplyNetInfoList and MoveTracesToNewNets).

#include "foundation/text/Units.h"

#include <compare>
#include <optional>
#include <string>
#include <vector>

struct cnet;

/// One pin named by a record: a part's reference designator and a footprint pin name.
struct NetInfoPin {
    std::string ref_des;
    std::string pin_name;

    friend auto operator<=>(const NetInfoPin&, const NetInfoPin&) = default;
};

/// One net as the dialogs and the netlist import see it.
struct net_info {
    std::string name; ///< unique within the list; at most NET_NAME_MAX characters
    /// The net the record stands for; null for a net still to be made.
    cnet* net = nullptr;
    bool visible = true;
    /// The net's own widths, nm (0: the project default); none leaves the net's value as it is.
    std::optional<Length> w;
    std::optional<Length> v_w;
    std::optional<Length> v_h_w;
    bool apply_trace_width = false; ///< every routed segment takes the net's trace width
    bool apply_via_width = false;   ///< every via takes the net's via widths
    bool deleted = false;           ///< the net goes
    /// The pins listed are imposed on the nets: taken from other nets and added to this one.
    bool modified = false;
    std::vector<NetInfoPin> pins;
};

/// Bits of the project's netlist import flags that the net list reads; the other bits belong
/// to the part import (PartInfoFlags) and the import dialog.
enum NetInfoFlags : int {
    /// A pin the record does not list stays in its net while its part was kept by the part
    /// import (CPartList::ApplyPartInfoList).
    NET_KEEP_PARTS_AND_CON = 0x08,
    KEEP_NETS = 0x40,     ///< nets that no record names stay instead of being removed
    RETAIN_TRACES = 0x80, ///< traces between pins that changed nets move to the new net
    RETAIN_STUBS = 0x100, ///< stub traces without tee of such pins move to the new net
    /// Copper areas whose contacts all went to one new net move to it.
    RETAIN_AREAS = 0x200,
};

/// What "Combine Nets" moves: traces, stubs and areas, keeping pins of kept parts.
inline constexpr int COMBINE_NETS_FLAGS =
    RETAIN_TRACES | RETAIN_STUBS | RETAIN_AREAS | NET_KEEP_PARTS_AND_CON;
