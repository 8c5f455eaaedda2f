// Adding to the footprint: pins through the pin dialog, outline polylines, free texts, the
// value text, adhesive spots, and the hole and slot dialogs (whose items the editor does not
// add yet). A new item that is dragged to its place is taken back again when its drag is
// cancelled.

#include "footprint_editor/FootprintCommands.h"

#include "footprint_editor/FootprintCommandSupport.h"
#include "footprint_editor/FootprintLengths.h"
#include "footprint_editor/FootprintView.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

using namespace footprint_commands;

void FootprintCommands::OnAddPin() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.add_pin)
        return;
    CEditShape& fp = m_view.Footprint();
    // The dialog adds the pins itself, so the snapshot comes first; a cancelled dialog
    // leaves it on the stack.
    m_view.PushUndo();
    const AddPinRequest request{.mode = AddPinMode::Add, .pin = 0, .units = m_view.EditorUnits()};
    const std::optional<AddPinResult> result =
        dialogs.add_pin(fp, request, m_view.Doc().GetPrompter());
    if (!result)
        return;
    const int first = result->first_pin;
    const int count = result->pin_count;
    const bool row_exists = first >= 0 && count >= 1 && first + count <= fp.GetNumPins();
    if (result->drag && row_exists) {
        // The row keeps its shape; its first pin comes to the pointer. A pin pushed past the
        // range of a coordinate stops at its edge, as the placing click keeps it.
        const Point p = MousePoint(m_view);
        const std::int64_t dx = std::int64_t{p.x} - fp.pins[first].x;
        const std::int64_t dy = std::int64_t{p.y} - fp.pins[first].y;
        for (int i = first; i < first + count; ++i) {
            fp.pins[i].x = ClampToLength(fp.pins[i].x + dx);
            fp.pins[i].y = ClampToLength(fp.pins[i].y + dy);
        }
        m_view.Redraw();
        m_view.State().m_selId = id(ID_PART, EDIT_PIN_SEL, first);
        m_view.StartDraggingPad(first, count);
        AfterDragStart(m_view, FP_DRAG_PAD, true);
        return;
    }
    m_view.Redraw();
    m_view.MarkModified();
    m_view.InvalidateView();
}

void FootprintCommands::OnAddPolyline() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.add_poly)
        return;
    const std::optional<AddPolyValues> values =
        dialogs.add_poly(m_view.EditorUnits(), m_view.Doc().GetPrompter());
    if (!values)
        return;
    m_view.CancelHighlight();
    FootprintViewState& state = m_view.State();
    state.m_selId = id(ID_PART, EDIT_OUTLINE, static_cast<int>(m_view.Footprint().outlines.size()),
                       ID_SEL_CORNER, 0);
    state.m_polyStyle = 0;
    m_view.BeginPolyline(values->closed, values->width);
}

void FootprintCommands::OnAddText() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.fp_text)
        return;
    const FpTextSetup setup{.is_new = true, .units = m_view.EditorUnits()};
    const std::optional<FpTextValues> values = dialogs.fp_text(setup, m_view.Doc().GetPrompter());
    if (!values)
        return;
    m_view.PushUndo();
    const Point at = values->drag ? MousePoint(m_view) : Point{values->x, values->y};
    CText& text = m_view.Footprint().texts->AddText(at.x, at.y, values->angle, false, false,
                                                    FOOTPRINT_TEXT_LAYER, values->height,
                                                    values->width, values->text, false);
    m_view.Redraw();
    m_view.State().m_selText = &text;
    if (values->drag) {
        m_view.OnTextMove();
        // Cancelling this drag removes the text again.
        AfterDragStart(m_view, FP_DRAG_TEXT, true);
        return;
    }
    m_view.HighlightText(text);
    m_view.MarkModified();
    m_view.InvalidateView();
}

void FootprintCommands::OnAddValue() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.fp_text)
        return;
    m_view.CancelSelection();
    const FpTextSetup setup{.is_new = true,
                            .is_value = true,
                            .has_string = true,
                            .text = "VALUE",
                            .units = m_view.EditorUnits()};
    const std::optional<FpTextValues> values = dialogs.fp_text(setup, m_view.Doc().GetPrompter());
    if (!values)
        return;
    m_view.PushUndo();
    TextPlacement& value = m_view.Footprint().value_text;
    value = TextPlacement{.size = values->height,
                          .x = values->x,
                          .y = values->y,
                          .angle = values->angle,
                          .stroke_width = values->width};
    m_view.Redraw();
    if (values->drag) {
        m_view.OnValueMove();
        AfterDragStart(m_view, FP_DRAG_VALUE, false);
        return;
    }
    m_view.MarkModified();
    m_view.InvalidateView();
}

void FootprintCommands::OnAddAdhesive() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.glue)
        return;
    CEditShape& fp = m_view.Footprint();
    const GlueValues start{.position_type = static_cast<int>(GluePosition::AtCentroid),
                           .width = 0,
                           .x = fp.centroid.x,
                           .y = fp.centroid.y};
    const std::optional<GlueValues> values = dialogs.glue(start, m_view.EditorUnits());
    if (!values)
        return;
    m_view.PushUndo();
    const bool at_centroid = values->position_type != static_cast<int>(GluePosition::Set);
    fp.adhesive_spots.push_back(glue{
        .position_type = at_centroid ? GluePosition::AtCentroid : GluePosition::Set,
        .width = values->width,
        .x = at_centroid ? fp.centroid.x : values->x,
        .y = at_centroid ? fp.centroid.y : values->y,
    });
    m_view.Redraw();
    const int spot = static_cast<int>(fp.adhesive_spots.size()) - 1;
    m_view.State().m_selId = id(ID_GLUE, EDIT_MARK_SEL, spot);
    if (values->drag) {
        m_view.StartDraggingAdhesive();
        AfterDragStart(m_view, FP_DRAG_ADHESIVE, true);
        return;
    }
    m_view.MarkModified();
    m_view.InvalidateView();
}

void FootprintCommands::OnAddHole() {
    // The dialog can be tried out, but the footprint has no holes apart from its pins yet.
    if (m_view.Dialogs().hole)
        m_view.Dialogs().hole(HoleValues{}, m_view.EditorUnits());
}

void FootprintCommands::OnAddSlot() {
    // Likewise for routed slots.
    if (m_view.Dialogs().slot)
        m_view.Dialogs().slot(SlotValues{}, m_view.EditorUnits());
}
