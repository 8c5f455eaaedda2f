// Which layers a segment may take: a pin end on a surface pad allows only the pad's layer.

#include "model/nets/NetList.h"

bool CNetList::SegmentEndsAllowLayer(const cconnect& c, int is, int layer) {
    const int n = c.NumSegs();
    auto allows = [&](const cvertex& v) {
        return v.pad_layer == LAY_PAD_THRU || v.pad_layer == layer;
    };
    if (is == 0 && !allows(c.vtx[0]))
        return false;
    if (!c.IsStub() && is == n - 1 && !allows(c.vtx[std::size_t(n)]))
        return false;
    return true;
}
