// Part undo records: what a part was before it was deleted or changed, or the name of a part
// just added, and the callback that puts the board back when the record is undone.

#include "model/parts/PartUndo.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"

#include <algorithm>

namespace {

/// The cache's footprint of that name; null when there is no cache or no such footprint (a
/// purge may have dropped it since the record was made).
const CShape* cached_footprint(const CPartList& list, const std::string& name) {
    const FootprintCache* cache = list.GetFootprintCache();
    if (!cache)
        return nullptr;
    const auto it = cache->find(name);
    return it == cache->end() ? nullptr : it->second.get();
}

/// The footprint the record asks for, looked up by name: the part's own when it still has a
/// footprint of that name, else the cache's, else none.
const CShape* recorded_footprint(const CPartList& list, const cpart& part,
                                 const undo_part& record) {
    if (!record.shape_name)
        return nullptr;
    if (part.shape && part.shape->name == *record.shape_name)
        return part.shape;
    return cached_footprint(list, *record.shape_name);
}

void set_texts_and_value(cpart& part, const undo_part& record) {
    part.m_ref = record.m_ref;
    part.m_value = record.m_value;
    part.value = record.value;
}

/// Undoing an addition: the part goes, with its pins in the nets.
void undo_add(CPartList& list, const undo_part& record) {
    cpart* part = list.FindPart(record.new_ref_des);
    if (!part)
        return;
    if (CNetList* nets = list.GetNetList())
        nets->RemovePartFromNets(*part, true);
    list.RemovePart(*part);
}

/// Undoing a deletion: the part is made again; the nets' own pins link it back.
void undo_delete(CPartList& list, const undo_part& record) {
    const CShape* shape = record.shape_name ? cached_footprint(list, *record.shape_name) : nullptr;
    cpart* part = list.AddPart(shape, record.ref_des, record.package, record.x, record.y,
                               record.side, record.angle, record.visible, record.glued);
    if (!part)
        return;
    list.RemovePartFromDisplay(*part);
    part->m_id = record.m_id;
    set_texts_and_value(*part, record);
    list.AddPartToDisplay(*part);
    if (record.list_index)
        list.MovePartToIndex(*part, *record.list_index);
    if (CNetList* nets = list.GetNetList())
        nets->LinkPartToNets(*part);
}

/// Undoing a change: the part found under its new name gets its recorded state back, its
/// package and visibility too.
void undo_modify(CPartList& list, const undo_part& record) {
    cpart* found = list.FindPart(record.new_ref_des);
    if (!found)
        return;
    cpart& part = *found;
    CNetList* nets = list.GetNetList();
    list.RemovePartFromDisplay(part);
    if (const CShape* shape = recorded_footprint(list, part, record); shape != part.shape)
        list.PartFootprintChanged(part, shape);
    if (part.x != record.x || part.y != record.y || part.angle != record.angle ||
        part.side != record.side) {
        list.MovePart(part, record.x, record.y, record.angle, record.side);
        if (nets)
            nets->OnPartMoved(part, false);
    }
    part.m_id = record.m_id;
    part.visible = record.visible;
    part.glued = record.glued;
    part.package = record.package;
    set_texts_and_value(part, record);
    const std::size_t pins = std::min(part.m_arrPartPins.size(), record.pin_net.size());
    for (std::size_t i = 0; i < pins; ++i) {
        const std::string& name = record.pin_net[i];
        cnet* net = nets && !name.empty() ? nets->FindNet(name) : nullptr;
        list.SetPinNet(part, static_cast<int>(i), net);
    }
    if (record.new_ref_des != record.ref_des) {
        if (nets)
            nets->RenamePartInNets(record.new_ref_des, record.ref_des);
        list.RenamePart(part, record.ref_des);
    }
    list.AddPartToDisplay(part);
}

} // namespace

int undo_part::SizeInBytes() const {
    std::size_t size = sizeof(undo_part) + new_ref_des.size() + ref_des.size() + package.size() +
                       value.size() + (shape_name ? shape_name->size() : 0);
    for (const std::string& name : pin_net)
        size += sizeof(std::string) + name.size();
    return static_cast<int>(size);
}

std::unique_ptr<undo_part>
CPartList::MakePartUndoRecord(const cpart* part, std::optional<std::string_view> new_ref_des) {
    auto record = std::make_unique<undo_part>();
    record->m_plist = this;
    if (part) {
        record->m_id = part->m_id;
        record->visible = part->visible;
        record->x = part->x;
        record->y = part->y;
        record->side = part->side;
        record->angle = part->angle;
        record->glued = part->glued;
        record->m_ref = part->m_ref;
        record->m_value = part->m_value;
        record->ref_des = part->ref_des;
        record->package = part->package;
        record->value = part->value;
        record->list_index = PartIndex(*part);
        if (part->shape) {
            record->shape_name = part->shape->name;
            record->pin_net.reserve(part->m_arrPartPins.size());
            for (const part_pin& pin : part->m_arrPartPins)
                record->pin_net.push_back(pin.net ? pin.net->name : std::string());
        }
    }
    record->new_ref_des = new_ref_des ? std::string(*new_ref_des) : record->ref_des;
    return record;
}

void CPartList::PartUndoCallback(int type, std::unique_ptr<UndoData> record, bool undo) {
    const auto* part_record = dynamic_cast<const undo_part*>(record.get());
    if (!undo || !part_record || !part_record->m_plist)
        return;
    CPartList& list = *part_record->m_plist;
    switch (type) {
    case UNDO_PART_ADD:
        undo_add(list, *part_record);
        break;
    case UNDO_PART_DELETE:
        undo_delete(list, *part_record);
        break;
    case UNDO_PART_MODIFY:
        undo_modify(list, *part_record);
        break;
    default:
        break;
    }
}
