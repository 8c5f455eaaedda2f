// Whether a placed part stays within the range of coordinates: its footprint turned and moved
// to the part's origin, and its texts as they would be drawn, are measured without narrowing,
// so that a part that would overflow is told before anything of it is drawn.

#include "model/parts/PartList.h"

#include "model/footprints/Shape.h"

namespace {

BoxD box_of(const Rect& r) {
    return BoxD{double(std::min(r.left, r.right)), double(std::min(r.bottom, r.top)),
                double(std::max(r.left, r.right)), double(std::max(r.bottom, r.top))};
}

} // namespace

bool footprint_fits_at(const CShape& shape, const PartPlacement& where) {
    for (const Rect& r : {shape.GetBounds(), shape.sel_rect})
        if (!box_fits_length(footprint_box_to_board(where, box_of(r))))
            return false;
    return true;
}

PartReach CPartList::CheckPartReach(const CShape* shape, const PartPlacement& where,
                                    const PartText& ref, std::string_view ref_des,
                                    const PartText& value_text, std::string_view value) const {
    if (!shape)
        return PartReach::Fits;
    if (!footprint_fits_at(*shape, where))
        return PartReach::Footprint;
    if (!m_smfontutil)
        return PartReach::Fits;
    const auto fits = [&](const PartText& t, std::string_view text) {
        return part_text_fits(text, t.size, t.angle, {t.x, t.y}, t.w, where, *m_smfontutil);
    };
    if (!fits(ref, ref_des))
        return PartReach::Reference;
    if (!value.empty() && !fits(value_text, value))
        return PartReach::Value;
    return PartReach::Fits;
}
