// The function keys, and the arrow keys that nudge the selected item: the first press of a
// run records the undo event, every press moves the item one step and shows how far the run
// has moved it.

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "board_editor/BoardViewKeyWork.h"
#include "board_editor/FunctionKeyCommands.h"
#include "board_editor/GroupCommands.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace {

/// The step of one arrow press, nm: a fixed small step with Shift, else the grid the
/// selection snaps to.
Length ArrowStep(const CCorvaneView& view) {
    // With Shift the step is 10000 nm (0.01 mm) when the project works in MM and one mil
    // otherwise, whatever the grids are.
    const CCorvaneDoc& doc = view.Doc();
    const BoardViewState& s = view.State();
    if (s.m_shiftHeld)
        return doc.Options().units == MM ? 10000 : NM_PER_MIL;
    // Anything that belongs to a net follows the routing grid; parts, texts, outlines and the rest
    // follow the placement grid.
    const double grid = s.m_selId.type == ID_NET ? doc.Options().routing_grid.spacing
                                                 : doc.Options().placement_grid.spacing;
    return Length(grid);
}

// Up adds to y, as board coordinates grow upwards. No value means that the key is not an arrow,
// which is how the caller tells the two kinds apart; an arrow with a step of 0 still gives a
// value, the point (0, 0).
std::optional<Point> ArrowOffset(int key, Length step) {
    switch (key) {
    case Qt::Key_Left:
        return Point{-step, 0};
    case Qt::Key_Right:
        return Point{step, 0};
    case Qt::Key_Up:
        return Point{0, step};
    case Qt::Key_Down:
        return Point{0, -step};
    default:
        return std::nullopt;
    }
}

int Sign(Length v) {
    return (v > 0) - (v < 0);
}

/// Where the line through a and a + dir meets the line through b and b + dir_b; none when
/// they are parallel.
std::optional<Point> Intersection(Point a, Point dir, Point b, Point dir_b) {
    // Widened before multiplying: two runs of 100 mm are 10^8 nm each and their product is 10^16,
    // far beyond 32 bits. A run of zero length also gives 0 here and so counts as parallel.
    const std::int64_t cross = std::int64_t(dir.x) * dir_b.y - std::int64_t(dir.y) * dir_b.x;
    if (cross == 0)
        return std::nullopt;
    // t is how far along dir, from a, the meeting point lies. For a = (0, 10), dir = (100, 0), b =
    // (0, 0), dir_b = (50, 50): cross = 5000, t = 500 / 5000 = 0.1, and the lines meet at (10,
    // 10).
    const double t =
        (double(b.x - a.x) * double(dir_b.y) - double(b.y - a.y) * double(dir_b.x)) / double(cross);
    // Adding 0.5 and taking the floor rounds to the nearest nm on both sides of zero: -2.7 becomes
    // -3, where a bare cast would cut it to -2.
    return Point{Length(std::floor(double(a.x) + t * double(dir.x) + 0.5)),
                 Length(std::floor(double(a.y) + t * double(dir.y) + 0.5))};
}

Point Minus(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point Plus(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

/// The moves of the nudging modes.
class Nudge {
public:
    Nudge(CCorvaneView& view, Point d)
        : m_view(view), m_s(view.State()), m_doc(view.Doc()), m_d(d) {}

    // Picks the move by what is selected. A mode without a case leaves the board as it is and
    // starts no run.
    void Run() {
        switch (m_s.m_cursorMode) {
        case CUR_PART_SELECTED:
            return Part();
        case CUR_REF_SELECTED:
        case CUR_VALUE_SELECTED:
            return PartText(m_s.m_cursorMode == CUR_REF_SELECTED);
        case CUR_TEXT_SELECTED:
            return Text();
        case CUR_BOARD_CORNER_SELECTED:
            return OutlineCorner(m_doc.BoardOutlines(), true);
        case CUR_SMCUTOUT_CORNER_SELECTED:
            return OutlineCorner(m_doc.SolderMaskCutouts(), false);
        case CUR_AREA_CORNER_SELECTED:
            return AreaCorner();
        case CUR_VTX_SELECTED:
            return Vertex();
        case CUR_SEG_SELECTED:
            return Segment();
        case CUR_GROUP_SELECTED:
            return GroupCommands(m_view).NudgeGroup(m_d);
        default:
            return;
        }
    }

private:
    /// The first press of a run records the undo event; false when the run must not start.
    bool StartRun(BoardUndo& undo) {
        // Called after the old state has been pushed and before the item changes. Later presses of
        // the run return here without a commit, so the whole run is taken back by the event of its
        // first press.
        if (m_s.m_arrowMoveUndo)
            return true;
        undo.Commit();
        m_s.m_arrowOffset = Point{0, 0};
        m_s.m_arrowMoveUndo = true;
        return true;
    }

    // Called when the item has its new place. The offset adds up the steps pressed, not the
    // distance measured: three presses to the right at 100000 nm show (300000, 0).
    void Moved(Point position) {
        m_s.m_arrowOffset = Plus(m_s.m_arrowOffset, m_d);
        m_doc.ProjectModified(true, true);
        m_view.ShowPositionOffset(int(position.x), int(position.y), int(m_s.m_arrowOffset.x),
                                  int(m_s.m_arrowOffset.y));
        m_view.InvalidateView();
    }

    void CancelHighlight() {
        if (CDisplayList* dlist = m_view.DisplayList())
            dlist->CancelHighlight();
    }

    // The question about the glue comes before anything is pushed or changed, so a refusal leaves
    // no trace. It is asked at the start of a run only; from then on the part is unglued.
    void Part() {
        cpart& part = *m_s.m_selPart;
        if (!m_s.m_arrowMoveUndo && part.glued) {
            const PromptAnswer answer = m_doc.GetPrompter().Ask(
                QCoreApplication::translate("CCorvaneView",
                                            "This part is glued, do you want to unglue it ?  ")
                    .toStdString(),
                PromptButtons::YesNo);
            if (answer != PromptAnswer::Yes)
                return;
        }
        BoardUndo undo(m_doc);
        undo.PushPartAndNetsUndo(part, UNDO_PART_MODIFY);
        StartRun(undo);
        // Recorded glued, so that undoing the run glues the part again.
        if (part.glued) {
            part.glued = false;
            m_view.AssignFunctionKeys(CUR_PART_SELECTED);
        }
        CancelHighlight();
        // The part moves first, because the nets are then told to follow it to its new place.
        // Ratlines are worked out again only while their layer is visible.
        CPartList& parts = m_doc.PartList();
        parts.MovePart(part, part.x + m_d.x, part.y + m_d.y, part.angle, part.side);
        CNetList& nets = m_doc.NetList();
        nets.OnPartMoved(part, m_s.m_keepTraces);
        if (m_doc.GetLayerVisible(LAY_RAT_LINE)) {
            const ProjectOptions& o = m_doc.Options();
            nets.OptimizePartNets(part, o.auto_ratline_disable != 0,
                                  o.auto_ratline_disable_min_pins, true);
        }
        parts.HighlightPart(part);
        Moved({part.x, part.y});
    }

    void PartText(bool ref) {
        cpart& part = *m_s.m_selPart;
        BoardUndo undo(m_doc);
        undo.PushPartUndo(&part, UNDO_PART_MODIFY);
        StartRun(undo);
        CancelHighlight();
        CPartList& parts = m_doc.PartList();
        // The global qualifier is needed: inside this class the plain name PartText means the
        // method.
        const ::PartText& t = ref ? part.m_ref : part.m_value;
        // The list gives the place of the text on the board, so the step can be added to it
        // directly, whatever the part's own angle or side.
        const Point p = Plus(ref ? parts.GetRefTextPoint(part) : parts.GetValuePoint(part), m_d);
        const int angle = ref ? parts.GetRefAngle(part) : parts.GetValueAngle(part);
        if (ref) {
            parts.MoveRefText(part, p.x, p.y, angle, t.size, t.w);
            parts.HighlightRefText(part);
        } else {
            parts.MoveValue(part, p.x, p.y, angle, t.size, t.w);
            parts.HighlightValue(part);
        }
        Moved(p);
    }

    void Text() {
        CText& text = *m_s.m_selText;
        BoardUndo undo(m_doc);
        undo.PushTextUndo(text, UNDO_TEXT_MODIFY);
        StartRun(undo);
        CancelHighlight();
        CTextList& texts = m_doc.TextList();
        // Only the position changes; the other properties are handed back as they are.
        texts.MoveText(text, text.m_x + m_d.x, text.m_y + m_d.y, text.m_angle, text.m_mirror,
                       text.m_negative, text.m_layer);
        texts.HighlightText(text);
        Moved({text.m_x, text.m_y});
    }

    // Serves the board outline and the solder mask cutouts alike: m_selId.i is the outline and
    // m_selId.ii its corner. The flag must agree with the list passed, since it decides which list
    // is saved for undo.
    void OutlineCorner(std::vector<CPolyLine>& outlines, bool board) {
        CPolyLine& poly = outlines[std::size_t(m_s.m_selId.i)];
        const int ic = m_s.m_selId.ii;
        BoardUndo undo(m_doc);
        if (board)
            undo.PushBoardOutlinesUndo();
        else
            undo.PushMaskCutoutsUndo();
        StartRun(undo);
        const Point p{poly.GetCornerX(ic) + m_d.x, poly.GetCornerY(ic) + m_d.y};
        poly.MoveCorner(ic, p.x, p.y);
        CancelHighlight();
        poly.HighlightCornerBox(ic);
        Moved(p);
    }

    void AreaCorner() {
        cnet& net = *m_s.m_selNet;
        const int ia = m_s.m_selId.i;
        const int ic = m_s.m_selId.ii;
        CPolyLine& poly = *net.area[std::size_t(ia)].poly;
        BoardUndo undo(m_doc);
        undo.PushNetAreasUndo(net);
        StartRun(undo);
        const Point p{poly.GetCornerX(ic) + m_d.x, poly.GetCornerY(ic) + m_d.y};
        poly.MoveCorner(ic, p.x, p.y);
        // The moved corner may make the area's outline cross itself or others, so the net list
        // checks it and can put questions to the user through the prompter.
        const ClipResult result =
            m_doc.NetList().AreaOutlineChanged(net, ia, false, true, &m_doc.GetPrompter());
        if (result == ClipResult::ArcsCross) {
            m_doc.GetPrompter().Message(
                QCoreApplication::translate("CCorvaneView",
                                            "Error: Unable to clip polygon due to intersecting arc")
                    .toStdString());
            // The move has already been made, so it is taken back by undo. The selection is
            // dropped before that, and the run is ended so that the next arrow press records a
            // fresh event.
            m_view.ClearSelection();
            m_doc.OnEditUndo();
            m_s.m_arrowMoveUndo = false;
            return;
        }
        Moved(p);
        // Selected again by its coordinates, so that nothing rests on the indexes ia and ic still
        // being right after the outline check.
        m_view.SelectAreaCorner(p.x, p.y);
    }

    void Vertex() {
        cnet& net = *m_s.m_selNet;
        const int ic = m_s.m_selId.i;
        const int iv = m_s.m_selId.ii;
        const cvertex& v = net.connect[std::size_t(ic)].vtx[std::size_t(iv)];
        // Copied out before the move, since v refers to the vertex that MoveVertex changes.
        const Point p{v.x + m_d.x, v.y + m_d.y};
        BoardUndo undo(m_doc);
        undo.PushNetUndo(net);
        StartRun(undo);
        CancelHighlight();
        m_doc.NetList().MoveVertex(net, ic, iv, p.x, p.y);
        m_doc.NetList().HighlightVertex(net, ic, iv);
        Moved(p);
    }

    /// The segment moves sideways; its neighbours stretch to meet it. Refused when it may not
    /// move, when it has no segment before it, when a neighbour runs parallel to it (they
    /// would never meet) or when a neighbour would turn round.
    void Segment() {
        cnet& net = *m_s.m_selNet;
        const int ic = m_s.m_selId.i;
        const int is = m_s.m_selId.ii;
        const cconnect& c = net.connect[std::size_t(ic)];
        if (!m_view.CanMoveSegment() || is < 1) {
            m_view.Beep();
            return;
        }
        auto vertex = [&](int iv) {
            const cvertex& v = c.vtx[std::size_t(iv)];
            return Point{v.x, v.y};
        };
        // The last segment has no neighbour after it, and vertex(is + 2) would lie past the end.
        // The (0, 0) put in its place takes no part in the calculation.
        const bool last = is == c.NumSegs() - 1;
        m_s.m_prevPoint = vertex(is - 1);
        m_s.m_fromPoint = vertex(is);
        m_s.m_toPoint = vertex(is + 1);
        m_s.m_nextPoint = last ? Point{0, 0} : vertex(is + 2);
        const Point prev = m_s.m_prevPoint, from = m_s.m_fromPoint, to = m_s.m_toPoint,
                    next = m_s.m_nextPoint;
        const Point moved_from = Plus(from, m_d);
        const Point along = Minus(to, from);
        // The segment's line is shifted by the step, and each new end is where it meets a
        // neighbour's line. For the points (0, 0), (100, 100), (300, 100), (400, 0) and a step of
        // 10 up, the line is y = 110, the start becomes (110, 110) and the end (290, 110). The
        // free end of a last segment takes the plain step.
        const std::optional<Point> start = Intersection(moved_from, along, prev, Minus(from, prev));
        const std::optional<Point> end = last
                                             ? std::optional<Point>(Plus(to, m_d))
                                             : Intersection(moved_from, along, to, Minus(next, to));
        if (!start || !end || !SameDirections(prev, from, to, next, *start, *end, last)) {
            m_view.Beep();
            return;
        }
        // Reached only when every check has passed, so a refused press records nothing and starts
        // no run.
        BoardUndo undo(m_doc);
        undo.PushNetUndo(net);
        StartRun(undo);
        CancelHighlight();
        CNetList& nets = m_doc.NetList();
        nets.MoveVertex(net, ic, is, start->x, start->y);
        nets.MoveVertex(net, ic, is + 1, end->x, end->y);
        nets.HighlightSegment(net, ic, is);
        Moved(*start);
    }

    /// The three segments keep the signs of their x and y runs.
    static bool SameDirections(Point prev, Point from, Point to, Point next, Point start, Point end,
                               bool last) {
        auto same = [](Point before, Point after) {
            return Sign(before.x) == Sign(after.x) && Sign(before.y) == Sign(after.y);
        };
        // A run that shrinks to zero counts as a change too. In the example of Segment(), a step
        // of 100 up brings both ends to (200, 200); the x run goes from 200 to 0, its sign from 1
        // to 0, and the move is refused.
        if (!same(Minus(from, prev), Minus(start, prev)) ||
            !same(Minus(to, from), Minus(end, start)))
            return false;
        return last || same(Minus(next, to), Minus(next, end));
    }

    CCorvaneView& m_view;
    // A reference to the view's own state: the run flag and the offset must outlast this object,
    // which is made anew for each press.
    BoardViewState& m_s;
    CCorvaneDoc& m_doc;
    Point m_d;
};

/// Modes above this one run nothing from the table.
constexpr int LAST_MODE_WITH_KEY_TABLE = CUR_DRAG_SMCUTOUT;

} // namespace

// A key that is not an arrow ends the run before the mode is looked at, so it does so in every
// mode; the next arrow press then records a new undo event.
void RunFunctionOrArrowKey(CCorvaneView& view, int key) {
    BoardViewState& s = view.State();
    const std::optional<Point> arrow = ArrowOffset(key, ArrowStep(view));
    if (!arrow)
        s.m_arrowMoveUndo = false;
    // Compares the numeric order of the modes, so a new mode's place in the enumeration decides
    // whether keys work in it.
    if (s.m_cursorMode > LAST_MODE_WITH_KEY_TABLE)
        return;
    if (arrow) {
        if (arrow->x != 0 || arrow->y != 0)
            Nudge(view, *arrow).Run();
        return;
    }
    if (key == Qt::Key_Delete) {
        RunKeyCommand(view, FK_DELETE_KEY);
        return;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // Qt numbers the function keys in sequence, so F1 reads entry 0 and F12 entry 11.
        const int code = s.m_fkeyOption[std::size_t(key - Qt::Key_F1)];
        if (code != FK_NONE)
            RunKeyCommand(view, code);
    }
}
