// Edit/Undo and Edit/Redo, the document's own undo records, and the events recorded from an
// edit's scope. Each event ends with a scope record; undoing it first records what the
// scope holds then, as the opposite event, onto the other list, and only then do the
// owners' records of the event restore their data. Redo is therefore undo of that event.

#include "project/CorvaneDoc.h"

#include "model/nets/AreaUndo.h"
#include "model/nets/NetUndo.h"
#include "model/parts/PartUndo.h"

#include <algorithm>

namespace {

constexpr int ID_BOARD_OUTLINE_SUBTYPE = 1;
constexpr int ID_SM_CUTOUT_SUBTYPE = 6;

int SizeOf(const undo_outline& record) {
    return static_cast<int>(sizeof(undo_outline) +
                            record.corner.size() * sizeof(undo_outline::Corner));
}

std::unique_ptr<undo_outline> RecordCorners(const CPolyLine& outline) {
    auto record = std::make_unique<undo_outline>();
    record->layer = outline.GetLayerNumber();
    record->hatch = outline.GetHatch();
    for (int i = 0; i < outline.CountCorners(); ++i)
        record->corner.push_back({outline.GetCornerX(i), outline.GetCornerY(i),
                                  static_cast<int>(outline.GetSideStyle(i))});
    return record;
}

/// Rebuilds a recorded outline at the end of `list`, drawn as the file reader draws it.
void AppendOutline(std::vector<CPolyLine>& list, const undo_outline& record, CDisplayList* dlist,
                   bool cutout) {
    if (record.corner.empty())
        return;
    const int index = static_cast<int>(list.size());
    CPolyLine& outline = list.emplace_back();
    outline.AttachDisplayList(dlist);
    const auto& first = record.corner.front();
    if (cutout)
        outline.BeginPolyline(record.layer, SM_CUTOUT_LINE_WIDTH, SM_CUTOUT_SELECTOR_SIZE, first.x,
                              first.y, record.hatch, id(ID_SM_CUTOUT, ID_SM_CUTOUT_SUBTYPE, index));
    else
        outline.BeginPolyline(LAY_BOARD_OUTLINE, BOARD_OUTLINE_LINE_WIDTH,
                              BOARD_OUTLINE_SELECTOR_SIZE, first.x, first.y, CPolyLine::NO_HATCH,
                              id(ID_BOARD, ID_BOARD_OUTLINE_SUBTYPE, index));
    for (std::size_t i = 1; i < record.corner.size(); ++i)
        outline.AddCorner(record.corner[i].x, record.corner[i].y,
                          side_style_from_int(record.corner[i - 1].side_style), false);
    outline.CloseContour(side_style_from_int(record.corner.back().side_style), dlist != nullptr);
}

/// The scope record's type: what the event holds when it holds one kind of the document's
/// own data alone.
int ScopeType(const UndoScope& scope) {
    const bool board_items = !scope.parts.empty() || !scope.texts.empty() || !scope.nets.empty();
    const int kinds =
        (scope.origin ? 1 : 0) + (scope.board_outlines ? 1 : 0) + (scope.sm_cutouts ? 1 : 0);
    if (board_items || kinds != 1)
        return UNDO_SCOPE_BOARD;
    if (scope.origin)
        return UNDO_SCOPE_ORIGIN;
    return scope.board_outlines ? UNDO_SCOPE_OUTLINES : UNDO_SCOPE_CUTOUTS;
}

} // namespace

// --- The scope of an edit ---------------------------------------------------------------

UndoScope UndoScope::Inverse() const {
    UndoScope inverse;
    if (origin)
        inverse.origin = OriginShift{-origin->dx, -origin->dy};
    inverse.board_outlines = board_outlines;
    inverse.sm_cutouts = sm_cutouts;
    for (const PartEntry& part : parts) {
        const std::string& found_under = part.new_ref_des.value_or(part.ref_des);
        switch (part.type) {
        case UNDO_PART_ADD: // the part is there now, undoing removes it: record it whole
            inverse.parts.push_back({UNDO_PART_DELETE, found_under, std::nullopt});
            break;
        case UNDO_PART_DELETE: // it comes back under its own name: redo removes it again
            inverse.parts.push_back({UNDO_PART_ADD, part.ref_des, std::nullopt});
            break;
        case UNDO_PART_MODIFY:
            inverse.parts.push_back({UNDO_PART_MODIFY, found_under, part.ref_des});
            break;
        }
    }
    for (const TextEntry& text : texts) {
        const TextUndoType type = text.type == UNDO_TEXT_ADD      ? UNDO_TEXT_DELETE
                                  : text.type == UNDO_TEXT_DELETE ? UNDO_TEXT_ADD
                                                                  : UNDO_TEXT_MODIFY;
        inverse.texts.push_back({type, text.guid});
    }
    inverse.nets = nets;
    return inverse;
}

// --- Recording an event -----------------------------------------------------------------

void CCorvaneDoc::PushUndoEvent(const UndoScope& edit_scope, bool on_redo_list) {
    CUndoList& list = on_redo_list ? *m_redo_list : *m_undo_list;
    // A part the edit deletes takes its pins out of their nets: those nets are recorded
    // with it, so that the part comes back with its pins listed where they were.
    UndoScope scope = edit_scope;
    for (const UndoScope::PartEntry& entry : edit_scope.parts) {
        const cpart* part =
            entry.type == UNDO_PART_DELETE ? m_plist->FindPart(entry.ref_des) : nullptr;
        for (std::size_t i = 0; part && i < part->m_arrPartPins.size(); ++i)
            if (const cnet* net = part->m_arrPartPins[i].net;
                net && std::ranges::find(scope.nets, net->name) == scope.nets.end())
                scope.nets.push_back(net->name);
    }
    list.NewEvent();
    // Pushed in this order, the records are applied parts first, then nets, texts, cutouts,
    // outlines and the origin; the scope record, pushed last, runs before them all. The parts
    // come back before the nets because a net's pins and connections are rebuilt from the
    // parts as they stand: a pin whose part is still renamed, moved or missing would lose
    // its connections, and a part moved back after them would turn their ends into ratlines.
    for (const std::string& name : scope.nets)
        PushNetRecords(list, name);
    for (const UndoScope::PartEntry& entry : scope.parts) {
        const cpart* part =
            entry.type == UNDO_PART_ADD ? nullptr : m_plist->FindPart(entry.ref_des);
        if (entry.type != UNDO_PART_ADD && !part)
            continue;
        auto record = m_plist->MakePartUndoRecord(part, entry.new_ref_des.value_or(entry.ref_des));
        if (entry.type == UNDO_PART_ADD)
            record->ref_des = entry.ref_des;
        const int size = record->SizeInBytes();
        list.AddItem(entry.type, std::move(record), &CPartList::PartUndoCallback, size);
    }
    for (const UndoScope::TextEntry& entry : scope.texts) {
        std::unique_ptr<undo_text> record;
        if (const CText* text = m_tlist->GetTextByGuid(entry.guid))
            record = m_tlist->CreateUndoRecord(*text);
        else if (entry.type == UNDO_TEXT_ADD) {
            record = std::make_unique<undo_text>();
            record->m_guid = entry.guid;
            record->m_tlist = m_tlist.get();
        } else {
            continue;
        }
        const int size = record->SizeInBytes();
        list.AddItem(entry.type, std::move(record), &CTextList::TextUndoCallback, size);
    }
    if (scope.board_outlines)
        PushOutlineRecords(list, m_board_outline, false);
    if (scope.sm_cutouts)
        PushOutlineRecords(list, m_sm_cutout, true);
    if (scope.origin)
        list.AddItem(
            UNDO_MOVE_ORIGIN, CreateMoveOriginUndoRecord(scope.origin->dx, scope.origin->dy),
            [this](int type, std::unique_ptr<UndoData> data, bool undo) {
                MoveOriginUndoCallback(type, std::move(data), undo);
            },
            sizeof(undo_move_origin));
    auto closing = std::make_unique<undo_scope>();
    closing->scope = scope;
    closing->on_redo_list = on_redo_list;
    list.AddItem(
        ScopeType(scope), std::move(closing),
        [this](int type, std::unique_ptr<UndoData> data, bool undo) {
            ScopeUndoCallback(type, std::move(data), undo);
        },
        sizeof(undo_scope));
    SendUndoState();
}

// A net recorded whole comes back in this order: made again when gone, its pins, its areas
// in index order, then its connections with their former ids. A net that is not there is
// recorded as added, so undoing removes it.
void CCorvaneDoc::PushNetRecords(CUndoList& list, const std::string& name) {
    const cnet* net = m_nlist->FindNet(name);
    if (!net) {
        auto record = std::make_unique<undo_net>();
        record->nlist = m_nlist.get();
        record->net_name = name;
        const int size = record->SizeInBytes();
        list.AddItem(UNDO_NET_ADD, std::move(record), &CNetList::NetUndoCallback, size);
        return;
    }
    // Last to first: undoing appends them again in their former order.
    for (int ic = net->NumCons() - 1; ic >= 0; --ic) {
        auto record = m_nlist->MakeConnectionUndoRecord(*net, ic, UNDO_CONNECT_MODIFY);
        const int size = record->SizeInBytes();
        list.AddItem(UNDO_CONNECT_MODIFY, std::move(record), &CNetList::ConnectionUndoCallback,
                     size);
    }
    for (int ia = net->NumAreas() - 1; ia >= 0; --ia) {
        // An area still being drawn without a closed contour is not recorded; one whose
        // open contour is a cutout being drawn is recorded with its closed contours.
        const CPolyLine* poly = net->area[ia].poly.get();
        if (!poly || poly->CountContours() - (poly->IsClosed() ? 0 : 1) < 1)
            continue;
        auto record = m_nlist->MakeAreaUndoRecord(*net, ia, UNDO_AREA_DELETE);
        const int size = record->SizeInBytes();
        list.AddItem(UNDO_AREA_DELETE, std::move(record), &CNetList::AreaUndoCallback, size);
    }
    auto clear_areas = std::make_unique<undo_area>();
    clear_areas->nlist = m_nlist.get();
    clear_areas->net_name = name;
    list.AddItem(UNDO_AREA_CLEAR_ALL, std::move(clear_areas), &CNetList::AreaUndoCallback,
                 sizeof(undo_area));
    auto pins = m_nlist->MakeNetUndoRecord(*net);
    const int size = pins->SizeInBytes();
    list.AddItem(UNDO_NET_MODIFY, std::move(pins), &CNetList::NetUndoCallback, size);
    auto restore = std::make_unique<undo_net_restore>();
    restore->name = name;
    restore->def_w = net->def_w;
    restore->def_via_w = net->def_via_w;
    restore->def_via_hole_w = net->def_via_hole_w;
    restore->visible = net->visible;
    list.AddItem(
        UNDO_NET_RESTORE, std::move(restore),
        [this](int, std::unique_ptr<UndoData> data, bool undo) {
            const auto* record = dynamic_cast<const undo_net_restore*>(data.get());
            if (!undo || !record)
                return;
            // A net still there takes its own widths back (a width edit changes them).
            cnet* net = m_nlist->FindNet(record->name);
            if (!net)
                net = m_nlist->AddNet(record->name, 0, 0, 0, 0);
            net->def_w = record->def_w;
            net->def_via_w = record->def_via_w;
            net->def_via_hole_w = record->def_via_hole_w;
            net->visible = record->visible;
        },
        static_cast<int>(sizeof(undo_net_restore) + name.size()));
}

// One record per outline up to the last closed one (cutouts: up to the first open one), then
// the record that empties the list: undoing empties it first and appends the outlines after.
void CCorvaneDoc::PushOutlineRecords(CUndoList& list, const std::vector<CPolyLine>& outlines,
                                     bool cutouts) {
    const auto last_closed = std::find_if(outlines.rbegin(), outlines.rend(),
                                          [](const auto& o) { return o.IsClosed(); });
    const auto end = cutouts ? std::find_if(outlines.begin(), outlines.end(),
                                            [](const auto& o) { return !o.IsClosed(); })
                             : last_closed.base();
    UndoCallback callback = [this, cutouts](int type, std::unique_ptr<UndoData> data, bool undo) {
        if (cutouts)
            MaskCutoutUndoCallback(type, std::move(data), undo);
        else
            BoardOutlineUndoCallback(type, std::move(data), undo);
    };
    // Pushed from the last to the first, so that undoing appends them in their former order.
    for (auto it = std::make_reverse_iterator(end); it != outlines.rend(); ++it) {
        auto record = cutouts ? CreateMaskCutoutUndoRecord(*it) : CreateBoardOutlineUndoRecord(*it);
        const int size = SizeOf(*record);
        list.AddItem(cutouts ? UNDO_SM_CUTOUT_ADD : UNDO_BOARD_OUTLINE_ADD, std::move(record),
                     callback, size);
    }
    // The emptying record carries an empty block: the list holds no record without data.
    list.AddItem(cutouts ? UNDO_SM_CUTOUT_CLEAR_ALL : UNDO_BOARD_OUTLINE_CLEAR_ALL,
                 std::make_unique<undo_outline>(), callback, sizeof(undo_outline));
}

void CCorvaneDoc::ScopeUndoCallback(int, std::unique_ptr<UndoData> data, bool undo) {
    const auto* record = dynamic_cast<const undo_scope*>(data.get());
    if (!undo || !record)
        return;
    // Runs before the event's other records: the opposite event records what is there now.
    PushUndoEvent(record->scope.Inverse(), !record->on_redo_list);
}

// --- The document's records -------------------------------------------------------------

std::unique_ptr<undo_move_origin> CCorvaneDoc::CreateMoveOriginUndoRecord(Length dx,
                                                                          Length dy) const {
    auto record = std::make_unique<undo_move_origin>();
    record->dx = dx;
    record->dy = dy;
    return record;
}

std::unique_ptr<undo_outline>
CCorvaneDoc::CreateBoardOutlineUndoRecord(const CPolyLine& outline) const {
    return RecordCorners(outline);
}

std::unique_ptr<undo_outline>
CCorvaneDoc::CreateMaskCutoutUndoRecord(const CPolyLine& cutout) const {
    return RecordCorners(cutout);
}

void CCorvaneDoc::MoveOriginUndoCallback(int, std::unique_ptr<UndoData> data, bool undo) {
    const auto* record = dynamic_cast<const undo_move_origin*>(data.get());
    if (!undo || !record)
        return;
    ShiftAllByOffset(-record->dx, -record->dy);
}

void CCorvaneDoc::BoardOutlineUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo) {
    const auto* record = dynamic_cast<const undo_outline*>(data.get());
    if (!undo || !record)
        return;
    if (type == UNDO_BOARD_OUTLINE_CLEAR_ALL)
        m_board_outline.clear();
    else if (type == UNDO_BOARD_OUTLINE_ADD)
        AppendOutline(m_board_outline, *record, m_dlist.get(), false);
}

void CCorvaneDoc::MaskCutoutUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo) {
    const auto* record = dynamic_cast<const undo_outline*>(data.get());
    if (!undo || !record)
        return;
    if (type == UNDO_SM_CUTOUT_CLEAR_ALL)
        m_sm_cutout.clear();
    else if (type == UNDO_SM_CUTOUT_ADD)
        AppendOutline(m_sm_cutout, *record, m_dlist.get(), true);
}

void CCorvaneDoc::ShiftAllByOffset(Length dx, Length dy) {
    for (CPolyLine& outline : m_board_outline)
        outline.OffsetCorners(dx, dy);
    for (CPolyLine& cutout : m_sm_cutout)
        cutout.OffsetCorners(dx, dy);
    m_plist->MoveOrigin(dx, dy);
    m_nlist->MoveOrigin(dx, dy);
    m_tlist->MoveOrigin(dx, dy);
    m_drelist->MoveOrigin(dx / PCBU_PER_WU, dy / PCBU_PER_WU);
    if (m_view)
        m_view->RequestFullRepaint();
}

// --- Edit/Undo and Edit/Redo ------------------------------------------------------------

void CCorvaneDoc::UndoOneEvent(CUndoList& list) {
    if (list.ItemCount() == 0)
        return;
    if (!m_view || !m_view->IsDragMode()) {
        while (list.UndoLastItem() != 0) {
        }
        if (m_view)
            m_view->ClearSelection();
        m_nlist->FindAllAreaContacts();
        if (m_view)
            m_view->RequestFullRepaint();
    }
    ProjectModified(true, false);
}

void CCorvaneDoc::OnEditUndo() {
    UndoOneEvent(*m_undo_list);
}

void CCorvaneDoc::OnEditRedo() {
    UndoOneEvent(*m_redo_list);
}
