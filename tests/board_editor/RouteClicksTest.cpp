// Routing by click on the real view: ratlines into traces corner by corner, stubs grown to a
// pin or into a branch, ratlines drawn to a pin and moved to another pin, and the right
// button that ends each; every step undone and redone through the saved file.

#include "RoutingFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/dialogs/AssignNetRules.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

bool OnPoint(const cvertex& v, Point p) {
    return v.x == p.x && v.y == p.y;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TEST_F(RoutingTest, ARoutedRatlineBecomesSegmentsOfTheActiveLayerAndWidthEndingOnThePin) {
    OpenRouting();
    const std::string before = Saved();
    SelectInNet("N1", 0, ID_SEL_SEG, 0, CUR_RAT_SELECTED);
    view->State().m_activeLayer = LAY_BOTTOM_COPPER;
    view->State().m_inflectionMode = 1;
    PointAt({12 * MM, 10 * MM}); // nearer R1: routed forward from it
    ASSERT_TRUE(view->RunCommand(ID_RATLINE_ROUTE));
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_RAT);
    EXPECT_EQ(view->State().m_routeDir, 0);
    EXPECT_EQ(view->State().m_activeLayer, LAY_TOP_COPPER); // R1's pad is on top
    Click({20 * MM, 13 * MM});                              // a corner with a bend before it
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_RAT);
    ASSERT_EQ(Net("N1").connect[0].NumSegs(), 3);
    Click({R2_1.x + 100000, R2_1.y}); // on R2's pad: the route ends
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    const cconnect& c = Net("N1").connect[0];
    ASSERT_EQ(c.NumSegs(), 5); // a bend and a corner, then a bend, the cursor and the pin
    for (const cseg& seg : c.seg) {
        EXPECT_EQ(seg.layer, LAY_TOP_COPPER);
        EXPECT_EQ(seg.width, doc->Options().trace_w);
    }
    EXPECT_TRUE(OnPoint(c.vtx.back(), R2_1));
    EXPECT_EQ(c.end_pin, 1);
    EXPECT_EQ(prompter.beeps, 0);
    const std::string after = Saved();
    ExpectUndoRedo(2, before, after); // each click is one step
}

TEST_F(RoutingTest, RoutingBackwardAndTheRightButtonKeepTheCornersPlaced) {
    OpenRouting();
    StartRouting("N2", {28 * MM, 18 * MM}); // nearer J2: routed backward from it
    EXPECT_EQ(view->State().m_routeDir, 1);
    EXPECT_EQ(view->State().m_activeLayer, LAY_TOP_COPPER); // holes keep the layer chosen
    Click({20 * MM, 18 * MM});
    RightButton();
    EXPECT_EQ(view->CursorMode(), CUR_RAT_SELECTED);
    const cconnect& c = Net("N2").connect[0];
    ASSERT_EQ(c.NumSegs(), 2);
    EXPECT_TRUE(c.seg[0].IsRatline());
    EXPECT_EQ(c.seg[1].layer, LAY_TOP_COPPER);
    EXPECT_EQ(view->SelectedId(), connection_element_id(0, ID_SEL_SEG, 0));
}

TEST_F(RoutingTest, AStubGrowsSegmentBySegmentAndEndsOnAPinThatJoinsTheNet) {
    OpenRouting();
    const std::string before = Saved();
    SelectPad("J1", 1); // pin 2: no net
    view->RunCommand(ID_PAD_START_STUB_TRACE);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"Pad must be assigned to a net before adding trace"});
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);

    SelectPad("J1", 0);
    PointAt(J1_1);
    view->RunCommand(ID_PAD_START_STUB_TRACE);
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_STUB);
    ASSERT_EQ(Net("N2").NumCons(), 2);
    view->State().m_inflectionMode = 0;
    Click({10 * MM, 24 * MM});
    Click({30 * MM, 24 * MM});
    Click({J2_2.x + 200000, J2_2.y}); // J2.2, of no net, ends it
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    const cconnect& stub = Net("N2").connect[1];
    EXPECT_FALSE(stub.IsStub());
    EXPECT_EQ(stub.NumSegs(), 4); // the last piece from the cursor to the pin
    EXPECT_TRUE(OnPoint(stub.vtx.back(), J2_2));
    EXPECT_EQ(Part("J2").m_arrPartPins[1].net, &Net("N2"));
    ExpectUndoRedo(3, before, Saved());
}

TEST_F(RoutingTest, AStubEndedOnATraceVertexIsABranchOnOneTee) {
    OpenRouting();
    StartRouting("N2", {12 * MM, 18 * MM});
    Click({20 * MM, 14 * MM});
    Click(J2_1); // N2 routed through a corner at 20,14
    const std::string before = Saved();

    SelectPad("J1", 0);
    PointAt(J1_1);
    view->RunCommand(ID_PAD_START_STUB_TRACE);
    Click({20 * MM, 14 * MM});
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Branch created"});
    const cnet& net = Net("N2");
    ASSERT_EQ(net.NumCons(), 2);
    const int tee = net.connect[0].vtx[1].tee_ID;
    EXPECT_NE(tee, 0);
    EXPECT_EQ(net.connect[1].vtx.back().tee_ID, tee);
    EXPECT_TRUE(net.connect[1].IsStub());
    ExpectUndoRedo(1, before, Saved()); // the first click belongs to Start Stub Trace
}

TEST_F(RoutingTest, TheRightButtonRemovesAnEmptyStubAndEndsAnotherWithAVia) {
    OpenRouting();
    const std::string before = Saved();
    SelectPad("R1", 1);
    view->RunCommand(ID_PAD_START_STUB_TRACE);
    RightButton();
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_EQ(Net("N1").NumCons(), 1);
    EXPECT_EQ(Saved(), before);

    SelectPad("R1", 1);
    PointAt(R1_2);
    view->RunCommand(ID_PAD_START_STUB_TRACE);
    view->State().m_inflectionMode = 0;
    Click({R1_2.x, 15 * MM});
    RightButton();
    EXPECT_EQ(view->CursorMode(), CUR_END_VTX_SELECTED);
    const cconnect& stub = Net("N1").connect.at(std::size_t(view->SelectedId().i));
    EXPECT_TRUE(stub.IsStub());
    EXPECT_TRUE(stub.vtx.back().force_via_flag);
    EXPECT_TRUE(stub.vtx.back().HasVia());
}

TEST_F(RoutingTest, ConnectToPinJoinsTwoPinsOfNoNetOnTheNetTheUserNames) {
    OpenRouting();
    const std::string before = Saved();
    std::vector<NetNames> asked;
    std::optional<std::string> answer;
    view->Dialogs().assign_net = [&](const CNetList& nets) {
        NetNames names;
        for (const auto& [name, net] : nets.Nets())
            names.insert(name);
        asked.push_back(names);
        return answer;
    };
    SelectPad("R3", 0);
    view->RunCommand(ID_PAD_CONNECT_TO_PIN);
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_CONNECT);
    Click({0, 0}); // no pad: nothing
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_CONNECT);
    Click(J1_2); // cancelled: nothing changes
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
    EXPECT_EQ(Saved(), before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (NetNames{"N1", "N2", "N3"}));

    answer = "N9";
    view->RunCommand(ID_PAD_CONNECT_TO_PIN);
    Click(J1_2);
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
    const cnet& net = Net("N9");
    EXPECT_EQ(net.NumPins(), 2);
    ASSERT_EQ(net.NumCons(), 1);
    EXPECT_TRUE(net.connect[0].seg[0].IsRatline());
    ExpectUndoRedo(1, before, Saved());
}

TEST_F(RoutingTest, ConnectToPinRefusesPinsOfTwoNetsAndAddsAPinOfNoNetToTheOther) {
    OpenRouting();
    SelectPad("R1", 1);
    view->RunCommand(ID_PAD_CONNECT_TO_PIN);
    Click(J1_1);
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(view->CursorMode(), CUR_PAD_SELECTED);
    EXPECT_EQ(Net("N1").NumPins(), 2);

    const std::string before = Saved();
    view->RunCommand(ID_PAD_CONNECT_TO_PIN);
    Click(R3_1);
    EXPECT_EQ(Part("R3").m_arrPartPins[0].net, &Net("N1"));
    EXPECT_EQ(Net("N1").NumCons(), 2);
    ExpectUndoRedo(1, before, Saved());
}

TEST_F(RoutingTest, AVertexConnectedToAPinGivesABranchRatlineOnItsTee) {
    OpenRouting();
    StartRouting("N1", {12 * MM, 10 * MM});
    Click({20 * MM, 10 * MM});
    Click(R2_1);
    const std::string before = Saved();
    SelectInNet("N1", 0, ID_SEL_VERTEX, 1, CUR_VTX_SELECTED);
    view->RunCommand(ID_VERTEX_CONNECT_TO_PIN);
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_CONNECT);
    RightButton();
    EXPECT_EQ(view->CursorMode(), CUR_VTX_SELECTED);
    view->RunCommand(ID_VERTEX_CONNECT_TO_PIN);
    Click(R3_1);
    const cnet& net = Net("N1");
    ASSERT_EQ(net.NumCons(), 2);
    EXPECT_NE(net.connect[0].vtx[1].tee_ID, 0);
    EXPECT_EQ(net.connect[1].vtx.back().tee_ID, net.connect[0].vtx[1].tee_ID);
    EXPECT_TRUE(net.connect[1].seg[0].IsRatline());
    ExpectUndoRedo(1, before, Saved());
}

TEST_F(RoutingTest, ChangePinMovesTheRatlineEndToAnotherPinAndTheRightButtonKeepsIt) {
    OpenRouting();
    SelectInNet("N1", 0, ID_SEL_SEG, 0, CUR_RAT_SELECTED);
    view->RunCommand(ID_RATLINE_CHANGE_PIN); // one segment only: refused
    EXPECT_EQ(prompter.beeps, 1);
    view->State().m_inflectionMode = 0;
    PointAt({12 * MM, 10 * MM});
    view->RunCommand(ID_RATLINE_ROUTE);
    Click({20 * MM, 10 * MM});
    RightButton(); // routed to 20,10; the ratline from there to R2 remains
    const std::string before = Saved();
    SelectInNet("N1", 0, ID_SEL_SEG, 1, CUR_RAT_SELECTED);
    view->RunCommand(ID_RATLINE_CHANGE_PIN);
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_RAT_PIN);
    RightButton();
    EXPECT_EQ(view->CursorMode(), CUR_RAT_SELECTED);
    EXPECT_EQ(Saved(), before);
    view->RunCommand(ID_RATLINE_CHANGE_PIN);
    Click(R1_2); // the pin at the other end: refused
    EXPECT_EQ(prompter.beeps, 2);
    Click(R3_1);
    EXPECT_EQ(view->CursorMode(), CUR_RAT_SELECTED);
    const cconnect& c = Net("N1").connect[0];
    EXPECT_TRUE(OnPoint(c.vtx.back(), R3_1));
    EXPECT_EQ(Net("N1").pin[std::size_t(*c.end_pin)].ref_des, "R3");
    ExpectUndoRedo(1, before, Saved());
}

// A part of a 38-character reference stands on the board, but no pin of it can stand in a net:
// the project file names a net pin "REF.PIN" in at most 39 characters. Each way of joining a
// pad to a net refuses it with a word and changes nothing.
TEST_F(RoutingTest, APinTooLongForTheProjectFileJoinsNoNet) {
    const std::string long_ref(38, 'Q');
    std::string text = ReadText(CORVANE_TEST_DATA "/board_editor/routing.cvp");
    text.replace(text.find("part: R3"), 8, "part: " + long_ref);
    const std::filesystem::path board = temp.Path() / "long_ref.cvp";
    WriteText(board, text);
    Open(board.string());
    const std::string before = Saved();
    const std::string message = "Pin \"" + long_ref + ".1\" is longer than 39 characters";
    view->Dialogs().assign_net = [](const CNetList&) { return std::optional<std::string>("N1"); };
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"attach to net",
         [&] {
             SelectPad(long_ref.c_str(), 0);
             view->RunCommand(ID_PAD_ATTACH_TO_NET);
         }},
        {"a pad connected to the pin",
         [&] {
             SelectPad("R1", 1);
             view->RunCommand(ID_PAD_CONNECT_TO_PIN);
             Click(R3_1);
         }},
        {"the pin connected to a pad",
         [&] {
             SelectPad(long_ref.c_str(), 0);
             view->RunCommand(ID_PAD_CONNECT_TO_PIN);
             Click(R1_2);
         }},
        {"a stub ended on the pin",
         [&] {
             SelectPad("J1", 0);
             PointAt(J1_1);
             view->RunCommand(ID_PAD_START_STUB_TRACE);
             view->State().m_inflectionMode = 0;
             Click({R3_1.x + 200000, R3_1.y});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.messages.clear();
        c.act();
        EXPECT_EQ(prompter.messages, std::vector<std::string>{message});
        view->ClearSelection();
        while (doc->UndoList().ItemCount() > 0)
            doc->OnEditUndo();
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(Part(long_ref.c_str()).m_arrPartPins[0].net, nullptr);
    }
}
