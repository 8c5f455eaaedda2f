// Pasting a group from a file: what reaches the clipboard, the footprint cache and the board
// view, and the files that are refused without changing anything.

#include "DocumentFixture.h"
#include "ProjectFixture.h"

#include <gmock/gmock.h>

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

/// A board view that only counts the pastes it is asked for.
class PastingView : public QuietView {
public:
    // Only the signal is counted and nothing is pasted, so the clipboard stays as the document
    // filled it and the board stays untouched. The connection captures this view, which must
    // therefore exist whenever the document sends the signal.
    void Listen(CCorvaneDoc& doc) {
        QObject::connect(&doc, &CCorvaneDoc::groupReadyToPaste, [this] { ++pastes; });
    }

    int pastes = 0;
};

/// Everything the clipboard holds, one line per item.
std::string ClipboardSummary(CCorvaneDoc& doc) {
    // Parts without a shape show "-", and a net shows its number of connections but not their
    // routes. The text is compared as a whole, so it also fixes the order of the items.
    CCorvaneDoc::Clipboard& clip = doc.GetClipboard();
    std::string out = Outlines(clip.board_outlines) + Outlines(clip.sm_cutouts);
    for (const cpart& p : clip.parts->Parts())
        out += fmt::format("part {} {} at {} {}\n", p.ref_des, p.shape ? p.shape->name : "-", p.x,
                           p.y);
    for (const auto& [name, net] : clip.nets->Nets()) {
        out += fmt::format("net {}:", name);
        for (const cpin& pin : net->pin)
            out += fmt::format(" {}.{}", pin.ref_des, pin.pin_name);
        out += fmt::format(" connections {}\n", net->connect.size());
    }
    for (std::size_t i = 0; i < clip.texts->GetNumTexts(); ++i)
        out += fmt::format("text [{}]\n", clip.texts->GetText(i).m_str);
    return out;
}

// The names come in the order of the cache, which the expected lists rely on.
std::vector<std::string> CacheNames(const CCorvaneDoc& doc) {
    std::vector<std::string> names;
    for (const auto& [name, shape] : doc.Footprints())
        names.push_back(name);
    return names;
}

// Replaces every occurrence and returns the text unchanged if there is none. The search goes on
// behind the inserted text, because some tests insert the searched text itself with blanks before
// it, and searching from the same place again would never end.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class PasteGroupFileTest : public ProjectFileTest {
protected:
    // The project is opened before any test body runs, and messages from that are dropped so that
    // a test sees only those of its own pastes.
    PasteGroupFileTest() {
        OpenCopy("every_line.cvp");
        doc.SetBoardView(&view);
        view.Listen(doc);
        // The project's own file with its resistor footprint renamed: a group whose DIP
        // footprint the project has and whose "R new" it lacks.
        group_text = Replaced(ReadBytes(ProjectData("every_line.cvp")), "\"R 0603\"", "\"R new\"");
        prompter.messages.clear();
    }

    /// Pastes a group file of that text.
    void Paste(const std::string& text, const std::string& name = "group.cvp") {
        // The queued path stands for the user's choice in the file dialog and is used up by the
        // paste. Each call without a name overwrites the same "group.cvp".
        const fs::path path = folder / name;
        WriteBytes(path, text);
        prompter.file_answers.push_back(path.string());
        doc.OnEditPasteFromFile();
    }

    PastingView view;
    std::string group_text;
};

TEST_F(PasteGroupFileTest, GroupReadsIntoTheClipboardAndGoesToTheView) {
    const ProjectOptions options = doc.Options();
    // Keeps the address of the project's own footprint, since a copy from the group under the same
    // name could not be told apart by its name.
    const CShape* project_dip = doc.Footprints().at("DIP 2 @\u00e9").get();
    // Gives the undo list an entry, so that the count of 0 checked at the end shows that a
    // successful paste empties the list.
    doc.PushUndoEvent({.origin = UndoScope::OriginShift{1000, 2000}});

    Paste(group_text);
    ASSERT_TRUE(prompter.messages.empty()) << Messages();
    EXPECT_EQ(view.pastes, 1);
    // The "R new" parts prove that the clipboard came from the group file, as the project itself
    // has "R 0603" in that place.
    EXPECT_EQ(ClipboardSummary(doc),
              "poly layer 5 hatch 0 w 1: (0 0 0) (50000000 0 1) (60000000 30000000 0) (0 "
              "30000000 0 end)\n"
              "poly layer 5 hatch 0 w 1: (70000000 0 0) (80000000 0 0) (75000000 10000000 2 end)\n"
              "poly layer 9 hatch 1 w 0: (2000000 2000000 0) (4000000 2000000 0) (4000000 "
              "4000000 0) (2000000 4000000 0 end)\n"
              "poly layer 10 hatch 2 w 0: (40000000 20000000 0) (45000000 20000000 2) (47000000 "
              "25000000 0 end)\n"
              "part U@1 DIP 2 @\u00e9 at 10000000 10000000\n"
              "part R\u00e41 R new at 20000000 10000000\n"
              "part C1 R new at 30000000 10000000\n"
              "net GND \u00e9: U@1.1 R\u00e41.1 U@1.A@\u00fc connections 2\n"
              "net NC: C1.2 connections 0\n"
              "net V+ 5: R\u00e41.2 C1.1 connections 1\n"
              "text [T\u00ebxt @1]\ntext [BOT]\ntext [NEG]\n");
    // The footprint the project lacked joined the cache; the one it had stayed its own.
    EXPECT_THAT(CacheNames(doc), ElementsAre("DIP 2 @\u00e9", "R 0603", "R new"));
    EXPECT_EQ(doc.Footprints().at("DIP 2 @\u00e9").get(), project_dip);
    // The pasted part must point at the cached footprint of the project, not at one read from the
    // group.
    EXPECT_EQ(doc.GetClipboard().parts->Parts().front().shape, project_dip);
    // The group's options are not the project's; the board waits for the view's paste.
    EXPECT_EQ(doc.Options(), options);
    // The group holds three parts and three nets as well, so a merge into the board at this stage
    // would raise these counts.
    EXPECT_EQ(doc.PartList().Parts().size(), 3u);
    EXPECT_EQ(doc.NetList().Nets().size(), 3u);
    EXPECT_EQ(doc.UndoList().ItemCount(), 0);
    EXPECT_FALSE(doc.GetClipboard().board_outlines.front().IsDrawn());
}

// A group of two parts or two nets of one name keeps both, the later renamed, and says where.
TEST_F(PasteGroupFileTest, DuplicateNamesAreKeptRenamedAndTold) {
    Paste(ReadBytes(ProjectData("duplicate_names.cvp")), "dup.cvp");
    ASSERT_TRUE(prompter.messages.empty()) << Messages();
    std::vector<std::string> parts;
    for (const cpart& p : doc.GetClipboard().parts->Parts())
        parts.push_back(p.ref_des);
    // The second R1 becomes "R1_3" and not "R1_2", because a later part of the file already has
    // that name. The new name must therefore be checked against the whole group and not just the
    // parts before it.
    EXPECT_THAT(parts, ElementsAre("R1", "R2", "R1_3", "R3", "R1_2"));
    std::vector<std::string> nets;
    for (const auto& [name, net] : doc.GetClipboard().nets->Nets())
        nets.push_back(name);
    // The last net has 39 times 'N' and a 'Y' in the file. Cut to 39 characters it equals the net
    // before it, and to make room for "_2" it is cut to 37, as 37 + 2 = 39.
    EXPECT_THAT(nets,
                ElementsAre("A", "A_2", "A_3", std::string(39, 'N'), std::string(37, 'N') + "_2"));
    // The warnings quote the name as the file has it, including the 'Y' that was cut off, so that
    // a user can find it there.
    EXPECT_EQ(log.Text(), "Reading group file \"" + (folder / "dup.cvp").string() +
                              "\":\r\n"
                              "  line 30: Part \"R1\" is duplicate, renamed \"R1_3\"\r\n"
                              "  line 49: Net \"A\" is duplicate, renamed \"A_3\"\r\n"
                              "  line 55: Net \"" +
                              std::string(39, 'N') + "Y\" is duplicate, renamed \"" +
                              std::string(37, 'N') + "_2\"\r\n");
    EXPECT_EQ(view.pastes, 1);
}

// The project has four copper layers, and a group with fewer is accepted. A missing texts section
// is reported but does not stop the paste.
TEST_F(PasteGroupFileTest, AcceptedCountsAndAMissingSectionStillPaste) {
    struct Case {
        std::string_view what;
        std::string text;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases{
        {"no number after the key counts 0",
         Replaced(group_text, "n_copper_layers: 4", "n_copper_layers:"),
         {}},
        {"fewer layers than the project",
         Replaced(group_text, "n_copper_layers: 4", "n_copper_layers: 2"),
         {}},
        {"no texts section",
         Replaced(group_text, "[texts]", "[notes]"),
         {"Unable to find [texts] section in file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.messages.clear();
        // The view counts over all cases, so each one is measured against the count before it.
        const int pastes = view.pastes;
        Paste(c.text);
        EXPECT_EQ(prompter.messages, c.messages);
        EXPECT_EQ(view.pastes, pastes + 1);
        EXPECT_EQ(doc.GetClipboard().parts->Parts().size(), 3u);
    }
}

TEST_F(PasteGroupFileTest, RefusedGroupChangesNothing) {
    // An accepted paste first fills the clipboard, since a refusal that emptied it would go
    // unnoticed with an empty one. This group uses the project's own footprint names and so adds
    // none to the cache.
    Paste(ReadBytes(ProjectData("every_line.cvp")), "earlier.cvp");
    ASSERT_EQ(view.pastes, 1);
    // Must come after the accepted paste, which would otherwise clear the entry again and leave
    // nothing to compare.
    doc.PushUndoEvent({.origin = UndoScope::OriginShift{1000, 2000}});
    const int undo_items = doc.UndoList().ItemCount();
    const std::string clipboard = ClipboardSummary(doc);
    const std::string board = Summary(doc);
    const std::vector<std::string> cache = CacheNames(doc);

    // The cut falls behind the footprints, so "R new" has already been read when the error comes.
    // The cache must be put back as it was, or the name would remain in it.
    const std::string cut_in_nets = group_text.substr(0, group_text.find("net: \"NC\""));
    struct Case {
        std::string_view what;
        std::string text;
        std::string message;
    };
    // The layer count is refused from 5 on, and a number beyond the int range counts as too many
    // layers and not as some wrapped value. The key and the section header must begin their line,
    // so blanks before them make them unfindable.
    const std::vector<Case> cases{
        {"one copper layer more than the project",
         Replaced(group_text, "n_copper_layers: 4", "n_copper_layers: 5"),
         "The group file that you are pasting has more layers than the current project.\n\n"
         "This is not allowed.\n\nYou can reduce the number of layers in the group file by "
         "editing it in Corvane."},
        {"a count that fits no int",
         Replaced(group_text, "n_copper_layers: 4", "n_copper_layers: 99999999999"), "more layers"},
        {"the key behind blanks, and no other",
         Replaced(group_text, "n_copper_layers: 4", "  n_copper_layers: 4"),
         "Unable to find the n_copper_layers line in file"},
        {"no footprints header after the count",
         Replaced(group_text, "[footprints]", " [footprints]"),
         "Unable to find [footprints] section in file"},
        {"file cut inside the nets, after its footprints merged", cut_in_nets,
         "unexpected EOF in project file"},
        {"a damaged board outline", Replaced(group_text, "outline: 3 1", "outline: -3 1"),
         "error parsing [board] section of project file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.messages.clear();
        Paste(c.text);
        // Exactly one message is wanted for each refusal; the assertion also protects the access
        // to the first element.
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_THAT(prompter.messages[0], HasSubstr(c.message));
        EXPECT_EQ(view.pastes, 1);
        EXPECT_EQ(ClipboardSummary(doc), clipboard);
        EXPECT_EQ(Summary(doc), board);
        EXPECT_EQ(CacheNames(doc), cache);
        EXPECT_EQ(doc.UndoList().ItemCount(), undo_items);
    }
}

TEST_F(PasteGroupFileTest, AnErrorNamesTheGroupFileAndItsLine) {
    // Gives the line, counted from 1, that holds the character at the offset: the line breaks
    // before it plus one.
    const auto line_of = [](const std::string& text, std::size_t at) {
        return std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    };
    const std::string cut = group_text.substr(0, group_text.find("net: \"NC\""));
    const std::string bad_outline = Replaced(group_text, "outline: 3 1", "outline: -3 1");
    struct Case {
        std::string_view what;
        std::string text;
        std::string message;
        std::ptrdiff_t line;
    };
    // The cut text ends right behind a line break, so its end already counts as the next line and
    // one is subtracted. For "a\nb\n" the helper gives 3, while the last line read is 2.
    const std::vector<Case> cases{
        // The file ends with a whole line, the last one read.
        {"cut inside the nets", cut, "unexpected EOF in project file",
         line_of(cut, cut.size()) - 1},
        {"a damaged board outline", bad_outline, "error parsing [board] section of project file",
         line_of(bad_outline, bad_outline.find("outline: -3 1"))},
    };
    const std::string path = (folder / "group.cvp").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.messages.clear();
        Paste(c.text);
        // The reader may say more of what it found; the place comes last.
        EXPECT_THAT(
            prompter.messages,
            ElementsAre(AllOf(StartsWith(c.message + "\n"),
                              EndsWith(fmt::format("\nin line {} of file \"{}\"", c.line, path)))));
    }
}

TEST_F(PasteGroupFileTest, CancelledOrUnreadableChoiceChangesNothing) {
    Paste(ReadBytes(ProjectData("every_line.cvp")), "earlier.cvp");
    doc.PushUndoEvent({.origin = UndoScope::OriginShift{1000, 2000}});
    const int undo_items = doc.UndoList().ItemCount();
    const std::string clipboard = ClipboardSummary(doc);
    // The first paste asked for a file too, and its question must not be taken for the one of the
    // cancelled call.
    prompter.file_questions.clear();

    doc.OnEditPasteFromFile(); // no answer: the chooser was cancelled
    ASSERT_EQ(prompter.file_questions.size(), 1u);
    EXPECT_EQ(prompter.file_questions[0].initial_name, "");
    EXPECT_EQ(prompter.file_questions[0].default_extension, "");
    EXPECT_EQ(prompter.file_questions[0].title, "Paste group from file");
    EXPECT_TRUE(prompter.messages.empty()) << Messages();

    // No file of this name is ever written to the folder, so opening it fails after the choice was
    // made.
    const std::string missing = (folder / "missing.cvp").string();
    prompter.file_answers.push_back(missing);
    doc.OnEditPasteFromFile();
    // The list was not cleared after the cancelled call, so a single message also confirms that
    // cancelling stayed silent.
    EXPECT_THAT(prompter.messages, ElementsAre("Unable to open file " + missing));

    EXPECT_EQ(view.pastes, 1);
    EXPECT_EQ(ClipboardSummary(doc), clipboard);
    EXPECT_EQ(doc.UndoList().ItemCount(), undo_items);
}

} // namespace
