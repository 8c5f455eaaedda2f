#pragma once
// The board view's commands on free board texts: adding, editing, moving and deleting.
// A text is found by its GUID, which an edited text keeps.

#include "board_editor/ViewCommands.h"
#include "foundation/text/Units.h"

#include <optional>

class CCorvaneView;
class CText;
struct AddTextValues;

class TextCommands {
public:
    explicit TextCommands(CCorvaneView& view) : m_view(view) {}

    /// Add/Text, None/Add Text: the free-text dialog for a new text, then either the text
    /// dragged into place (cursor mode 33; the drop records it) or placed at the typed
    /// position as one undo event.
    void OnAddText();
    /// Text/Edit Properties: the dialog on the selected text; the edited text keeps its GUID
    /// and its place in the list. With "Drag to position" it goes on as Text/Move.
    void OnTextProperties();
    /// Text/Move: starts dragging the selected text (cursor mode 33).
    void OnTextMove();
    void OnTextDelete();

private:
    CText& AddTextAt(const AddTextValues& values, long long x, long long y);
    /// Whether the text of the values, put at `at`, stays within the range of coordinates.
    bool TextFits(const AddTextValues& values, Point at) const;

    CCorvaneView& m_view;
};
