// The group's commands, its undo event, its centre and the glued-part questions.

#include "board_editor/GroupCommands.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardSelection.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// The texts of this file, in the translation context "GroupCommands".
struct GroupText {
    Q_DECLARE_TR_FUNCTIONS(GroupCommands)
};

// Turns a member function into a plain function that a command row can point to. Each call makes
// its own `GroupCommands`, so anything that must last from one command to the next belongs in the
// view's state.
template <void (GroupCommands::*Command)()> void Run(CCorvaneView& view) {
    (GroupCommands(view).*Command)();
}

// `QT_TRANSLATE_NOOP` only marks the labels for translation, and they stay untranslated here.
// Whoever shows them has to translate them in the context "BoardCommands".
constexpr ViewCommandRow ROWS[] = {
    ViewCommandRow{ID_GROUP_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"),
                   &Run<&GroupCommands::OnGroupMove>},
    ViewCommandRow{ID_GROUP_ROTATE_CW, QT_TRANSLATE_NOOP("BoardCommands", "Rotate CW"),
                   &Run<&GroupCommands::OnGroupRotate>},
    ViewCommandRow{ID_GROUP_COPY, QT_TRANSLATE_NOOP("BoardCommands", "Copy"),
                   &Run<&GroupCommands::OnGroupCopy>},
    ViewCommandRow{ID_GROUP_CUT, QT_TRANSLATE_NOOP("BoardCommands", "Cut"),
                   &Run<&GroupCommands::OnGroupCut>},
    ViewCommandRow{ID_GROUP_DELETE, QT_TRANSLATE_NOOP("BoardCommands", "Delete"),
                   &Run<&GroupCommands::OnGroupDelete>},
    ViewCommandRow{ID_GROUP_SAVE_TO_FILE, QT_TRANSLATE_NOOP("BoardCommands", "Save to file..."),
                   &Run<&GroupCommands::OnSaveGroupToFile>},
    ViewCommandRow{ID_EDIT_COPY, QT_TRANSLATE_NOOP("BoardCommands", "&Copy"),
                   &Run<&GroupCommands::OnEditCopy>},
    ViewCommandRow{ID_EDIT_CUT, QT_TRANSLATE_NOOP("BoardCommands", "Cu&t"),
                   &Run<&GroupCommands::OnEditCut>},
    ViewCommandRow{ID_EDIT_PASTE, QT_TRANSLATE_NOOP("BoardCommands", "&Paste"),
                   &Run<&GroupCommands::OnEditPaste>},
    ViewCommandRow{ID_EDIT_SAVE_GROUP_TO_FILE,
                   QT_TRANSLATE_NOOP("BoardCommands", "Save group to file..."),
                   &Run<&GroupCommands::OnSaveGroupToFile>},
};

bool InGroupMode(const CCorvaneView& view) {
    return view.Doc().IsProjectOpen() && view.CursorMode() == CUR_GROUP_SELECTED;
}

} // namespace

std::span<const ViewCommandRow> GroupCommandRows() {
    return ROWS;
}

// --- Commands ----------------------------------------------------------------------------

bool GroupCommands::AcceptGluedParts(const char* question, bool ok_cancel) {
    // A group without glued parts is accepted without a prompt. The function only asks: it unglues
    // nothing itself.
    if (!GroupHasGluedParts())
        return true;
    // `question` arrives as an untranslated literal, marked by the caller with the context
    // "GroupCommands". It must be the same context as here, or the translation is not found.
    const PromptAnswer answer =
        m_view.Doc().GetPrompter().Ask(GroupText::tr(question).toStdString(),
                                       ok_cancel ? PromptButtons::OkCancel : PromptButtons::YesNo);
    // Only the positive button of the chosen pair counts, so closing or cancelling the prompt is a
    // refusal.
    return answer == (ok_cancel ? PromptAnswer::Ok : PromptAnswer::Yes);
}

void GroupCommands::OnGroupMove() {
    if (!InGroupMode(m_view))
        return;
    if (!AcceptGluedParts(
            QT_TRANSLATE_NOOP("GroupCommands",
                              "This group contains glued parts, unglue and move them ?"),
            true))
        return;
    // The ratlines are hidden only once the user has agreed, so a refusal leaves the display as it
    // was.
    m_view.Doc().BoardDisplayList().SetLayerVisible(LAY_RAT_LINE, false);
    StartGroupDrag(false);
}

void GroupCommands::OnGroupRotate() {
    if (!InGroupMode(m_view))
        return;
    // Checked before the highlight, the glued-part question and the undo record, so a turn that
    // cannot be made changes none of them.
    if (!CanTurnGroup()) {
        m_view.Doc().GetPrompter().Message(
            GroupText::tr(
                "The group cannot be turned: part of it would leave the range of coordinates.")
                .toStdString());
        return;
    }
    BoardViewState& s = m_view.State();
    m_view.Doc().BoardDisplayList().CancelHighlight();
    // Turns and nudges in a row share one undo event. Whichever comes first asks about glued
    // parts, records the group and sets its flag, and later ones of either kind find a flag set
    // and go straight to the change. Three turns and then two nudges are undone together.
    if (!s.m_arrowMoveUndo && !s.m_rotateUndo) {
        if (!AcceptGluedParts(QT_TRANSLATE_NOOP("GroupCommands",
                                                "This group contains glued "
                                                "parts, unglue and rotate them ?  "),
                              false)) {
            // The highlight was cancelled above, so it has to be put back before leaving.
            BoardSelection(m_view).HighlightGroup();
            return;
        }
        // Must come before the turn, as the records have to hold the group's old state.
        PushGroupUndo(false);
        s.m_rotateUndo = true;
    }
    TurnGroupClockwise();
    BoardSelection(m_view).HighlightGroup();
    FinishEdit(m_view);
}

// Moves the selected group by one step. The whole step is refused with a beep if any of it cannot
// be made, before the highlight or the undo state is touched.
void GroupCommands::NudgeGroup(Point d) {
    if (!CanOffsetGroup(d.x, d.y)) {
        m_view.Beep();
        return;
    }
    BoardViewState& s = m_view.State();
    m_view.Doc().BoardDisplayList().CancelHighlight();
    if (!s.m_arrowMoveUndo && !s.m_rotateUndo) {
        if (!AcceptGluedParts(QT_TRANSLATE_NOOP("GroupCommands", "This group contains glued "
                                                                 "parts, do you want to unglue "
                                                                 "them ?"),
                              false)) {
            BoardSelection(m_view).HighlightGroup();
            return;
        }
        PushGroupUndo(false);
        // The distance starts from zero together with the new undo record.
        s.m_arrowOffset = Point{0, 0};
        s.m_arrowMoveUndo = true;
    }
    OffsetGroup(d.x, d.y);
    // The running total is what the user sees: nudges of (10, 0), (10, 0) and (0, 5) show (20, 5).
    s.m_arrowOffset = {s.m_arrowOffset.x + d.x, s.m_arrowOffset.y + d.y};
    BoardSelection(m_view).HighlightGroup();
    m_view.ShowCursorDistance(s.m_arrowOffset.x, s.m_arrowOffset.y);
    m_view.Doc().ProjectModified(true, true);
    m_view.InvalidateView();
}

void GroupCommands::OnGroupCopy() {
    if (InGroupMode(m_view))
        CopyGroupOrTell();
}

// Has no mode check of its own, so callers must make sure that a group is selected. It speaks up
// only when nothing at all was copied; a partial copy passes silently.
void GroupCommands::CopyGroupOrTell() {
    if (!CopyGroupToClipboard())
        m_view.Doc().GetPrompter().Message(
            GroupText::tr(
                "Nothing copied !\nRemember that traces must be connected\nto a part in the group "
                "to be copied")
                .toStdString());
}

void GroupCommands::OnGroupCut() {
    if (!InGroupMode(m_view))
        return;
    // The copy has to come first, because it reads the very parts, nets and texts that the
    // deletion removes.
    OnGroupCopy();
    OnGroupDelete();
}

void GroupCommands::OnGroupDelete() {
    if (!InGroupMode(m_view))
        return;
    // The selection is cleared after the removal and not before, since it is what says which items
    // belong to the group. Left in place, it would keep pointers to items that no longer exist.
    RemoveGroupItems();
    m_view.ClearSelection();
    FinishEdit(m_view);
}

void GroupCommands::OnEditCopy() {
    OnGroupCopy();
}

void GroupCommands::OnEditCut() {
    OnGroupCut();
}

void GroupCommands::OnEditPaste() {
    // Unlike the other edit commands here, pasting needs only an open project and no selected
    // group.
    if (m_view.Doc().IsProjectOpen())
        m_view.PasteClipboardGroup();
}

// --- Undo, centre, glued parts -----------------------------------------------------------

void GroupCommands::PushGroupUndo(bool deletion) {
    // Records the group's items as they are now, so it must be called before they change.
    // `deletion` selects both the kind of record and the order of the items.
    const BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    BoardUndo undo(doc);
    bool outlines = false;
    bool cutouts = false;
    const std::size_t n = s.m_groupIds.size();
    // With three items, a deletion visits 2, 1, 0 and a modification 0, 1, 2.
    for (std::size_t i = 0; i < n; ++i) {
        // Undoing a deletion makes the parts and texts again in the reverse order of their
        // records, each at the end of its list: recorded last to first, they come back in
        // their order.
        const std::size_t k = deletion ? n - 1 - i : i;
        void* owner = s.m_groupPtrs[k];
        switch (s.m_groupIds[k].type) {
        case ID_PART:
            undo.PushPartAndNetsUndo(*static_cast<cpart*>(owner),
                                     deletion ? UNDO_PART_DELETE : UNDO_PART_MODIFY);
            break;
        case ID_NET:
            undo.PushNetUndo(*static_cast<cnet*>(owner));
            break;
        case ID_TEXT:
            undo.PushTextUndo(*static_cast<CText*>(owner),
                              deletion ? UNDO_TEXT_DELETE : UNDO_TEXT_MODIFY);
            break;
        case ID_SM_CUTOUT:
            // Cutouts, like board outlines below, are recorded as a whole list. The loop therefore
            // only notes that one was met, and ten selected sides still give a single record.
            cutouts = true;
            break;
        case ID_BOARD:
            outlines = true;
            break;
        default:
            break;
        }
    }
    if (cutouts)
        undo.PushMaskCutoutsUndo();
    if (outlines)
        undo.PushBoardOutlinesUndo();
    // Comes after all the pushes, so that the whole group forms one undo event.
    undo.Commit();
}

void GroupCommands::OptimizeGroupNets() {
    const BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    // With the ratline layer hidden, the nets are left as they are.
    if (!doc.GetLayerVisible(LAY_RAT_LINE))
        return;
    std::vector<cnet*> nets;
    // Skips pins without a net and nets already listed. A net reached through several parts and
    // traces is then optimized once.
    const auto add = [&nets](cnet* net) {
        if (net && std::find(nets.begin(), nets.end(), net) == nets.end())
            nets.push_back(net);
    };
    for (std::size_t k = 0; k < s.m_groupIds.size(); ++k) {
        if (s.m_groupIds[k].type == ID_NET)
            add(static_cast<cnet*>(s.m_groupPtrs[k]));
        else if (s.m_groupIds[k].type == ID_PART)
            for (const part_pin& pin : static_cast<cpart*>(s.m_groupPtrs[k])->m_arrPartPins)
                add(pin.net);
    }
    const ProjectOptions& o = doc.Options();
    for (cnet* net : nets)
        doc.NetList().OptimizeNetRatlines(*net, std::nullopt, o.auto_ratline_disable != 0,
                                          o.auto_ratline_disable_min_pins, true);
}

bool GroupCommands::GroupHasGluedParts() const {
    const BoardViewState& s = m_view.State();
    for (std::size_t k = 0; k < s.m_groupIds.size(); ++k)
        if (s.m_groupIds[k].type == ID_PART && static_cast<const cpart*>(s.m_groupPtrs[k])->glued)
            return true;
    return false;
}

// Sets the group's centre to the average of its items' points, rounded to the placement grid.
// Items whose kind is switched off in the selection mask do not count, nor do texts, segments and
// outline sides on hidden layers.
void GroupCommands::FindGroupCenter() {
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    // The `SEL_MASK_` values are bit numbers and not masks: 3 would test the value 8.
    const auto allows = [&](int bit) { return (s.m_selMaskBits & (1 << bit)) != 0; };
    // The sums are 64 bits wide to leave room for adding up many coordinates.
    std::int64_t sx = 0;
    std::int64_t sy = 0;
    std::int64_t n = 0;
    const auto add = [&](Length x, Length y) {
        sx += x;
        sy += y;
        ++n;
    };
    // Adds both ends of a side, so a corner between two selected sides counts twice. A square with
    // all four sides selected gives eight points, and their average is still its middle.
    const auto add_side = [&](const CPolyLine* poly, int side) {
        if (!poly || side < 0 || side >= poly->CountSides() ||
            !doc.GetLayerVisible(poly->GetLayerNumber()))
            return;
        // The end corner is asked for and not taken as `side + 1`, because the last side of a
        // closed outline ends at corner 0.
        const int end = poly->GetSideEndCorner(side);
        add(poly->GetCornerX(side), poly->GetCornerY(side));
        add(poly->GetCornerX(end), poly->GetCornerY(end));
    };
    // Gives null for an index outside the list, which `add_side` then ignores.
    const auto outline = [](std::vector<CPolyLine>& list, int i) -> const CPolyLine* {
        return i >= 0 && std::size_t(i) < list.size() ? &list[std::size_t(i)] : nullptr;
    };
    for (std::size_t k = 0; k < s.m_groupIds.size(); ++k) {
        const id& item = s.m_groupIds[k];
        void* owner = s.m_groupPtrs[k];
        if (item.type == ID_PART && allows(SEL_MASK_PARTS)) {
            const auto* part = static_cast<const cpart*>(owner);
            add(part->x, part->y);
        } else if (item.type == ID_TEXT && allows(SEL_MASK_TEXT)) {
            const auto* text = static_cast<const CText*>(owner);
            if (doc.GetLayerVisible(text->m_layer)) {
                // A text counts with one corner of its selection rectangle, and a part above with
                // its own position, so the size of either does not affect the average.
                const Point p = text->SelectionFirstCorner();
                add(p.x, p.y);
            }
        } else if (item.type == ID_NET && item.st == ID_CONNECT && item.sst == ID_SEL_SEG &&
                   allows(SEL_MASK_CON)) {
            const auto* net = static_cast<const cnet*>(owner);
            if (item.i < 0 || item.i >= net->NumCons())
                continue;
            const cconnect& c = net->connect[std::size_t(item.i)];
            if (item.ii < 0 || item.ii >= c.NumSegs() ||
                !doc.GetLayerVisible(c.seg[std::size_t(item.ii)].layer))
                continue;
            // Segment `ii` runs from vertex `ii` to vertex `ii + 1`. Selected vertices add nothing
            // themselves, since the branch takes only segments.
            add(c.vtx[std::size_t(item.ii)].x, c.vtx[std::size_t(item.ii)].y);
            add(c.vtx[std::size_t(item.ii) + 1].x, c.vtx[std::size_t(item.ii) + 1].y);
        } else if (item.type == ID_NET && item.st == ID_AREA && allows(SEL_MASK_AREAS)) {
            const auto* net = static_cast<const cnet*>(owner);
            if (item.i >= 0 && item.i < net->NumAreas())
                add_side(net->area[std::size_t(item.i)].poly.get(), item.ii);
        } else if (item.type == ID_SM_CUTOUT && allows(SEL_MASK_SM)) {
            add_side(outline(doc.SolderMaskCutouts(), item.i), item.ii);
        } else if (item.type == ID_BOARD && allows(SEL_MASK_BOARD)) {
            add_side(outline(doc.BoardOutlines(), item.i), item.ii);
        }
    }
    // Set first, so that a group with no counted point gets the centre (0, 0) and the division by
    // `n` is never reached with zero.
    s.m_groupCenterX = 0;
    s.m_groupCenterY = 0;
    if (n == 0)
        return;
    const double g = doc.Options().placement_grid.spacing;
    const auto snap = [g](std::int64_t c) {
        // Rounds to the nearest grid line, with halves going up: at a spacing of 100, 249 becomes
        // 200, 250 becomes 300 and -250 becomes -200. A spacing of zero or less leaves the value
        // alone, which also avoids dividing by zero.
        return g > 0 ? std::int64_t(std::floor(double(c) / g + 0.5) * g) : c;
    };
    // The integer division drops the fraction towards zero before the rounding, so a sum of -7
    // over 2 points gives -3.
    s.m_groupCenterX = snap(sx / n);
    s.m_groupCenterY = snap(sy / n);
}
