// Editing and deleting what the footprint holds: pins, outline sides and corners, the
// reference, value and free texts, the centroid and the adhesive spots, and moving the
// origin. Each pushes its snapshot before the change; a command whose selection no longer
// names an item of the footprint does nothing.

#include "footprint_editor/FootprintCommands.h"

#include "footprint_editor/FootprintCommandSupport.h"
#include "footprint_editor/FootprintView.h"
#include "model/texts/TextList.h"
#include "platform/Prompter.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

#include <vector>

using namespace footprint_commands;

// --- Pins ------------------------------------------------------------------------------------

void FootprintCommands::OnPadEdit() {
    if (const std::optional<int> pin = SelectedPin(m_view))
        EditPad(*pin);
}

// Opens the pin dialog on the live footprint: the result carries only a pin index and a drag flag,
// while the changes themselves arrive through fp. An index outside the pin list returns before
// anything is recorded.
void FootprintCommands::EditPad(int pin) {
    FootprintDialogs& dialogs = m_view.Dialogs();
    CEditShape& fp = m_view.Footprint();
    if (!dialogs.add_pin || pin < 0 || pin >= fp.GetNumPins())
        return;
    // The whole pin list is copied so that the drag branch can tell whether the dialog changed
    // anything; the single pin is kept for the position and angle the drag starts from.
    const std::vector<padstack> pins_before = fp.pins;
    const padstack before = fp.pins[pin];
    // The snapshot has to come before the dialog, because the dialog works on fp itself. The other
    // edit commands push theirs after the dialog has been accepted, so only here does Cancel have
    // something to take back.
    m_view.PushUndo();
    const AddPinRequest request{
        .mode = AddPinMode::Edit, .pin = pin, .units = m_view.EditorUnits()};
    const std::optional<AddPinResult> result =
        dialogs.add_pin(fp, request, m_view.Doc().GetPrompter());
    m_view.CancelHighlight();
    if (!result) {
        // Cancel takes the snapshot back (it goes onto the redo stack), so the pin is where it
        // was; it stays selected.
        m_view.OnEditUndo();
        m_view.State().m_selId = id(ID_PART, EDIT_PIN_SEL, pin);
        m_view.EnterCursorMode(FP_PAD_SELECTED);
        fp.HighlightPad(pin);
        m_view.InvalidateView();
        return;
    }
    const int edited = result->first_pin;
    // The pin list may differ after the dialog, so the returned index is checked against the
    // present count and not the one tested on entry.
    const bool exists = edited >= 0 && edited < fp.GetNumPins();
    if (result->drag && exists) {
        // The pin is dragged from where it stood; the placing click pushes its own snapshot.
        padstack& ps = fp.pins[edited];
        // The old place and angle go back before the comparison with pins_before, so a position
        // typed together with a drag does not count as a change. If pin 2 stood at x 0 and the
        // dialog set only x to 100, x is 0 again, the lists are equal and nothing is marked yet.
        ps.x = before.x;
        ps.y = before.y;
        ps.angle = before.angle;
        // What the dialog changed stays when the drag is cancelled, so it is marked now: the
        // board gets it back, and undo takes it back in one step.
        if (fp.pins != pins_before)
            m_view.MarkModified();
        m_view.Redraw();
        m_view.State().m_selId = id(ID_PART, EDIT_PIN_SEL, edited);
        m_view.StartDraggingPad(edited, 1);
        AfterDragStart(m_view, FP_DRAG_PAD, false);
        return;
    }
    m_view.Redraw();
    m_view.MarkModified();
    // Without a drag the edited pin stays selected. If the returned index names no pin, the
    // selection is dropped, since it could point past the end of the list.
    if (exists) {
        m_view.State().m_selId = id(ID_PART, EDIT_PIN_SEL, edited);
        fp.HighlightPad(edited);
    } else {
        m_view.CancelSelection();
    }
    m_view.InvalidateView();
}

void FootprintCommands::OnPadDelete() {
    if (const std::optional<int> pin = SelectedPin(m_view))
        DeletePad(*pin);
}

void FootprintCommands::DeletePad(int pin) {
    CEditShape& fp = m_view.Footprint();
    if (pin < 0 || pin >= fp.GetNumPins())
        return;
    m_view.PushUndo();
    // The selection is dropped before the erase because it holds a pin index, and erasing moves
    // the later pins down: with pin 2 of 5 deleted, the former pin 3 is pin 2 and index 4 names
    // nothing.
    m_view.CancelSelection();
    fp.pins.erase(fp.pins.begin() + pin);
    m_view.Redraw();
    m_view.MarkModified();
    m_view.InvalidateView();
}

// --- Outline polylines -----------------------------------------------------------------------

void FootprintCommands::OnSideConvertToStraight() {
    SetSideStyle(static_cast<int>(SideStyle::STRAIGHT));
}

void FootprintCommands::OnSideConvertToArcCw() {
    SetSideStyle(static_cast<int>(SideStyle::ARC_CW));
}

void FootprintCommands::OnSideConvertToArcCcw() {
    SetSideStyle(static_cast<int>(SideStyle::ARC_CCW));
}

// Shared by the three conversion commands, which pass the SideStyle as an int. Both early returns
// come before the snapshot, so a refused conversion leaves no undo step.
void FootprintCommands::SetSideStyle(int style) {
    const std::optional<OutlineItem> side = SelectedSide(m_view);
    if (!side)
        return;
    // This reference is used again after PushUndo, so taking a snapshot must leave the footprint's
    // own outlines in place.
    CPolyLine& poly = m_view.Footprint().outlines[side->outline];
    // A side along an axis stays straight: nothing changes, nothing is recorded.
    if (static_cast<SideStyle>(style) != SideStyle::STRAIGHT && !poly.CanBeArc(side->item))
        return;
    m_view.PushUndo();
    m_view.CancelHighlight();
    poly.SetSideStyle(side->item, static_cast<SideStyle>(style));
    poly.HighlightSideLine(side->item);
    // F4 inserts a corner only on a straight side.
    m_view.UpdateSelectionStatus();
    // The mode is still FP_SIDE_SELECTED, so its keys are assigned again explicitly; the facts
    // they depend on can change with the style even though the mode does not.
    m_view.AssignFunctionKeys(FP_SIDE_SELECTED);
    m_view.InvalidateView();
    m_view.MarkModified();
}

void FootprintCommands::OnPolylineDelete() {
    const id& sel = m_view.State().m_selId;
    // A selected side and a selected corner both belong to an outline, and here only the outline's
    // index matters: the whole polyline goes, whichever part of it was picked.
    if (sel.type == ID_PART && sel.st == EDIT_OUTLINE)
        m_view.DeletePolyline(sel.i);
}

void FootprintCommands::OnCornerSetPosition() {
    const std::optional<OutlineItem> corner = SelectedCorner(m_view);
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!corner || !dialogs.corner_position)
        return;
    CPolyLine& poly = m_view.Footprint().outlines[corner->outline];
    // The dialog gets a copy of the position, so the corner stays put until a new point is
    // returned. A cancelled dialog therefore needs no undo.
    const Point now{poly.GetCornerX(corner->item), poly.GetCornerY(corner->item)};
    const std::optional<Point> moved =
        dialogs.corner_position(QCoreApplication::translate("FootprintCommands", "Corner Position"),
                                m_view.EditorUnits(), now);
    if (!moved)
        return;
    m_view.PushUndo();
    poly.MoveCorner(corner->item, moved->x, moved->y);
    m_view.CancelSelection();
    m_view.InvalidateView();
    m_view.MarkModified();
}

void FootprintCommands::OnCornerDelete() {
    const std::optional<OutlineItem> corner = SelectedCorner(m_view);
    if (!corner)
        return;
    m_view.PushUndo();
    CPolyLine& poly = m_view.Footprint().outlines[corner->outline];
    // The limits leave a closed outline at least three corners and an open one at least two, which
    // is one side. A closed outline of 4 corners may lose one and become a triangle; one of 3 is
    // refused, as is an open line of 2.
    const int fewest = poly.IsClosed() ? 4 : 3;
    if (poly.CountCorners() < fewest) {
        m_view.Doc().GetPrompter().Message(
            Tr(QT_TRANSLATE_NOOP("FootprintCommands", "Polyline has too few corners")));
        return;
    }
    poly.DeleteCorner(corner->item);
    m_view.CancelSelection();
    m_view.MarkModified();
    m_view.InvalidateView();
}

// --- Texts -----------------------------------------------------------------------------------

void FootprintCommands::OnRefEdit() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.ref_text)
        return;
    CEditShape& fp = m_view.Footprint();
    // Only height and stroke width are edited here; the position and angle of the reference text
    // stay as they are.
    const RefTextValues start{.height = fp.ref_text.size, .width = fp.ref_text.stroke_width};
    const std::optional<RefTextValues> values = dialogs.ref_text(start, m_view.EditorUnits());
    if (!values)
        return;
    m_view.PushUndo();
    m_view.CancelHighlight();
    fp.ref_text.size = values->height;
    fp.ref_text.stroke_width = values->width;
    // The highlight is taken off before the sizes change and put on again only after the redraw,
    // so that it belongs to the text at its new size.
    m_view.Redraw();
    fp.HighlightRefText();
    m_view.MarkModified();
    m_view.InvalidateView();
}

void FootprintCommands::OnValueEdit() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.fp_text)
        return;
    CEditShape& fp = m_view.Footprint();
    const TextPlacement& value = fp.value_text;
    // The text here only stands for the value: the string that comes back in the result is not
    // read, and only size, position, angle and stroke width are stored.
    const FpTextSetup setup{.is_new = false,
                            .is_value = true,
                            .has_string = true,
                            .text = "VALUE",
                            .units = m_view.EditorUnits(),
                            .angle = value.angle,
                            .height = value.size,
                            .width = value.stroke_width,
                            .x = value.x,
                            .y = value.y};
    const std::optional<FpTextValues> values = dialogs.fp_text(setup, m_view.Doc().GetPrompter());
    if (!values)
        return;
    m_view.CancelSelection();
    m_view.PushUndo();
    fp.value_text = TextPlacement{.size = values->height,
                                  .x = values->x,
                                  .y = values->y,
                                  .angle = values->angle,
                                  .stroke_width = values->width};
    m_view.Redraw();
    // Marked before the move starts, so the values from the dialog count as a change however the
    // move ends.
    m_view.MarkModified();
    if (values->drag) {
        m_view.OnValueMove();
        return;
    }
    // A value text of height 0 is not drawn, so there is nothing left to select.
    if (fp.value_text.size != 0) {
        m_view.State().m_selId = id(ID_PART, EDIT_VALUE_SEL);
        fp.HighlightValueText();
        m_view.EnterCursorMode(FP_VALUE_SELECTED);
    }
    m_view.InvalidateView();
}

void FootprintCommands::OnTextEdit() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    CText* text = SelectedText(m_view);
    if (!dialogs.fp_text || !text)
        return;
    const FpTextSetup setup{.is_new = false,
                            .has_string = true,
                            .text = text->m_str,
                            .units = m_view.EditorUnits(),
                            .angle = text->m_angle,
                            .height = text->m_font_size,
                            .width = text->m_stroke_width,
                            .x = text->m_x,
                            .y = text->m_y};
    const std::optional<FpTextValues> values = dialogs.fp_text(setup, m_view.Doc().GetPrompter());
    if (!values)
        return;
    m_view.PushUndo();
    m_view.CancelHighlight();
    CTextList& texts = *m_view.Footprint().texts;
    // The text is replaced, not altered in place: the old object leaves the list and a new one is
    // added. From here on the old pointer must not be used.
    texts.RemoveText(text);
    CText& edited =
        texts.AddText(values->x, values->y, values->angle, false, false, FOOTPRINT_TEXT_LAYER,
                      values->height, values->width, values->text, false);
    m_view.Redraw();
    // The selection holds a pointer to a text, so it has to be turned to the new object before the
    // highlight, a following move or the next command uses it.
    m_view.State().m_selText = &edited;
    m_view.HighlightText(edited);
    if (values->drag)
        m_view.OnTextMove();
    else
        m_view.InvalidateView();
    m_view.MarkModified();
}

void FootprintCommands::OnTextDelete() {
    CText* text = SelectedText(m_view);
    // The pointer is null when no text of the footprint is selected; the command then ends without
    // leaving an undo step.
    if (!text)
        return;
    m_view.PushUndo();
    m_view.Footprint().texts->RemoveText(text);
    m_view.CancelSelection();
    m_view.MarkModified();
    m_view.InvalidateView();
}

// --- Centroid and adhesive spots -------------------------------------------------------------

void FootprintCommands::OnCentroidEdit() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.centroid)
        return;
    CEditShape& fp = m_view.Footprint();
    const CentroidValues start{.position_type = static_cast<int>(fp.centroid.type),
                               .x = fp.centroid.x,
                               .y = fp.centroid.y,
                               .angle = fp.centroid.angle};
    const std::optional<CentroidValues> values = dialogs.centroid(start, m_view.EditorUnits());
    if (!values)
        return;
    m_view.PushUndo();
    m_view.CancelHighlight();
    // Any type other than Set is treated as Default. The typed x and y are then ignored in favour
    // of the computed default, but the angle from the dialog is kept in both cases.
    const bool set = values->position_type == static_cast<int>(CentroidType::Set);
    const Point at = set ? Point{values->x, values->y} : fp.GetDefaultCentroid();
    fp.centroid = Centroid{.type = set ? CentroidType::Set : CentroidType::Default,
                           .x = at.x,
                           .y = at.y,
                           .angle = values->angle};
    // A spot placed at the centroid stores its own copy of the coordinates, so it has to be moved
    // along. If the centroid goes from (0, 0) to (100, 50), such a spot goes to (100, 50), while a
    // spot with a set position stays where it is.
    for (glue& spot : fp.adhesive_spots)
        if (spot.position_type == GluePosition::AtCentroid) {
            spot.x = at.x;
            spot.y = at.y;
        }
    m_view.Redraw();
    fp.HighlightCentroid();
    m_view.MarkModified();
    m_view.InvalidateView();
}

void FootprintCommands::OnCentroidRotateAxis() {
    m_view.PushUndo();
    Centroid& centroid = m_view.Footprint().centroid;
    // The axis turns in quarter steps: 0, 90, 180, 270 and then 360, which exceeds 270 and becomes
    // 0. The wrap sets 0 instead of subtracting 360, which comes to the same for quarter turns.
    centroid.angle += 90;
    if (centroid.angle > 270)
        centroid.angle = 0;
    m_view.Redraw();
    m_view.MarkModified();
    m_view.InvalidateView();
}

void FootprintCommands::OnAdhesiveEdit() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    const std::optional<int> selected = SelectedGlue(m_view);
    if (!dialogs.glue || !selected)
        return;
    const int index = *selected;
    CEditShape& fp = m_view.Footprint();
    const glue& now = fp.adhesive_spots[index];
    const GlueValues start{.position_type = static_cast<int>(now.position_type),
                           .width = now.width,
                           .x = now.x,
                           .y = now.y};
    const std::optional<GlueValues> values = dialogs.glue(start, m_view.EditorUnits());
    if (!values)
        return;
    m_view.PushUndo();
    // The spot is looked up again by its index after the snapshot, this time for writing. As in
    // the centroid command, any type other than Set means at the centroid, and the typed
    // coordinates are then dropped for the centroid's present ones.
    glue& spot = fp.adhesive_spots[index];
    const bool set = values->position_type == static_cast<int>(GluePosition::Set);
    spot.width = values->width;
    spot.position_type = set ? GluePosition::Set : GluePosition::AtCentroid;
    spot.x = set ? values->x : fp.centroid.x;
    spot.y = set ? values->y : fp.centroid.y;
    if (values->drag) {
        // Cancelling this drag restores the snapshot just pushed.
        m_view.Redraw();
        // Nothing is marked modified yet, unlike in EditPad: a cancelled drag here gives up the
        // dialog's width and position too, so the edit and the drag form one step.
        m_view.StartDraggingAdhesive();
        AfterDragStart(m_view, FP_DRAG_ADHESIVE, false);
        return;
    }
    m_view.CancelHighlight();
    m_view.Redraw();
    fp.HighlightGlue(index);
    m_view.MarkModified();
    m_view.InvalidateView();
}

void FootprintCommands::OnAdhesiveDelete() {
    const std::optional<int> spot = SelectedGlue(m_view);
    if (!spot)
        return;
    m_view.PushUndo();
    CEditShape& fp = m_view.Footprint();
    fp.adhesive_spots.erase(fp.adhesive_spots.begin() + *spot);
    m_view.Redraw();
    // The selection still holds the index of the erased spot, which now names the next spot or, if
    // the last one was erased, none at all.
    m_view.CancelSelection();
    m_view.MarkModified();
    m_view.InvalidateView();
}

// --- Origin ----------------------------------------------------------------------------------

bool FootprintCommands::CheckOriginMove(Length x, Length y) {
    // Tests the shift without carrying it out, and tells the user when it is refused. The distance
    // in the message is the reach of a 32-bit coordinate in nanometres: 2147483647 nm is about
    // 2147.48 mm.
    if (m_view.Footprint().CanShift(x, y))
        return true;
    m_view.Doc().GetPrompter().Message(Tr(QT_TRANSLATE_NOOP(
        "FootprintCommands", "The origin cannot be moved there: parts of the footprint would "
                             "lie farther than 2147 mm from it. The footprint is unchanged.")));
    return false;
}

// Returns false when the shift is out of range; the user has then been told and no snapshot was
// pushed. On success the whole footprint is brought into view, since its coordinates have changed.
bool FootprintCommands::MoveOrigin(Length x, Length y) {
    if (!CheckOriginMove(x, y))
        return false;
    m_view.PushUndo();
    m_view.CancelSelection();
    // The footprint is taken off the display while it still has its old coordinates, then shifted
    // and drawn again.
    m_view.Footprint().Undraw();
    m_view.Footprint().Shift(x, y);
    m_view.Redraw();
    m_view.MarkModified();
    m_view.OnViewEntireFootprint();
    return true;
}

void FootprintCommands::OnToolsMoveOrigin() {
    FootprintDialogs& dialogs = m_view.Dialogs();
    if (!dialogs.move_origin)
        return;
    CCorvaneDoc& doc = m_view.Doc();
    const std::optional<OriginChoice> choice =
        dialogs.move_origin(doc.Options().units, doc.GetPrompter());
    if (!choice)
        return;
    // With a drag the coordinates in the choice are not used. Otherwise the result of MoveOrigin
    // can be ignored, because a refusal has already been reported there.
    if (choice->drag)
        m_view.BeginMoveOrigin();
    else
        MoveOrigin(choice->x, choice->y);
}
