// The group commands on the real view: a rubber band fills the group, a drag, the arrow keys
// and quarter turns move it as one undo event each, a right click cancels; copy, cut, delete
// and paste, each undone to the saved file byte for byte; group files written and pasted
// back, into the same board and into another.

#include "board_editor/GroupCommands.h"
#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardSelection.h"
#include "board_editor/BoardViewFixture.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <set>

namespace {

constexpr Length MM = NM_PER_MM;

class GroupCommandsTest : public BoardViewTest {
protected:
    GroupCommandsTest() {
        view->Dialogs().paste_group = [this](std::vector<PasteNetRow> rows,
                                             const PasteOffsetLimits& limits, Units,
                                             Prompter&) -> std::optional<PasteGroupOptions> {
            pasted_rows = std::move(rows);
            pasted_limits = limits;
            return paste_options;
        };
    }

    /// The group board: outline 0,0 to 50,30 mm; R1 to R4 at (10,10), (30,10), (10,20),
    /// (40,20); N1 routed on top from R1 to a via at (20,10) and on to R2, with an area
    /// 2,25 to 8,28; N2 a ratline R3-R2; N3 a stub from R3 to (5,20); a mask cutout
    /// 40,2 to 45,6; "HELLO" at 25,20.
    void OpenGroupBoard() {
        ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/group.cvp"));
        prompter.messages.clear();
    }

    /// The tee board: R1 (10,10), R2 (30,10), R3 (20,20) mm; N1 routed on top from R1 to
    /// R2 through a tee vertex at (20,10), and a stub from R3 through (20,15) ending on the
    /// tee (tee id 5).
    void OpenTeeBoard() {
        ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/tee.cvp"));
        ASSERT_EQ(Net("N1")->NumCons(), 2);
        ASSERT_EQ(Net("N1")->connect[1].vtx.back().tee_ID, 5);
        prompter.messages.clear();
    }

    QPoint Px(double x_mm, double y_mm) const {
        const ViewMapping& m = view->Mapping();
        const QRect area = view->DrawingRect();
        const double x = area.left() + (x_mm * MM - m.org_x) / m.nm_per_pixel;
        const double y = area.top() + area.height() - (y_mm * MM - m.org_y) / m.nm_per_pixel;
        return QPoint(int(std::lround(x)), int(std::lround(y)));
    }

    /// A rubber band from one board point to the other (mm).
    void Band(double x1, double y1, double x2, double y2) {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, Px(x1, y1));
        const QPoint to = Px(x2, y2);
        QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         {});
        QApplication::sendEvent(view.get(), &move);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
    }

    void SelectAll() {
        BoardSelection(*view).SelectItemsInRect({-MM, 40 * MM, 60 * MM, -MM}, false);
    }

    std::string Saved() {
        EXPECT_TRUE(
            doc->FileSave(temp.Path().string(), "saved.cvp", std::nullopt, std::nullopt, false));
        std::ifstream in(temp.Path() / "saved.cvp", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    cpart* Part(const char* ref) { return doc->PartList().FindPart(ref); }
    cnet* Net(const char* name) { return doc->NetList().FindNet(name); }
    Point Pos(const char* ref) { return {Part(ref)->x, Part(ref)->y}; }
    Point Text() { return {doc->TextList().GetText(0).m_x, doc->TextList().GetText(0).m_y}; }
    static Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

    PasteGroupOptions paste_options;
    std::vector<PasteNetRow> pasted_rows;
    PasteOffsetLimits pasted_limits;
};

TEST_F(GroupCommandsTest, ADragMovesTheGroupAsOneUndoEventAndARightClickCancels) {
    OpenGroupBoard();
    const std::string before = Saved();
    Band(-1, 35, 55, -1);
    ASSERT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    // Four parts, three routed segments and a ratline, the via, the text, and the sides of
    // the area, the cutout and the outline.
    EXPECT_EQ(view->State().m_groupIds.size(), 4u + 4u + 1u + 1u + 12u);
    const Point r1 = Pos("R1");
    const Point r2 = Pos("R2");
    const Point via{Net("N1")->connect[0].vtx[1].x, Net("N1")->connect[0].vtx[1].y};
    const Point text = Text();

    // Cancelled: nothing changes.
    ASSERT_TRUE(view->RunCommand(ID_GROUP_MOVE));
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_GROUP);
    QTest::mouseMove(view.get(), Px(25, 20));
    QTest::mouseClick(view.get(), Qt::RightButton, {}, Px(25, 20));
    EXPECT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    EXPECT_EQ(Saved(), before);

    ASSERT_TRUE(view->RunCommand(ID_GROUP_MOVE));
    const Point origin = view->State().m_groupDragOrigin;
    QTest::mouseMove(view.get(), Px(30, 25));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, Px(30, 25));
    EXPECT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    const Point d = Minus(view->State().m_lastCursorPoint, origin);
    ASSERT_NE(d, (Point{0, 0}));
    EXPECT_EQ(Minus(Pos("R1"), r1), d);
    EXPECT_EQ(Minus(Pos("R2"), r2), d);
    EXPECT_EQ(Minus(Text(), text), d);
    const cconnect& c = Net("N1")->connect[0];
    ASSERT_EQ(c.NumSegs(), 2);
    EXPECT_EQ(Minus({c.vtx[1].x, c.vtx[1].y}, via), d);
    EXPECT_EQ(c.seg[0].layer, LAY_TOP_COPPER); // moved with both ends, still routed
    EXPECT_EQ(doc->BoardOutlines()[0].GetCornerX(0), d.x);
    const std::string moved = Saved();

    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);
    doc->OnEditRedo();
    EXPECT_EQ(Saved(), moved);
}

TEST_F(GroupCommandsTest, TurnsAndNudgesOfOneGroupAreOneUndoEvent) {
    OpenGroupBoard();
    const std::string before = Saved();
    SelectAll();
    ASSERT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    std::vector<Point> parts;
    for (const cpart& p : doc->PartList().Parts())
        parts.push_back({p.x, p.y});

    // The turn is about the centre of the group, snapped to the placement grid.
    const std::int64_t cx = view->State().m_groupCenterX;
    const std::int64_t cy = view->State().m_groupCenterY;
    EXPECT_GT(cx, 0);
    EXPECT_GT(cy, 0);
    ASSERT_TRUE(view->RunCommand(ID_GROUP_ROTATE_CW));
    EXPECT_EQ(Pos("R1"), (Point{Length(cx + (parts[0].y - cy)), Length(cy - (parts[0].x - cx))}));
    EXPECT_EQ(Part("R1")->angle, 90);
    for (int turn = 1; turn < 4; ++turn)
        ASSERT_TRUE(view->RunCommand(ID_GROUP_ROTATE_CW));
    std::vector<Point> turned;
    for (const cpart& p : doc->PartList().Parts()) {
        turned.push_back({p.x, p.y});
        EXPECT_EQ(p.angle % 90, 0);
    }
    EXPECT_EQ(turned, parts);
    EXPECT_EQ(Part("R1")->angle, 0);
    QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(Pos("R1").x, parts[0].x + 2 * Length(doc->Options().placement_grid.spacing));
    EXPECT_EQ(view->State().m_arrowOffset.x, 2 * Length(doc->Options().placement_grid.spacing));

    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(GroupCommandsTest, GluedPartsAreMovedOnlyWhenTheUserAgrees) {
    OpenTwoParts();
    Part("R1")->glued = true;
    const std::string before = Saved();
    SelectAll();
    prompter.Script({PromptAnswer::No});
    QTest::keyClick(view.get(), Qt::Key_Left);
    EXPECT_EQ(prompter.messages.back(),
              "This group contains glued parts, do you want to unglue them ?");
    EXPECT_EQ(Saved(), before);
    prompter.Script({PromptAnswer::Cancel});
    view->RunCommand(ID_GROUP_MOVE);
    EXPECT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    prompter.Script({PromptAnswer::Yes});
    view->RunCommand(ID_GROUP_ROTATE_CW);
    EXPECT_FALSE(Part("R1")->glued);
    EXPECT_NE(Saved(), before);
}

TEST_F(GroupCommandsTest, AMoveTurnOrPasteBeyondTheCoordinateRangeIsRefused) {
    constexpr Length TOP = std::numeric_limits<Length>::max();
    OpenGroupBoard();
    SelectAll();
    ASSERT_TRUE(view->RunCommand(ID_GROUP_COPY));
    const std::string before = Saved();

    // The dialog is offered the offsets that keep the group (outline 0 to 50 mm) in range.
    paste_options.position = PastePosition::Offset;
    paste_options.dx = TOP - 20 * MM;
    ASSERT_TRUE(view->RunCommand(ID_EDIT_PASTE));
    EXPECT_LE(pasted_limits.x.max, GROUP_RANGE_HIGH - 50 * MM);
    EXPECT_GT(pasted_limits.x.max, GROUP_RANGE_HIGH - 52 * MM);
    EXPECT_EQ(pasted_limits.y.min, GROUP_RANGE_LOW);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "The group cannot be pasted there: part of it would leave "
                                    "the range of coordinates.");
    EXPECT_EQ(doc->PartList().GetNumParts(), 4);
    EXPECT_EQ(Saved(), before);

    // Pasted at the edge of the range, it cannot be nudged or turned out of it.
    paste_options.dx = pasted_limits.x.max;
    ASSERT_TRUE(view->RunCommand(ID_EDIT_PASTE));
    ASSERT_EQ(doc->PartList().GetNumParts(), 8);
    const std::string pasted = Saved();
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_EQ(Saved(), pasted);
    // One part far to the other side: the turn about the centre would swing it out.
    doc->PartList().MovePart(*Part("R5"), -TOP + 20 * MM, Part("R5")->y, 0, 0);
    prompter.messages.clear();
    ASSERT_TRUE(view->RunCommand(ID_GROUP_ROTATE_CW));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0],
              "The group cannot be turned: part of it would leave the range of coordinates.");
    EXPECT_EQ(Part("R6")->angle, 0);
    const Length x = Part("R6")->x;
    QTest::keyClick(view.get(), Qt::Key_Left); // a move that stays in range is made
    EXPECT_EQ(Part("R6")->x, x - Length(doc->Options().placement_grid.spacing));
    EXPECT_EQ(prompter.beeps, 1);
}

TEST_F(GroupCommandsTest, ASegmentMovedAwayFromAPartThatStaysKeepsItsRoutingAndGainsARatline) {
    OpenTwoParts();
    // The first segment and the via, not the parts.
    BoardSelection(*view).SelectItemsInRect({10700000, 11 * MM, 21 * MM, 9 * MM}, false);
    ASSERT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    QTest::keyClick(view.get(), Qt::Key_Up);
    const cconnect& c = Net("N1")->connect[0];
    ASSERT_EQ(c.NumSegs(), 3);
    EXPECT_EQ(c.seg[0].layer, LAY_RAT_LINE); // from R1's pin to the moved trace
    EXPECT_EQ(c.seg[1].layer, LAY_TOP_COPPER);
    EXPECT_EQ(c.seg[2].layer, LAY_RAT_LINE); // the bottom segment left at the moved via
    EXPECT_EQ(c.vtx[0].y, 10 * MM);
    EXPECT_GT(c.vtx[1].y, 10 * MM);
    // The moved segment stays in the group under its new index.
    EXPECT_TRUE(
        BoardSelection(*view).FindGroupItem(Net("N1"), id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 1)));
}

TEST_F(GroupCommandsTest, CopyDeleteCutAndPasteAreUndoneToTheSavedFile) {
    OpenGroupBoard();
    const std::string before = Saved();
    SelectAll();
    const std::size_t vias_drawn = Net("N1")->connect[0].vtx[1].dl_el.size();
    ASSERT_GT(vias_drawn, 0u);
    ASSERT_TRUE(view->RunCommand(ID_GROUP_COPY));
    CCorvaneDoc::Clipboard& clip = doc->GetClipboard();
    EXPECT_EQ(clip.parts->GetNumParts(), 4);
    EXPECT_EQ(clip.texts->GetNumTexts(), 1u);
    EXPECT_EQ(clip.sm_cutouts.size(), 1u);
    ASSERT_NE(clip.nets->FindNet("N1"), nullptr);
    EXPECT_EQ(clip.nets->FindNet("N1")->NumAreas(), 1);
    // The board's own trace keeps its via's display elements.
    EXPECT_EQ(Net("N1")->connect[0].vtx[1].dl_el.size(), vias_drawn);
    EXPECT_EQ(Saved(), before);

    ASSERT_TRUE(view->RunCommand(ID_GROUP_DELETE));
    EXPECT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    EXPECT_EQ(doc->PartList().GetNumParts(), 0);
    EXPECT_EQ(doc->TextList().GetNumTexts(), 0u);
    EXPECT_TRUE(doc->SolderMaskCutouts().empty());
    const std::string deleted = Saved();
    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);
    doc->OnEditRedo();
    EXPECT_EQ(Saved(), deleted);
    doc->OnEditUndo();

    // Paste at an offset: new references, renamed nets, the group selected.
    paste_options.position = PastePosition::Offset;
    paste_options.dx = 100 * MM;
    ASSERT_TRUE(view->RunCommand(ID_EDIT_PASTE));
    EXPECT_EQ(pasted_rows.size(), clip.nets->Nets().size());
    EXPECT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    EXPECT_EQ(doc->PartList().GetNumParts(), 8);
    ASSERT_NE(Part("R5"), nullptr);
    EXPECT_EQ(Part("R5")->x, Part("R1")->x + 100 * MM);
    ASSERT_NE(Net("N1_$G1"), nullptr);
    EXPECT_EQ(Net("N1_$G1")->NumCons(), Net("N1")->NumCons());
    EXPECT_EQ(Net("N1_$G1")->NumAreas(), 1);
    EXPECT_EQ(doc->SolderMaskCutouts().size(), 2u);
    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);

    // Paste by drag: a right click takes it all away again.
    paste_options.position = PastePosition::Drag;
    ASSERT_TRUE(view->RunCommand(ID_EDIT_PASTE));
    EXPECT_EQ(view->CursorMode(), CUR_DRAG_GROUP_ADD);
    QTest::mouseClick(view.get(), Qt::RightButton, {}, Px(25, 25));
    EXPECT_EQ(Saved(), before);

    // Cut: the clipboard filled and the group gone, both undone by one undo.
    SelectAll();
    ASSERT_TRUE(view->RunCommand(ID_EDIT_CUT));
    EXPECT_EQ(doc->PartList().GetNumParts(), 0);
    EXPECT_EQ(clip.parts->GetNumParts(), 4);
    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(GroupCommandsTest, AStubFollowsItsMovedTeeAndGoesWithItsDeletedTee) {
    OpenTeeBoard();
    const std::string before = Saved();
    // R1, R2 and the trace between them with its tee vertex; not the stub.
    BoardSelection(*view).SelectItemsInRect({5 * MM, 11 * MM, 35 * MM, 9 * MM}, false);
    ASSERT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    QTest::keyClick(view.get(), Qt::Key_Up);
    const cnet& net = *Net("N1");
    ASSERT_EQ(net.NumCons(), 2);
    const cvertex& tee = net.connect[0].vtx[1];
    EXPECT_GT(tee.y, 10 * MM);
    EXPECT_EQ(tee.tee_ID, 5);
    const cconnect& stub = net.connect[1];
    ASSERT_EQ(stub.NumSegs(), 2);
    EXPECT_EQ((Point{stub.vtx[2].x, stub.vtx[2].y}), (Point{tee.x, tee.y}));
    EXPECT_EQ(stub.vtx[2].tee_ID, 5);
    EXPECT_EQ(stub.seg[0].layer, LAY_TOP_COPPER);
    EXPECT_EQ(stub.seg[1].layer, LAY_RAT_LINE); // its end moved, its bend did not
    std::string report;
    EXPECT_EQ(doc->NetList().VerifyNets(report), 0) << report;
    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);

    // The tee vertex alone: deleting it takes the stub that ends on it away.
    view->ClearSelection();
    BoardSelection(*view).SelectItemsInRect({19 * MM, 11 * MM, 21 * MM, 9 * MM}, false);
    ASSERT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    ASSERT_TRUE(view->RunCommand(ID_GROUP_DELETE));
    ASSERT_EQ(Net("N1")->NumCons(), 1);
    EXPECT_EQ(Net("N1")->connect[0].NumSegs(), 2); // the trace through the tee stays
    EXPECT_EQ(Net("N1")->connect[0].seg[0].layer, LAY_TOP_COPPER);
    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(GroupCommandsTest, EachPasteGivesATeeOneNewIdSharedByItsVertices) {
    OpenTeeBoard();
    SelectAll();
    ASSERT_TRUE(view->RunCommand(ID_GROUP_COPY));
    paste_options.position = PastePosition::Offset;
    std::set<int> ids{5};
    for (const char* name : {"N1_$G1", "N1_$G2"}) {
        paste_options.dx += 50 * MM;
        ASSERT_TRUE(view->RunCommand(ID_EDIT_PASTE));
        const cnet* net = Net(name);
        ASSERT_NE(net, nullptr) << name;
        ASSERT_EQ(net->NumCons(), 2) << name;
        const int tee = net->connect[0].vtx[1].tee_ID;
        EXPECT_EQ(net->connect[1].vtx.back().tee_ID, tee) << name;
        EXPECT_TRUE(ids.insert(tee).second) << name << " reuses tee id " << tee;
        EXPECT_TRUE(doc->NetList().FindTeeVertexInNet(*net, tee)) << name;
    }
    EXPECT_EQ(Net("N1")->connect[0].vtx[1].tee_ID, 5);
    std::string report;
    EXPECT_EQ(doc->NetList().VerifyNets(report), 0) << report;
}

TEST_F(GroupCommandsTest, TracesWithoutTheirPartsCopyNothing) {
    OpenTwoParts();
    BoardSelection(*view).SelectItemsInRect({10700000, 11 * MM, 21 * MM, 9 * MM}, false);
    ASSERT_TRUE(view->RunCommand(ID_GROUP_COPY));
    EXPECT_EQ(prompter.messages.back(), "Nothing copied !\nRemember that traces must be "
                                        "connected\nto a part in the group to be copied");
    EXPECT_EQ(doc->GetClipboard().nets->Nets().size(), 0u);
}

TEST_F(GroupCommandsTest, SavingAGroupTellsWhatCopiesNothingAndWhatCannotBeCreated) {
    OpenTwoParts();
    BoardSelection(*view).SelectItemsInRect({10700000, 11 * MM, 21 * MM, 9 * MM}, false);
    const std::filesystem::path group = temp.Path() / "empty.cvp";
    prompter.file_answers.push_back(group.string());
    ASSERT_TRUE(view->RunCommand(ID_EDIT_SAVE_GROUP_TO_FILE));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "Nothing copied !\nRemember that traces must be "
                                    "connected\nto a part in the group to be copied");
    // The file is written all the same, every section in it.
    std::ifstream in(group, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("[parts]"), std::string::npos);
    EXPECT_NE(text.find("[end]"), std::string::npos);

    prompter.messages.clear();
    const std::filesystem::path nowhere = temp.Path() / "missing" / "group.cvp";
    prompter.file_answers.push_back(nowhere.string());
    ASSERT_TRUE(view->RunCommand(ID_EDIT_SAVE_GROUP_TO_FILE));
    ASSERT_EQ(prompter.messages.size(), 2u); // nothing copied, then the file
    EXPECT_EQ(prompter.messages[1], "Unable to open file " + nowhere.string());
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
}

TEST_F(GroupCommandsTest, PasteOptionsNameThePartsAndNets) {
    OpenTwoParts();
    SelectAll();
    view->RunCommand(ID_GROUP_COPY);
    paste_options.position = PastePosition::Offset;
    paste_options.ref_option = PasteRefOption::AddOffset;
    paste_options.ref_offset = 100;
    paste_options.net_option = PasteNetOption::MergeChecked;
    paste_options.rename = PasteRename::NewNumber;
    view->RunCommand(ID_EDIT_PASTE);
    EXPECT_NE(Part("R101"), nullptr);
    EXPECT_NE(Part("R102"), nullptr);
    ASSERT_NE(Net("N00002"), nullptr);
    EXPECT_EQ(Net("N00002")->NumPins(), 2);

    // Retained references clash and are renumbered with a message; merged nets keep the name.
    paste_options.ref_option = PasteRefOption::Retain;
    paste_options.merged_nets = {"N1"};
    prompter.messages.clear();
    view->RunCommand(ID_EDIT_PASTE);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0],
              "Part \"R1\" already exists in project.\nIt will be renamed \" R103 \"");
    EXPECT_EQ(Net("N1")->NumPins(), 4);
    // The pasted trace, the project's, and the ratline that joins them.
    EXPECT_EQ(Net("N1")->NumCons(), 3);
}

TEST_F(GroupCommandsTest, ARenamedNetNeverTakesTheNameOfAMergedOne) {
    // A board with N1 and a pasted copy N1_$G1, all saved as a group.
    OpenTwoParts();
    SelectAll();
    view->RunCommand(ID_GROUP_COPY);
    paste_options.position = PastePosition::Offset;
    paste_options.dy = 30 * MM;
    view->RunCommand(ID_EDIT_PASTE);
    ASSERT_NE(Net("N1_$G1"), nullptr);
    BoardSelection(*view).SelectItemsInRect({-MM, 80 * MM, 60 * MM, -MM}, false);
    const std::filesystem::path group = temp.Path() / "two_nets.cvp";
    prompter.file_answers.push_back(group.string());
    view->RunCommand(ID_EDIT_SAVE_GROUP_TO_FILE);
    ASSERT_EQ(doc->GetClipboard().nets->Nets().size(), 2u);

    // Into a board that has N1 only: N1_$G1 joins nothing of its own name, N1 is renamed and
    // must not land in it.
    for (const PasteRename rename : {PasteRename::GroupSuffix, PasteRename::NewNumber}) {
        OpenTwoParts();
        paste_options.merged_nets = {"N1_$G1"};
        paste_options.rename = rename;
        prompter.file_answers.push_back(group.string());
        doc->OnEditPasteFromFile();
        std::set<std::string> pins;
        for (const auto& [name, net] : doc->NetList().Nets()) {
            EXPECT_EQ(net->NumPins(), 2) << name;
            for (const cpin& pin : net->pin)
                EXPECT_TRUE(pins.insert(pin.ref_des + "." + pin.pin_name).second) << name;
        }
        EXPECT_EQ(doc->NetList().Nets().size(), 3u);
        EXPECT_NE(Net(rename == PasteRename::GroupSuffix ? "N1_$G2" : "N00002"), nullptr);
    }
}

TEST_F(GroupCommandsTest, AGroupFileCarriesAGroupIntoAnotherBoardAsTheSumOfItsPieces) {
    OpenGroupBoard();
    SelectAll();
    const std::filesystem::path group = temp.Path() / "group.cvp";
    prompter.file_answers.push_back(group.string());
    ASSERT_TRUE(view->RunCommand(ID_EDIT_SAVE_GROUP_TO_FILE));
    ASSERT_TRUE(std::filesystem::exists(group));
    int parts = doc->PartList().GetNumParts();
    int pins = 0;
    int connections = 0;
    int areas = 0;
    int routed = 0;
    int vias = 0;
    const auto count = [&](int sign) {
        for (const auto& [name, net] : doc->NetList().Nets()) {
            pins += sign * net->NumPins();
            connections += sign * net->NumCons();
            areas += sign * net->NumAreas();
            for (const cconnect& c : net->connect) {
                for (const cseg& s : c.seg)
                    routed += sign * !s.IsRatline();
                for (const cvertex& v : c.vtx)
                    vias += sign * v.HasVia();
            }
        }
    };
    count(1);
    ASSERT_GT(routed, 0);
    ASSERT_GT(vias, 0);

    OpenTwoParts();
    parts += doc->PartList().GetNumParts();
    count(1);
    paste_options.position = PastePosition::Offset;
    paste_options.dy = 40 * MM;
    prompter.file_answers.push_back(group.string());
    doc->OnEditPasteFromFile();
    ASSERT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    view->RunCommand(ID_GROUP_ROTATE_CW);
    QTest::keyClick(view.get(), Qt::Key_Down);
    ASSERT_TRUE(doc->FileSave(temp.Path().string(), "sum.cvp", std::nullopt, std::nullopt, false));
    ASSERT_TRUE(doc->FileOpen((temp.Path() / "sum.cvp").string()));

    EXPECT_EQ(doc->PartList().GetNumParts(), parts);
    std::set<std::string> refs;
    for (const cpart& p : doc->PartList().Parts())
        EXPECT_TRUE(refs.insert(p.ref_des).second) << p.ref_des;
    count(-1);
    EXPECT_EQ(pins, 0);
    EXPECT_EQ(connections, 0);
    EXPECT_EQ(areas, 0);
    // Every routed segment and via of both boards, none lost and none doubled by the turn and
    // the nudge of the whole pasted group.
    EXPECT_EQ(routed, 0);
    EXPECT_EQ(vias, 0);
    std::string report;
    EXPECT_EQ(doc->NetList().VerifyNets(report), 0) << report;
}

TEST_F(GroupCommandsTest, AGroupFileKeepsItsForcedViasAndIsRefusedWithTooManyLayers) {
    // The board reads as an old version; the group file says it is a new one.
    const std::filesystem::path old_board = temp.Path() / "old.cvp";
    {
        TextFileReader board(CORVANE_TEST_DATA "/board_editor/two_parts.cvp");
        TextFileWriter file(old_board);
        while (std::optional<std::string> line = board.ReadLine())
            file.WriteLine(line->starts_with("version:") ? "version: 1.200" : *line);
        file.Commit();
    }
    const std::filesystem::path group = temp.Path() / "group.cvp";
    {
        TextFileReader board(CORVANE_TEST_DATA "/board_editor/two_parts.cvp");
        TextFileWriter file(group);
        while (std::optional<std::string> line = board.ReadLine())
            file.WriteLine(line->starts_with("    vtx: 2 ") ? "    vtx: 2 20000000 10000000 0 1 "
                                                              "700000 400000 0"
                                                            : *line);
        file.Commit();
    }
    ASSERT_TRUE(doc->FileOpen(old_board.string()));
    paste_options.position = PastePosition::Offset;
    prompter.file_answers.push_back(group.string());
    doc->OnEditPasteFromFile();
    ASSERT_NE(Net("N1_$G1"), nullptr);
    EXPECT_TRUE(Net("N1_$G1")->connect.at(0).vtx.at(1).force_via_flag);

    const std::string before = Saved();
    const std::filesystem::path wide = temp.Path() / "wide.cvp";
    {
        TextFileReader board(group);
        TextFileWriter file(wide);
        while (std::optional<std::string> line = board.ReadLine())
            file.WriteLine(line->starts_with("n_copper_layers:") ? "n_copper_layers: 4" : *line);
        file.Commit();
    }
    prompter.messages.clear();
    prompter.file_answers.push_back(wide.string());
    doc->OnEditPasteFromFile();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_THAT(prompter.messages[0], ::testing::StartsWith("The group file that you are pasting "
                                                            "has more layers"));
    EXPECT_EQ(Saved(), before);
}

} // namespace

TEST_F(GroupCommandsTest, APastedPartsTextFarFromItsFootprintStaysInRange) {
    OpenGroupBoard();
    cpart& r1 = *Part("R1");
    doc->PartList().MoveRefText(r1, r1.x + 60 * NM_PER_MM, r1.y, 0, r1.m_ref.size, r1.m_ref.w);
    SelectAll();
    ASSERT_TRUE(view->RunCommand(ID_GROUP_COPY));
    paste_options.position = PastePosition::Offset;
    paste_options.dx = std::numeric_limits<Length>::max() - 20 * NM_PER_MM;
    ASSERT_TRUE(view->RunCommand(ID_EDIT_PASTE)); // refused; tells the offsets that fit
    paste_options.dx = pasted_limits.x.max;
    ASSERT_TRUE(view->RunCommand(ID_EDIT_PASTE));
    ASSERT_EQ(doc->PartList().GetNumParts(), 8);
    // Every stroke of every reference lies right of the origin: none wrapped around.
    for (cpart* part = doc->PartList().GetFirstPart(); part;
         part = doc->PartList().GetNextPart(*part))
        for (const stroke& s : part->ref_text_stroke)
            EXPECT_TRUE(s.x1 > 0 && s.x2 > 0) << part->ref_des;
}
