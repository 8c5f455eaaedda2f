// Installing connections undrawn, as the project reader does, and drawing them once when the
// net is tidied leaves the display list and the traces exactly as drawing every step did.

#include "NetFixture.h"

#include "foundation/outlines/PolyLine.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr int TOP = LAY_TOP_COPPER;
constexpr int BOT = LAY_BOTTOM_COPPER;
constexpr int RAT = LAY_RAT_LINE;
constexpr int TEE = 77;

using Vertex = ConnectionData::Vertex;

/// A ground net whose traces need every kind of clean-up and drawing: a tee branch read
/// before its trace, a zero-length and a colinear piece, a via from a layer change, a forced
/// via at a free end inside the area, and a lone ratline stub that the clean-up removes.
std::vector<ConnectionData> ground_connections() {
    ConnectionData branch{
        .start_pin = 1,
        .seg = {{TOP, 200000}, {TOP, 200000}, {TOP, 200000}, {TOP, 200000}},
        .vtx = {{}, {5000000, 3000000}, {5000000, 3000000}, {3000000, 3000000}, {}}};
    branch.vtx[4] = {1000000, 3000000, false, 0, 0, TEE};
    ConnectionData trunk{.start_pin = 0,
                         .end_pin = 2,
                         .seg = {{TOP, 250000}, {BOT, 250000}},
                         .vtx = {{}, {1000000, 3000000, false, 700000, 400000, TEE}, {}}};
    ConnectionData bends{
        .start_pin = 0,
        .end_pin = 1,
        .seg = {{TOP, 250000}, {TOP, 250000}, {BOT, 250000}, {BOT, 250000}},
        .vtx = {{}, {2000000, 1000000}, {3000000, 2000000}, {4000000, 1000000}, {}}};
    ConnectionData forced{.start_pin = 0,
                          .seg = {{BOT, 300000}},
                          .vtx = {{}, {6000000, 2000000, true, 600000, 300000, 0}}};
    ConnectionData lone{.start_pin = 2, .seg = {{RAT, 0}}, .vtx = {{}, {3000000, 6000000}}};
    return {branch, trunk, bends, forced, lone};
}

/// The traces as the project file keeps them, with the vias that the rules decided.
std::vector<std::string> traces(const CNetList& nets, const cnet& net) {
    std::vector<std::string> lines;
    for (int ic = 0; ic < net.NumCons(); ++ic) {
        const ConnectionData data = nets.GetConnectionData(net, ic);
        lines.push_back(fmt::format("connect {} {} {}", data.start_pin, data.end_pin.value_or(-1),
                                    data.locked));
        for (const ConnectionData::Segment& s : data.seg)
            lines.push_back(fmt::format("  seg {} {}", s.layer, s.width));
        for (const Vertex& v : data.vtx)
            lines.push_back(fmt::format("  vtx {} {} {} {} {} {}", v.x, v.y, v.force_via, v.via_w,
                                        v.via_hole_w, v.tee_id));
    }
    for (const carea& a : net.area)
        lines.push_back(fmt::format("area: {} pins, {} vias", a.pins.size(), a.vias.size()));
    return lines;
}

/// A board drawn on its own display list.
struct DrawnBoard {
    DrawnBoard() {
        add_board_parts(parts);
        nets.SetDefaultWidths(DEFAULT_TRACE_W, DEFAULT_VIA_W, DEFAULT_VIA_HOLE_W);
        nets.SetNumCopperLayers(2);
    }

    /// Builds the ground net in the reader's order: pins, connections, area, clean-up.
    /// `order`: the connections in the order they are read.
    cnet& Build(bool draw, const std::vector<int>& order = {0, 1, 2, 3, 4},
                const std::vector<ConnectionData>& connections = ground_connections()) {
        cnet& net = *nets.AddNet("GND", 3, 0, 0, 0);
        for (const char* ref : {"U1", "R1", "C1"})
            nets.AddPinToNet(net, ref, "1", true);
        if (index_tees)
            nets.IndexTeesWhileInstalling(net);
        for (const int k : order)
            nets.InstallConnection(net, connections.at(k), {.draw = draw});
        installed = traces(nets, net);
        const int ia = nets.NewArea(net, BOT, -1000000, -1000000, CPolyLine::DIAGONAL_EDGE);
        nets.AddAreaCorner(net, ia, 7000000, -1000000, 0, false);
        nets.AddAreaCorner(net, ia, 7000000, 7000000, 0, false);
        nets.AddAreaCorner(net, ia, -1000000, 7000000, 0, false);
        EXPECT_TRUE(nets.CloseArea(net, ia, 0));
        nets.TidyConnection(net, nullptr);
        nets.ResolveOrphanBranches(net, 0, false);
        nets.FindNetAreaContacts(&net);
        return net;
    }

    /// Every element of every layer in painting order, owners told apart by first sight.
    std::vector<std::string> Elements() const {
        std::vector<std::string> lines;
        std::map<const void*, std::size_t> owners;
        for (int layer = 0; layer < MAX_LAYERS; ++layer)
            for (const dl_element* e : dlist.GetLayerElements(layer)) {
                const std::size_t owner = owners.emplace(e->ptr, owners.size()).first->second;
                lines.push_back(fmt::format(
                    "{}: id {} {} {} {} {} owner {} shape {} {} w {} {} at {} {} {} {} {} {} r {} "
                    "layer {} {}",
                    layer, e->m_id.type, e->m_id.st, e->m_id.i, e->m_id.sst, e->m_id.ii, owner,
                    e->gtype, e->visible ? "shown" : "hidden", e->w, e->holew, e->x, e->y, e->x2,
                    e->y2, e->xc, e->yc, e->radius, e->layer, e->visibility_layer));
            }
        return lines;
    }

    CDisplayList dlist{1};
    FakeParts parts;
    CNetList nets{&dlist, &parts};
    /// Whether Build installs the connections through the reader's index of tees.
    bool index_tees = false;
    /// The traces as Build installed them, before the clean-up.
    std::vector<std::string> installed;
};

TEST(InstallConnection, UndrawnThenTidiedDrawsWhatDrawingEveryStepDid) {
    DrawnBoard stepwise;
    const cnet& drawn = stepwise.Build(true);
    DrawnBoard deferred;
    const cnet& undrawn = deferred.Build(false);

    EXPECT_EQ(traces(deferred.nets, undrawn), traces(stepwise.nets, drawn));
    const std::vector<std::string> expected = stepwise.Elements();
    EXPECT_EQ(deferred.Elements(), expected);
    // The net is what the test means it to be: tidied, with a tee, vias and area contacts.
    ASSERT_EQ(drawn.NumCons(), 4);
    EXPECT_EQ(drawn.connect[1].vtx[1].tee_ID, TEE);
    EXPECT_EQ(drawn.connect[0].NumSegs(), 2) << "zero-length and colinear pieces went";
    EXPECT_EQ(drawn.area.at(0).vias.size(), 3u);
    EXPECT_GT(expected.size(), 40u);

    // Records built undrawn still belong to the display list: later edits draw and erase
    // them there.
    for (DrawnBoard* board : {&stepwise, &deferred}) {
        cnet& net = *board->nets.FindNet("GND");
        board->nets.SetForcedVia(net, 1, 0, false);
        board->nets.ClearForcedVia(net, 2, 1, false);
        board->nets.RemoveConnection(net, 3, true);
    }
    EXPECT_EQ(deferred.Elements(), stepwise.Elements());
}

TEST(InstallConnection, ReadersIndexOfTeesDecidesWhatWalkingTheNetDid) {
    // The reader installs a net's connections one after another with an index of its tees
    // that grows with them; in every order, with the tee joining layers through its trace
    // or only through its branch, the vias, the tidied traces and the display are those of
    // walking the whole net for every via.
    std::vector<ConnectionData> by_trace = ground_connections();
    std::vector<ConnectionData> by_branch = by_trace;
    for (ConnectionData::Segment& s : by_branch[0].seg)
        s.layer = BOT;
    by_branch[1].seg[1].layer = TOP;
    const std::vector<std::vector<int>> orders{
        {0, 1, 2, 3, 4}, {1, 0, 2, 3, 4}, {4, 2, 1, 3, 0}, {3, 1, 4, 0, 2}};
    for (const auto* connections : {&by_trace, &by_branch}) {
        for (const std::vector<int>& order : orders) {
            SCOPED_TRACE(fmt::format("{} order {}", connections == &by_trace ? "trace" : "branch",
                                     fmt::join(order, " ")));
            DrawnBoard walked;
            const cnet& plain = walked.Build(false, order, *connections);
            DrawnBoard indexed;
            indexed.index_tees = true;
            const cnet& fast = indexed.Build(false, order, *connections);
            EXPECT_EQ(indexed.installed, walked.installed);
            EXPECT_EQ(traces(indexed.nets, fast), traces(walked.nets, plain));
            EXPECT_EQ(indexed.Elements(), walked.Elements());
        }
    }
}

TEST(TidyConnection, ViasDecidedWhileTidyingAreThoseOfAFreshWalkOfTheNet) {
    // The clean-up finds tees through an index that follows the connections it removes; in
    // every order the vias it leaves are what asking the rules again over the tidied net
    // decides. The lone stubs (4 and 5) go, below or above the tee's connections; the tee
    // joins layers either through its trace (TOP then BOT) or only through its branch.
    std::vector<ConnectionData> by_trace = ground_connections();
    by_trace.push_back(by_trace[4]);
    std::vector<ConnectionData> by_branch = by_trace;
    for (ConnectionData::Segment& s : by_branch[0].seg)
        s.layer = BOT;
    by_branch[1].seg[1].layer = TOP;
    const std::vector<std::vector<int>> orders{{0, 1, 2, 3, 4, 5},
                                               {4, 0, 1, 2, 3, 5},
                                               {4, 1, 5, 0, 3, 2},
                                               {4, 2, 1, 3, 5, 0},
                                               {3, 0, 4, 1, 5, 2}};
    for (const auto* connections : {&by_trace, &by_branch}) {
        for (const std::vector<int>& order : orders) {
            SCOPED_TRACE(fmt::format("{} order {}", connections == &by_trace ? "trace" : "branch",
                                     fmt::join(order, " ")));
            DrawnBoard board;
            cnet& net = board.Build(false, order, *connections);
            ASSERT_EQ(net.NumCons(), 4);
            const std::vector<std::string> tidied = traces(board.nets, net);
            for (int ic = 0; ic < net.NumCons(); ++ic)
                for (int iv = 1; iv <= net.connect[ic].NumSegs(); ++iv)
                    board.nets.UpdateVia(net, ic, iv, true);
            EXPECT_EQ(traces(board.nets, net), tidied);
            const auto tee = board.nets.FindTeeVertexInNet(net, TEE);
            ASSERT_TRUE(tee);
            EXPECT_TRUE(board.nets.TeeJoinsLayers(net, TEE));
            EXPECT_TRUE(net.connect[tee->first].vtx[tee->second].HasVia());
        }
    }
}

TEST(TidyConnection, EveryElementNamesItsPlaceWhereverConnectionsWent) {
    // The clean-up renumbers only the connections above the lowest one it removed; those
    // below were drawn in their places. Lone stubs go first, last, in between or not at all,
    // from a net drawn as it was installed or installed undrawn.
    std::vector<ConnectionData> connections = ground_connections();
    connections.push_back(connections[4]);
    const std::vector<std::vector<int>> orders{
        {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5}, {4, 0, 1, 2, 3, 5}, {4, 1, 5, 0, 3, 2}, {1, 5, 0, 3, 2}};
    const auto names = [](const dl_element* e, int ic, int index) {
        return !e || (e->m_id.i == ic && e->m_id.ii == index);
    };
    for (const bool draw : {false, true}) {
        for (const std::vector<int>& order : orders) {
            SCOPED_TRACE(
                fmt::format("{} order {}", draw ? "drawn" : "undrawn", fmt::join(order, " ")));
            DrawnBoard board;
            const cnet& net = board.Build(draw, order, connections);
            ASSERT_EQ(net.NumCons(), 4);
            int elements = 0;
            for (int ic = 0; ic < net.NumCons(); ++ic) {
                const cconnect& c = net.connect[ic];
                for (int is = 0; is < c.NumSegs(); ++is) {
                    EXPECT_TRUE(names(c.seg[is].dl_el, ic, is)) << "segment " << ic << " " << is;
                    EXPECT_TRUE(names(c.seg[is].dl_sel, ic, is)) << "segment " << ic << " " << is;
                    elements += 2;
                }
                for (int iv = 0; iv < static_cast<int>(c.vtx.size()); ++iv) {
                    const cvertex& v = c.vtx[iv];
                    for (const dl_element* pad : v.dl_el)
                        EXPECT_TRUE(names(pad, ic, iv)) << "via " << ic << " " << iv;
                    EXPECT_TRUE(names(v.dl_sel, ic, iv)) << "vertex " << ic << " " << iv;
                    EXPECT_TRUE(names(v.dl_hole, ic, iv)) << "hole " << ic << " " << iv;
                    elements += static_cast<int>(v.dl_el.size()) + (v.dl_sel != nullptr);
                }
            }
            EXPECT_GT(elements, 20);
        }
    }
}

} // namespace
