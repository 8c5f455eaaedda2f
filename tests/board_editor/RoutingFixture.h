#pragma once
// A board view on the routing board, with the steps a user takes to route: selecting a
// segment, vertex or pad, pointing at a board position, clicking and pressing the right
// button in the current cursor mode, and the saved project to compare undo with.

#include "BoardViewFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/ModeTable.h"

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include <string>

class RoutingTest : public BoardViewTest {
protected:
    /// Two SMT resistors R1, R2 joined by the ratline of net N1; two headers J1, J2 (pins
    /// with holes) joined by the ratline of N2 from pin 1 to pin 1; R3 and the headers' pins 2
    /// on no net; J3 and J4 joined by N3, routed from J3.1 on top to a via at 20,3 and on
    /// the bottom to J4.1. Millimetres: R1 at 10,10 and R2 at 30,10 (pins 0.8 either side), R3 at
    /// 20,25, J1 at 10,18 and J2 at 30,18, J3 at 10,3 and J4
    /// at 30,3 (pin 2 2.54 above pin 1).
    void OpenRouting() { Open(CORVANE_TEST_DATA "/board_editor/routing.cvp"); }

    void Open(const std::string& path) {
        doc->ProjectModified(false, true);
        ASSERT_TRUE(doc->FileOpen(path));
        prompter.messages.clear();
    }

    cnet& Net(const char* name) { return *doc->NetList().FindNet(name); }
    cpart& Part(const char* ref) { return *doc->PartList().FindPart(ref); }

    /// Selects an element of connection ic (a segment or vertex selector) in `mode`.
    void SelectInNet(const char* net, int ic, ConnectionElement element, int index, int mode) {
        BoardViewState& s = view->State();
        s.m_selNet = &Net(net);
        s.m_selId = connection_element_id(ic, element, index);
        view->EnterCursorMode(mode);
    }
    void SelectPad(const char* ref, int pin) {
        view->ClearSelection();
        BoardViewState& s = view->State();
        s.m_selPart = &Part(ref);
        s.m_selId = id(ID_PART, PART_SEL_PAD, pin);
        view->EnterCursorMode(CUR_PAD_SELECTED);
    }

    /// The pointer at a board position in nm, snapped as it is.
    void PointAt(Point p) {
        view->State().m_lastMousePoint = p;
        view->State().m_lastCursorPoint = p;
    }
    void Click(Point p) {
        PointAt(p);
        const ModeRow* row = FindModeRow(view->CursorMode());
        ASSERT_TRUE(row && row->left_click);
        row->left_click(*view);
    }
    void RightButton() {
        const ModeRow* row = FindModeRow(view->CursorMode());
        ASSERT_TRUE(row && row->right_button);
        row->right_button(*view);
    }

    /// Starts routing the first ratline of the net's first connection, grabbed at `grab`, in
    /// straight segments.
    void StartRouting(const char* net, Point grab) {
        SelectInNet(net, 0, ID_SEL_SEG, 0, CUR_RAT_SELECTED);
        view->State().m_inflectionMode = 0;
        PointAt(grab);
        view->RunCommand(ID_RATLINE_ROUTE);
    }

    /// The project as a save writes it.
    std::string Saved() const {
        TextFileWriter file("unused.cvp");
        doc->WriteProject(file);
        return file.Bytes();
    }

    /// Undoes `steps` events and checks the board against `before`, redoes them and checks it
    /// against `after`, both byte for byte.
    void ExpectUndoRedo(int steps, const std::string& before, const std::string& after) {
        view->ClearSelection();
        for (int i = 0; i < steps; ++i)
            doc->OnEditUndo();
        EXPECT_EQ(Saved(), before);
        for (int i = 0; i < steps; ++i)
            doc->OnEditRedo();
        EXPECT_EQ(Saved(), after);
    }

    static constexpr Length MM = 1000000;
    static constexpr Point R1_2{10800000, 10000000};
    static constexpr Point R2_1{29200000, 10000000};
    static constexpr Point R3_1{19200000, 25000000};
    static constexpr Point J1_1{10000000, 18000000};
    static constexpr Point J1_2{10000000, 20540000};
    static constexpr Point J2_1{30000000, 18000000};
    static constexpr Point J2_2{30000000, 20540000};
};
