// Undo and redo of the document: random, seeded sequences of edits recorded as the board
// editor records them are undone to the board of the file and redone to the edited one, each
// step compared through the saved project file.

#include "ProjectFixture.h"

#include "model/footprints/Shape.h"

#include <algorithm>
#include <initializer_list>
#include <random>

namespace {

/// The saved file with the records of each section in a fixed order: undoing a deletion
/// brings a part, text or connection back at the end of its list, which is the same board.
/// A record is a line at the start of a line with the indented lines below it; connections
/// are sorted within their net (a connection being its line and the vertex and segment lines
/// below it), their index dropped.
std::string Canonical(const std::string& file) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find('\n', at);
        lines.push_back(file.substr(at, end - at));
        at = end == std::string::npos ? file.size() : end + 1;
    }
    std::string out;
    std::vector<std::string> records;
    auto flush = [&] {
        std::sort(records.begin(), records.end());
        for (const std::string& r : records)
            out += r;
        records.clear();
    };
    std::string record;
    std::vector<std::string> connections;
    auto close_connections = [&] {
        std::sort(connections.begin(), connections.end());
        for (const std::string& c : connections)
            record += c;
        connections.clear();
    };
    auto close_record = [&] {
        close_connections();
        if (!record.empty())
            records.push_back(record);
        record.clear();
    };
    for (const std::string& line : lines) {
        if (line.starts_with("[")) {
            close_record();
            flush();
            out += line + "\n";
        } else if (line.starts_with("  connect:")) {
            const std::size_t number_end = line.find(' ', 11);
            connections.push_back("  connect:" + line.substr(number_end) + "\n");
        } else if (line.starts_with("    ") && !connections.empty()) {
            connections.back() += line + "\n";
        } else if (line.starts_with(" ")) {
            close_connections();
            record += line + "\n";
        } else {
            close_record();
            record = line + "\n";
        }
    }
    close_record();
    flush();
    return out;
}

class DocumentUndoTest : public ProjectFileTest {
protected:
    /// The project as a save would write it now, composed in memory: undo is compared
    /// hundreds of times, and the file system would only add its cost.
    std::string Saved() const {
        TextFileWriter file("unused.cvp");
        doc.WriteProject(file);
        return Canonical(file.Bytes());
    }

    /// Records the scope, makes the edit, reports it.
    template <class Edit> void Record(UndoScope scope, Edit edit) {
        doc.PushUndoEvent(scope);
        edit();
        doc.ProjectModified(true, true);
    }

    void RandomEdit(std::mt19937& random, int step);
    void RandomModelEdit(std::mt19937& random, int step);
    template <class Edit> void Walk(int steps, Edit edit);
};

void DocumentUndoTest::RandomEdit(std::mt19937& random, int step) {
    auto pick = [&](int count) { return static_cast<int>(random() % count); };
    CTextList& texts = doc.TextList();
    const Length d = (pick(20) - 10) * 254000;
    switch (pick(5)) {
    case 0: { // a text is added; an addition is recorded after it, with its identity
        const CText& text = texts.AddText(d, d, 90, false, false, 7, 1000000, 100000,
                                          fmt::format("T{}", step), true);
        doc.PushUndoEvent({.texts = {{UNDO_TEXT_ADD, text.m_guid}}});
        doc.ProjectModified(true, true);
        break;
    }
    case 1: { // a text moves or goes
        if (texts.GetNumTexts() == 0)
            return;
        CText& text = texts.GetText(pick(static_cast<int>(texts.GetNumTexts())));
        if (pick(2) == 0)
            Record({.texts = {{UNDO_TEXT_MODIFY, text.m_guid}}}, [&] {
                texts.MoveText(text, text.m_x + d, text.m_y, (text.m_angle + 90) % 360, false,
                               false, text.m_layer);
            });
        else
            Record({.texts = {{UNDO_TEXT_DELETE, text.m_guid}}}, [&] { texts.RemoveText(&text); });
        break;
    }
    case 2: { // a board outline corner moves, or an outline is added or removed
        auto& outlines = doc.BoardOutlines();
        Record({.board_outlines = true}, [&] {
            if (!outlines.empty() && pick(3) > 0) {
                CPolyLine& o = outlines[pick(static_cast<int>(outlines.size()))];
                const int c = pick(o.CountCorners());
                o.MoveCorner(c, o.GetCornerX(c) + d, o.GetCornerY(c));
            } else if (!outlines.empty() && pick(2) == 0) {
                outlines.erase(outlines.begin() + pick(static_cast<int>(outlines.size())));
            } else {
                CPolyLine& o = outlines.emplace_back(&doc.BoardDisplayList());
                o.BeginPolyline(LAY_BOARD_OUTLINE, BOARD_OUTLINE_LINE_WIDTH,
                                BOARD_OUTLINE_SELECTOR_SIZE, d, d, CPolyLine::NO_HATCH,
                                id(ID_BOARD, 1, static_cast<int>(outlines.size()) - 1));
                o.AddCorner(d + 5000000, d, SideStyle::ARC_CW);
                o.AddCorner(d + 5000000, d + 3000000);
                o.CloseContour();
            }
        });
        break;
    }
    case 3: { // a cutout corner moves, or a cutout is added
        auto& cutouts = doc.SolderMaskCutouts();
        Record({.sm_cutouts = true}, [&] {
            if (!cutouts.empty() && pick(2) == 0) {
                CPolyLine& o = cutouts[pick(static_cast<int>(cutouts.size()))];
                o.MoveCorner(0, o.GetCornerX(0), o.GetCornerY(0) + d);
            } else {
                CPolyLine& o = cutouts.emplace_back(&doc.BoardDisplayList());
                o.BeginPolyline(LAY_SM_BOTTOM, SM_CUTOUT_LINE_WIDTH, SM_CUTOUT_SELECTOR_SIZE, d, 0,
                                CPolyLine::DIAGONAL_EDGE,
                                id(ID_SM_CUTOUT, 6, static_cast<int>(cutouts.size()) - 1));
                o.AddCorner(d, 2000000);
                o.AddCorner(d + 2000000, 2000000, SideStyle::ARC_CCW);
                o.CloseContour();
            }
        });
        break;
    }
    default: // the origin moves
        Record({.origin = UndoScope::OriginShift{d, -2 * d}},
               [&] { doc.ShiftAllByOffset(d, -2 * d); });
        break;
    }
}

/// The nets of the part's pins, each once: what an edit of the part changes besides it.
std::vector<std::string> NetsOf(const cpart& part) {
    std::vector<std::string> names;
    for (const part_pin& pin : part.m_arrPartPins)
        if (pin.net && std::ranges::find(names, pin.net->name) == names.end())
            names.push_back(pin.net->name);
    return names;
}

/// The scope of an edit of these parts: the parts and every net of their pins.
UndoScope PartsScope(std::initializer_list<std::pair<const cpart*, UndoScope::PartEntry>> parts) {
    UndoScope scope;
    for (const auto& [part, entry] : parts) {
        if (std::ranges::any_of(scope.parts,
                                [&](const auto& e) { return e.ref_des == entry.ref_des; }))
            continue;
        scope.parts.push_back(entry);
        for (const std::string& name : NetsOf(*part))
            if (std::ranges::find(scope.nets, name) == scope.nets.end())
                scope.nets.push_back(name);
    }
    return scope;
}

// The model's own edits, each recorded through the parts and nets it touches, as the board
// editor records them.
void DocumentUndoTest::RandomModelEdit(std::mt19937& random, int step) {
    auto pick = [&](std::size_t count) { return static_cast<int>(random() % count); };
    CPartList& parts = doc.PartList();
    CNetList& nets = doc.NetList();
    const Length d = (pick(20) - 10) * 254000;
    cpart* part = parts.GetNumParts() == 0
                      ? nullptr
                      : &*std::next(parts.Parts().begin(), pick(parts.GetNumParts()));
    cnet* net = nets.Nets().empty()
                    ? nullptr
                    : std::next(nets.Nets().begin(), pick(nets.Nets().size()))->second.get();
    const int copper = LAY_TOP_COPPER + pick(nets.GetNumCopperLayers());
    switch (pick(13)) {
    case 0: // a part moves, turns or changes side, and its connections follow
        if (!part)
            return;
        Record(PartsScope({{part, {UNDO_PART_MODIFY, part->ref_des}}}), [&] {
            parts.MovePart(*part, part->x + d, part->y - d, (part->angle + 90 * pick(4)) % 360,
                           pick(3) == 0 ? 1 - part->side : part->side);
            nets.OnPartMoved(*part, pick(2) == 0);
        });
        break;
    case 1: { // a part is renamed, in the nets too
        if (!part)
            return;
        const std::string old_name = part->ref_des;
        const std::string new_name = fmt::format("P{}", step);
        Record(PartsScope({{part, {UNDO_PART_MODIFY, old_name, new_name}}}), [&] {
            nets.RenamePartInNets(old_name, new_name);
            parts.RenamePart(*part, new_name);
        });
        break;
    }
    case 2: { // a part is added; an addition is recorded after it
        const auto& footprints = doc.Footprints();
        const CShape* shape = std::next(footprints.begin(), pick(footprints.size()))->second.get();
        const std::string name = fmt::format("N{}", step);
        parts.AddPart(shape, name, "PKG", 5000000 + d, 20000000 - d, pick(2), 90 * pick(4), true,
                      false);
        doc.PushUndoEvent({.parts = {{UNDO_PART_ADD, name}}});
        doc.ProjectModified(true, true);
        break;
    }
    case 3: // a part is deleted, and its pins leave their nets
        if (!part)
            return;
        Record(PartsScope({{part, {UNDO_PART_DELETE, part->ref_des}}}), [&] {
            nets.RemovePartFromNets(*part, true);
            parts.RemovePart(*part);
        });
        break;
    case 4: { // a net is made of up to two pins that are on no net
        std::vector<std::pair<std::string, std::string>> free_pins;
        for (const cpart& p : parts.Parts())
            for (std::size_t i = 0; p.shape && i < p.m_arrPartPins.size(); ++i)
                if (!p.m_arrPartPins[i].net)
                    free_pins.emplace_back(p.ref_des, p.shape->pins[i].name);
        if (free_pins.empty())
            return;
        const std::string name = fmt::format("S{}", step);
        Record({.nets = {name}}, [&] {
            cnet* made = nets.AddNet(name, 0, 0, 0, 0);
            for (std::size_t i = 0; i < std::min<std::size_t>(free_pins.size(), 2); ++i)
                nets.AddPinToNet(*made, free_pins[i].first, free_pins[i].second, true);
        });
        break;
    }
    case 5: // a net is deleted
        if (!net)
            return;
        Record({.nets = {net->name}}, [&] { nets.RemoveNet(*net); });
        break;
    case 6: { // a ratline joins two pins of a net
        if (!net || net->NumPins() < 2)
            return;
        const int p1 = pick(net->NumPins());
        const int p2 = (p1 + 1 + pick(net->NumPins() - 1)) % net->NumPins();
        Record({.nets = {net->name}}, [&] { nets.AddPinToPinConnection(*net, p1, p2); });
        break;
    }
    case 7: // a connection is deleted
        if (!net || net->NumCons() == 0)
            return;
        Record({.nets = {net->name}},
               [&] { nets.RemoveConnection(*net, pick(net->NumCons()), true); });
        break;
    case 8: { // a stub grows by a segment, or a vertex is inserted into a segment
        if (!net || net->NumCons() == 0)
            return;
        const int ic = pick(net->NumCons());
        const cconnect& c = net->connect[ic];
        const int is = pick(c.NumSegs() == 0 ? 1 : c.NumSegs());
        Record({.nets = {net->name}}, [&] {
            if (c.IsStub()) {
                const cvertex& end = c.vtx.back();
                nets.AppendStubSegment(*net, ic, end.x + d, end.y + 1000000, copper, 200000);
            } else {
                const cvertex& a = c.vtx[is];
                const cvertex& b = c.vtx[is + 1];
                nets.InsertSegment(*net, ic, is, (a.x + b.x) / 2 + d, (a.y + b.y) / 2, copper,
                                   200000, RouteDirection::FromStart, true);
            }
        });
        break;
    }
    case 9: { // a segment changes layer or width
        if (!net || net->NumCons() == 0)
            return;
        const int ic = pick(net->NumCons());
        if (net->connect[ic].NumSegs() == 0)
            return;
        const int is = pick(net->connect[ic].NumSegs());
        Record({.nets = {net->name}}, [&] {
            if (pick(2) == 0)
                nets.ChangeSegmentLayer(*net, ic, is, copper);
            else
                nets.SetSegmentWidths(*net, ic, is, 100000 + 50000 * pick(5), 0, 0);
        });
        break;
    }
    case 10: { // a via is forced at an inner vertex, or a forced one removed
        if (!net || net->NumCons() == 0)
            return;
        const int ic = pick(net->NumCons());
        const int n = net->connect[ic].NumSegs();
        if (n < 2)
            return;
        const int iv = 1 + pick(n - 1);
        Record({.nets = {net->name}}, [&] {
            if (net->connect[ic].vtx[iv].force_via_flag)
                nets.ClearForcedVia(*net, ic, iv, true);
            else
                nets.SetForcedVia(*net, ic, iv, true);
        });
        break;
    }
    case 11: { // an area corner is inserted, moved or removed
        if (!net || net->NumAreas() == 0)
            return;
        const int ia = pick(net->NumAreas());
        const CPolyLine& poly = *net->area[ia].poly;
        const int corner = 1 + pick(poly.CountCorners() - 1);
        const bool inside_contour = !poly.IsContourEnd(corner - 1);
        Record({.nets = {net->name}}, [&] {
            const int how = pick(3);
            if (how == 0 && inside_contour)
                nets.InsertAreaCorner(
                    *net, ia, corner, (poly.GetCornerX(corner - 1) + poly.GetCornerX(corner)) / 2,
                    (poly.GetCornerY(corner - 1) + poly.GetCornerY(corner)) / 2 + d, 0);
            else if (how == 1)
                nets.MoveAreaCorner(*net, ia, corner, poly.GetCornerX(corner) + d,
                                    poly.GetCornerY(corner));
            else
                net->area[ia].poly->DeleteCorner(corner);
            nets.FindNetAreaContacts(net);
        });
        break;
    }
    default: { // two pins of parts swap their nets and connections
        std::vector<std::pair<cpart*, std::string>> pins;
        for (cpart& p : parts.Parts())
            for (std::size_t i = 0; p.shape && i < p.m_arrPartPins.size(); ++i)
                pins.emplace_back(&p, p.shape->pins[i].name);
        if (pins.size() < 2)
            return;
        const auto& [part1, pin1] = pins[pick(pins.size())];
        const auto& [part2, pin2] = pins[pick(pins.size())];
        Record(PartsScope({{part1, {UNDO_PART_MODIFY, part1->ref_des}},
                           {part2, {UNDO_PART_MODIFY, part2->ref_des}}}),
               [&] { nets.ExchangePinConnections(*part1, pin1, *part2, pin2); });
        break;
    }
    }
}

/// The seeded walks: each seed opens the board afresh, makes `steps` random edits, undoes
/// them one event at a time back to the file, then redoes them all.
template <class Edit> void DocumentUndoTest::Walk(int steps, Edit edit) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        OpenCopy("every_line.cvp");
        std::mt19937 random(seed);
        std::vector<std::string> states{Saved()};
        for (int step = 0; step < steps; ++step) {
            edit(random, step);
            if (doc.UndoList().ItemCount() == 0)
                continue;
            const std::string now = Saved();
            if (now != states.back())
                states.push_back(now);
        }
        // Each edit is one event; an edit that changed nothing leaves the board as it was.
        std::vector<std::string> undone{Saved()};
        while (doc.UndoList().ItemCount() > 0) {
            doc.OnEditUndo();
            if (std::string now = Saved(); now != undone.back())
                undone.push_back(std::move(now));
        }
        EXPECT_EQ(undone.back(), states.front());
        EXPECT_EQ(std::vector(undone.rbegin(), undone.rend()), states);
        std::vector<std::string> redone{Saved()};
        while (doc.RedoList().ItemCount() > 0) {
            doc.OnEditRedo();
            if (std::string now = Saved(); now != redone.back())
                redone.push_back(std::move(now));
        }
        EXPECT_EQ(redone, states);
        EXPECT_TRUE(doc.IsProjectModified());
    }
}

TEST_F(DocumentUndoTest, RandomEditsUndoToTheFileAndRedoToTheEdits) {
    Walk(30, [this](std::mt19937& random, int step) { RandomEdit(random, step); });
}

TEST_F(DocumentUndoTest, RandomPartAndNetEditsUndoToTheFileAndRedoToTheEdits) {
    Walk(40, [this](std::mt19937& random, int step) { RandomModelEdit(random, step); });
}

} // namespace

namespace {

// The saved file does not hold an outline's line width, selector size or id: these must be
// what the reader gives, also after undo and redo have rebuilt the outlines.
TEST_F(DocumentUndoTest, RebuiltOutlinesAndCutoutsHaveTheReadersParameters) {
    OpenCopy("every_line.cvp");
    auto parameters = [&] {
        std::string out;
        for (const auto* list : {&doc.BoardOutlines(), &doc.SolderMaskCutouts()})
            for (const CPolyLine& p : *list) {
                const id owner = p.GetOwnerId();
                out += fmt::format("{} {} {} {} {} [{} {} {}]\n", p.GetLayerNumber(),
                                   p.GetLineWidth(), p.GetSelectorSize(), p.GetHatch(), p.IsDrawn(),
                                   owner.type, owner.st, owner.i);
            }
        return out;
    };
    const std::string read = parameters();
    Record({.board_outlines = true, .sm_cutouts = true}, [&] {
        doc.BoardOutlines()[0].MoveCorner(1, 51000000, 0);
        doc.SolderMaskCutouts()[1].MoveCorner(0, 41000000, 20000000);
    });
    doc.OnEditUndo();
    // Undo appends the outlines in their recorded order, so each keeps its place and id.
    EXPECT_EQ(parameters(), read);
    doc.OnEditRedo();
    EXPECT_EQ(parameters(), read);
}

} // namespace
