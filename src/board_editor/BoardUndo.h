#pragma once
// One undo event of the board view. An edit names, before it changes anything, what it is
// about to change: the part with its nets, a net, a text, the board outlines, the origin.
// Commit records all of it as it stands as one event on the document's undo list; undoing
// that event records the opposite event on the redo list first, so every board edit can be
// redone without any redo logic of its own. Objects are named (a part by its reference, a net
// by its name, a text by its GUID) and found again by name, never by a kept pointer.

#include "project/DocumentUndo.h"

#include <optional>
#include <string>
#include <unordered_set>

class CCorvaneDoc;
class CCorvaneView;
class CText;
struct cnet;
struct cpart;

class BoardUndo {
public:
    explicit BoardUndo(CCorvaneDoc& doc) : m_doc(doc) {}

    /// The part as it stands (type modify or delete), or a part the edit adds (type add,
    /// no part: `name` is the reference it will have). A renaming edit gives the new
    /// reference as `name`: undoing finds the part under it.
    BoardUndo& PushPartUndo(const cpart* part, PartUndoType type,
                            std::optional<std::string> name = std::nullopt);
    /// The part and every net on its pins, each net once.
    BoardUndo& PushPartAndNetsUndo(const cpart& part, PartUndoType type,
                                   std::optional<std::string> new_ref = std::nullopt);
    BoardUndo& PushTwoPartsAndNetsUndo(const cpart& a, const cpart& b);
    /// The net whole: pins, connections, areas and its own widths.
    BoardUndo& PushNetUndo(const cnet& net);
    /// A net the edit creates under `name`: undoing removes it again.
    BoardUndo& PushNewNetUndo(const std::string& name);
    /// The areas of a net are recorded with the net itself.
    BoardUndo& PushNetAreasUndo(const cnet& net) { return PushNetUndo(net); }
    BoardUndo& PushAllNetsUndo();
    /// The text as it stands (modify, delete), or a text the edit adds under its GUID.
    BoardUndo& PushTextUndo(const CText& text, TextUndoType type);
    BoardUndo& PushBoardOutlinesUndo();
    BoardUndo& PushMaskCutoutsUndo();
    /// The edit shifts everything by (dx, dy) nm: undoing shifts it back.
    BoardUndo& PushMoveOriginUndo(Length dx, Length dy);

    /// Records everything pushed as one event on the document's undo list. Nothing is
    /// recorded when nothing was pushed.
    void Commit();

    const UndoScope& Scope() const { return m_scope; }

private:
    /// Each net is recorded once, however many members of a group name it.
    void AddNetName(const std::string& name);
    void AddPartNets(const cpart& part);

    CCorvaneDoc& m_doc;
    UndoScope m_scope;
    std::unordered_set<std::string> m_net_names; ///< those in m_scope.nets
};

/// The one way out of an edit: the project is marked modified (emptying the redo list), the
/// view's status text follows the selection and the view repaints.
void FinishEdit(CCorvaneView& view);
