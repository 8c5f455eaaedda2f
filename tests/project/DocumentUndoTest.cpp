// Undo and redo of the document: random, seeded sequences of edits recorded as the board
// editor records them are undone to the board of the file and redone to the edited one, each
// step compared through the saved project file.

#include "ProjectFixture.h"

#include <algorithm>
#include <random>

namespace {

/// The saved file with the records of each section in a fixed order: undoing a deletion
/// brings a part, text or connection back at the end of its list, which is the same board.
/// A record is a line at the start of a line with the indented lines below it; connections
/// are sorted within their net, their index dropped.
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
    auto close_record = [&] {
        std::sort(connections.begin(), connections.end());
        for (const std::string& c : connections)
            record += c;
        connections.clear();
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
        } else if (line.starts_with(" ") && !connections.empty()) {
            connections.back() += line + "\n";
        } else if (line.starts_with(" ")) {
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
    /// The project as the file would hold it now.
    std::string Saved() {
        EXPECT_TRUE(
            doc.FileSave(folder.Path().string(), "check.cvp", std::nullopt, std::nullopt, false))
            << Messages();
        return Canonical(ReadBytes(folder / "check.cvp"));
    }

    /// Records the scope, makes the edit, reports it.
    template <class Edit> void Record(UndoScope scope, Edit edit) {
        doc.PushUndoEvent(scope);
        edit();
        doc.ProjectModified(true, true);
    }

    void RandomEdit(std::mt19937& random, int step);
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

TEST_F(DocumentUndoTest, RandomEditsUndoToTheFileAndRedoToTheEdits) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        OpenCopy("every_line.cvp");
        std::mt19937 random(seed);
        std::vector<std::string> states{Saved()};
        for (int step = 0; step < 30; ++step) {
            RandomEdit(random, step);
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
            if (undone.back() != Saved())
                undone.push_back(Saved());
        }
        EXPECT_EQ(Saved(), states.front());
        EXPECT_EQ(std::vector(undone.rbegin(), undone.rend()), states);
        std::vector<std::string> redone{Saved()};
        while (doc.RedoList().ItemCount() > 0) {
            doc.OnEditRedo();
            if (redone.back() != Saved())
                redone.push_back(Saved());
        }
        EXPECT_EQ(redone, states);
        EXPECT_TRUE(doc.IsProjectModified());
    }
}

} // namespace
