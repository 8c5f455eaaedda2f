// Pasting the clipboard's group into the project as the selected group. The Paste Group
// dialog decides the pasted parts' references, which group nets join the project's nets of
// the same name and which get new names, which pins keep their nets, and whether the group
// is dragged into place or put at an offset. Every name is settled before anything changes,
// so that the paste is recorded as one undo event first; undoing it takes every pasted item
// away again.

#include "board_editor/BoardView.h"

#include "board_editor/BoardSelection.h"
#include "board_editor/BoardUndo.h"
#include "board_editor/GroupCommands.h"
#include "board_editor/dialogs/PasteGroupRules.h"
#include "foundation/geometry/Geometry.h"
#include "foundation/text/Names.h"
#include "model/nets/NetList.h"
#include "model/nets/NetPinRule.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"
#include "platform/Log.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

#include <fmt/format.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

/// The texts of this file, in the translation context "GroupCommands".
struct PasteText {
    // Gives the struct a static tr(), so code that is not a QObject can still have its messages
    // translated.
    Q_DECLARE_TR_FUNCTIONS(GroupCommands)
};

/// What the paste will make, settled before the undo event is recorded.
struct PastePlan {
    std::map<std::string, std::string, std::less<>> refs; ///< clipboard -> project reference
    // A group net with no entry here is not pasted: Plan leaves it out and Apply skips it.
    std::map<std::string, std::string, std::less<>> nets; ///< group net -> project net
    // One new guid for each clipboard text, in clipboard order. Record puts them in the undo event
    // and PasteTexts stamps the same ones on the new texts, so the event names the very items that
    // get made.
    std::vector<QUuid> texts;
};

// A segment of width 0 does not count as a trace, so a net whose connections have only such
// segments, and which has no area, gives false.
bool HasTraceOrArea(const cnet& net) {
    if (!net.area.empty())
        return true;
    for (const cconnect& c : net.connect)
        for (const cseg& s : c.seg)
            if (s.width > 0)
                return true;
    return false;
}

/// Whether pin `ip` of the group net starts or ends one of its traces.
bool PinHasTrace(const cnet& net, int ip) {
    for (const cconnect& c : net.connect) {
        // An empty end_pin never equals ip, so a connection without an end pin is matched by its
        // start pin alone.
        if (c.start_pin != ip && c.end_pin != ip)
            continue;
        for (const cseg& s : c.seg)
            if (s.width > 0)
                return true;
    }
    return false;
}

// Carries out one paste in three steps that must run in this order: Plan settles the names, Record
// pushes the undo event, Apply changes the project. Apply also fills the view's group selection
// and gathers the text that LeftOut returns.
class Paster {
public:
    // The options are kept by reference, so they must outlive the paster.
    Paster(CCorvaneView& view, const PasteGroupOptions& options)
        : m_view(view), m_doc(view.Doc()), m_clip(view.Doc().GetClipboard()), m_o(options) {}

    // Changes nothing in the project, though it may show a message for each part that has to be
    // renamed.
    PastePlan Plan() {
        PastePlan plan;
        UsedReferences used;
        for (const cpart& part : m_doc.PartList().Parts())
            used.Insert(part.ref_des);
        NameSet net_names;
        for (const auto& [name, net] : m_doc.NetList().Nets()) {
            net_names.insert(name);
            // A reference that only a net pin mentions counts as taken too. Otherwise a pasted
            // part could get that reference and fall onto pins of a net it has nothing to do with.
            for (const cpin& pin : net->pin)
                used.Insert(pin.ref_des);
        }
        for (const cpart& part : m_clip.parts->Parts()) {
            bool renamed = false;
            const std::string r =
                PastedReference(part.ref_des, m_o.ref_option, m_o.ref_offset, used, renamed);
            if (renamed)
                m_doc.GetPrompter().Message(fmt::format(
                    "Part \"{}\" already exists in project.\nIt will be renamed \" {} \"",
                    TriedReference(part.ref_des), r));
            // Reserved at once, so that the next part of the group is checked against it as well
            // as against the project.
            used.Insert(r);
            plan.refs.emplace(part.ref_des, r);
        }
        // Worked out once from the project's own net names, before any group name is added, so all
        // renamed nets of one paste are offered the same suffix.
        const std::string suffix = NextGroupSuffix(net_names);
        std::vector<std::string> renamed;
        for (const auto& [name, w] : m_clip.nets->Nets()) {
            if (m_o.pin_nets == PastePinNets::OnlyTraced && !HasTraceOrArea(*w))
                continue;
            // A merged name need not exist in the project. It is planned under its own name either
            // way, and PasteNet creates the net if it finds none.
            if (m_o.net_option == PasteNetOption::MergeAll || m_o.merged_nets.contains(name)) {
                net_names.insert(name);
                plan.nets.emplace(name, name);
            } else {
                renamed.push_back(name);
            }
        }
        // The merged names are taken first, so that a renamed net never joins one of them.
        for (const std::string& name : renamed) {
            std::string target = RenamedNetName(name, m_o.rename, suffix, net_names);
            // Reserved right away, so that a later renamed net is checked against this one too.
            net_names.insert(target);
            plan.nets.emplace(name, std::move(target));
        }
        for (std::size_t i = 0; i < m_clip.texts->GetNumTexts(); ++i)
            plan.texts.push_back(QUuid::createUuid());
        return plan;
    }

    void Record(const PastePlan& plan) {
        UndoScope scope;
        for (const auto& [old_ref, ref] : plan.refs)
            scope.parts.push_back({UNDO_PART_ADD, ref, std::nullopt});
        // The project name is recorded, not the group's. It may belong to a net that already
        // exists, when the group net is merged into it, or to one that Apply will create.
        for (const auto& [old_name, name] : plan.nets)
            scope.nets.push_back(name);
        for (const QUuid& guid : plan.texts)
            scope.texts.push_back({UNDO_TEXT_ADD, guid});
        scope.board_outlines = !m_clip.board_outlines.empty();
        scope.sm_cutouts = !m_clip.sm_cutouts.empty();
        m_doc.PushUndoEvent(scope);
    }

    /// Pastes everything; returns the anchor of the drag (the point with the smallest x + y)
    /// when any point was pasted.
    std::optional<Point> Apply(const PastePlan& plan) {
        // Parts go first, because PasteNet checks each pin against the part list and then links
        // the net to the parts.
        PasteParts(plan);
        for (const auto& [name, w] : m_clip.nets->Nets())
            if (const auto it = plan.nets.find(name); it != plan.nets.end())
                PasteNet(*w, it->second, plan);
        PasteOutlines(m_clip.sm_cutouts, m_doc.SolderMaskCutouts(), ID_SM_CUTOUT, ID_SM_CUTOUT);
        PasteOutlines(m_clip.board_outlines, m_doc.BoardOutlines(), ID_BOARD, 1);
        PasteTexts(plan);
        return m_anchor;
    }

    /// The log lines of the pins that Apply left out; empty when it left out none.
    const std::string& LeftOut() const { return m_left_out; }

private:
    /// The reference a part asked for before it was renumbered.
    std::string TriedReference(const std::string& ref) const {
        if (m_o.ref_option != PasteRefOption::AddOffset)
            return ref;
        // With an offset of 100, a prefix R and a number 5 give R105, the name shown to the user
        // as already taken. The sum is made in long long so that a large number does not overflow.
        const RefDesignator split = split_ref_designator(ref);
        return fmt::format("{}{}", split.prefix, (long long)split.number + m_o.ref_offset);
    }

    /// In 64 bits; the paste is refused before anything changes when the offset would take
    /// a point out of the range of coordinates.
    Point Shift(Length x, Length y) const {
        return {Length(std::int64_t(x) + m_o.dx), Length(std::int64_t(y) + m_o.dy)};
    }

    // Keeps the point with the smallest x + y, summed in 64 bits. After (100, 50) with sum 150,
    // the point (20, 130) with the same sum changes nothing, as the first of equals stays, while
    // (-10, 40) with sum 30 takes over.
    void Compete(Point p) {
        const std::int64_t sum = std::int64_t(p.x) + p.y;
        if (sum < m_best) {
            m_best = sum;
            m_anchor = p;
        }
    }

    // The two lists run in parallel: entry n of one belongs to entry n of the other, so they must
    // grow together.
    void AddItem(void* owner, const id& item) {
        m_view.State().m_groupIds.push_back(item);
        m_view.State().m_groupPtrs.push_back(owner);
    }

    void PasteParts(const PastePlan& plan) {
        CPartList& parts = m_doc.PartList();
        for (const cpart& u : m_clip.parts->Parts()) {
            // The part's record under its new reference: every field comes across as saved.
            const std::string record = m_clip.parts->FormatPartRecord(u);
            // The record's first line is cut off and replaced by one with the planned reference.
            // The lookup with at() relies on Plan having entered every clipboard part.
            cpart* part = parts.ParsePartRecord(fmt::format("part: {}\n{}", plan.refs.at(u.ref_des),
                                                            record.substr(record.find('\n') + 1)));
            if (!part)
                continue;
            part->glued = false;
            const Point p = Shift(u.x, u.y);
            // The record still holds the clipboard's position, so the part is moved to the shifted
            // one, with angle and side unchanged.
            parts.MovePart(*part, p.x, p.y, u.angle, u.side);
            Compete(p);
            AddItem(part, GROUP_PART_ID);
        }
    }

    // A reference outside the group is returned as it is, so a pin of a part that was not copied
    // means the project's part of that name.
    std::string MappedRef(const PastePlan& plan, const std::string& ref) const {
        const auto it = plan.refs.find(ref);
        return it == plan.refs.end() ? ref : it->second;
    }

    void PasteNet(const cnet& w, const std::string& target, const PastePlan& plan) {
        CNetList& nets = m_doc.NetList();
        // When the target exists, the group net is merged into it and the project net keeps its
        // own default widths. The clipboard's widths are used just for a new net.
        cnet* l = nets.FindNet(target);
        if (!l)
            l = nets.AddNet(target, w.NumPins(), w.def_w, w.def_via_w, w.def_via_hole_w);
        const bool only_traced = m_o.pin_nets == PastePinNets::OnlyTraced;
        for (int ip = 0; ip < w.NumPins(); ++ip) {
            const cpin& pin = w.pin[std::size_t(ip)];
            const std::string ref = MappedRef(plan, pin.ref_des);
            // The second test matters for merged nets, which may hold the pin already. It asks
            // whether an index was found, so index 0 counts as found.
            if ((only_traced && !PinHasTrace(w, ip)) || nets.FindNetPinIndex(*l, ref, pin.pin_name))
                continue;
            // A group file may name a part that is in neither the group nor the board, or a
            // pin that no project file could read back; its connections stay out with it.
            if (const std::optional<std::string> problem =
                    NetPinProblem(&m_doc.PartList(), ref, pin.pin_name)) {
                m_left_out += fmt::format("  Pin {}.{} left out of net \"{}\": {}\r\n", ref,
                                          pin.pin_name, l->name, *problem);
                continue;
            }
            nets.AddPinToNet(*l, ref, pin.pin_name, false);
        }
        // Shared by all connections of this net, so that a branch and the trace it meets still
        // carry one common tee id. It starts empty for each net.
        std::map<int, int> tees;
        // Connections come after the pins, since they refer to pins by their index in the project
        // net.
        for (int ic = 0; ic < w.NumCons(); ++ic)
            PasteConnection(w, ic, *l, plan, tees);
        for (const carea& area : w.area)
            PasteArea(*area.poly, *l);
        nets.LinkNetToParts(*l);
        nets.FindNetAreaContacts(l);
    }

    // Pin indexes differ between the two nets, so each end is looked up by reference and pin name.
    // Pin 0 of the group net, say R1.2, may be R101.2 at index 7 of a merged net. If an end pin
    // was left out, the connection is dropped.
    void PasteConnection(const cnet& w, int ic, cnet& l, const PastePlan& plan,
                         std::map<int, int>& tees) {
        CNetList& nets = m_doc.NetList();
        const cconnect& c = w.connect[std::size_t(ic)];
        const cpin& sp = w.pin.at(std::size_t(c.start_pin));
        const std::optional<int> p1 =
            nets.FindNetPinIndex(l, MappedRef(plan, sp.ref_des), sp.pin_name);
        std::optional<int> p2;
        // No end pin is a valid case and p2 stays empty. A named end pin that cannot be found is
        // different and drops the connection, which would otherwise be installed as one without an
        // end pin.
        if (c.end_pin) {
            const cpin& ep = w.pin.at(std::size_t(*c.end_pin));
            p2 = nets.FindNetPinIndex(l, MappedRef(plan, ep.ref_des), ep.pin_name);
            if (!p2)
                return;
        }
        if (!p1)
            return;
        ConnectionData data = m_clip.nets->GetConnectionData(w, ic);
        data.start_pin = *p1;
        data.end_pin = p2;
        for (ConnectionData::Vertex& v : data.vtx) {
            const Point p = Shift(v.x, v.y);
            v.x = p.x;
            v.y = p.y;
            // A tee id of 0 means the vertex has none and stays 0.
            if (v.tee_id) {
                // The same new tee id for every vertex of the net that shared the old one.
                auto [it, added] = tees.try_emplace(v.tee_id, 0);
                // A new id is drawn just on the first meeting with an old one. If two connections
                // both hold old id 4 and the first draws 12, the second finds 12 in the map.
                if (added)
                    it->second = nets.NewTeeId();
                v.tee_id = it->second;
            }
            Compete(p);
        }
        const std::optional<int> at = nets.InstallConnection(l, data);
        if (!at)
            return;
        const cconnect& pasted = l.connect[std::size_t(*at)];
        for (int i = 0; i < pasted.NumSegs(); ++i) {
            AddItem(&l, id(ID_NET, ID_CONNECT, *at, ID_SEL_SEG, i));
            AddItem(&l, id(ID_NET, ID_CONNECT, *at, ID_SEL_VERTEX, i));
        }
        if (pasted.end_pin)
            AddItem(&l, id(ID_NET, ID_CONNECT, *at, ID_SEL_VERTEX, pasted.NumSegs()));
    }

    void PasteArea(const CPolyLine& poly, cnet& l) {
        // NewArea needs a first corner, so an outline without corners is skipped.
        if (poly.CountCorners() == 0)
            return;
        CNetList& nets = m_doc.NetList();
        const int ia = nets.NewArea(l, poly.GetLayerNumber(), poly.GetCornerX(0),
                                    poly.GetCornerY(0), poly.GetHatch());
        CPolyLine& outline = *l.area[std::size_t(ia)].poly;
        // Saved before CopyFrom and put back after it, so that the outline belongs to the
        // project's net and not to the clipboard's.
        const id owner = outline.GetOwnerId();
        outline.CopyFrom(poly);
        outline.SetOwnerId(owner);
        outline.SetOwnerPtr(&l);
        for (int i = 0; i < outline.CountCorners(); ++i) {
            const Point p = Shift(outline.GetCornerX(i), outline.GetCornerY(i));
            outline.SetCornerX(i, p.x);
            outline.SetCornerY(i, p.y);
            Compete(p);
        }
        outline.AttachDisplayList(nets.GetDisplayList());
        for (int side = 0; side < outline.CountSides(); ++side)
            AddItem(&l, id(ID_NET, ID_AREA, ia, ID_SEL_SIDE, side));
    }

    void PasteOutlines(const std::vector<CPolyLine>& from, std::vector<CPolyLine>& to, int type,
                       int subtype) {
        for (const CPolyLine& source : from) {
            if (source.CountCorners() == 0)
                continue;
            // The index of the copy in the project's list. With two outlines there already, the
            // first pasted one gets 2, and both its owner id and its selection ids must carry that
            // number.
            const int k = int(to.size());
            CPolyLine& copy = to.emplace_back();
            copy.CopyFrom(source);
            // Detached while the corners move, and attached to the board's display list once they
            // are all in place.
            copy.AttachDisplayList(nullptr);
            id owner = source.GetOwnerId();
            owner.i = k;
            copy.SetOwnerId(owner);
            for (int i = 0; i < copy.CountCorners(); ++i) {
                const Point p = Shift(copy.GetCornerX(i), copy.GetCornerY(i));
                copy.SetCornerX(i, p.x);
                copy.SetCornerY(i, p.y);
                Compete(p);
            }
            copy.AttachDisplayList(&m_doc.BoardDisplayList());
            // Selected by index with a null owner. The outlines are stored by value in a vector,
            // which may move them when it grows, so a kept pointer could go stale.
            for (int side = 0; side < copy.CountSides(); ++side)
                AddItem(nullptr, id(type, subtype, k, ID_SEL_SIDE, side));
        }
    }

    void PasteTexts(const PastePlan& plan) {
        for (std::size_t i = 0; i < m_clip.texts->GetNumTexts(); ++i) {
            const CText& t = m_clip.texts->GetText(i);
            const Point p = Shift(t.m_x, t.m_y);
            CText& text =
                m_doc.TextList().AddText(p.x, p.y, t.m_angle, t.m_mirror, t.m_negative, t.m_layer,
                                         t.m_font_size, t.m_stroke_width, t.m_str);
            // Replaces the text's guid with the planned one, which the undo event already names.
            text.m_guid = plan.texts[i];
            // The text competes with the left bottom corner of its rectangle, not with its origin.
            const Rect r = CTextList::GetTextRectOnPCB(text);
            Compete({r.left, r.bottom});
            AddItem(&text, id(ID_TEXT, ID_TEXT_SEL));
        }
    }

    CCorvaneView& m_view;
    CCorvaneDoc& m_doc;
    CCorvaneDoc::Clipboard& m_clip;
    const PasteGroupOptions& m_o;
    // Starts at the largest value, so that the first point offered becomes the anchor.
    std::int64_t m_best = std::numeric_limits<std::int64_t>::max();
    std::optional<Point> m_anchor;
    std::string m_left_out;
};

std::vector<PasteNetRow> NetRows(const CNetList& nets) {
    std::vector<PasteNetRow> rows;
    for (const auto& [name, net] : nets.Nets())
        rows.push_back({name, net->NumPins(), net->def_w, net->def_via_w, net->def_via_hole_w});
    return rows;
}

/// Every point a paste of the clipboard places, before its offset.
std::optional<Rect> ClipboardExtent(const CCorvaneDoc::Clipboard& clip) {
    // Stays empty when the clipboard places nothing. A new kind of pasted item must be added here
    // as well as in Apply, or the offset check would not cover its points.
    std::optional<Rect> extent;
    const auto add = [&extent](Length x, Length y) { grow_extent(extent, Rect{x, y, x, y}); };
    const auto add_outline = [&](const CPolyLine& poly) {
        for (int i = 0; i < poly.CountCorners(); ++i)
            add(poly.GetCornerX(i), poly.GetCornerY(i));
    };
    for (const cpart& part : clip.parts->Parts())
        GrowExtentByPart(extent, part);
    for (const auto& [name, net] : clip.nets->Nets()) {
        for (const cconnect& c : net->connect)
            for (const cvertex& v : c.vtx)
                add(v.x, v.y);
        for (const carea& area : net->area)
            add_outline(*area.poly);
    }
    for (const auto* outlines : {&clip.sm_cutouts, &clip.board_outlines})
        for (const CPolyLine& poly : *outlines)
            add_outline(poly);
    for (std::size_t i = 0; i < clip.texts->GetNumTexts(); ++i)
        grow_extent(extent, CTextList::GetTextRectOnPCB(clip.texts->GetText(i)));
    return extent;
}

bool ClipboardEmpty(const CCorvaneDoc::Clipboard& clip) {
    return clip.parts->GetNumParts() == 0 && clip.nets->Nets().empty() &&
           clip.texts->GetNumTexts() == 0 && clip.board_outlines.empty() && clip.sm_cutouts.empty();
}

} // namespace

void CCorvaneView::PasteClipboardGroup() {
    CCorvaneDoc::Clipboard& clip = m_doc.GetClipboard();
    // All three lists must exist, as the code below reads them without checking again.
    if (!m_doc.IsProjectOpen() || !clip.parts || !clip.nets || !clip.texts)
        return;
    emit clipboardFilled(!ClipboardEmpty(clip));
    if (!m_dialogs.paste_group)
        return;
    const PasteOffsetLimits limits = GroupOffsetLimits(ClipboardExtent(clip));
    const std::optional<PasteGroupOptions> options = m_dialogs.paste_group(
        NetRows(*clip.nets), limits, m_doc.Options().units, m_doc.GetPrompter());
    if (!options)
        return;
    // Checked again here, although the dialog was given the same limits, because Shift narrows its
    // 64-bit sums back to Length and depends on this test.
    if (!OffsetFits(limits, options->dx, options->dy)) {
        m_doc.GetPrompter().Message(
            PasteText::tr("The group cannot be pasted there: part of it would "
                          "leave the range of coordinates.")
                .toStdString());
        return;
    }
    Paster paster(*this, *options);
    const PastePlan plan = paster.Plan();
    // Done before Apply, which appends the pasted items to the view's group lists.
    ClearSelection();
    paster.Record(plan);
    const std::optional<Point> anchor = paster.Apply(plan);
    // The log is cleared and shown just when a pin was left out, so an ordinary paste leaves its
    // earlier content alone.
    if (!paster.LeftOut().empty()) {
        Log& log = m_doc.GetLog();
        log.Clear();
        log.AddLine("Pasting group:\r\n");
        log.AddLine(paster.LeftOut());
        if (ShellHooks* shell = m_doc.Shell())
            shell->ShowLogWindow();
    }
    GroupCommands group(*this);
    BoardSelection(*this).HighlightGroup();
    // With nothing pasted that can be selected, the cursor mode is not switched to a selected
    // group.
    if (!m_state.m_groupIds.empty()) {
        EnterCursorMode(CUR_GROUP_SELECTED);
        m_state.m_selId.type = ID_GROUP_SELECTED;
    }
    m_state.m_arrowMoveUndo = false;
    m_state.m_rotateUndo = false;
    m_doc.ProjectModified(true, true);
    if (options->position == PastePosition::Drag) {
        // Without an anchor there is no point to hold the group by, so the user gets a message
        // instead of a drag.
        if (!anchor)
            m_doc.GetPrompter().Message(PasteText::tr("No items to drag").toStdString());
        else
            group.StartGroupDrag(true, *anchor);
    } else {
        // Without a drag the group already lies at its offset, so its centre and its nets are
        // brought up to date right here.
        group.FindGroupCenter();
        group.OptimizeGroupNets();
    }
    UpdateSelectionStatus();
    RequestFullRepaint();
}
