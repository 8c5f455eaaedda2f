// Pasting a group from a file through the board view: the copy lands at the group's own
// place (a zero offset) with clashing names renamed, as one undo event that takes it all away
// again.

#include "board_editor/BoardViewFixture.h"

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>

using ::testing::ElementsAre;

namespace {

std::string ReadBytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytesTo(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class GroupPasteTest : public BoardViewTest {
protected:
    /// The Paste Group dialog answers: the next free numbers, nets renamed, in place.
    GroupPasteTest() {
        view->Dialogs().paste_group = [](std::vector<PasteNetRow>, const PasteOffsetLimits&, Units,
                                         Prompter&) {
            PasteGroupOptions options;
            options.position = PastePosition::Offset;
            return std::optional(options);
        };
    }

    /// The project as a save would write it.
    std::string Saved() {
        TextFileWriter file(temp.Path() / "unused.cvp");
        doc->WriteProject(file);
        return file.Bytes();
    }

    /// Pastes the small board into itself, its trace all on the top copper of its pads.
    void PasteItself() {
        const std::filesystem::path group = temp.Path() / "group.cvp";
        if (!std::filesystem::exists(group)) {
            TextFileReader board(CORVANE_TEST_DATA "/board_editor/two_parts.cvp");
            TextFileWriter file(group);
            while (std::optional<std::string> line = board.ReadLine()) {
                if (line->starts_with("    seg: 2 13"))
                    *line = "    seg: 2 12 254000 0 0";
                else if (line->starts_with("    vtx: 2 "))
                    *line = "    vtx: 2 20000000 10000000 0 0 0 0 0";
                file.WriteLine(*line);
            }
            file.Commit();
        }
        prompter.file_answers.push_back(group.string());
        doc->OnEditPasteFromFile();
    }

    std::vector<std::string> Parts() {
        std::vector<std::string> out;
        for (const cpart& p : doc->PartList().Parts())
            out.push_back(
                fmt::format("{} {} {} {}", p.ref_des, p.shape ? p.shape->name : "-", p.x, p.y));
        return out;
    }

    std::vector<std::string> Nets() {
        std::vector<std::string> out;
        for (const auto& [name, net] : doc->NetList().Nets()) {
            std::string line = name + ":";
            for (const cpin& pin : net->pin)
                line += fmt::format(" {}.{}{}", pin.ref_des, pin.pin_name, pin.part ? "" : "?");
            for (const cconnect& c : net->connect)
                line += fmt::format(" [{} segments]", c.seg.size());
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(GroupPasteTest, ACopyLandsInPlaceWithClashingNamesRenamedAsOneUndoEvent) {
    OpenTwoParts();
    const std::string before = Saved();
    view->SelectPart(doc->PartList().FindPart("R1"));

    PasteItself();
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    EXPECT_THAT(Parts(), ElementsAre("R1 R 0603 10000000 10000000", "R2 R 0603 30000000 10000000",
                                     "R3 R 0603 10000000 10000000", "R4 R 0603 30000000 10000000"));
    EXPECT_THAT(Nets(),
                ElementsAre("N1: R1.2 R2.1 [2 segments]", "N1_$G1: R3.2 R4.1 [1 segments]"));
    ASSERT_EQ(doc->BoardOutlines().size(), 2u);
    EXPECT_EQ(doc->BoardOutlines()[1].GetOwnerId().i, 1);
    EXPECT_TRUE(doc->BoardOutlines()[1].IsClosed());
    ASSERT_EQ(doc->TextList().GetNumTexts(), 2u);
    EXPECT_EQ(doc->TextList().GetText(1).m_str, "HELLO");
    EXPECT_EQ(view->CursorMode(), CUR_GROUP_SELECTED);
    EXPECT_EQ(view->SelectedPart(), nullptr);
    EXPECT_TRUE(doc->IsProjectModified());
    const std::string once = Saved();
    const auto sorted = [](std::vector<std::string> lines) {
        std::ranges::sort(lines);
        return lines;
    };
    const std::vector<std::string> parts = sorted(Parts());
    const std::vector<std::string> nets = Nets();

    // The paste is one event: undo brings the board back exactly, redo the paste (its parts
    // may come back in another order).
    doc->OnEditUndo();
    EXPECT_EQ(Saved(), before);
    doc->OnEditRedo();
    EXPECT_EQ(sorted(Parts()), parts);
    EXPECT_EQ(Nets(), nets);
    EXPECT_EQ(doc->BoardOutlines().size(), 2u);
    EXPECT_EQ(doc->TextList().GetNumTexts(), 2u);

    // A second paste takes the next numbers and the next suffix; its undo leaves the first.
    PasteItself();
    EXPECT_EQ(Parts().back(), "R6 R 0603 30000000 10000000");
    EXPECT_EQ(Nets().back(), "N1_$G2: R5.2 R6.1 [1 segments]");
    doc->OnEditUndo();
    EXPECT_EQ(sorted(Parts()), parts);
    EXPECT_EQ(Nets(), nets);
}

// A group file may name pins that the board cannot hold: of a part that is in neither the
// group nor the board, of a pin its footprint lacks, or too long for the project file once
// the part is renumbered. They are left out with a line in the log, and the board saves to a
// file that opens again.
TEST_F(GroupPasteTest, PinsThatTheBoardCannotHoldAreLeftOutAndTheBoardStillOpens) {
    OpenTwoParts();
    // Read whole from the file; one character longer once renumbered "...Q1".
    const std::string q37(37, 'Q');
    std::string text = ReadBytesOf(CORVANE_TEST_DATA "/board_editor/two_parts.cvp");
    text.replace(text.find("net: \"N1\" 2"), 11, "net: \"N1\" 5");
    text.insert(text.find("  connect: 1 0 1 2 0"),
                "  pin: 3 X99.1\n  pin: 4 R2.7\n  pin: 5 " + q37 + ".1\n");
    text.insert(text.find("[nets]"), "part: " + q37 +
                                         "\n  ref_text: 1000000 100000 0 0 800000 1\n"
                                         "  package: \"0603\"\n  shape: \"R 0603\"\n"
                                         "  pos: 50000000 10000000 0 0 0\n\n");
    const std::filesystem::path group = temp.Path() / "damaged_group.cvp";
    WriteBytesTo(group, text);
    prompter.file_answers.push_back(group.string());
    doc->OnEditPasteFromFile();
    ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();

    // The pasted net keeps its two good pins and the trace between them.
    EXPECT_THAT(Nets(), ElementsAre("N1: R1.2 R2.1 [2 segments]",
                                    ::testing::StartsWith("N1_$G1: R3.2 R4.1 [")));
    const std::string& logged = log.Text();
    EXPECT_NE(logged.find("  Pin X99.1 left out of net \"N1_$G1\": part \"X99\" not found\r\n"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("  Pin R4.7 left out of net \"N1_$G1\": footprint \"R 0603\" has no "
                          "pin \"7\"\r\n"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("  Pin " + q37 + "1.1 left out of net \"N1_$G1\": \"" + q37 +
                          "1.1\" is longer than 39 characters\r\n"),
              std::string::npos)
        << logged;

    const std::filesystem::path saved = temp.Path() / "pasted.cvp";
    WriteBytesTo(saved, Saved());
    CCorvaneDoc reopened(temp.Path() / "bin", prompter, log);
    ASSERT_TRUE(reopened.FileOpen(saved.string())) << prompter.messages.back();
}

TEST_F(GroupPasteTest, NothingIsPastedWithoutAProjectOrFromARefusedFile) {
    view->PasteClipboardGroup();
    EXPECT_TRUE(doc->PartList().Parts().empty());

    OpenTwoParts();
    const std::string before = Saved();
    const std::filesystem::path cut = temp.Path() / "cut.cvp";
    TextFileWriter file(cut);
    file.Write("[options]\nn_copper_layers: 2\n");
    file.Commit();
    prompter.file_answers.push_back(cut.string());
    doc->OnEditPasteFromFile();
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(Saved(), before);
}

} // namespace
