// The board view's commands on free board texts, and their table by id.

#include "board_editor/TextCommands.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/BoardView.h"
#include "model/texts/TextLayout.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <QCursor>

namespace {

// Each row wraps the view in a temporary TextCommands and calls one handler on it. Nothing can
// therefore be kept in that object between commands: the selected text and the drag state live in
// the view's state, where the next command finds them.
#define TEXT_ROW(id, text, handler)                                                                \
    ViewCommandRow {                                                                               \
        id, text, [](CCorvaneView& v) { TextCommands(v).handler(); }                               \
    }

constexpr ViewCommandRow ROWS[] = {
    TEXT_ROW(ID_ADD_TEXT, QT_TRANSLATE_NOOP("BoardCommands", "Text"), OnAddText),
    TEXT_ROW(ID_NONE_ADD_TEXT, QT_TRANSLATE_NOOP("BoardCommands", "Add Text"), OnAddText),
    TEXT_ROW(ID_TEXT_EDIT_PROPERTIES, QT_TRANSLATE_NOOP("BoardCommands", "Edit Properties"),
             OnTextProperties),
    TEXT_ROW(ID_TEXT_MOVE, QT_TRANSLATE_NOOP("BoardCommands", "Move"), OnTextMove),
    TEXT_ROW(ID_TEXT_DELETE, QT_TRANSLATE_NOOP("BoardCommands", "Delete"), OnTextDelete),
};

#undef TEXT_ROW

} // namespace

std::span<const ViewCommandRow> TextCommandRows() {
    return ROWS;
}

bool TextCommands::TextFits(const AddTextValues& v, Point at) const {
    const CStrokeFont* font = m_view.Doc().TextList().StrokeFont();
    // Without a font the text cannot be measured, so any values pass.
    return !font || text_fits_at(*font, v.str, v.height, v.width, v.angle, v.mirror, at);
}

CText& TextCommands::AddTextAt(const AddTextValues& v, long long x, long long y) {
    // The coordinates are narrowed to Length without a check, so callers must pass positions
    // within its range.
    return m_view.Doc().TextList().AddText(static_cast<Length>(x), static_cast<Length>(y), v.angle,
                                           v.mirror, v.negative, v.layer, v.height, v.width, v.str,
                                           true);
}

void TextCommands::OnAddText() {
    CCorvaneDoc& doc = m_view.Doc();
    BoardDialogs& dialogs = m_view.Dialogs();
    if (!doc.IsProjectOpen() || doc.IsPendingFirstSave() || !dialogs.add_text)
        return;
    AddTextSetup setup;
    setup.layer_count = doc.Options().NumBoardLayers();
    setup.new_text = true;
    setup.values.units = doc.Options().units;
    // A dragged text starts at the cursor: it must fit there as well as where it is put.
    setup.fits = [this](const AddTextValues& v) {
        // The cursor point is read whenever the dialog asks, not once when it opens.
        return TextFits(v, v.drag ? m_view.State().m_lastCursorPoint : Point{v.x, v.y});
    };
    const std::optional<AddTextValues> chosen = dialogs.add_text(setup, doc.GetPrompter());
    if (!chosen)
        return;
    // The chosen layer is shown in both the document and the display list, so the new text does
    // not land on a hidden layer.
    doc.SetLayerVisible(chosen->layer, true);
    doc.BoardDisplayList().SetLayerVisible(chosen->layer, true);
    BoardViewState& s = m_view.State();
    const Point at = m_view.CursorBoardPoint();
    if (chosen->drag) {
        CText& text = AddTextAt(*chosen, at.x, at.y);
        // Clearing comes before m_selText is set, so the new text is what stays selected.
        m_view.ClearSelection();
        s.m_selText = &text;
        // Marks the text as newly added, where OnTextMove clears the flag for one that already
        // existed. This branch neither records undo nor marks the project modified.
        s.m_draggingNewItem = true;
        doc.TextList().StartDraggingText(text);
        m_view.EnterCursorMode(CUR_DRAG_TEXT);
    } else {
        // The addition is recorded after it: undoing it removes the text of that GUID.
        CText& text = AddTextAt(*chosen, chosen->x, chosen->y);
        m_view.ClearSelection();
        s.m_selText = &text;
        BoardUndo(doc).PushTextUndo(text, UNDO_TEXT_ADD).Commit();
        doc.TextList().HighlightText(text);
        doc.ProjectModified(true, true);
    }
    m_view.InvalidateView();
}

void TextCommands::OnTextProperties() {
    CCorvaneDoc& doc = m_view.Doc();
    BoardDialogs& dialogs = m_view.Dialogs();
    CText* text = m_view.State().m_selText;
    if (!text || !dialogs.add_text)
        return;
    AddTextSetup setup;
    setup.layer_count = doc.Options().NumBoardLayers();
    // A reference into setup, so the assignments below fill in what the dialog will show.
    AddTextValues& v = setup.values;
    v.str = text->m_str;
    v.units = doc.Options().units;
    v.layer = text->m_layer;
    v.mirror = text->m_mirror;
    v.negative = text->m_negative;
    v.height = text->m_font_size;
    v.width = text->m_stroke_width;
    v.angle = text->m_angle;
    v.x = text->m_x;
    v.y = text->m_y;
    setup.fits = [this](const AddTextValues& values) {
        // The entered position is tested even when a drag is chosen, because the text is first
        // redrawn there and the move starts from it.
        return TextFits(values, {values.x, values.y});
    };
    const std::optional<AddTextValues> chosen = dialogs.add_text(setup, doc.GetPrompter());
    if (!chosen)
        return;
    // Recorded while the fields still hold the old values; a cancelled dialog has already
    // returned.
    BoardUndo(doc).PushTextUndo(*text, UNDO_TEXT_MODIFY).Commit();
    doc.BoardDisplayList().CancelHighlight();
    // Changed in place: the text keeps its GUID and its place in the file.
    CDisplayList* const dlist = text->DisplayList();
    // The display list and font are read before Undraw, so Draw gets the same ones whatever Undraw
    // leaves in the text.
    const CStrokeFont* const font = text->StrokeFont();
    // The old drawing is taken down before any field changes, so it goes while the text still
    // describes it.
    text->Undraw();
    text->m_str = chosen->str;
    text->m_layer = chosen->layer;
    text->m_mirror = chosen->mirror;
    text->m_negative = chosen->negative;
    text->m_font_size = chosen->height;
    text->m_stroke_width = chosen->width;
    text->m_angle = chosen->angle;
    text->m_x = chosen->x;
    text->m_y = chosen->y;
    text->Draw(dlist, font);
    doc.TextList().HighlightText(*text);
    doc.ProjectModified(true, true);
    // The edit is already recorded and applied when the move starts, so it is a step of its own in
    // the undo history.
    if (chosen->drag)
        OnTextMove();
    else
        m_view.InvalidateView();
    m_view.UpdateSelectionStatus();
}

void TextCommands::OnTextMove() {
    CText* text = m_view.State().m_selText;
    if (!text)
        return;
    // The mouse pointer jumps to the text's own origin, so the drag begins there and not where the
    // menu or dialog left the pointer. This needs a display list to convert the point and a view
    // that is on screen.
    if (const CDisplayList* dlist = m_view.DisplayList(); dlist && m_view.isVisible())
        QCursor::setPos(dlist->PcbToScreen({text->m_x, text->m_y}));
    m_view.Doc().BoardDisplayList().CancelHighlight();
    // An earlier OnAddText may have left this set, and this text is not a new one.
    m_view.State().m_draggingNewItem = false;
    m_view.Doc().TextList().StartDraggingText(*text);
    m_view.EnterCursorMode(CUR_DRAG_TEXT);
    m_view.InvalidateView();
}

void TextCommands::OnTextDelete() {
    CText* text = m_view.State().m_selText;
    if (!text)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    // The undo record is made from the live text, so it has to come before the removal.
    BoardUndo(doc).PushTextUndo(*text, UNDO_TEXT_DELETE).Commit();
    m_view.ClearSelection();
    // The view lets go of the text before the list removes it, so the state does not keep a
    // pointer to a removed text. The local pointer still names it for RemoveText.
    m_view.State().m_selText = nullptr;
    doc.TextList().RemoveText(text);
    FinishEdit(m_view);
}
