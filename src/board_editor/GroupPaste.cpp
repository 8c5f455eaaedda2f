// Pasting the clipboard's group into the project: a copy at the group's own place, in which
// the parts and nets whose names the project already uses are renamed, recorded as one undo
// event. Moving the pasted group into place belongs to the group commands.

#include "board_editor/BoardView.h"

#include "foundation/text/Names.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using NameSet = std::set<std::string, std::less<>>;
using NameMap = std::map<std::string, std::string, std::less<>>;

/// The prefix a pasted net's new name gets after its own name: "_$G" and a number.
constexpr std::string_view GROUP_SUFFIX = "_$G";

/// The names the pasted items take, and the texts' identities, settled before anything is
/// pasted so that the undo event can be recorded first.
struct GroupNames {
    NameMap parts; ///< clipboard reference -> reference in the project
    NameMap nets;  ///< clipboard net name -> net name in the project
    std::vector<QUuid> texts;
};

/// Every reference the project uses: its parts' and those that its nets' pins name.
NameSet UsedReferences(const CPartList& parts, const CNetList& nets) {
    NameSet used;
    for (const cpart& part : parts.Parts())
        used.insert(part.ref_des);
    for (const auto& [name, net] : nets.Nets())
        for (const cpin& pin : net->pin)
            used.insert(pin.ref_des);
    return used;
}

/// A part's own reference when it is free, else its prefix followed by one more than the
/// largest number in use with that prefix.
std::string FreeReference(const std::string& ref, const NameSet& used) {
    if (!used.contains(ref))
        return ref;
    const std::string prefix = split_ref_designator(ref).prefix;
    long long largest = 0;
    for (const std::string& other : used) {
        const RefDesignator r = split_ref_designator(other);
        if (r.prefix == prefix)
            largest = std::max<long long>(largest, r.number);
    }
    return fmt::format("{}{}", prefix, largest + 1);
}

/// The number of a net name ending in "_$G" and digits; none for any other name.
std::optional<long long> GroupSuffixNumber(std::string_view name) {
    const std::size_t at = name.rfind('_');
    if (at == std::string_view::npos || name.substr(at).size() <= GROUP_SUFFIX.size() ||
        !name.substr(at).starts_with(GROUP_SUFFIX))
        return std::nullopt;
    const std::string_view digits = name.substr(at + GROUP_SUFFIX.size());
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

GroupNames PlanNames(CCorvaneDoc::Clipboard& clip, const CPartList& parts, const CNetList& nets) {
    GroupNames names;
    NameSet used = UsedReferences(parts, nets);
    for (const cpart& part : clip.parts->Parts()) {
        const std::string ref = FreeReference(part.ref_des, used);
        used.insert(ref);
        names.parts.emplace(part.ref_des, ref);
    }
    // One suffix for the whole paste: one more than the largest the project's nets carry.
    long long suffix = 0;
    for (const auto& [name, net] : nets.Nets())
        suffix = std::max(suffix, GroupSuffixNumber(name).value_or(0));
    NameSet net_names;
    for (const auto& [name, net] : nets.Nets())
        net_names.insert(name);
    for (const auto& [name, net] : clip.nets->Nets()) {
        std::string target = name;
        while (net_names.contains(target))
            target = fmt::format("{}{}{}", name, GROUP_SUFFIX, ++suffix);
        net_names.insert(target);
        names.nets.emplace(name, target);
    }
    for (std::size_t i = 0; i < clip.texts->GetNumTexts(); ++i)
        names.texts.push_back(QUuid::createUuid());
    return names;
}

/// What the paste adds: undoing it removes every pasted part, net and text and brings the
/// outline lists back as they were.
UndoScope PasteScope(const CCorvaneDoc::Clipboard& clip, const GroupNames& names) {
    UndoScope scope;
    for (const auto& [old_ref, ref] : names.parts)
        scope.parts.push_back({UNDO_PART_ADD, ref, std::nullopt});
    for (const auto& [old_name, name] : names.nets)
        scope.nets.push_back(name);
    for (const QUuid& guid : names.texts)
        scope.texts.push_back({UNDO_TEXT_ADD, guid});
    scope.board_outlines = !clip.board_outlines.empty();
    scope.sm_cutouts = !clip.sm_cutouts.empty();
    return scope;
}

void PasteParts(CPartList& from, CPartList& to, const NameMap& refs) {
    for (const cpart& part : from.Parts()) {
        // The part's own record under its new reference: every field comes across as saved.
        const std::string record = from.FormatPartRecord(part);
        to.ParsePartRecord(fmt::format("part: {}\n{}", refs.at(part.ref_des),
                                       record.substr(record.find('\n') + 1)));
    }
}

std::string MappedRef(const NameMap& refs, const std::string& ref) {
    const auto it = refs.find(ref);
    return it == refs.end() ? ref : it->second;
}

/// Copies the areas of `source` into `net` as the file reader builds them, contour by contour.
void PasteAreas(CNetList& nets, cnet& net, const cnet& source) {
    for (const carea& area : source.area) {
        const CPolyLine& poly = *area.poly;
        if (poly.CountCorners() == 0)
            continue;
        const int ia = nets.NewArea(net, poly.GetLayerNumber(), poly.GetCornerX(0),
                                    poly.GetCornerY(0), poly.GetHatch());
        bool open = true;
        for (int i = 0; i < poly.CountCorners() && open; ++i) {
            if (i > 0)
                nets.AddAreaCorner(net, ia, poly.GetCornerX(i), poly.GetCornerY(i),
                                   static_cast<int>(poly.GetSideStyle(i - 1)), false);
            if (poly.IsContourEnd(i))
                open = nets.CloseArea(net, ia, static_cast<int>(poly.GetSideStyle(i)));
        }
    }
}

void PasteNets(const CNetList& from, CNetList& to, const GroupNames& names) {
    for (const auto& [name, source] : from.Nets()) {
        cnet& net = *to.AddNet(names.nets.at(name), source->NumPins(), source->def_w,
                               source->def_via_w, source->def_via_hole_w);
        for (const cpin& pin : source->pin)
            to.AddPinToNet(net, MappedRef(names.parts, pin.ref_des), pin.pin_name, false);
        // The same new tee id for the same old one within the net, none shared with the project.
        std::map<int, int> tees;
        const auto new_tee = [&](int tee) {
            if (tee == 0)
                return 0;
            const auto [it, added] = tees.try_emplace(tee, 0);
            if (added)
                it->second = to.NewTeeId();
            return it->second;
        };
        for (const cconnect& c : source->connect)
            to.CopyConnection(net, c, new_tee);
        PasteAreas(to, net, *source);
        to.SetNetVisible(net, source->visible);
    }
}

/// Appends a drawn copy of `source`, numbered by its new place in the list.
void PasteOutline(std::vector<CPolyLine>& list, const CPolyLine& source, CDisplayList* dlist) {
    const int count = source.CountCorners();
    if (count == 0)
        return;
    id owner = source.GetOwnerId();
    owner.i = static_cast<int>(list.size());
    CPolyLine& copy = list.emplace_back();
    copy.AttachDisplayList(dlist);
    copy.BeginPolyline(source.GetLayerNumber(), source.GetLineWidth(), source.GetSelectorSize(),
                       source.GetCornerX(0), source.GetCornerY(0), source.GetHatch(), owner);
    for (int i = 1; i < count; ++i)
        copy.AddCorner(source.GetCornerX(i), source.GetCornerY(i), source.GetSideStyle(i - 1),
                       i == count - 1 && !source.IsClosed());
    if (source.IsClosed())
        copy.CloseContour(source.GetSideStyle(count - 1), true);
}

void PasteTexts(const CTextList& from, CTextList& to, const std::vector<QUuid>& guids) {
    for (std::size_t i = 0; i < from.GetNumTexts(); ++i) {
        const CText& t = from.GetText(i);
        CText& text = to.AddText(t.m_x, t.m_y, t.m_angle, t.m_mirror, t.m_negative, t.m_layer,
                                 t.m_font_size, t.m_stroke_width, t.m_str);
        text.m_guid = guids[i];
    }
}

} // namespace

void CCorvaneView::PasteClipboardGroup() {
    CCorvaneDoc::Clipboard& clip = m_doc.GetClipboard();
    if (!m_doc.IsProjectOpen() || !clip.parts || !clip.nets || !clip.texts)
        return;
    const GroupNames names = PlanNames(clip, m_doc.PartList(), m_doc.NetList());
    ClearSelection();
    m_doc.PushUndoEvent(PasteScope(clip, names));
    PasteParts(*clip.parts, m_doc.PartList(), names.parts);
    PasteNets(*clip.nets, m_doc.NetList(), names);
    for (const CPolyLine& outline : clip.board_outlines)
        PasteOutline(m_doc.BoardOutlines(), outline, &m_doc.BoardDisplayList());
    for (const CPolyLine& cutout : clip.sm_cutouts)
        PasteOutline(m_doc.SolderMaskCutouts(), cutout, &m_doc.BoardDisplayList());
    PasteTexts(*clip.texts, m_doc.TextList(), names.texts);
    m_doc.ProjectModified(true, true);
    RequestFullRepaint();
}
