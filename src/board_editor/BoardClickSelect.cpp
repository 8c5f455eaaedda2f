// A click that selects: the item under the pointer by its kind, a whole net with 'N', the
// swap of two pins with 'S', a group member with Ctrl.

#include "board_editor/BoardSelection.h"

#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "model/drc/DRErrorList.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace {

/// The texts of this file, in the translation context "BoardSelection".
struct SelectText {
    // The macro gives this plain struct a static tr(), so no QObject is needed.
    Q_DECLARE_TR_FUNCTIONS(BoardSelection)
};

bool IsPad(const id& hit) {
    return hit.type == ID_PART && hit.st == PART_SEL_PAD;
}

/// The owner that goes with the selected id when it is excluded from the next hit test.
const void* SelectedOwner(const BoardViewState& s) {
    // Outline elements have no owner object and give null, as does an empty selection.
    switch (s.m_selId.type) {
    case ID_PART:
        return s.m_selPart;
    case ID_NET:
        return s.m_selNet;
    case ID_TEXT:
        return s.m_selText;
    case ID_DRC:
        return s.m_selError;
    default:
        return nullptr;
    }
}

} // namespace

// The SEL_MASK_ values are bit numbers here and indexes into the mask ids elsewhere: bit 3 tests
// the value 8.
bool BoardSelection::MaskAllows(int bit) const {
    return (m_view.State().m_selMaskBits & (1 << bit)) != 0;
}

HitResult BoardSelection::HitTestAt(Point p, bool ctrl) const {
    const BoardViewState& s = m_view.State();
    // A copy, so that what Ctrl leaves out for this click does not change the view's own masks.
    std::array<id, NUM_SEL_MASKS> include = s.m_maskIds;
    // With parts masked out, a Ctrl-click looks through a part's reference and pins too.
    if (ctrl && include[SEL_MASK_PARTS].ii == MASK_EXCLUDED) {
        // Otherwise a pin could take the hit, GroupItemOfHit would turn it down because parts are
        // masked, and the click would not reach the trace or area below.
        include[SEL_MASK_REF].ii = MASK_EXCLUDED;
        include[SEL_MASK_PINS].ii = MASK_EXCLUDED;
    }
    // Leaving out what is already selected lets another click on the same spot reach an item that
    // lies with it.
    std::optional<id> exclude;
    if (s.m_selId != id())
        exclude = s.m_selId;
    return m_view.DisplayList()->HitTest(p.x, p.y, exclude, SelectedOwner(s),
                                         std::span<const id>(include));
}

void BoardSelection::SelectByClick(Point p, bool ctrl) {
    if (!m_view.DisplayList())
        return;
    const HitResult hit = HitTestAt(p, ctrl);
    m_view.State().m_selLayer = hit.layer;
    // The swap is tested first and needs a selected pad and a second pad under the pointer; if
    // either is missing, the click goes on as a usual one. It must run before anything clears the
    // selection, which still names the first pin.
    if (m_view.IsKeyHeld(Qt::Key_S) && m_view.CursorMode() == CUR_PAD_SELECTED && IsPad(hit.m_id))
        SwapPins(hit);
    else if (ctrl)
        ToggleGroupMember(hit);
    else
        SelectHit(hit);
}

// Clears the old selection, stores the new id and leaves the rest to a handler for the kind of
// item. A handler reports success by entering a selection mode; the check at the end relies on
// that.
void BoardSelection::SelectHit(const HitResult& hit) {
    BoardViewState& s = m_view.State();
    m_view.ClearSelection();
    s.m_selId = hit.m_id;
    switch (hit.m_id.type) {
    case ID_DRC:
        // The owner is an untyped pointer, and the id's type alone says what it points to, so each
        // cast must stay under its matching case.
        s.m_selError = static_cast<DRError*>(hit.owner);
        m_view.Doc().DrcErrors().HighlightError(*s.m_selError);
        m_view.EnterCursorMode(CUR_DRE_SELECTED);
        break;
    case ID_BOARD:
    case ID_SM_CUTOUT:
        SelectOutlineElement(hit);
        break;
    case ID_PART:
        SelectPartElement(hit);
        break;
    case ID_NET:
        SelectNetElement(hit);
        break;
    case ID_TEXT:
        s.m_selText = static_cast<CText*>(hit.owner);
        m_view.Doc().TextList().HighlightText(*s.m_selText);
        m_view.EnterCursorMode(CUR_TEXT_SELECTED);
        break;
    default:
        // A click on empty board ends here, with nothing selected.
        s.m_selId = id();
        break;
    }
    // Also catches a handler that gave up, for example on an index out of range: the id and owner
    // set so far are dropped, so no half-made selection stays.
    if (s.m_selId.type != ID_NONE && !IsSelectionMode(s.m_cursorMode))
        m_view.ClearSelection(); // an element kind that no click selects
}

void BoardSelection::SelectOutlineElement(const HitResult& hit) {
    const id& h = hit.m_id;
    CCorvaneDoc& doc = m_view.Doc();
    const bool board = h.type == ID_BOARD;
    std::vector<CPolyLine>& list = board ? doc.BoardOutlines() : doc.SolderMaskCutouts();
    // Returning without entering a mode makes SelectHit clear the selection.
    if (h.i < 0 || std::size_t(h.i) >= list.size())
        return;
    CPolyLine& poly = list[std::size_t(h.i)];
    if (h.sst == ID_SEL_CORNER) {
        poly.HighlightCornerBox(h.ii);
        m_view.EnterCursorMode(board ? CUR_BOARD_CORNER_SELECTED : CUR_SMCUTOUT_CORNER_SELECTED);
    } else if (h.sst == ID_SEL_SIDE) {
        poly.HighlightSideLine(h.ii);
        m_view.EnterCursorMode(board ? CUR_BOARD_SIDE_SELECTED : CUR_SMCUTOUT_SIDE_SELECTED);
    }
}

void BoardSelection::SelectPartElement(const HitResult& hit) {
    BoardViewState& s = m_view.State();
    cpart* part = static_cast<cpart*>(hit.owner);
    CPartList& parts = m_view.Doc().PartList();
    s.m_selPart = part;
    switch (hit.m_id.st) {
    case PART_SEL:
        // The whole part takes its reference and value along in the highlight; a click on one of
        // those texts selects just that text.
        m_view.SelectPart(part);
        parts.HighlightRefText(*part);
        parts.HighlightValue(*part);
        break;
    case PART_SEL_REF:
        parts.HighlightRefText(*part);
        m_view.EnterCursorMode(CUR_REF_SELECTED);
        break;
    case PART_SEL_VALUE:
        parts.HighlightValue(*part);
        m_view.EnterCursorMode(CUR_VALUE_SELECTED);
        break;
    case PART_SEL_PAD: {
        // Null for a pin without a connection; 'N' then has no effect and the pad itself is
        // selected.
        cnet* net = parts.GetPinNetByIndex(*part, hit.m_id.i);
        if (net && m_view.IsKeyHeld(Qt::Key_N)) {
            // 'N' held: the click selects the whole net of the pin.
            s.m_selNet = net;
            // The id of the pad is replaced by that of the net, with st set to 0 so that it names
            // the net as a whole and no connection or area of it.
            s.m_selId = net->m_id;
            s.m_selId.st = 0;
            m_view.Doc().NetList().HighlightNet(*net);
            parts.HighlightNetPads(*net);
            m_view.EnterCursorMode(CUR_NET_SELECTED);
            break;
        }
        parts.HighlightPad(*part, hit.m_id.i);
        if (net)
            s.m_selNet = net;
        m_view.EnterCursorMode(CUR_PAD_SELECTED);
        break;
    }
    default:
        break;
    }
}

void BoardSelection::SelectNetElement(const HitResult& hit) {
    BoardViewState& s = m_view.State();
    cnet* net = static_cast<cnet*>(hit.owner);
    CNetList& nets = m_view.Doc().NetList();
    const id& h = hit.m_id;
    s.m_selNet = net;
    // The indexes are checked against the net as it is now. A hit that fits no branch enters no
    // mode, and SelectHit then clears the selection.
    if (h.st == ID_CONNECT && h.i >= 0 && std::size_t(h.i) < net->connect.size()) {
        const cconnect& c = net->connect[std::size_t(h.i)];
        if (h.sst == ID_SEL_SEG && h.ii >= 0 && std::size_t(h.ii) < c.seg.size()) {
            nets.HighlightSegment(*net, h.i, h.ii);
            m_view.EnterCursorMode(c.seg[std::size_t(h.ii)].IsRatline() ? CUR_RAT_SELECTED
                                                                        : CUR_SEG_SELECTED);
        } else if (h.sst == ID_SEL_VERTEX && h.ii >= 0 && std::size_t(h.ii) < c.vtx.size()) {
            // The last vertex of a stub is a loose trace end and has a mode of its own: with 4
            // vertices that is index 3. The other vertices share the common mode.
            const bool stub_end = c.IsStub() && std::size_t(h.ii) + 1 == c.vtx.size();
            m_view.EnterCursorMode(stub_end ? CUR_END_VTX_SELECTED : CUR_VTX_SELECTED);
            nets.HighlightVertex(*net, h.i, h.ii);
        }
    } else if (h.st == ID_AREA && h.i >= 0 && std::size_t(h.i) < net->area.size()) {
        if (h.sst == ID_SEL_SIDE) {
            nets.SelectAreaSide(*net, h.i, h.ii);
            m_view.EnterCursorMode(CUR_AREA_SIDE_SELECTED);
        } else if (h.sst == ID_SEL_CORNER) {
            nets.SelectAreaCorner(*net, h.i, h.ii);
            m_view.EnterCursorMode(CUR_AREA_CORNER_SELECTED);
        }
    }
}

void BoardSelection::SwapPins(const HitResult& hit) {
    BoardViewState& s = m_view.State();
    CCorvaneDoc& doc = m_view.Doc();
    cpart* first = s.m_selPart;
    cpart* second = static_cast<cpart*>(hit.owner);
    if (!first || !second || !first->shape || !second->shape)
        return;
    // The first pin comes from the selection, the second from the hit. Names are looked up because
    // the exchange works by pin name, not by index.
    const std::string pin1 = first->shape->GetPinNameByIndex(s.m_selId.i);
    const std::string pin2 = second->shape->GetPinNameByIndex(hit.m_id.i);
    const cnet* net1 = doc.PartList().GetPinNet(*first, pin1);
    const cnet* net2 = doc.PartList().GetPinNet(*second, pin2);
    // One connected pin is enough: the swap then moves its connection to the other pin.
    if (!net1 && !net2) {
        doc.GetPrompter().Message(SelectText::tr("No connections to swap").toStdString());
        return;
    }
    const QString unconnected = SelectText::tr("unconnected");
    auto name = [&](const cnet* net) {
        return net ? QString::fromStdString(net->name) : unconnected;
    };
    // One arg() call with all the texts fills the places in a single pass, so a percent sign in a
    // net name is not taken for a place to fill.
    const QString question =
        SelectText::tr("Swap %1.%2 (\"%3\") and %4.%5 (\"%6\") ?")
            .arg(QString::fromStdString(first->ref_des), QString::fromStdString(pin1), name(net1),
                 QString::fromStdString(second->ref_des), QString::fromStdString(pin2), name(net2));
    if (doc.GetPrompter().Ask(question.toStdString(), PromptButtons::OkCancel) != PromptAnswer::Ok)
        return;
    // Committed before the exchange, so that the event holds the connections as they were.
    BoardUndo(doc).PushTwoPartsAndNetsUndo(*first, *second).Commit();
    doc.NetList().ExchangePinConnections(*first, pin1, *second, pin2);
    FinishEdit(m_view);
}

// Gives the id under which the hit joins a group, or none if it may not join or its kind is masked
// out.
std::optional<id> BoardSelection::GroupItemOfHit(const HitResult& hit) const {
    const id& h = hit.m_id;
    switch (h.type) {
    case ID_PART:
        // Any element of a part, be it a pin or a text, stands for the whole part, so clicking two
        // pins of one part adds it and then removes it.
        return MaskAllows(SEL_MASK_PARTS) ? std::optional(GROUP_PART_ID) : std::nullopt;
    case ID_TEXT:
        return MaskAllows(SEL_MASK_TEXT) ? std::optional(h) : std::nullopt;
    case ID_NET: {
        const auto* net = static_cast<const cnet*>(hit.owner);
        // An area joins by its sides; a hit on a corner is turned down, as it is for the outlines
        // below.
        if (h.st == ID_AREA)
            return h.sst == ID_SEL_SIDE && MaskAllows(SEL_MASK_AREAS) ? std::optional(h)
                                                                      : std::nullopt;
        if (h.st != ID_CONNECT || h.i < 0 || std::size_t(h.i) >= net->connect.size())
            return std::nullopt;
        const cconnect& c = net->connect[std::size_t(h.i)];
        // Ratlines are turned down, since a group takes routed segments.
        if (h.sst == ID_SEL_SEG && h.ii >= 0 && std::size_t(h.ii) < c.seg.size())
            return !c.seg[std::size_t(h.ii)].IsRatline() && MaskAllows(SEL_MASK_CON)
                       ? std::optional(h)
                       : std::nullopt;
        if (h.sst == ID_SEL_VERTEX && h.ii >= 0 && std::size_t(h.ii) < c.vtx.size()) {
            const cvertex& v = c.vtx[std::size_t(h.ii)];
            // Of the vertices, tees and forced vias can join; a plain corner of a trace cannot.
            return (v.tee_ID || v.force_via_flag) && MaskAllows(SEL_MASK_VIA) ? std::optional(h)
                                                                              : std::nullopt;
        }
        return std::nullopt;
    }
    case ID_SM_CUTOUT:
        return h.sst == ID_SEL_SIDE && MaskAllows(SEL_MASK_SM) ? std::optional(h) : std::nullopt;
    case ID_BOARD:
        return h.sst == ID_SEL_SIDE && MaskAllows(SEL_MASK_BOARD) ? std::optional(h) : std::nullopt;
    default:
        return std::nullopt;
    }
}

void BoardSelection::ToggleGroupMember(const HitResult& hit) {
    // Checked before the selection is touched, so a Ctrl-click on something unsuitable leaves it
    // as it was.
    const std::optional<id> item = GroupItemOfHit(hit);
    if (!item)
        return;
    // What was selected so far becomes the first member, so a plain click followed by a Ctrl-click
    // gives a group of both.
    MakeGroupOfSelection(false);
    BoardViewState& s = m_view.State();
    if (s.m_cursorMode != CUR_GROUP_SELECTED)
        return; // nothing selected that a group can start from
    // Outline sides have no owner: the id alone names them.
    void* owner = hit.m_id.type == ID_BOARD || hit.m_id.type == ID_SM_CUTOUT ? nullptr : hit.owner;
    // Ids and owners are kept in two lists that match by index, so both must lose the same entry
    // or the later members would get the wrong owners.
    if (const std::optional<std::size_t> at = FindGroupItem(owner, *item)) {
        s.m_groupIds.erase(s.m_groupIds.begin() + std::ptrdiff_t(*at));
        s.m_groupPtrs.erase(s.m_groupPtrs.begin() + std::ptrdiff_t(*at));
    } else {
        AddGroupItem(owner, *item);
    }
    // Taking out the last member ends the group mode, so no empty group stays selected.
    if (s.m_groupIds.empty())
        m_view.ClearSelection();
    else
        HighlightGroup();
    m_view.InvalidateHighlight();
}
