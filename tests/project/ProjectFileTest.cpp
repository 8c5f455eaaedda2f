// The project file as a whole: what a saved board holds after it is read back, the files that
// are refused and what they leave behind, and the sections of the document itself.

#include "ProjectFixture.h"

#include "platform/Error.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

/// Paints the whole board list into a small image: a half-linked model would fault here.
void PaintBoard(CCorvaneDoc& doc) {
    // The image lives in memory and nobody looks at its pixels: the check is only that DrawBoard
    // walks the whole model and comes back.
    QImage image(200, 100, QImage::Format_RGB32);
    const QRect client(0, 0, 200, 100);
    doc.BoardDisplayList().SetMapping(client, client, 0, 0, 500000.0, -10000000, -10000000);
    QPainter painter(&image);
    doc.BoardDisplayList().DrawBoard(painter, client);
}

} // namespace

// Two comparisons back each other up. The summary shows that the board read from first.cvp equals
// the one opened at the start, and the byte comparison of first.cvp with second.cvp catches what
// the summary doesn't list. The data file itself is not compared with a saved one.
TEST_F(ProjectFileTest, EveryKindOfLineReadsBackTheSameAndASecondSaveIsIdentical) {
    OpenCopy("every_line.cvp");
    const std::string before = Summary(doc);
    const ProjectOptions options = doc.Options();
    // The names that files hold with blanks, '@' and Latin-1 letters are all there.
    for (const char* expected :
         {"part U@1 [DIP-2 ü] [Wert @ 5] DIP 2 @é", "part Rä1", "net GND é", "pin U@1.A@ü",
          "net V+ 5", "footprint R 0603", "text [Tëxt @1]", "poly layer 10 hatch 2", "tee 5",
          "via 700000 400000", "-6/0-", "end)"})
        EXPECT_THAT(before, HasSubstr(expected));

    ASSERT_TRUE(doc.FileSave(folder.Path().string(), "first.cvp", {}, {}, false)) << Messages();
    // The same document is opened over itself, so anything left from the earlier board would show
    // as extra lines in the summary.
    ASSERT_TRUE(doc.FileOpen((folder / "first.cvp").string())) << Messages();
    EXPECT_EQ(Summary(doc), before);
    EXPECT_EQ(doc.Options(), options);
    ASSERT_TRUE(doc.FileSave(folder.Path().string(), "second.cvp", {}, {}, false));
    EXPECT_EQ(ReadBytes(folder / "second.cvp"), ReadBytes(folder / "first.cvp"));
    // The fixture empties the list once, when it is built, so this covers both openings and both
    // saves: a message shown by a call that still succeeded would fail here.
    EXPECT_TRUE(prompter.messages.empty()) << Messages();
}

TEST_F(ProjectFileTest, OpeningNamesTheProjectAndDrawsOutlinesOfTheDocumentOnly) {
    OpenCopy("every_line.cvp", "my board.cvp");
    EXPECT_TRUE(doc.IsProjectOpen());
    // Reading alone leaves the project unmodified; the test of duplicate names below has the
    // opposite case, where records were renamed on the way in.
    EXPECT_FALSE(doc.IsProjectModified());
    EXPECT_EQ(doc.ProjectFileName(), "my board.cvp");
    EXPECT_EQ(doc.ProjectFolder(), folder.Path().string());
    EXPECT_EQ(doc.WindowTitle(), "Corvane - my board.cvp");
    EXPECT_EQ(doc.Options().project_name, "Tëst board");
    // An ASSERT, because the lines below index element 1.
    ASSERT_EQ(doc.BoardOutlines().size(), 2u);
    EXPECT_TRUE(doc.BoardOutlines()[1].IsDrawn());
    EXPECT_EQ(doc.BoardOutlines()[1].GetOwnerId(), id(ID_BOARD, 1, 1));
    EXPECT_EQ(doc.SolderMaskCutouts()[1].GetOwnerId(), id(ID_SM_CUTOUT, 6, 1));

    // Into a list of its own (a group being pasted), an outline is read but not drawn.
    TextFileReader file(ProjectData("every_line.cvp"));
    std::vector<CPolyLine> list;
    // The reader is new and stands at the top of the file, so ReadBoardOutline has to find its
    // section by itself.
    doc.ReadBoardOutline(file, &list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].IsDrawn());
    // This also shows that the document was left alone: had the two outlines gone into it as well,
    // it would hold four and the texts would differ.
    EXPECT_EQ(Outlines(list), Outlines(doc.BoardOutlines()));
}

TEST_F(ProjectFileTest, AProjectWithoutNameTakesItsFileNameAndOldHeadersRead) {
    std::string text = ReadBytes(ProjectData("every_line.cvp"));
    // The data file holds Latin-1, so the UTF-8 literal has to be converted before it can be
    // found. If the line were not in the file, find would give npos and replace would throw, so
    // the test cannot pass on an unchanged text.
    const std::string name_line = Utf8ToLatin1("project_name: \"Tëst board\"\r\n");
    text.replace(text.find(name_line), name_line.size(), "");
    // 12 is the length of "[footprints]", brackets included. Only the header changes; the records
    // under it stay.
    text.replace(text.find("[footprints]"), 12, "[shapes]");
    WriteBytes(folder / "plain.cvp", text);
    ASSERT_TRUE(doc.FileOpen((folder / "plain.cvp").string())) << Messages();
    EXPECT_EQ(doc.Options().project_name, "plain");
    // The same two footprints as under the present header, so the old one was taken for the
    // section and not passed over.
    EXPECT_EQ(doc.Footprints().size(), 2u);
}

TEST_F(ProjectFileTest, ALaterFootprintOfTheSameNameReplacesTheEarlierOne) {
    std::string text = ReadBytes(ProjectData("every_line.cvp"));
    // The first place where this name stands; inserting here puts the one-pin record ahead of the
    // real one in the file.
    const std::size_t second = text.find("name: \"R 0603\"");
    // A one-pin footprint of the same name before the real one.
    text.insert(second, "name: \"R 0603\"\r\n  units: NM\r\n  n_pins: 1\r\n    pin: \"9\" 0 0 0 "
                        "0\r\n      top_pad: 1 100000 0 0 0\r\n\r\n");
    WriteBytes(folder / "twice.cvp", text);
    // The parts take the later one, whose pins the nets name.
    ASSERT_TRUE(doc.FileOpen((folder / "twice.cvp").string())) << Messages();
    // The file now has three records for two names. The count shows that one gave way, and the pin
    // count below shows which: 2 is the later record, 1 would be the inserted one.
    ASSERT_EQ(doc.Footprints().size(), 2u);
    EXPECT_EQ(doc.Footprints().at("R 0603")->GetNumPins(), 2);
}

TEST_F(ProjectFileTest, AByteOrderMarkOrCrLineEndsReadAsCrLf) {
    OpenCopy("every_line.cvp");
    const std::string before = Summary(doc);
    // Options are compared on their own because the summary doesn't list them, and kept as a copy
    // because each FileOpen below fills the same document again.
    const ProjectOptions options = doc.Options();
    const std::string crlf = ReadBytes(ProjectData("every_line.cvp"));
    std::string cr_only = crlf;
    // Drops the LF of each pair and keeps the CR. The search goes on at the character that moved
    // into the LF's place, so blank lines are not skipped: in "a\r\n\r\n" the first pass leaves
    // "a\r\r\n" and the next finds the pair at index 2.
    for (std::size_t at = cr_only.find("\r\n"); at != std::string::npos;
         at = cr_only.find("\r\n", at + 1))
        cr_only.erase(at + 1, 1);
    // The mark is that of UTF-8, yet the text behind it is still Latin-1. Equal summaries thus
    // show that the mark is skipped and does not change how the letters are read.
    const std::string mark = "\xEF\xBB\xBF";
    for (const std::string& bytes : {mark + crlf, cr_only, mark + cr_only}) {
        SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 12)));
        WriteBytes(folder / "other.cvp", bytes);
        ASSERT_TRUE(doc.FileOpen((folder / "other.cvp").string())) << Messages();
        EXPECT_EQ(Summary(doc), before);
        EXPECT_EQ(doc.Options(), options);
    }
}

TEST_F(ProjectFileTest, HeadersAmongBlanksAndTabsRead) {
    OpenCopy("every_line.cvp");
    const std::string before = Summary(doc);
    std::string text = ReadBytes(ProjectData("every_line.cvp"));
    // The header is looked for together with its line end, but only the header is replaced, so the
    // CR LF stays behind the added blanks and tab.
    for (const std::string header : {"[options]", "[board]", "[parts]", "[nets]", "[texts]"})
        text.replace(text.find(header + "\r\n"), header.size(), " \t" + header + "\t ");
    WriteBytes(folder / "padded.cvp", text);
    ASSERT_TRUE(doc.FileOpen((folder / "padded.cvp").string())) << Messages();
    EXPECT_EQ(Summary(doc), before);
}

// Two records of one name are both kept: the later one is renamed with a suffix that no name
// of the file has, within the characters the file holds, and the log says where it stood.
TEST_F(ProjectFileTest, DuplicateNamesAreKeptRenamedAndTold) {
    const fs::path path = OpenCopy("duplicate_names.cvp");
    // The third renamed net has 40 characters in the file, 39 times N and a Y, and still counts as
    // a duplicate of the net of 39 N. Its new name gives up two more characters, so that with the
    // suffix it has 37 + 2 = 39.
    const std::string n39(39, 'N');
    const std::string n37_2 = std::string(37, 'N') + "_2";
    // The suffix is _3 for both R1 and A because R1_2 and A_2 are names of the file themselves.
    // R1_2 comes after the renamed part in the list checked below, so names still to be read count
    // as taken too.
    EXPECT_EQ(log.Text(), "Reading project file \"" + path.string() +
                              "\":\r\n"
                              "  line 30: Part \"R1\" is duplicate, renamed \"R1_3\"\r\n"
                              "  line 49: Net \"A\" is duplicate, renamed \"A_3\"\r\n"
                              "  line 55: Net \"" +
                              n39 + "Y\" is duplicate, renamed \"" + n37_2 + "\"\r\n");
    std::vector<std::string> parts;
    // The position tells the two parts named R1 apart: the first stands at 10, the renamed one at
    // 30.
    for (const cpart& p : doc.PartList().Parts())
        parts.push_back(fmt::format("{} {}", p.ref_des, p.x / 1000000));
    EXPECT_THAT(parts, ElementsAre("R1 10", "R2 20", "R1_3 30", "R3 40", "R1_2 50"));
    std::vector<std::string> nets;
    for (const auto& [name, net] : doc.NetList().Nets()) {
        std::string line = name + ":";
        for (const cpin& pin : net->pin)
            line += fmt::format(" {}.{}", pin.ref_des, pin.pin_name);
        nets.push_back(line);
    }
    // The nets are expected in order of their names, byte by byte. '_' sorts after 'N', so the
    // name of 37 N and "_2" follows the one of 39 N.
    EXPECT_THAT(nets, ElementsAre("A: R1.1 R2.1", "A_2: R2.2", "A_3: R3.1", n39 + ": R1.2",
                                  n37_2 + ": R3.2"));
    // The pins of R1 are the first R1's.
    EXPECT_EQ(doc.NetList().FindNet("A")->pin[0].part, &doc.PartList().Parts().front());
    // The board is not the file: saved, it opens as it is, without a word.
    EXPECT_TRUE(doc.IsProjectModified());
    const std::string board = Summary(doc);
    ASSERT_TRUE(doc.FileSave(folder.Path().string(), "renamed.cvp", {}, {}, false));
    // The log still holds the three lines of the first opening; without clearing it, the check for
    // an empty log could not pass.
    log.Clear();
    ASSERT_TRUE(doc.FileOpen((folder / "renamed.cvp").string())) << Messages();
    EXPECT_EQ(Summary(doc), board);
    EXPECT_EQ(log.Text(), "");
}

// --- Refused files --------------------------------------------------------------------------

struct Damage {
    // Also becomes the name of the test, with everything but letters and digits turned into '_'.
    // GoogleTest wants these names unique, so two rows must differ in more than blanks or
    // punctuation.
    const char* what;
    // Found at the first place where it is followed by a line end. It must therefore run to the
    // end of its line, and of several equal lines only the first is damaged.
    const char* line;        ///< a line of every_line.cvp, without its line end
    const char* replacement; ///< what it becomes ("" drops it)
    // Compared as it stands, in UTF-8; only the line and its replacement are converted to the
    // file's encoding.
    const char* message;     ///< part of what the user is told
};

// Each row breaks one line of an otherwise good file. Some numbers are picked for what they would
// turn into: 4294967296 is 2^32, which cut to 32 bits would be the valid index 0, while 2147483647
// still fits a signed 32-bit int, so the refusal has to come from the range check and not from
// reading the number. The outline of 2000000000 corners must fail at the missing fifth corner.
const Damage DAMAGES[] = {
    {"number out of range", "  corner: 2 50000000 0 1", "  corner: 2 99999999999 0 1",
     "99999999999"},
    {"truncated corner line", "  corner: 3 60000000 30000000 0", "  corner: 3 60000000",
     "error parsing [board] section"},
    {"missing section", "[solder_mask_cutouts]", "",
     "Unable to find [solder_mask_cutouts] section in file"},
    {"header within a line", "[solder_mask_cutouts]", "x [solder_mask_cutouts]",
     "Unable to find [solder_mask_cutouts] section in file"},
    {"outline index out of range", "outline: 3 1", "outline: 3 5", "outline index 5"},
    {"negative outline index", "outline: 3 1", "outline: 3 -1", "outline index -1 is negative"},
    {"overflowing outline index", "outline: 3 1", "outline: 3 4294967296", "4294967296"},
    {"corner count too small", "outline: 4 0", "outline: 3 0", "corner line outside an outline"},
    {"corner count too large", "sm_cutout: 4 1 9", "sm_cutout: 5 1 9", "corner 5 of 5 expected"},
    {"huge corner count", "outline: 4 0", "outline: 2000000000 0", "corner 5 of 2000000000"},
    {"negative corner count", "sm_cutout: 4 1 9", "sm_cutout: -4 1 9", "is negative"},
    {"cutout layer", "sm_cutout: 3 2 10", "sm_cutout: 3 2 12", "layer 12 is no solder-mask"},
    {"cutout hatch", "sm_cutout: 3 2 10", "sm_cutout: 3 7 10", "hatch style 7"},
    {"footprint that does not read", "    pin: \"1\" 40 0 0 0", "    pin: \"1\" 40",
     "footprint \"DIP 2 @é\" cannot be read"},
    {"footprint pin count lies", "  n_pins: 2", "  n_pins: 1", "[footprints]"},
    {"net pin that does not exist", "  pin: 3 U@1.A@ü", "  pin: 3 U@1.X9", "X9"},
    {"net pin of no part", "  pin: 1 C1.2", "  pin: 1 Q7.2", "part \"Q7\" doesn't exist"},
    {"net pin of no footprint pin", "  pin: 1 C1.2", "  pin: 1 C1.7", "pin \"7\" doesn't exist"},
    {"area corner count lies", "  area: 1 8 12 1", "  area: 1 9 12 1", "[nets]"},
    {"no end line", "[end]", "", "unexpected EOF in project file"},
    // Lengths and sums past the range of coordinates, which would vanish or overflow.
    {"pad width past the range", "      top_pad: 2 60 0 0 0", "      top_pad: 2 99999999 0 0 0",
     "\"top_pad: 2 99999999 0 0 0\"\r\na length beyond the range of coordinates"},
    {"part at the edge of the range", "  pos: 10000000 10000000 0 0 0",
     "  pos: 2147483647 2147483647 0 0 0",
     "\"pos: 2147483647 2147483647 0 0 0\"\r\nthe footprint placed there of part \"U@1\" "
     "reaches beyond the range of coordinates"},
    {"huge reference text", "  ref_text: 1270000 127000 0 0 3048000 1",
     "  ref_text: 2000000000 127000 0 0 3048000 1", "the reference text of part \"U@1\""},
    {"huge value text", "  value: \"10k\" 1000000 100000 0 0 -800000 0",
     "  value: \"10k\" 1000000 100000 0 2140000000 -800000 0", "the value text of part"},
    {"trace width past the range", "    seg: 2 13 254000 0 0", "    seg: 2 13 2147483647 0 0",
     "\"seg: 2 13 2147483647 0 0\"\r\na length beyond the range of coordinates"},
    {"vertex at the edge of the range", "    vtx: 3 20000000 9200000 13 0 0 0 0",
     "    vtx: 3 2147483647 2147483647 13 0 0 0 0",
     "\"vtx: 3 2147483647 2147483647 13 0 0 0 0\"\r\na length beyond the range"},
    {"via width past the range", "    vtx: 2 15000000 10000000 0 0 700000 400000 5",
     "    vtx: 2 15000000 10000000 0 0 2147483647 400000 5", "a length beyond the range"},
    {"area corner at the edge of the range", "    corner: 3 38000000 25000000 0 0",
     "    corner: 3 2147483647 25000000 0 0",
     "\"corner: 3 2147483647 25000000 0 0\"\r\na length beyond the range of coordinates"},
    {"board corner at the edge of the range", "  corner: 2 80000000 0 0",
     "  corner: 2 2147483647 0 0",
     "\"corner: 2 2147483647 0 0\"\r\na length beyond the range of coordinates"},
    {"cutout corner at the edge of the range", "  corner: 1 2000000 2000000 0",
     "  corner: 1 2000000 -2147483648 0", "a length beyond the range of coordinates"},
    {"board text past the range", "text: \"BOT\" 6000000 6000000 8 90 1 1000000 100000 0",
     "text: \"BOT\" 2147000000 6000000 8 0 0 1000000 100000 0",
     "Text reaching beyond the range of coordinates"},
};

// ProjectFileTest derives from the plain ::testing::Test, so the parameter comes in through
// WithParamInterface. GoogleTest builds a new fixture for each row: no damage meets a document or
// folder used by another.
class RefusedFile : public ProjectFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RefusedFile, IsRefusedWithAMessageThatSaysWhatAndWhere) {
    const Damage& d = GetParam();
    std::string text = ReadBytes(ProjectData("every_line.cvp"));
    // The file holds ISO 8859-1, the table UTF-8.
    const std::string line = Utf8ToLatin1(d.line) + "\r\n";
    // The ASSERT after this stops a row whose line is no longer in the data file, and prints that
    // line, before replace would throw on npos.
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << d.line;
    // An empty replacement drops the line end too, so the line is gone and doesn't stay as a blank
    // one.
    text.replace(at, line.size(), *d.replacement ? Utf8ToLatin1(d.replacement) + "\r\n" : "");
    WriteBytes(folder / "damaged.cvp", text);

    EXPECT_FALSE(doc.FileOpen((folder / "damaged.cvp").string()));
    ASSERT_FALSE(prompter.messages.empty());
    // The last message must hold both the reason and the file name, so one message is enough for
    // the user to find the fault.
    EXPECT_THAT(prompter.messages.back(), HasSubstr(d.message));
    EXPECT_THAT(prompter.messages.back(), HasSubstr("damaged.cvp"));
    EXPECT_FALSE(doc.IsProjectOpen());
    // What was read stays until the next command, and is whole enough to paint and close.
    PaintBoard(doc);
    // With no project open the save is refused, so a board that was read only in part doesn't get
    // written out as if it were whole.
    EXPECT_FALSE(doc.FileSave(folder.Path().string(), "x.cvp", {}, {}, false));
    EXPECT_EQ(doc.FileClose(), CloseResult::Closed);
}

// GoogleTest takes only letters, digits and underscores in a test name, so "net pin of no part"
// becomes "net_pin_of_no_part".
INSTANTIATE_TEST_SUITE_P(Damages, RefusedFile, ::testing::ValuesIn(DAMAGES), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST_F(ProjectFileTest, AValueLongerThanAPartMayHaveIsRefusedAndQuotedByItsStart) {
    const std::string text = ReadBytes(ProjectData("every_line.cvp"));
    const std::string line = "value: \"Wert @ 5\"";
    // Both sides of the limit: the longest value that is accepted, and one character more.
    for (const std::size_t length : {PART_VALUE_MAX, PART_VALUE_MAX + 1}) {
        SCOPED_TRACE(length);
        // A fresh copy each round, since the replacement removes the very text that the next round
        // searches for.
        std::string damaged = text;
        damaged.replace(damaged.find(line), line.size(),
                        "value: \"" + std::string(length, '9') + "\"");
        WriteBytes(folder / "long.cvp", damaged);
        prompter.messages.clear();
        const bool opened = doc.FileOpen((folder / "long.cvp").string());
        EXPECT_EQ(opened, length == PART_VALUE_MAX) << Messages();
        if (opened)
            continue;
        // Exactly one message, and it is this round's own, because the list was emptied before
        // opening.
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_THAT(prompter.messages[0],
                    HasSubstr(fmt::format("a part value may have at most {} characters",
                                          PART_VALUE_MAX)));
        // The bound is on the whole message and not just on the quoted line, so a long value
        // cannot swell what the user sees.
        EXPECT_LT(prompter.messages[0].size(), 400u);
    }
}

TEST_F(ProjectFileTest, AMessageNamesTheLineOfTheFault) {
    std::string text = ReadBytes(ProjectData("every_line.cvp"));
    // Old and new text both have 12 characters, so nothing behind them moves.
    text.replace(text.find("outline: 3 1"), 12, "outline: 3 7");
    WriteBytes(folder / "damaged.cvp", text);
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.find("outline: 3 7"); ++i)
        line += text[i] == '\n';
    EXPECT_FALSE(doc.FileOpen((folder / "damaged.cvp").string()));
    EXPECT_THAT(Messages(), HasSubstr(fmt::format("in line {} of file", line)));
}

TEST_F(ProjectFileTest, AFileCutAtAnyLineIsRefusedAndLeavesABoardThatPaints) {
    const std::string text = ReadBytes(ProjectData("every_line.cvp"));
    // Each round keeps the text up to and including one LF, from the first line alone up to all
    // lines but the last. The cuts fall between lines, so what is missing is whole lines and
    // sections.
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', end + 1)) {
        if (end + 1 == text.size())
            break; // the whole file
        // One document serves all rounds, so each opening also has to cope with the partly read
        // board that the round before left in it.
        WriteBytes(folder / "cut.cvp", text.substr(0, end + 1));
        // Emptied so that each cut has to bring a message of its own.
        prompter.messages.clear();
        EXPECT_FALSE(doc.FileOpen((folder / "cut.cvp").string())) << "cut after byte " << end;
        EXPECT_FALSE(prompter.messages.empty());
        PaintBoard(doc);
    }
}

TEST_F(ProjectFileTest, AFileThatCannotBeOpenedIsSaidSo) {
    // The folder belongs to this test alone and nothing has written none.cvp, so the opening fails
    // before there is a line to read.
    EXPECT_FALSE(doc.FileOpen((folder / "none.cvp").string()));
    EXPECT_THAT(Messages(), HasSubstr("Unable to open file " + (folder / "none.cvp").string()));
    EXPECT_FALSE(doc.IsProjectOpen());
}
