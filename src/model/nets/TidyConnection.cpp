// Cleaning up traces after reading and during the net checks: zero-length segments and
// colinear pieces that edits left behind, empty stubs and stubs of one lone ratline.

#include "model/nets/NetList.h"

#include "platform/Log.h"

#include <fmt/format.h>

namespace {

/// What a vertex at one end of a zero-length segment is.
enum class EndKind {
    ThroughPin = 1, ///< a pin with a hole
    PadPin = 2,     ///< a pad-only pin
    Via = 3,
    Tee = 4,
    Plain = 5, ///< an interior vertex without via or tee
    FreeEnd = 6,
};

EndKind interior_kind(const cvertex& v) {
    if (v.tee_ID)
        return EndKind::Tee;
    return v.HasVia() ? EndKind::Via : EndKind::Plain;
}

struct EndInfo {
    EndKind kind;
    int layer = 0; ///< the layer of the trace on the far side of the vertex
};

EndInfo before_end(const cconnect& c, int is) {
    if (is == 0)
        return {c.vtx[0].pad_layer == LAY_PAD_THRU ? EndKind::ThroughPin : EndKind::PadPin,
                c.vtx[0].pad_layer};
    return {interior_kind(c.vtx[is]), c.seg[is - 1].layer};
}

EndInfo after_end(const cconnect& c, int is) {
    const int n = c.NumSegs();
    const cvertex& v = c.vtx[is + 1];
    if (is < n - 1)
        return {interior_kind(v), c.seg[is + 1].layer};
    if (c.IsStub())
        return {v.tee_ID ? EndKind::Tee : v.HasVia() ? EndKind::Via : EndKind::FreeEnd, 0};
    return {v.pad_layer == LAY_PAD_THRU ? EndKind::ThroughPin : EndKind::PadPin, v.pad_layer};
}

/// Which vertex of a zero-length segment `is` goes with it: is, is + 1, or none.
std::optional<int> vertex_to_remove(const cconnect& c, int is) {
    const EndInfo before = before_end(c, is);
    const EndInfo after = after_end(c, is);
    const int layer = c.seg[is].layer;
    const bool ratline = layer == LAY_RAT_LINE;
    if (before.kind == EndKind::Plain && (before.layer == layer || ratline))
        return is;
    if (before.kind == EndKind::Via &&
        (after.kind == EndKind::Via || after.kind == EndKind::ThroughPin))
        return is;
    if (after.kind == EndKind::FreeEnd)
        return is;
    if (after.kind == EndKind::Plain && (after.layer == layer || ratline))
        return is + 1;
    if (after.kind == EndKind::Via && before.kind == EndKind::ThroughPin)
        return is + 1;
    return std::nullopt;
}

bool colinear_same_way(const cvertex& a, const cvertex& b, const cvertex& c) {
    const double dx1 = double(b.x) - a.x;
    const double dy1 = double(b.y) - a.y;
    const double dx2 = double(c.x) - b.x;
    const double dy2 = double(c.y) - b.y;
    return dy2 * dx1 == dx2 * dy1 && (dx1 * dx2 > 0 || dy1 * dy2 > 0);
}

} // namespace

std::string CNetList::ConnectionDescription(const cnet& net, const cconnect& c) const {
    const cpin& start = net.pin.at(c.start_pin);
    if (c.IsStub())
        return fmt::format("net {}: stub trace from {}.{}", net.name, start.ref_des,
                           start.pin_name);
    const cpin& end = net.pin.at(*c.end_pin);
    return fmt::format("net {}: trace {}.{} to {}.{}", net.name, start.ref_des, start.pin_name,
                       end.ref_des, end.pin_name);
}

void CNetList::TidyZeroLengthSegments(cnet& net, int ic, Log* log) {
    cconnect& c = net.connect[ic];
    for (int is = c.NumSegs() - 1; is >= 0; --is) {
        if (c.vtx[is].x != c.vtx[is + 1].x || c.vtx[is].y != c.vtx[is + 1].y)
            continue;
        const std::optional<int> iv = vertex_to_remove(c, is);
        if (!iv)
            continue;
        c.vtx.erase(c.vtx.begin() + *iv);
        c.seg.erase(c.seg.begin() + is);
        if (log)
            log->AddLine(ConnectionDescription(net, c) + ": removing zero-length segment\r\n");
    }
}

void CNetList::TidyColinearSegments(cnet& net, int ic, Log* log) {
    cconnect& c = net.connect[ic];
    for (int is = c.NumSegs() - 2; is >= 0; --is) {
        const cvertex& middle = c.vtx[is + 1];
        if (c.seg[is].layer != c.seg[is + 1].layer || c.seg[is].width != c.seg[is + 1].width ||
            middle.HasVia() || middle.tee_ID ||
            !colinear_same_way(c.vtx[is], middle, c.vtx[is + 2]))
            continue;
        c.vtx.erase(c.vtx.begin() + is + 1);
        c.seg.erase(c.seg.begin() + is + 1);
        if (log)
            log->AddLine(ConnectionDescription(net, c) + ": combining colinear segments\r\n");
    }
}

void CNetList::TidyConnection(cnet& net, Log* log) {
    // Drawing asks where the net's tees are for every via; the clean-up only takes vertices
    // and connections away, from the last connection down, which the index follows.
    struct IndexDropper {
        CNetList& nets;
        ~IndexDropper() { nets.DropTeeIndex(); }
    } dropper{*this};
    BuildTeeIndex(net);
    // Each connection is drawn under its place at the time; an erase moves down only those
    // above it, which were drawn before it, so only they need their ids renumbered.
    std::optional<int> lowest_erased;
    const auto erase = [&](int ic) {
        net.connect.erase(net.connect.begin() + ic);
        TeeIndexConnectionErased(ic);
        lowest_erased = ic;
    };
    for (int ic = net.NumCons() - 1; ic >= 0; --ic) {
        EraseConnection(net, ic);
        TidyZeroLengthSegments(net, ic, log);
        cconnect& c = net.connect[ic];
        if (c.seg.empty()) {
            erase(ic);
            continue;
        }
        TidyColinearSegments(net, ic, log);
        const cvertex& end = c.vtx.back();
        if (c.IsStub() && c.NumSegs() == 1 && c.seg[0].IsRatline() && !end.tee_ID &&
            !end.HasVia()) {
            if (log)
                log->AddLine(ConnectionDescription(net, c) +
                             ": single unrouted segment and no end via, removed\r\n");
            erase(ic);
            continue;
        }
        DrawConnection(net, ic);
    }
    if (lowest_erased)
        RenumberConnectionIds(net, *lowest_erased);
}
