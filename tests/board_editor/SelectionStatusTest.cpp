// The status text of every selection kind, read from a real view on two small boards: the
// traces, stubs and forced vias of the edit board (with a branch, a locked connection, a
// ratline and a tee marked on it here), and the outlines, solder mask cutouts and the copper
// area with a cutout of the outline board.

#include "EditBoardFixture.h"

#include "foundation/geometry/ArcSide.h"

#include <functional>

namespace {

// Runs a table of selections through a real board view and compares the status text the view
// writes for them. A row gives a cursor mode, a selection id and the names of the net or part it
// belongs to; StatusOf puts these straight into the view state, forces the mode, asks for a status
// update and reads the selection field back. ExpectRows does this row by row and compares the
// text. The tests first change the opened board in memory, to get states its file lacks, and
// afterwards switch the units to millimetres and read some selections again.
struct StatusRow {
    const char* what;
    int mode;
    id sel;
    const char* net;  ///< the selected net, or null
    const char* part; ///< the selected part, or null
    const char* text;
};

// Selections are set directly, not clicked, so a row can show a drag mode without a drag having
// been started.
class SelectionStatusTest : public EditBoardTest {
protected:
    // The names are looked up afresh for each row, so a row holds no pointer into the document. A
    // null name leaves the matching selection pointer null.
    QString StatusOf(const StatusRow& row) {
        // Clearing has to come before the assignments: done later, it would drop the selection
        // just set, and left out, a row could inherit state from the one before.
        view->ClearSelection();
        BoardViewState& s = view->State();
        s.m_selId = row.sel;
        s.m_selNet = row.net ? doc->NetList().FindNet(row.net) : nullptr;
        s.m_selPart = row.part ? &Part(row.part) : nullptr;
        view->ForceCursorMode(row.mode);
        view->UpdateSelectionStatus();
        return status[STATUS_SELECTION];
    }

    // The text is compared as a std::string, so by content and not by pointer. A mismatch does not
    // end the loop: the remaining rows still run, and `what` names the row that failed.
    void ExpectRows(const std::vector<StatusRow>& rows) {
        for (const StatusRow& row : rows)
            EXPECT_EQ(StatusOf(row).toStdString(), row.text) << row.what;
    }

    // Returns a reference into the net itself, so a change made through it is what the status text
    // sees next. The net must exist and `ic`, counted from 0, must be in range; neither is
    // checked.
    cconnect& Connection(const char* net, int ic) {
        return doc->NetList().FindNet(net)->connect[std::size_t(ic)];
    }
};

TEST_F(SelectionStatusTest, PinsTracesStubsAndVertices) {
    OpenEditBoard();
    // What the board file does not hold: a branch, a locked trace, a ratline and a marked vertex.
    Connection("GND", 1).vtx.back().tee_ID = 5;
    // Shows up as "(L)" after the pins of the trace, in the segment, vertex and connection texts
    // alike.
    Connection("CTRL", 0).locked = true;
    // The rat line layer turns the wording from "trace" into "connection": index 2 reads
    // "connection(3) U1.2-C1.1", with the width 0 set below.
    Connection("THR", 2).seg[0].layer = LAY_RAT_LINE;
    Connection("THR", 2).seg[0].width = 0;
    // Vertex 2 gets its via and tee through this reference, which holds as long as the
    // connection's vertex list is not resized. At 25400 nm to the mil, 711200 and 355600 read as
    // "via 28/14"; the forced flag adds "(F)" and the tee "(T7)".
    cvertex& marked = Connection("OUT", 0).vtx[2];
    marked.force_via_flag = true;
    marked.via_w = 711200;
    marked.via_hole_w = 355600;
    marked.tee_ID = 7;

    // Pads are selected by index from 0 while the text shows the pin's name, so pad 0 of U1 reads
    // "U1.1".
    const id pad0(ID_PART, PART_SEL_PAD, 0);
    // Connection and segment indices count from 0 but are shown from 1: seg(0, 1) on VCC reads
    // "trace(1)" and "seg 2". Vertex numbers are shown as they are, so vtx(0, 1) reads "vertex 1".
    auto seg = [](int ic, int is) { return id(ID_NET, ID_CONNECT, ic, ID_SEL_SEG, is); };
    auto vtx = [](int ic, int iv) { return id(ID_NET, ID_CONNECT, ic, ID_SEL_VERTEX, iv); };
    // An id without a segment or vertex part stands for the whole connection, whose text ends in
    // its length.
    const id con1(ID_NET, ID_CONNECT, 0);
    const id con2(ID_NET, ID_CONNECT, 1);
    // The wording depends on the mode as well as on the id. Vertex 1 of GND's second connection is
    // part of "branch(2) to C2.2" as a plain vertex, but "stub(2) end" when selected as an end
    // vertex.
    ExpectRows({
        {"pin on a net", CUR_PAD_SELECTED, pad0, nullptr, "U1",
         "pin U1.1 on net \"GND\", x 800, y 500"},
        {"pin on no net", CUR_PAD_SELECTED, pad0, nullptr, "R3",
         "pin R3.1 unconnected, x 350, y 900"},
        {"stub segment", CUR_SEG_SELECTED, seg(0, 0), "GND", nullptr,
         "net \"GND\" stub(1) from C1.2, seg 1, width 20"},
        {"branch segment", CUR_SEG_SELECTED, seg(1, 0), "GND", nullptr,
         "net \"GND\" branch(2) to C2.2, seg 1, width 20 (T5)"},
        {"stub being extended", CUR_DRAG_STUB, seg(0, 1), "GND", nullptr,
         "net \"GND\" stub(1) from C1.2, seg 2"},
        {"locked trace", CUR_SEG_SELECTED, seg(0, 0), "CTRL", nullptr,
         "net \"CTRL\" trace(1) U1.5-C2.1 (L), seg 1, width 10"},
        {"trace", CUR_SEG_SELECTED, seg(0, 1), "VCC", nullptr,
         "net \"VCC\" trace(1) J1.1-U1.8, seg 2, width 20"},
        {"ratline", CUR_RAT_SELECTED, seg(2, 0), "THR", nullptr,
         "net \"THR\" connection(3) U1.2-C1.1, seg 1, width 0"},
        {"ratline dragged", CUR_DRAG_RAT, seg(2, 0), "THR", nullptr,
         "net \"THR\" connection(3) U1.2-C1.1, seg 1, width 0"},
        {"plain trace vertex", CUR_VTX_SELECTED, vtx(0, 1), "OUT", nullptr,
         "net \"OUT\" trace(1) U1.3-J1.2, vertex 1, x 1000, y 400 "},
        {"forced via with a tee", CUR_VTX_SELECTED, vtx(0, 2), "OUT", nullptr,
         "net \"OUT\" trace(1) U1.3-J1.2, vertex 2, x 500, y 400, via 28/14 (F) (T7)"},
        {"locked trace vertex", CUR_VTX_SELECTED, vtx(0, 1), "CTRL", nullptr,
         "net \"CTRL\" trace(1) U1.5-C2.1 (L), vertex 1, x 1300, y 800 "},
        {"stub vertex", CUR_VTX_SELECTED, vtx(0, 1), "GND", nullptr,
         "net \"GND\" stub(1) from C1.2, vertex 1, x 900, y 150, via 28/14 (F)"},
        {"branch vertex", CUR_VTX_SELECTED, vtx(1, 1), "GND", nullptr,
         "net \"GND\" branch(2) to C2.2, vertex 1, x 1300, y 600, via 28/14 (F) (T5)"},
        {"stub end", CUR_END_VTX_SELECTED, vtx(0, 1), "GND", nullptr,
         "net \"GND\" stub(1) end, x 900, y 150, via 28/14 (F)"},
        {"stub end of a branch", CUR_END_VTX_SELECTED, vtx(1, 1), "GND", nullptr,
         "net \"GND\" stub(2) end, x 1300, y 600, via 28/14 (F) (T5)"},
        {"stub connection", CUR_CONNECT_SELECTED, con1, "GND", nullptr,
         "net \"GND\" stub(1) from C1.2  len=75.2mil"},
        {"branch connection", CUR_CONNECT_SELECTED, con2, "GND", nullptr,
         "net \"GND\" stub(2) from C2.2 (T5) len=81.9mil"},
        {"locked connection", CUR_CONNECT_SELECTED, con1, "CTRL", nullptr,
         "net \"CTRL\" trace(1) U1.5-C2.1 (L) len=200mil"},
        {"bent connection", CUR_CONNECT_SELECTED, con1, "OUT", nullptr,
         "net \"OUT\" trace(1) U1.3-J1.2 len=1141.4mil"},
        {"new ratline from a pin", CUR_DRAG_CONNECT, pad0, nullptr, "U1",
         "Adding connection to pin \"U1.1"},
        {"new ratline from a vertex", CUR_DRAG_CONNECT, vtx(1, 1), "GND", nullptr,
         "Adding branch to trace \"GND.1"},
    });

    // The same selections again, now in millimetres: 75.2 mil becomes 1.91mm, x 500 becomes 12.7
    // and the 28/14 via 0.711/0.356.
    doc->Options().units = MM;
    ExpectRows({{"stub connection in mm", CUR_CONNECT_SELECTED, con1, "GND", nullptr,
                 "net \"GND\" stub(1) from C1.2  len=1.91mm"},
                {"forced via in mm", CUR_VTX_SELECTED, vtx(0, 2), "OUT", nullptr,
                 "net \"OUT\" trace(1) U1.3-J1.2, vertex 2, x 12.7, y 10.16, via 0.711/0.356 "
                 "(F) (T7)"}});
}

TEST_F(SelectionStatusTest, OutlinesMaskCutoutsAndAreas) {
    ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/outlines.cvp"));
    // Side index 1 is shown as "side 2 of 3". The mask cutout below gets its arc on index 2, the
    // side that closes the contour from its last corner back to its first.
    doc->BoardOutlines()[1].SetSideStyle(1, SideStyle::ARC_CW);
    doc->SolderMaskCutouts()[1].SetSideStyle(2, SideStyle::ARC_CCW);

    // The third value is the index of the outline or cutout and the last that of the corner or
    // side; both are shown one higher.
    auto corner = [](int type, int i, int ii) { return id(type, 0, i, ID_SEL_CORNER, ii); };
    auto side = [](int type, int i, int ii) { return id(type, 0, i, ID_SEL_SIDE, ii); };
    // Corners and sides of an area are numbered on through its cutouts. The outer contour has
    // sides 0 to 3, so side 5 is the second of the cutout and reads "cutout 1 edge 2", while
    // corner 4, the cutout's first, still reads "corner 5".
    auto area = [](int sst, int ii) { return id(ID_NET, ID_AREA, 0, sst, ii); };
    ExpectRows({
        {"board corner", CUR_BOARD_CORNER_SELECTED, corner(ID_BOARD, 0, 1), nullptr, nullptr,
         "board outline 1, corner 2, x 1968.5, y 0"},
        {"straight board side", CUR_BOARD_SIDE_SELECTED, side(ID_BOARD, 1, 0), nullptr, nullptr,
         "board outline 2, side 1 of 3, straight"},
        {"arc board side", CUR_BOARD_SIDE_SELECTED, side(ID_BOARD, 1, 1), nullptr, nullptr,
         "board outline 2, side 2 of 3, arc(cw)"},
        {"top mask corner", CUR_SMCUTOUT_CORNER_SELECTED, corner(ID_SM_CUTOUT, 0, 2), nullptr,
         nullptr, "Solder mask cutout 1: Top, corner 3, x 1771.7, y 984.3"},
        {"bottom mask side", CUR_SMCUTOUT_SIDE_SELECTED, side(ID_SM_CUTOUT, 1, 0), nullptr, nullptr,
         "Solder mask cutout 2: Bottom, side 1 of 3, straight"},
        {"closing arc of a mask cutout", CUR_SMCUTOUT_SIDE_SELECTED, side(ID_SM_CUTOUT, 1, 2),
         nullptr, nullptr, "Solder mask cutout 2: Bottom, side 3 of 3, arc(ccw)"},
        {"area corner of the cutout", CUR_AREA_CORNER_SELECTED, area(ID_SEL_CORNER, 4), "N1",
         nullptr, "\"N1\" copper area 1 corner 5, x 315, y 708.7"},
        {"outer area edge", CUR_AREA_SIDE_SELECTED, area(ID_SEL_SIDE, 1), "N1", nullptr,
         "\"N1\" copper area 1 edge 2"},
        {"closing outer edge", CUR_AREA_SIDE_SELECTED, area(ID_SEL_SIDE, 3), "N1", nullptr,
         "\"N1\" copper area 1 edge 4"},
        {"cutout edge", CUR_AREA_SIDE_SELECTED, area(ID_SEL_SIDE, 5), "N1", nullptr,
         "\"N1\" copper area 1 cutout 1 edge 2"},
    });

    // 50 mm is the same x that reads 1968.5 in mils above.
    doc->Options().units = MM;
    ExpectRows({{"board corner in mm", CUR_BOARD_CORNER_SELECTED, corner(ID_BOARD, 0, 2), nullptr,
                 nullptr, "board outline 1, corner 3, x 50, y 30"}});
}

} // namespace
