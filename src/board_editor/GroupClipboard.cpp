// Copying a group into the document's clipboard and deleting a group.
//
// A copy holds plain copies: the group's parts with the nets of their pins, the traces of
// the group whose pinned ends are all copied parts (inside them, segments outside the group
// become ratlines and interior vias or tees outside it go), the copper areas, cutouts and
// board outlines all of whose sides are in the group, and the texts. The connections are
// copied as plain data, so the board's own traces keep every display element they have.

#include "board_editor/GroupCommands.h"

#include "board_editor/BoardSelection.h"
#include "board_editor/BoardView.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "project/CorvaneDoc.h"

#include <QUuid>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The net is looked up by name, so the pins, traces and areas of one board net gather in one
// clipboard net, whichever is copied first. Only the first call creates it, with the board net's
// default widths.
cnet& ClipNet(CNetList& clip, const cnet& net) {
    if (cnet* found = clip.FindNet(net.name))
        return *found;
    return *clip.AddNet(net.name, net.NumPins(), net.def_w, net.def_via_w, net.def_via_hole_w);
}

// `side` is a by-value template: the caller fills in the type, subtype and index, and the loop
// changes only `ii`. One side outside the group is enough to refuse the outline. An outline with
// no sides is refused too, although the loop finds nothing missing.
bool AllSidesInGroup(const BoardSelection& sel, const CPolyLine& poly, void* owner, id side) {
    for (int i = 0; i < poly.CountSides(); ++i) {
        side.ii = i;
        if (!sel.FindGroupItem(owner, side))
            return false;
    }
    return poly.CountSides() > 0;
}

/// A drawn-nowhere copy of an outline, numbered `index` in its new list.
CPolyLine CopyOutline(const CPolyLine& source, int index) {
    CPolyLine copy;
    copy.CopyFrom(source);
    copy.AttachDisplayList(nullptr); // the copy takes the source's list with it
    // The source's id is kept except for its index, which must match the copy's place in the new
    // list. If board outline 3 is the first one copied, its copy gets index 0.
    id owner = source.GetOwnerId();
    owner.i = index;
    copy.SetOwnerId(owner);
    return copy;
}

// Reads the group from the view's state and writes straight into the document's clipboard. The
// steps in `Run` depend on each other: parts bring in the pins, connections look up those parts
// and pins, and empty nets can be told only after the areas are in.
class Copier {
public:
    explicit Copier(CCorvaneView& view)
        : m_view(view), m_sel(view), m_doc(view.Doc()), m_clip(view.Doc().GetClipboard()) {}

    bool Run() {
        // The clipboard is emptied before anything is examined, so a copy that finds nothing to
        // take still discards the previous contents.
        m_clip.board_outlines.clear();
        m_clip.sm_cutouts.clear();
        m_clip.texts->RemoveAllTexts();
        m_clip.nets->RemoveAllNets();
        m_clip.parts->RemoveAllParts();
        const BoardViewState& s = m_view.State();
        // All parts must be in before the second loop starts, because `CopyConnection` drops a
        // trace whose parts it cannot find in the clipboard.
        for (std::size_t k = 0; k < s.m_groupIds.size(); ++k) {
            if (s.m_groupIds[k].type == ID_PART)
                CopyPart(*static_cast<const cpart*>(s.m_groupPtrs[k]));
            else if (s.m_groupIds[k].type == ID_TEXT)
                CopyText(*static_cast<const CText*>(s.m_groupPtrs[k]));
        }
        m_clip.nets->ClearTeeIds();
        // The group lists single segments and vertices, so a trace with four selected segments
        // turns up at least four times. The set of net and connection index lets it be copied
        // once.
        std::set<std::pair<const cnet*, int>> done;
        for (std::size_t k = 0; k < s.m_groupIds.size(); ++k) {
            const id& item = s.m_groupIds[k];
            const auto* net = static_cast<const cnet*>(s.m_groupPtrs[k]);
            if (item.type == ID_NET && item.st == ID_CONNECT && item.i >= 0 &&
                item.i < net->NumCons() && done.insert({net, item.i}).second)
                CopyConnection(*net, item.i);
        }
        // Waits until every connection has been handled, because a tee copied with one trace may
        // belong with a branch that was left out or came in later.
        m_clip.nets->CheckTeesAndBranches(nullptr);
        CopyAreas();
        RemoveEmptyNets();
        CopyOutlines(m_doc.SolderMaskCutouts(), m_clip.sm_cutouts, ID_SM_CUTOUT, ID_SM_CUTOUT);
        CopyOutlines(m_doc.BoardOutlines(), m_clip.board_outlines, ID_BOARD, 1);
        return !m_clip.nets->Nets().empty() || m_clip.parts->GetNumParts() > 0 ||
               !m_clip.sm_cutouts.empty() || !m_clip.board_outlines.empty() ||
               m_clip.texts->GetNumTexts() > 0;
    }

private:
    void CopyPart(const cpart& part) {
        cpart* copy = m_clip.parts->AddPart(part.shape, part.ref_des, part.package, part.x, part.y,
                                            part.side, part.angle, true, false);
        if (!copy)
            return;
        copy->m_ref.x = part.m_ref.x;
        copy->m_ref.y = part.m_ref.y;
        copy->m_ref.angle = part.m_ref.angle;
        copy->m_ref.size = part.m_ref.size;
        copy->m_ref.w = part.m_ref.w;
        copy->m_ref.visible = part.m_ref.visible;
        // Pin names come from the shape, so a part without one is copied but gets no nets.
        if (!part.shape)
            return;
        for (std::size_t ip = 0; ip < part.m_arrPartPins.size(); ++ip)
            if (const cnet* net = part.m_arrPartPins[ip].net)
                m_clip.nets->AddPinToNet(ClipNet(*m_clip.nets, *net), part.ref_des,
                                         part.shape->GetPinNameByIndex(int(ip)), false);
    }

    void CopyText(const CText& t) {
        m_clip.texts->AddText(t.m_x, t.m_y, t.m_angle, t.m_mirror, t.m_negative, t.m_layer,
                              t.m_font_size, t.m_stroke_width, t.m_str, false);
    }

    bool InGroup(const cnet& net, int ic, int sst, int index) const {
        return m_sel.FindGroupItem(&net, id(ID_NET, ID_CONNECT, ic, sst, index)).has_value();
    }

    // Copies one connection if its start part, and its end part when it has one, are in the
    // clipboard. The edits are made on a local `ConnectionData`, which is installed only at the
    // end.
    void CopyConnection(const cnet& net, int ic) {
        const cconnect& c = net.connect[std::size_t(ic)];
        const cpin& start = net.pin.at(std::size_t(c.start_pin));
        if (!m_clip.parts->FindPart(start.ref_des))
            return;
        // A connection without an end pin needs only its start part. One that ends on a part
        // outside the clipboard is left out as a whole, not turned into a stub.
        const cpin* end = c.end_pin ? &net.pin.at(std::size_t(*c.end_pin)) : nullptr;
        if (end && !m_clip.parts->FindPart(end->ref_des))
            return;
        cnet& to = ClipNet(*m_clip.nets, net);
        CNetList& nets = *m_clip.nets;
        // Pin indexes count within one net, and the clipboard net holds only the pins of copied
        // parts, so the board's indexes cannot be reused. If a net has pins 0, 1 and 2 and the
        // part of pin 0 is not copied, the other two take indexes 0 and 1 here.
        const std::optional<int> p1 = nets.FindNetPinIndex(to, start.ref_des, start.pin_name);
        const std::optional<int> p2 =
            end ? nets.FindNetPinIndex(to, end->ref_des, end->pin_name) : std::nullopt;
        if (!p1 || (end && !p2))
            return;
        ConnectionData data = m_doc.NetList().GetConnectionData(net, ic);
        data.start_pin = *p1;
        data.end_pin = p2;
        const int n = int(data.seg.size());
        for (int i = 0; i < n; ++i)
            if (data.seg[std::size_t(i)].layer != LAY_RAT_LINE && !InGroup(net, ic, ID_SEL_SEG, i))
                data.seg[std::size_t(i)] = {LAY_RAT_LINE, 0};
        // Segment i joins vertices i and i + 1, so n segments have n + 1 vertices and this loop
        // skips both ends. With three segments it looks at vertices 1 and 2.
        for (int i = 1; i < n; ++i) {
            ConnectionData::Vertex& v = data.vtx[std::size_t(i)];
            if ((v.tee_id || v.via_w) && !InGroup(net, ic, ID_SEL_VERTEX, i)) {
                v.tee_id = 0;
                v.force_via = false;
                v.via_w = 0;
                v.via_hole_w = 0;
                // Both neighbouring segments become ratlines even if they are in the group, so no
                // copper runs into a point that has lost its via or tee. Dropping the via at
                // vertex 2 changes segments 1 and 2.
                data.seg[std::size_t(i - 1)] = {LAY_RAT_LINE, 0};
                data.seg[std::size_t(i)] = {LAY_RAT_LINE, 0};
            }
        }
        // The steps above can leave several ratlines in a row, which are merged here. It has to
        // come last, since merging can change the segment and vertex numbers that the group's ids
        // refer to.
        if (const std::optional<int> copied = nets.InstallConnection(to, data))
            nets.MergeRatlineSegments(to, *copied);
    }

    // Goes through the board's areas and not the group's items, because an area is taken only as a
    // whole and this way meets each one once.
    void CopyAreas() {
        for (const auto& [name, net] : m_doc.NetList().Nets())
            for (int ia = 0; ia < net->NumAreas(); ++ia) {
                const CPolyLine& poly = *net->area[std::size_t(ia)].poly;
                if (!AllSidesInGroup(m_sel, poly, net.get(), id(ID_NET, ID_AREA, ia, ID_SEL_SIDE)))
                    continue;
                cnet& to = ClipNet(*m_clip.nets, *net);
                const int copy = m_clip.nets->NewArea(to, poly.GetLayerNumber(), poly.GetCornerX(0),
                                                      poly.GetCornerY(0), poly.GetHatch());
                CPolyLine& outline = *to.area[std::size_t(copy)].poly;
                // The id that `NewArea` gave holds the area's index in the clipboard net. It is
                // saved before `CopyFrom` and set again afterwards, so that area 4 of a board net
                // can be area 0 here.
                const id owner = outline.GetOwnerId();
                outline.CopyFrom(poly);
                outline.AttachDisplayList(nullptr);
                outline.SetOwnerId(owner);
                outline.SetOwnerPtr(&to);
            }
    }

    void RemoveEmptyNets() {
        // Removing a net while looping over the same container would disturb the iteration, so the
        // empty ones are collected first.
        std::vector<cnet*> empty;
        for (const auto& [name, net] : m_clip.nets->Nets())
            if (net->pin.empty() && net->connect.empty() && net->area.empty())
                empty.push_back(net.get());
        for (cnet* net : empty)
            m_clip.nets->RemoveNet(*net);
    }

    void CopyOutlines(const std::vector<CPolyLine>& from, std::vector<CPolyLine>& to, int type,
                      int subtype) {
        // Each copy is numbered by the current length of `to`, which leaves no gaps: if outlines 0
        // and 2 are copied, they become 0 and 1.
        for (int k = 0; k < int(from.size()); ++k)
            if (AllSidesInGroup(m_sel, from[std::size_t(k)], nullptr,
                                id(type, subtype, k, ID_SEL_SIDE)))
                to.push_back(CopyOutline(from[std::size_t(k)], int(to.size())));
    }

    CCorvaneView& m_view;
    BoardSelection m_sel;
    CCorvaneDoc& m_doc;
    CCorvaneDoc::Clipboard& m_clip;
};

} // namespace

bool GroupCommands::CopyGroupToClipboard() {
    const bool copied = Copier(m_view).Run();
    // Sent after a failed copy as well, with false, since the old contents are gone by then.
    emit m_view.clipboardFilled(copied);
    return copied;
}
