// The selection's facts for the status text, read from the model.

#include "board_editor/BoardStatusFacts.h"

#include "board_editor/BoardView.h"
#include "foundation/text/NumberText.h"
#include "model/drc/DRErrorList.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <cmath>

namespace {

bool InRange(int i, std::size_t size) {
    return i >= 0 && std::size_t(i) < size;
}

void GatherPart(const cpart& part, const id& sel, SelectionStatusFacts& f) {
    f.part_ref = part.ref_des;
    f.part_value = part.value;
    f.part_position = {part.x, part.y};
    f.part_bottom = part.side != 0;
    // A part without a footprint is reported as if its centroid angle were 0.
    const int fp_angle = part.shape ? part.shape->centroid.angle : 0;
    f.part_reported_angle = reported_part_angle(part.angle, fp_angle, f.part_bottom);
    if (part.shape)
        f.part_footprint = part.shape->name;
    // The rest applies to a selected pin only; there sel.i indexes the part's pins and the
    // footprint's pin names alike.
    if (sel.type != ID_PART || (sel.st != PART_PAD && sel.st != PART_SEL_PAD) ||
        !InRange(sel.i, part.m_arrPartPins.size()))
        return;
    const part_pin& pin = part.m_arrPartPins[std::size_t(sel.i)];
    if (part.shape)
        f.pin.name = part.shape->GetPinNameByIndex(sel.i);
    f.pin.position = {pin.x, pin.y};
    f.pin.on_net = pin.net != nullptr;
    if (pin.net)
        f.net_name = pin.net->name;
}

/// The corner and side of outline `poly` that `sel` names.
void GatherOutline(const CPolyLine& poly, const id& sel, SelectionStatusFacts& f) {
    OutlineStatusFacts& o = f.outline;
    o.corners = poly.CountCorners();
    // Tells the two mask sides apart; for any layer but the top mask it is false.
    o.top = poly.GetLayerNumber() == LAY_SM_TOP;
    if (!InRange(sel.ii, std::size_t(o.corners)))
        return;
    o.corner = {poly.GetCornerX(sel.ii), poly.GetCornerY(sel.ii)};
    o.style = poly.GetSideStyle(sel.ii);
    o.contour = poly.FindContourOfCorner(sel.ii);
    // Corners are numbered through all contours. If the first cutout starts at corner 4, corner 5
    // gives contour 1 and side 1 within it.
    o.contour_side = sel.ii - poly.GetContourFirstCorner(o.contour);
}

void GatherConnection(const cnet& net, const id& sel, SelectionStatusFacts& f) {
    const cconnect& c = net.connect[std::size_t(sel.i)];
    ConnectionStatusFacts& cf = f.connection;
    cf.stub = c.IsStub();
    cf.locked = c.locked;
    // A pin index out of range leaves the reference and pin name empty.
    if (InRange(c.start_pin, net.pin.size())) {
        cf.start_ref = net.pin[std::size_t(c.start_pin)].ref_des;
        cf.start_pin = net.pin[std::size_t(c.start_pin)].pin_name;
    }
    if (c.end_pin && InRange(*c.end_pin, net.pin.size())) {
        cf.end_ref = net.pin[std::size_t(*c.end_pin)].ref_des;
        cf.end_pin = net.pin[std::size_t(*c.end_pin)].pin_name;
    }
    // The count is tested first, so seg[0] is read only when it exists.
    cf.unrouted = c.NumSegs() == 1 && c.seg[0].layer == LAY_RAT_LINE;
    if (!c.vtx.empty())
        cf.last_tee = c.vtx.back().tee_ID;
    // Summed in double and rounded once at the end, so rounding errors do not add up. Vertices
    // (0,0), (3,4), (3,10) give 5 + 6 = 11; fewer than two vertices give 0.
    double length = 0;
    for (std::size_t iv = 1; iv < c.vtx.size(); ++iv)
        length += std::hypot(double(c.vtx[iv].x - c.vtx[iv - 1].x),
                             double(c.vtx[iv].y - c.vtx[iv - 1].y));
    cf.length = Length(std::llround(length));
    // sel.ii is tried both as a segment and as a vertex index, since the id alone is not examined
    // for which it is. The text of the cursor mode then uses the matching fields.
    if (InRange(sel.ii, c.seg.size()))
        cf.width = c.seg[std::size_t(sel.ii)].width;
    if (InRange(sel.ii, c.vtx.size())) {
        const cvertex& v = c.vtx[std::size_t(sel.ii)];
        cf.vertex = {v.x, v.y};
        cf.forced_via = v.force_via_flag;
        cf.tee = v.tee_ID;
        cf.via_w = v.via_w;
        cf.via_hole_w = v.via_hole_w;
    }
}

void GatherNet(const cnet& net, const id& sel, const CCorvaneDoc& doc, SelectionStatusFacts& f) {
    f.net_name = net.name;
    if (sel.type != ID_NET)
        return;
    if (sel.st == ID_CONNECT && InRange(sel.i, net.connect.size()))
        GatherConnection(net, sel, f);
    if (sel.st == ID_AREA && InRange(sel.i, net.area.size()) && net.area[std::size_t(sel.i)].poly) {
        GatherOutline(*net.area[std::size_t(sel.i)].poly, sel, f);
        // Replaces the polygon's own corner, set by GatherOutline just before, with the point the
        // net list reports. The corner count also comes from that call.
        if (InRange(sel.ii, std::size_t(f.outline.corners)))
            f.outline.corner = doc.NetList().GetAreaCornerPoint(net, sel.i, sel.ii);
    }
}

} // namespace

SelectionStatusFacts GatherSelectionFacts(const BoardViewState& s, const CCorvaneDoc& doc) {
    SelectionStatusFacts f;
    f.units = doc.Options().units;
    f.sel_id = s.m_selId;
    const id& sel = s.m_selId;
    if (const cpart* part = s.m_selPart)
        GatherPart(*part, sel, f);
    // Runs after the part, so a selected net's name replaces the one taken from the pin.
    if (const cnet* net = s.m_selNet)
        GatherNet(*net, sel, doc, f);
    if (sel.type == ID_BOARD && InRange(sel.i, doc.BoardOutlines().size()))
        GatherOutline(doc.BoardOutlines()[std::size_t(sel.i)], sel, f);
    if (sel.type == ID_SM_CUTOUT && InRange(sel.i, doc.SolderMaskCutouts().size()))
        GatherOutline(doc.SolderMaskCutouts()[std::size_t(sel.i)], sel, f);
    if (const CText* text = s.m_selText) {
        f.text_string = text->m_str;
        f.text_negative = text->m_negative;
    }
    if (const DRError* error = s.m_selError)
        f.error_message = error->str;
    return f;
}
