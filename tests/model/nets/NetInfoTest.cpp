/*
 * Checks that edits to a list of net records reach a live board, and that copper laid on an old
 * net follows its pins to their new net. Tests of the first kind fill a list from the nets or
 * build one as an import would, edit and apply it, then read nets, part pins and log back. Those
 * of the second kind copy the net list first, apply the records and only then move traces and
 * areas out of the copy. Tests that loop over rows start each one from an emptied net list or a
 * fresh board, because state would otherwise carry over.
 */
#include "AreaFixture.h"

#include "model/nets/NetInfo.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using PinList = std::vector<std::pair<const char*, const char*>>;

std::vector<NetInfoPin> to_pins(const PinList& pins) {
    std::vector<NetInfoPin> result;
    for (const auto& [ref, pin] : pins)
        result.push_back({ref, pin});
    return result;
}

/// An import record: no net yet, widths left as they are, pins imposed.
net_info imported(std::string name, const PinList& pins) {
    net_info record;
    record.name = std::move(name);
    // Goes together with the pin list: the tests that edit a record's pins set it too, while
    // renames, deletions and a changed visibility are applied without it.
    record.modified = true;
    record.pins = to_pins(pins);
    return record;
}

/// The test board with helpers that read the nets back as text.
struct NetInfoBoard : AreaFixture {
    /// "U1.1 U1.2" for the net's pins; "-" for a net that is not there.
    std::string PinsOf(std::string_view name) const {
        const cnet* net = nets.FindNet(name);
        if (!net)
            return "-";
        // Stays empty for a net that exists but has no pins, so "" and "-" tell an emptied net
        // from a missing one.
        std::string text;
        for (const cpin& pin : net->pin)
            text += (text.empty() ? "" : " ") + pin.ref_des + "." + pin.pin_name;
        return text;
    }

    // Names come in the order the net list iterates, which the tests expect to be by name: nets
    // added as B, A read back as A, B.
    std::vector<std::string> NetNames() const {
        std::vector<std::string> names;
        for (const auto& [name, net] : nets.Nets())
            names.push_back(name);
        return names;
    }

    /// The net the placed part's pin says it belongs to.
    cnet* PartPinNet(std::string_view ref, std::string_view pin) const {
        // Goes through the part rather than the net, so a check with this and PinsOf covers both
        // directions of the link. The part and the pin must exist, since both results are
        // dereferenced; a pin in no net gives null.
        const cpart* part = parts.FindPart(ref);
        return parts.GetPinNetByIndex(*part, *parts.GetPinIndex(*part, pin));
    }

    // The three widths are the project defaults for trace, via and via hole that
    // WidthsAreSetAndAppliedAsAsked expects back. The log gathers text over calls, so loops that
    // compare it clear it first.
    void Apply(std::vector<net_info>& list, int flags = 0) {
        nets.ApplyNetInfoList(list, flags, &log, 111000, 555000, 222000);
    }

    // Looks up by the name the record bears now, so fetch a record before renaming it. The
    // reference points into the vector and does not outlive a push_back that reallocates.
    net_info& Record(std::vector<net_info>& list, std::string_view name) {
        for (net_info& record : list)
            if (record.name == name)
                return record;
        throw std::logic_error("no record");
    }

    StringLog log;
};

// The board is kept apart from the gtest base so that CombineBoard, built on the same helpers, can
// also be created as a plain local object, one for each row of a table.
struct NetInfoTest : ::testing::Test, NetInfoBoard {};

TEST_F(NetInfoTest, UntouchedRecordsChangeNothing) {
    cnet& net = Net("B", {{"U1", "1"}, {"U1", "2"}});
    // Added after B on purpose: the list must still start with A.
    Net("A", {{"R1", "1"}});
    net.def_w = 300000;
    net.visible = false;
    Connection(net, 0, 1, {{0, 2 * mm}, {1 * mm, 0}}, {TOP, BOT});

    std::vector<net_info> list;
    nets.FillNetInfoList(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "A");
    const net_info& b = list[1];
    EXPECT_EQ(b.net, &net);
    EXPECT_FALSE(b.visible);
    EXPECT_EQ(b.w, 300000);
    // The width is an optional, so this asks for a stored 0; an empty value would not compare
    // equal to 0.
    EXPECT_EQ(b.v_w, 0);
    EXPECT_EQ(b.pins, to_pins({{"U1", "1"}, {"U1", "2"}}));
    EXPECT_FALSE(b.apply_trace_width || b.apply_via_width || b.deleted || b.modified);

    Apply(list);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(PinsOf("B"), "U1.1 U1.2");
    // The trace, the hidden state and the width are not part of the pin list, so they would be
    // lost if applying rebuilt the net from its pins instead of leaving it alone.
    EXPECT_EQ(net.NumCons(), 1);
    EXPECT_FALSE(net.visible);
    EXPECT_EQ(net.def_w, 300000);
}

TEST_F(NetInfoTest, RenamesAreMadeAllAtOnce) {
    struct Row {
        const char* what;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // Each row but the first has a new name that another net still holds. In the swap no order of
    // single renames works: A cannot become B while B exists, nor the other way round.
    const std::vector<Row> rows{
        {"single", {"N1"}, {"VCC"}},
        {"chain", {"A", "B"}, {"B", "C"}},
        {"chain downwards", {"B", "C"}, {"A", "B"}},
        {"swap", {"A", "B"}, {"B", "A"}},
        {"cycle", {"A", "B", "C"}, {"C", "A", "B"}},
    };
    // Net i gets pin i alone, so the pin identifies a net once its name has moved. After the swap,
    // the net found as "B" must hold U1.1, which was A's.
    const PinList pins{{"U1", "1"}, {"U1", "2"}, {"R1", "1"}};
    for (const Row& row : rows) {
        nets.RemoveAllNets();
        for (std::size_t i = 0; i < row.before.size(); ++i)
            Net(row.before[i], {pins[i]});
        std::vector<net_info> list;
        nets.FillNetInfoList(list);
        // All records are found before the first name changes. In the swap, renaming A's record to
        // B would leave two records called B, and a lookup for the second could return the wrong
        // one.
        std::vector<net_info*> records;
        for (const std::string& name : row.before)
            records.push_back(&Record(list, name));
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i]->name = row.after[i];

        Apply(list);
        ASSERT_EQ(nets.Nets().size(), row.before.size()) << row.what;
        for (std::size_t i = 0; i < row.after.size(); ++i) {
            const cnet* net = nets.FindNet(row.after[i]);
            ASSERT_NE(net, nullptr) << row.what;
            // The net is found by its key in the list, but it also stores its name; both have to
            // change.
            EXPECT_EQ(net->name, row.after[i]) << row.what;
            EXPECT_EQ(PinsOf(row.after[i]), std::string(pins[i].first) + "." + pins[i].second)
                << row.what;
            EXPECT_EQ(PartPinNet(pins[i].first, pins[i].second), net) << row.what;
        }
        // Here the old name is reused by no net, so the lookup must fail. In the other rows the
        // size check above catches a leftover: the chain A, B to B, C must end with two nets, not
        // three.
        if (row.before[0] == "N1") {
            EXPECT_EQ(nets.FindNet("N1"), nullptr);
        }
    }
}

TEST_F(NetInfoTest, ANetWhoseNameARenameTakesGoesEvenWhenNetsAreKept) {
    // No record stands for B, but A's record now bears its name: B is no net that the list
    // leaves out, so keeping nets does not keep it, and it goes with its links.
    for (const int flags : {0, static_cast<int>(KEEP_NETS)}) {
        nets.RemoveAllNets();
        log.Clear();
        Net("A", {{"U1", "1"}});
        Net("B", {{"U1", "2"}});
        std::vector<net_info> list;
        nets.FillNetInfoList(list);
        // The list is sorted by name, so the second record is B's.
        list.erase(list.begin() + 1);
        list[0].name = "B";
        Apply(list, flags);
        // The text is the same with KEEP_NETS: the old B is reported as removed, not as kept.
        EXPECT_EQ(log.Text(), "  Removing net \"B\"\r\n") << flags;
        EXPECT_EQ(NetNames(), std::vector<std::string>{"B"}) << flags;
        // U1.1 shows that this B is the former A; the old B held U1.2, whose part pin must now
        // point to no net.
        EXPECT_EQ(PinsOf("B"), "U1.1") << flags;
        EXPECT_EQ(list[0].net, nets.FindNet("B")) << flags;
        EXPECT_EQ(PartPinNet("U1", "1"), nets.FindNet("B")) << flags;
        EXPECT_EQ(PartPinNet("U1", "2"), nullptr) << flags;
    }
}

TEST_F(NetInfoTest, DeletedAndNewNetsAndMovedPins) {
    Net("A", {{"U1", "1"}, {"U1", "2"}});
    Net("B", {{"R1", "1"}});
    Net("C", {{"C1", "1"}});
    std::vector<net_info> list;
    nets.FillNetInfoList(list);
    Record(list, "B").deleted = true;
    net_info& c = Record(list, "C");
    c.name = "VCC";
    c.visible = false;
    net_info& a = Record(list, "A");
    a.pins = to_pins({{"U1", "1"}});
    a.modified = true;
    // The references a and c may dangle after this push_back, so the checks below look records up
    // again.
    list.push_back(imported("N", {{"U1", "2"}}));

    Apply(list);
    // The rename of C and its hiding leave no line. U1.2 leaves A before it joins N, so it is
    // never in two nets at once.
    EXPECT_EQ(log.Text(), "  Removing net \"B\"\r\n"
                          "    Removing pin U1.2 from net \"A\"\r\n"
                          "    Adding pin U1.2 to net \"N\"\r\n");
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"A", "N", "VCC"}));
    EXPECT_EQ(list.back().net, nets.FindNet("N"));
    // The new record names no width, so the net stores 0, not the 111000 given as the project
    // default.
    EXPECT_EQ(list.back().net->def_w, 0);
    // The net is destroyed, so its record must not keep pointing to it.
    EXPECT_EQ(Record(list, "B").net, nullptr);
    EXPECT_EQ(PartPinNet("R1", "1"), nullptr);
    EXPECT_EQ(PartPinNet("U1", "2"), nets.FindNet("N"));
    EXPECT_FALSE(nets.FindNet("VCC")->visible);
}

TEST_F(NetInfoTest, ImportKeepsNetsAndPinsOfKeptPartsOnlyWhenAsked) {
    struct Row {
        int flags;
        const char* log;
        const char* old_net_pins;
    };
    // Both rows must end with the same pins in A and B; they differ in the fate of OLD and in the
    // log. With the keep flags R1.1 gets no removal line, yet it is gone from B once A has taken
    // it.
    const std::vector<Row> rows{
        {0,
         "  Removing net \"OLD\"\r\n"
         "    Removing pin U1.2 from net \"A\"\r\n"
         "    Removing pin R1.1 from net \"B\"\r\n"
         "    Adding pin R1.1 to net \"A\"\r\n"
         "    Adding pin U1.2 to net \"B\"\r\n",
         "-"},
        {KEEP_NETS | NET_KEEP_PARTS_AND_CON,
         "  Keeping net \"OLD\", not in imported netlist\r\n"
         "    Adding pin R1.1 to net \"A\"\r\n"
         "    Removing pin U1.2 from net \"A\"\r\n"
         "    Adding pin U1.2 to net \"B\"\r\n",
         "C1.1"},
    };
    parts.Keep("U1");
    for (const Row& row : rows) {
        nets.RemoveAllNets();
        log.Clear();
        Net("A", {{"U1", "1"}, {"U1", "2"}});
        Net("B", {{"R1", "1"}});
        Net("OLD", {{"C1", "1"}});
        // These records are not filled from the nets and hold no net pointer, so applying has to
        // find A and B by name and store the nets in them. B is listed first, against the order of
        // the names.
        std::vector<net_info> list{imported("B", {{"U1", "2"}}),
                                   imported("A", {{"U1", "1"}, {"R1", "1"}})};
        Apply(list, row.flags);
        EXPECT_EQ(log.Text(), row.log) << row.flags;
        EXPECT_EQ(list[0].net, nets.FindNet("B"));
        EXPECT_EQ(PinsOf("A"), "U1.1 R1.1") << row.flags;
        EXPECT_EQ(PinsOf("B"), "U1.2") << row.flags;
        EXPECT_EQ(PinsOf("OLD"), row.old_net_pins) << row.flags;
        EXPECT_EQ(PartPinNet("R1", "1"), nets.FindNet("A"));
    }
}

// Both records claim U1.1, which can be in one net only. Y gets it whichever record comes first,
// so the outcome depends on the names and not on the position in the list.
TEST_F(NetInfoTest, RecordsAreTakenByNameWhateverTheirOrder) {
    for (const bool reversed : {false, true}) {
        nets.RemoveAllNets();
        std::vector<net_info> list{imported("X", {{"U1", "1"}}), imported("Y", {{"U1", "1"}})};
        if (reversed)
            std::swap(list[0], list[1]);
        Apply(list);
        // Empty text, not "-": X is created even though it loses its only pin.
        EXPECT_EQ(PinsOf("X"), "") << reversed;
        EXPECT_EQ(PinsOf("Y"), "U1.1") << reversed;
    }
}

TEST_F(NetInfoTest, WidthsAreSetAndAppliedAsAsked) {
    struct Row {
        Length own_w;
        // An empty optional leaves the net's own value alone, while 0 sets it to "none of its
        // own". With apply on, 0 falls back to the default: row three stores 0 in the net and
        // gives the trace 111000, while row four keeps 250000 and uses that.
        std::optional<Length> w;
        std::optional<Length> v_w;
        bool apply_trace;
        bool apply_via;
        Length net_w;
        Length seg_w;
        Length via_w;
    };
    // The trace is 200000 wide with a via of the project's default size; Apply's defaults
    // are 111000 for traces and 555000 / 222000 for vias.
    const std::vector<Row> rows{
        {0, 300000, 0, false, false, 300000, 200000, DEFAULT_VIA_W},
        {0, 300000, 0, true, false, 300000, 300000, DEFAULT_VIA_W},
        {0, 0, 0, true, false, 0, 111000, DEFAULT_VIA_W},
        {250000, std::nullopt, std::nullopt, true, true, 250000, 250000, 555000},
        {0, std::nullopt, 700000, false, true, 0, 200000, 700000},
    };
    for (const Row& row : rows) {
        nets.RemoveAllNets();
        cnet& net = Net("A", {{"U1", "1"}, {"U1", "2"}});
        net.def_w = row.own_w;
        const int ic = Connection(net, 0, 1, {{0, 2 * mm}, {1 * mm, 0}}, {TOP, BOT}, 200000);
        std::vector<net_info> list;
        nets.FillNetInfoList(list);
        list[0].w = row.w;
        list[0].v_w = row.v_w;
        // The hole width is given or left out along with the via width. Either way the net has
        // none of its own, so an applied via gets the default hole of 222000, even beside the
        // 700000 via.
        list[0].v_h_w = row.v_w ? std::optional<Length>(0) : std::nullopt;
        list[0].apply_trace_width = row.apply_trace;
        list[0].apply_via_width = row.apply_via;
        Apply(list);
        const cconnect& c = net.connect[ic];
        EXPECT_EQ(net.def_w, row.net_w) << row.seg_w;
        EXPECT_EQ(c.seg[0].width, row.seg_w);
        EXPECT_EQ(c.seg[1].width, row.seg_w);
        EXPECT_EQ(c.vtx[1].via_w, row.via_w) << row.seg_w;
        EXPECT_EQ(c.vtx[1].via_hole_w, row.apply_via ? 222000 : DEFAULT_VIA_HOLE_W);
        // The drawn line has to follow the stored width, otherwise the screen would show the old
        // trace.
        EXPECT_EQ(dlist.GetElementWidth(c.seg[0].dl_el), row.seg_w);
    }
}

// --- Carrying traces and areas to new nets ---------------------------------------------------

/// Net B of the board: a trace from U1.2 through a via to R1.1, a branch from R1.2 on a tee
/// of that trace (made before the trace, so that it waits a pass), a stub from R1.1 and an
/// area round U1.2 on the bottom. Net A holds U1.1.
struct CombineBoard : NetInfoBoard {
    // The copy gets no display list, so nothing in it is drawn, but it shares the parts with the
    // live board. The parts are what tells to which net a pin belongs now.
    CombineBoard() : copy(nullptr, &parts) {
        Net("A", {{"U1", "1"}});
        cnet& b = Net("B", {{"U1", "2"}, {"R1", "1"}, {"R1", "2"}});
        tee = nets.NewTeeId();
        ConnectionData branch;
        // Start and end pins are indexes into the net's pins in the order given above: 0 is U1.2,
        // 1 is R1.1 and 2 is R1.2.
        branch.start_pin = 2;
        branch.seg = {{TOP, 150000}};
        branch.vtx = {{}, {5 * mm, 2 * mm, false, 0, 0, tee}};
        nets.InstallConnection(b, branch);
        ConnectionData trace;
        trace.start_pin = 0;
        trace.end_pin = 1;
        // The change from BOT to TOP puts the via at vertex 1. Three segments need four vertices,
        // the first and last of them at the pins.
        trace.seg = {{BOT, 300000}, {TOP, 300000}, {TOP, 300000}};
        trace.vtx = {{}, {1 * mm, 2 * mm}, {5 * mm, 2 * mm, false, 0, 0, tee}, {5 * mm, 0}};
        nets.InstallConnection(b, trace);
        Connection(b, 1, std::nullopt, {{5 * mm, -2 * mm}}, {TOP});
        Rectangle(b, BOT, mm / 2, -mm / 2, 3 * mm / 2, mm / 2);
        // Index 1 is the trace, as the branch was installed first. It is saved now because B will
        // be gone when the moved trace is compared.
        b_trace = nets.GetConnectionData(b, 1);
        copy.CopyFrom(nets);
    }

    /// Applies the records and moves what `flags` allow from the copy.
    void ApplyAndMove(std::vector<net_info>& list, int flags) {
        // Applying gets no log, so the texts checked in the Combine tests hold only what the move
        // reports. It has to run first: the move goes by the nets the pins are in afterwards.
        nets.ApplyNetInfoList(list, 0, nullptr, 0, 0, 0);
        nets.MoveTracesToNewNets(copy, flags, &log);
    }

    /// Combines B into A as the command does: B's pins join A, B goes.
    void CombineAndMove(int flags) {
        std::vector<net_info> list;
        nets.FillNetInfoList(list);
        net_info& a = Record(list, "A");
        const net_info& b = Record(list, "B");
        // Pin indexes change here: R1.1 is pin 1 in B but pin 2 in A after U1.1 and U1.2, so a
        // moved trace cannot keep its old numbers.
        a.pins.insert(a.pins.end(), b.pins.begin(), b.pins.end());
        a.modified = true;
        Record(list, "B").deleted = true;
        ApplyAndMove(list, flags);
    }

    /// "U1.2-R1.1" for a trace, "R1.1-" for a stub, "R1.2-tee" for a branch.
    std::set<std::string> ConnectionsOf(std::string_view name) const {
        const cnet& net = *nets.FindNet(name);
        // A set, because moving may change the order of connections. Two connections with the same
        // text would count as one.
        std::set<std::string> found;
        for (const cconnect& c : net.connect) {
            const cpin& start = net.pin[c.start_pin];
            std::string text = start.ref_des + "." + start.pin_name + "-";
            if (c.end_pin)
                text += net.pin[*c.end_pin].ref_des + "." + net.pin[*c.end_pin].pin_name;
            else if (c.vtx.back().tee_ID == tee)
                text += "tee";
            found.insert(text);
        }
        return found;
    }

    CNetList copy;
    int tee = 0;
    ConnectionData b_trace;
};

struct Combine : ::testing::Test, CombineBoard {};

TEST_F(Combine, TracesStubsBranchesAndAreasFollowTheirPins) {
    CombineAndMove(COMBINE_NETS_FLAGS);
    // The branch comes first in B but is reported after trace and stub: it can only be attached
    // once the trace carrying its tee is in A.
    EXPECT_EQ(log.Text(), "  Moving trace from U1.2 to R1.1 to new net \"A\"\r\n"
                          "  Moving stub trace from R1.1 to new net \"A\"\r\n"
                          "  Moving branch from R1.2 to new net \"A\"\r\n"
                          "  Moving copper area from old net \"B\" to new net \"A\"\r\n");
    EXPECT_EQ(nets.FindNet("B"), nullptr);
    const cnet& a = *nets.FindNet("A");
    EXPECT_EQ(ConnectionsOf("A"), (std::set<std::string>{"U1.2-R1.1", "R1.1-", "R1.2-tee"}));

    const auto trace =
        std::ranges::find_if(a.connect, [](const cconnect& c) { return !c.IsStub(); });
    const ConnectionData moved =
        nets.GetConnectionData(a, static_cast<int>(trace - a.connect.begin()));
    ASSERT_EQ(moved.seg.size(), b_trace.seg.size());
    for (std::size_t i = 0; i < moved.seg.size(); ++i) {
        EXPECT_EQ(moved.seg[i].layer, b_trace.seg[i].layer);
        EXPECT_EQ(moved.seg[i].width, 300000);
    }
    for (std::size_t i = 0; i < moved.vtx.size(); ++i) {
        EXPECT_EQ(moved.vtx[i].x, b_trace.vtx[i].x);
        EXPECT_EQ(moved.vtx[i].y, b_trace.vtx[i].y);
        EXPECT_EQ(moved.vtx[i].via_w, b_trace.vtx[i].via_w);
        EXPECT_EQ(moved.vtx[i].tee_id, b_trace.vtx[i].tee_id);
    }
    // Checked against the constant as well, since the comparison with the saved trace would also
    // pass if both had no via.
    EXPECT_EQ(moved.vtx[1].via_w, DEFAULT_VIA_W);
    EXPECT_TRUE(nets.FindTeeId(tee));

    ASSERT_EQ(a.NumAreas(), 1);
    const CPolyLine& area = *a.area[0].poly;
    const CPolyLine& old_area = *copy.FindNet("B")->area[0].poly;
    EXPECT_EQ(area.GetLayerNumber(), BOT);
    ASSERT_EQ(area.CountCorners(), 4);
    for (int i = 0; i < area.CountCorners(); ++i) {
        EXPECT_EQ(area.GetCorner(i).x, old_area.GetCorner(i).x);
        EXPECT_EQ(area.GetCorner(i).y, old_area.GetCorner(i).y);
    }
    // Index 0, because A had no area before. Owner and drawing belong to the new net, whereas the
    // area in the copy was never drawn.
    EXPECT_EQ(area.GetOwnerId(), id(ID_NET, ID_AREA, 0));
    EXPECT_EQ(area.GetOwnerPtr(), &a);
    EXPECT_TRUE(area.IsDrawn());
}

TEST(CombineFlags, EachFlagCarriesItsOwnKind) {
    struct Row {
        int flags;
        std::set<std::string> connections;
        int areas;
    };
    // The branch has no end pin, yet it goes with the traces and not with the stubs. With no flag
    // the pins still change nets, but their copper stays behind.
    const std::vector<Row> rows{
        {0, {}, 0},
        {RETAIN_TRACES, {"U1.2-R1.1", "R1.2-tee"}, 0},
        {RETAIN_STUBS, {"R1.1-"}, 0},
        {RETAIN_AREAS, {}, 1},
    };
    for (const Row& row : rows) {
        // Moving changes the board for good, so each row builds its own.
        CombineBoard board;
        board.CombineAndMove(row.flags);
        EXPECT_EQ(board.ConnectionsOf("A"), row.connections) << row.flags;
        EXPECT_EQ(board.nets.FindNet("A")->NumAreas(), row.areas) << row.flags;
    }
}

TEST_F(Combine, AnAreaWhosePinsWentApartOnlyTellsSo) {
    // A second area of B joins U1.2, which goes to A, and R1.1, which goes to a new net C.
    cnet& old_b = *copy.FindNet("B");
    copy.NewArea(old_b, TOP, 0, 0, 0);
    // The numbers index the pins of the old B: 0 is U1.2 and 1 is R1.1. Their nets are now A and
    // C, so no single net can take the area; the first area, on U1.2 alone, still goes to A.
    old_b.area.back().pins = {{0, nullptr}, {1, nullptr}};
    std::vector<net_info> list;
    nets.FillNetInfoList(list);
    Record(list, "A").pins.push_back({"U1", "2"});
    Record(list, "A").modified = true;
    Record(list, "B").deleted = true;
    list.push_back(imported("C", {{"R1", "1"}}));
    ApplyAndMove(list, RETAIN_AREAS);
    EXPECT_EQ(log.Text(), "  Moving copper area from old net \"B\" to new net \"A\"\r\n"
                          "  Removing copper area on old net \"B\"\r\n");
    EXPECT_EQ(nets.FindNet("A")->NumAreas(), 1);
    EXPECT_EQ(nets.FindNet("C")->NumAreas(), 0);
}

TEST_F(Combine, APinThatItsNewNetDoesNotListKeepsItsTraces) {
    // The part says U1.2 is in A, but A lists only R1.1 and R1.2: no trace can start there.
    nets.RemoveAllNets();
    cnet& a = Net("A", {{"R1", "1"}, {"R1", "2"}});
    parts.SetPinNet(*parts.FindPart("U1"), 1, &a);
    // Only the stub is left to move. The branch starts at R1.2, which A does list, but its tee
    // lies on the trace that stays behind.
    nets.MoveTracesToNewNets(copy, RETAIN_TRACES | RETAIN_STUBS, &log);
    EXPECT_EQ(log.Text(), "  Moving stub trace from R1.1 to new net \"A\"\r\n");
    EXPECT_EQ(ConnectionsOf("A"), (std::set<std::string>{"R1.1-"}));
}

} // namespace
