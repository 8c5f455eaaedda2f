// The part list itself: making, changing, finding and removing parts, and where their pins,
// centroid, adhesive spots and texts lie on the board.

#include "model/parts/PartList.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"

#include "foundation/display/DisplayList.h"
#include "foundation/geometry/Geometry.h"
#include "platform/Prompter.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Throws when the part has no footprint. A negative pin number also ends in an exception, because
// the cast turns it into a huge index that at() refuses.
const padstack& footprint_pin(const cpart& part, int pin) {
    if (!part.shape)
        throw std::out_of_range("the part has no footprint");
    return part.shape->pins.at(static_cast<std::size_t>(pin));
}

// Throws for an unknown name, where GetPinIndex returns nullopt. The two ByName queries that go
// through here therefore need a pin that exists.
int pin_index_by_name(const cpart& part, std::string_view pin_name) {
    if (part.shape)
        if (const auto index = part.shape->GetPinIndexByName(pin_name))
            return *index;
    throw std::out_of_range("the footprint has no such pin");
}

// A text is visible exactly when its size in the footprint is not 0.
PartText placement_text(const TextPlacement& from) {
    return {from.size != 0, from.x, from.y, from.angle, from.size, from.stroke_width};
}

} // namespace

bool part_value_too_long(std::string_view value) {
    std::size_t characters = 0;
    // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx, so masking
    // with 0xC0 gives 0x80 and they are skipped. "10µF" is 5 bytes but counts as 4. A value of
    // exactly PART_VALUE_MAX characters still fits.
    for (const char c : value)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > PART_VALUE_MAX)
            return true;
    return false;
}

// The pad of a pin that lies on a board copper layer, with the part's side taken into account: on
// side 1 the top copper layer gets the footprint's bottom pad. The inner pad counts only for pins
// with a hole, so a surface pad yields null there. The result points into the padstack and lives
// no longer than it does.
const pad* copper_pad_on_layer(const padstack& ps, int side, int layer) {
    if (layer == LAY_TOP_COPPER && (side == 0 || side == 1))
        return side == 0 ? &ps.top : &ps.bottom;
    if (layer == LAY_BOTTOM_COPPER && (side == 0 || side == 1))
        return side == 0 ? &ps.bottom : &ps.top;
    if (layer < LAY_TOP_COPPER)
        return nullptr;
    return ps.hole != 0 ? &ps.inner : nullptr;
}

CPartList::CPartList(CDisplayList* dlist, const CStrokeFont* smfontutil, Prompter& prompter)
    : m_dlist(dlist), m_smfontutil(smfontutil), m_prompter(prompter) {}

CPartList::~CPartList() {
    RemoveAllParts();
}

// --- The parts ---------------------------------------------------------------------------

cpart* CPartList::GetFirstPart() {
    return m_parts.empty() ? nullptr : &m_parts.front();
}

cpart* CPartList::GetNextPart(const cpart& part) {
    // Parts are looked up by address, so a part must stay where it is while it is listed. A part
    // that is not in the list has no successor. To remove parts during a walk, fetch the next one
    // first, as apply_missing_parts does.
    const auto slot = m_slot.find(&part);
    if (slot == m_slot.end())
        return nullptr;
    const auto next = std::next(slot->second);
    return next == m_parts.end() ? nullptr : &*next;
}

// --- Creating and removing ---------------------------------------------------------------

cpart* CPartList::NewPart(std::string_view ref_des) {
    if (GetNumParts() >= MAX_PARTS) {
        m_prompter.Ask(MAX_PARTS_MESSAGE, PromptButtons::Ok);
        return nullptr;
    }
    m_parts.emplace_back();
    cpart& part = m_parts.back();
    // The new part is the last one, so IndexPart below can append it to its name without searching
    // the list.
    m_slot.emplace(&part, std::prev(m_parts.end()));
    // Filed under its name at once, so that setting the part up does not file it again.
    part.ref_des = ref_des;
    IndexPart(part);
    return &part;
}

// Returns null, with nothing added, when the list is full. The nets are not linked here;
// make_new_part does that afterwards with LinkPartToNets.
cpart* CPartList::AddPart(const CShape* shape, std::string_view ref_des, std::string_view package,
                          Length x, Length y, int side, int angle, bool visible, bool glued) {
    cpart* part = NewPart(ref_des);
    if (part)
        SetPartData(*part, shape, ref_des, package, x, y, side, angle, visible, glued);
    return part;
}

void CPartList::SetPartData(cpart& part, const CShape* shape, std::string_view ref_des,
                            std::string_view package, Length x, Length y, int side, int angle,
                            bool visible, bool glued) {
    SetPartFields(part, shape, ref_des, package, x, y, side, angle, visible, glued);
    Redraw(part);
}

// Sets everything but the drawing, which SetPartData adds. Position, side and angle are stored as
// given; unlike MovePart, this does not normalize the angle.
void CPartList::SetPartFields(cpart& part, const CShape* shape, std::string_view ref_des,
                              std::string_view package, Length x, Length y, int side, int angle,
                              bool visible, bool glued) {
    RemovePartFromDisplay(part);
    part.visible = visible;
    // Does nothing for a part fresh from NewPart, which already has this name. For an existing
    // part it keeps the name index in step.
    RenamePart(part, ref_des);
    part.package = package;
    part.m_id = id(ID_PART);
    part.x = x;
    part.y = y;
    part.side = side;
    part.angle = angle;
    part.glued = glued;
    part.shape = shape;
    if (shape) {
        // Resizing keeps the entries that remain, including their net pointers; entries that are
        // added start without a position, which UpdatePinPoints fills in below.
        part.m_arrPartPins.resize(shape->pins.size());
        part.m_ref = placement_text(shape->ref_text);
        part.m_value = placement_text(shape->value_text);
    } else {
        part.m_arrPartPins.clear();
        part.m_ref = {};
        part.m_value = {};
    }
    part.ref_text_stroke.clear();
    part.value_stroke.clear();
    part.m_outline_stroke.clear();
    // Has to come after the placement, the footprint and the pin count are set, since it reads all
    // three.
    UpdatePinPoints(part);
}

// The reference is dangling after this call. Nets are not told: a caller whose nets still use the
// part disconnects it first, as disconnect_and_remove does. A part that is not in the list is left
// alone.
void CPartList::RemovePart(cpart& part) {
    const auto slot = m_slot.find(&part);
    if (slot == m_slot.end())
        return;
    RemovePartFromDisplay(part);
    // The list position is copied because erasing the slot invalidates the iterator that holds it.
    // The part itself goes last, since UnindexPart still reads its name.
    const PartSlot where = slot->second;
    UnindexPart(part);
    m_slot.erase(slot);
    m_parts.erase(where);
}

void CPartList::RemoveAllParts() {
    while (!m_parts.empty())
        RemovePart(m_parts.back());
}

// --- Changing ----------------------------------------------------------------------------

void CPartList::Redraw(cpart& part) {
    // ApplyPartInfoList sets m_dlist to null while it works, so the many changes it makes draw
    // nothing here.
    if (m_dlist && part.shape)
        AddPartToDisplay(part);
}

// The pins keep their board positions as stored copies, so this must run after any change of
// placement or footprint. There must not be more pin entries than footprint pins, or GetPinPoint
// throws; with no entries the loop never asks for a footprint.
void CPartList::UpdatePinPoints(cpart& part) {
    for (int i = 0; i < static_cast<int>(part.m_arrPartPins.size()); ++i) {
        const Point p = GetPinPoint(part, i);
        part.m_arrPartPins[static_cast<std::size_t>(i)].x = p.x;
        part.m_arrPartPins[static_cast<std::size_t>(i)].y = p.y;
    }
}

// The net list is not told of the move; the caller does that, as update_part does with
// OnPartMoved.
void CPartList::MovePart(cpart& part, Length x, Length y, int angle, int side) {
    RemovePartFromDisplay(part);
    part.x = x;
    part.y = y;
    part.angle = normalize_angle(angle);
    part.side = side;
    UpdatePinPoints(part);
    Redraw(part);
}

void CPartList::MoveOrigin(Length dx, Length dy) {
    for (cpart& part : m_parts) {
        if (!part.shape)
            continue;
        RemovePartFromDisplay(part);
        part.x += dx;
        part.y += dy;
        // A pure shift moves the pins by the same amount, so they need no recalculation. The texts
        // are stored as offsets from the part and follow by themselves.
        for (part_pin& pin : part.m_arrPartPins) {
            pin.x += dx;
            pin.y += dy;
        }
        Redraw(part);
    }
}

// Here x and y are offsets in the footprint's own coordinates, whereas MoveValue takes a board
// point.
void CPartList::SetValue(cpart& part, std::string_view value, Length x, Length y, int angle,
                         Length size, Length w, bool visible) {
    part.value = value;
    part.m_value = {visible, x, y, angle, size, w};
    if (part.shape && m_dlist) {
        RemovePartFromDisplay(part);
        AddPartToDisplay(part);
    }
}

// Takes a board point and stores it as a footprint offset, the reverse of TextPoint, so that the
// text follows later moves of the part. The text must belong to the given part. Its visibility is
// left as it was.
void CPartList::MoveText(cpart& part, PartText& text, Length x, Length y, int angle, Length size,
                         Length w) {
    RemovePartFromDisplay(part);
    const Point offset = board_to_footprint(part.Placement(), {x, y});
    text.x = offset.x;
    text.y = offset.y;
    text.angle = normalize_angle(angle);
    text.size = size;
    text.w = w;
    Redraw(part);
}

void CPartList::MoveRefText(cpart& part, Length x, Length y, int angle, Length size, Length w) {
    MoveText(part, part.m_ref, x, y, angle, size, w);
}

void CPartList::MoveValue(cpart& part, Length x, Length y, int angle, Length size, Length w) {
    MoveText(part, part.m_value, x, y, angle, size, w);
}

void CPartList::ResizeRefText(cpart& part, Length size, Length w, bool visible) {
    if (!part.shape)
        return;
    RemovePartFromDisplay(part);
    part.m_ref.size = size;
    part.m_ref.w = w;
    part.m_ref.visible = visible;
    Redraw(part);
}

// Pins keep their nets by index, not by name, until the net list is told. A null shape leaves the
// part without pins.
void CPartList::PartFootprintChanged(cpart& part, const CShape* shape) {
    RemovePartFromDisplay(part);
    part.shape = shape;
    part.m_arrPartPins.resize(shape ? shape->pins.size() : 0);
    UpdatePinPoints(part);
    Redraw(part);
    // Comes last, so that the net list finds the new footprint and pin positions in place.
    if (m_nlist)
        m_nlist->OnPartFootprintChanged(part);
}

// Parts are matched by footprint name, not by address, and then point to the given shape, which
// must outlive their use of it.
void CPartList::FootprintChanged(const CShape& shape) {
    for (cpart& part : m_parts)
        if (part.shape && part.shape->name == shape.name)
            PartFootprintChanged(part, &shape);
}

void CPartList::RenamePart(cpart& part, std::string_view ref_des) {
    if (part.ref_des == ref_des)
        return;
    // The old entry is found through the old name, so it has to go before the name changes.
    UnindexPart(part);
    part.ref_des = ref_des;
    IndexPart(part);
}

// Keeps the parts of a name in list order, which FindPart relies on. With parts R1, R2, R3,
// renaming the first to R3 turns that entry from {third} into {first, third}. The last part can
// simply be appended, as no other part comes after it.
void CPartList::IndexPart(cpart& part) {
    std::vector<cpart*>& named = m_by_ref[part.ref_des];
    if (named.empty() || &part == &m_parts.back()) {
        named.push_back(&part);
        return;
    }
    // A repeated name given to a part inside the list: its parts are listed again in order.
    named.clear();
    for (cpart& p : m_parts)
        if (p.ref_des == part.ref_des)
            named.push_back(&p);
}

void CPartList::UnindexPart(const cpart& part) {
    const auto named = m_by_ref.find(part.ref_des);
    if (named == m_by_ref.end())
        return;
    // Empty entries are erased, so that FindPart can take the front of any entry it finds.
    std::erase(named->second, &part);
    if (named->second.empty())
        m_by_ref.erase(named);
}

void CPartList::MarkAllParts(int mark) {
    for (cpart& part : m_parts)
        part.utility = mark;
}

// --- Queries -----------------------------------------------------------------------------

cpart* CPartList::FindPart(std::string_view ref_des) const {
    const auto named = m_by_ref.find(ref_des);
    return named == m_by_ref.end() ? nullptr : named->second.front();
}

// Compares addresses, so null counts the parts without footprint.
int CPartList::CountPartsUsingFootprint(const CShape* shape) const {
    return static_cast<int>(std::ranges::count(m_parts, shape, &cpart::shape));
}

Point CPartList::GetPinPoint(const cpart& part, int pin) const {
    const padstack& ps = footprint_pin(part, pin);
    return footprint_to_board(part.Placement(), {ps.x, ps.y});
}

Point CPartList::GetPinPointByName(const cpart& part, std::string_view pin_name) const {
    return GetPinPoint(part, pin_index_by_name(part, pin_name));
}

// Without footprint the part's own position stands in, whereas GetGluePoint throws.
Point CPartList::GetCentroidPoint(const cpart& part) const {
    if (!part.shape)
        return {part.x, part.y};
    return footprint_to_board(part.Placement(), {part.shape->centroid.x, part.shape->centroid.y});
}

Point CPartList::GetGluePoint(const cpart& part, int spot) const {
    if (!part.shape)
        throw std::out_of_range("the part has no footprint");
    const glue& g = part.shape->adhesive_spots.at(static_cast<std::size_t>(spot));
    return footprint_to_board(part.Placement(), {g.x, g.y});
}

Point CPartList::TextPoint(const cpart& part, const PartText& text) const {
    return footprint_to_board(part.Placement(), {text.x, text.y});
}

Point CPartList::GetRefTextPoint(const cpart& part) const {
    return TextPoint(part, part.m_ref);
}

Point CPartList::GetValuePoint(const cpart& part) const {
    return TextPoint(part, part.m_value);
}

int CPartList::GetPinLayer(const cpart& part, int pin) const {
    const padstack& ps = footprint_pin(part, pin);
    if (ps.hole != 0)
        return LAY_PAD_THRU;
    // A part turned over puts the footprint's bottom pad on the board's top.
    const pad* facing_top = part.side == 0 ? &ps.top : part.side == 1 ? &ps.bottom : nullptr;
    if (facing_top && facing_top->shape != PadShape::NONE)
        return LAY_TOP_COPPER;
    // For a surface pad on side 1 with only a top pad, the bottom pad is the one facing up and has
    // shape NONE, so the pin is on bottom copper.
    return LAY_BOTTOM_COPPER;
}

int CPartList::GetPinLayerByName(const cpart& part, std::string_view pin_name) const {
    return GetPinLayer(part, pin_index_by_name(part, pin_name));
}

cnet* CPartList::GetPinNet(const cpart& part, std::string_view pin_name) const {
    const std::optional<int> index = GetPinIndex(part, pin_name);
    // Null stands for no footprint, no such pin or a pin without net alike. GetPinNetByIndex
    // throws for a bad index instead.
    if (!index || *index >= static_cast<int>(part.m_arrPartPins.size()))
        return nullptr;
    return part.m_arrPartPins[static_cast<std::size_t>(*index)].net;
}

cnet* CPartList::GetPinNetByIndex(const cpart& part, int pin) const {
    return part.m_arrPartPins.at(static_cast<std::size_t>(pin)).net;
}

Length CPartList::GetPinWidth(const cpart& part, std::string_view pin_name) const {
    const std::optional<int> index = GetPinIndex(part, pin_name);
    if (!index)
        return 0;
    const padstack& ps = footprint_pin(part, *index);
    // The widest of top pad, bottom pad and hole; the inner pad is not considered. An unknown pin
    // gives 0 above.
    return std::max({ps.top.width, ps.bottom.width, ps.hole});
}

Point CPartList::RotatePoint(Point p, int angle, Point centre) {
    return rotate_point_90(p, angle, centre.x, centre.y);
}

Rect CPartList::RotateRect(Rect r, int angle, Point centre) {
    return rotate_rect_90(r, angle, centre.x, centre.y);
}

// --- What the net list asks ----------------------------------------------------------------

std::optional<std::string> CPartList::GetFootprintName(const cpart& part) const {
    if (!part.shape)
        return std::nullopt;
    return part.shape->name;
}

std::optional<int> CPartList::GetPinIndex(const cpart& part, std::string_view pin_name) const {
    if (!part.shape)
        return std::nullopt;
    return part.shape->GetPinIndexByName(pin_name);
}

PinAreaPad CPartList::GetPinAreaPad(const cpart& part, std::string_view pin_name, int layer) const {
    const std::optional<int> index = GetPinIndex(part, pin_name);
    if (!index)
        return {};
    const padstack& ps = footprint_pin(part, *index);
    const pad* p = copper_pad_on_layer(ps, part.side, layer);
    // A pin can have a hole and yet no pad on the layer, so the two are reported separately.
    // Without a pad the connection is 0.
    return {ps.hole != 0, p && p->shape != PadShape::NONE,
            p ? static_cast<int>(p->area_connection) : 0};
}

// Sets just the part's side of the link; the net's own pin list is not changed here.
void CPartList::SetPinNet(cpart& part, int pin, cnet* net) {
    part.m_arrPartPins.at(static_cast<std::size_t>(pin)).net = net;
}
