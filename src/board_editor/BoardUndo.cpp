// Naming what an edit changes, recording it as one undo event, and the end of every edit.

#include "board_editor/BoardUndo.h"

#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

// The push methods only collect names and flags in m_scope and return the object, so calls can be
// chained. Nothing reaches the document until Commit passes the scope on and empties it, after
// which the same object can collect another event. m_net_names decides whether a net is new, while
// the list in the scope keeps the order of first naming.
void BoardUndo::AddNetName(const std::string& name) {
    if (m_net_names.insert(name).second)
        m_scope.nets.push_back(name);
}

void BoardUndo::AddPartNets(const cpart& part) {
    for (const part_pin& pin : part.m_arrPartPins)
        if (pin.net)
            AddNetName(pin.net->name);
}

BoardUndo& BoardUndo::PushPartUndo(const cpart* part, PartUndoType type,
                                   std::optional<std::string> name) {
    UndoScope::PartEntry entry;
    entry.type = type;
    // Without a part the entry is an add, whatever type was passed. A given name takes precedence
    // over the part's own reference.
    if (type == UNDO_PART_ADD || !part) {
        entry.type = UNDO_PART_ADD;
        entry.ref_des = name.value_or(part ? part->ref_des : std::string());
    } else {
        entry.ref_des = part->ref_des;
        // A new reference equal to the old one is not a renaming and is left out.
        if (name && *name != part->ref_des)
            entry.new_ref_des = std::move(name);
    }
    m_scope.parts.push_back(std::move(entry));
    return *this;
}

BoardUndo& BoardUndo::PushPartAndNetsUndo(const cpart& part, PartUndoType type,
                                          std::optional<std::string> new_ref) {
    AddPartNets(part);
    return PushPartUndo(&part, type, std::move(new_ref));
}

BoardUndo& BoardUndo::PushTwoPartsAndNetsUndo(const cpart& a, const cpart& b) {
    AddPartNets(a);
    AddPartNets(b);
    PushPartUndo(&a, UNDO_PART_MODIFY);
    return PushPartUndo(&b, UNDO_PART_MODIFY);
}

BoardUndo& BoardUndo::PushNetUndo(const cnet& net) {
    AddNetName(net.name);
    return *this;
}

BoardUndo& BoardUndo::PushNewNetUndo(const std::string& name) {
    AddNetName(name);
    return *this;
}

BoardUndo& BoardUndo::PushAllNetsUndo() {
    for (const auto& [name, net] : m_doc.NetList().Nets())
        AddNetName(name);
    return *this;
}

BoardUndo& BoardUndo::PushTextUndo(const CText& text, TextUndoType type) {
    m_scope.texts.push_back({type, text.m_guid});
    return *this;
}

BoardUndo& BoardUndo::PushBoardOutlinesUndo() {
    m_scope.board_outlines = true;
    return *this;
}

BoardUndo& BoardUndo::PushMaskCutoutsUndo() {
    m_scope.sm_cutouts = true;
    return *this;
}

BoardUndo& BoardUndo::PushMoveOriginUndo(Length dx, Length dy) {
    // A second call replaces the first shift; the two are not added.
    m_scope.origin = UndoScope::OriginShift{dx, dy};
    return *this;
}

void BoardUndo::Commit() {
    const UndoScope& s = m_scope;
    if (s.parts.empty() && s.nets.empty() && s.texts.empty() && !s.board_outlines &&
        !s.sm_cutouts && !s.origin)
        return;
    m_doc.PushUndoEvent(s);
    m_scope = UndoScope{};
    // Must be emptied with the scope: a name left here would keep that net out of the next event.
    m_net_names.clear();
}

void FinishEdit(CCorvaneView& view) {
    view.Doc().ProjectModified(true, true);
    view.UpdateSelectionStatus();
    view.InvalidateView();
}
