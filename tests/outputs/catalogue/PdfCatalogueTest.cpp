/*
 * Builds small footprint libraries, has catalogues made from them and checks the resulting PDF
 * files by reading them back. A test fills CShape objects, writes them to a .cvl file in the
 * fixture's folder and runs MakeAll, or MakeCatalogues on the index; the PDF of the same stem is
 * then expected beside the library. Text and Info give the words and the page data, while Render
 * gives an image in which PixelAt looks up points in page inches. Folder and log are shared by the
 * steps of one test, so the library must be written before the run, and the PDF read after it.
 */
#include "outputs/catalogue/PdfCatalogue.h"

#include "outputs/catalogue/CatalogueFiles.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>

#include <cmath>
#include <numeric>
#include <sstream>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Lengths are whole nanometres, so a size in mils is a count times this constant: 100 * kMil is
// 2540000 nm, or 2.54 mm.
constexpr Length kMil = NM_PER_MIL;

// Makes a pin from its name, position, hole and pad. The extent is applied to the left and the
// right of the centre, so a RECT pad of width 20 mil and extent 30 mil is listed as "60 x 20 mil".
// A hole of 0 makes a surface pad.
padstack Pin(std::string name, Length x, Length y, Length hole, PadShape shape, Length width,
             Length extent = 0) {
    padstack ps;
    ps.name = std::move(name);
    ps.x = x;
    ps.y = y;
    ps.hole = hole;
    ps.top.shape = shape;
    ps.top.width = width;
    ps.top.left_extent = ps.top.right_extent = extent;
    // Only a drilled pin has a pad on the bottom too. It is a copy taken here, so a caller who
    // changes the top afterwards must change the bottom as well.
    if (hole > 0)
        ps.bottom = ps.top;
    return ps;
}

// Counts case-sensitive substrings, not words: "SIZE" does not match the "Size:" of a block's
// texts, but it would match inside a footprint's name. Names in tests that count headings must
// therefore not contain a heading.
int Count(const std::string& text, const std::string& word) {
    int n = 0;
    // Searching on from pos + 1 rather than past the match also counts overlapping matches.
    for (auto pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1))
        ++n;
    return n;
}

// GoogleTest makes a new fixture object for each test, so files and log lines of one test are not
// seen by another. CatalogueFiles is a base of its own because it also works without a test around
// it, as the empty folder in OneLibraryOfTheFolderOrNoneAtAll shows.
class PdfCatalogueTest : public ::testing::Test, public CatalogueFiles {};

TEST_F(PdfCatalogueTest, BlocksShowTheFootprintsTextsTableAndScale) {
    std::vector<std::unique_ptr<CShape>> shapes;
    // Too large for even 1:64: drawn at 1:64 as the first footprint of the file.
    shapes.push_back(Footprint("HUGE"));
    CPolyLine line;
    line.BeginPolyline(0, 0, 0, 0, 0, CPolyLine::NO_HATCH);
    line.AddCorner(0, 1500000000);
    shapes.back()->outlines.push_back(std::move(line));

    shapes.push_back(Footprint("DIP_TEST"));
    CShape& dip = *shapes.back();
    // Library files hold ISO 8859-1; the PDF fonts Mac Roman, which lacks the multiplication
    // sign.
    dip.author =
        "J\u00FCrgen M\u00FCller \u00B7 \u00A9 2024 \u00B7 \u00B15 \u00B5m \u00D8 2\u00D73";
    // Long enough to need a second line, so that both the break and the text after it can be
    // checked.
    dip.description = "Sixteen round through-hole pins and one square pin in two rows, as the "
                      "data sheet of the maker shows on its third page";
    // Sixteen equal pins and a different last one give two table rows, the first labelled "1-16".
    // The centres span 16 * 100 = 1600 mil; half a 60 mil pad at either end makes the size 1660 x
    // 60 mil.
    for (int i = 0; i < 17; ++i)
        dip.pins.push_back(Pin(std::to_string(i + 1), i * 100 * kMil, 0, 35 * kMil,
                               i < 16 ? PadShape::ROUND : PadShape::SQUARE, 60 * kMil));

    shapes.push_back(Footprint("CAP_TH"));
    shapes.back()->pins = {Pin("1", 0, 0, 35 * kMil, PadShape::ROUND, 60 * kMil),
                           Pin("2", 300 * kMil, 0, 35 * kMil, PadShape::ROUND, 60 * kMil)};

    shapes.push_back(Footprint("RES_SMT"));
    // Holds underscores in place of blanks, so there is no point at which the line could be
    // broken.
    shapes.back()->source = "Unbreakable_source_name_that_is_far_wider_than_the_room_beside_it";
    shapes.back()->pins = {Pin("1", 0, 0, 0, PadShape::RECT, 20 * kMil, 30 * kMil),
                           Pin("2", 100 * kMil, 0, 0, PadShape::RECT, 20 * kMil, 30 * kMil)};
    WriteLibrary("parts.cvl", shapes);

    const CatalogueRun run = MakeAll({CataloguePageSize::Letter, CatalogueUnits::Native});
    EXPECT_EQ(run.written, 1);
    EXPECT_EQ(run.failed, 0);
    const std::filesystem::path pdf = folder / "parts.pdf";
    // PDF points are 1/72 inch: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_EQ(Info(pdf, "Page size"), "612 x 792 pts (letter)");
    EXPECT_EQ(Info(pdf, "Pages"), "1");

    const std::string text = Text(pdf);
    // The page heading names the full path of the PDF, not just its file name.
    EXPECT_THAT(text, HasSubstr(pdf.string()));
    EXPECT_THAT(text, HasSubstr("page 1"));
    EXPECT_THAT(text, HasSubstr("Scale 1:64"));
    EXPECT_THAT(text, HasSubstr("Author: J\u00FCrgen M\u00FCller \u00B7 \u00A9 2024 \u00B7 "
                                "\u00B15 \u00B5m \u00D8 2x3"));
    // The description breaks at a blank; both of its lines are there, nothing is lost.
    EXPECT_THAT(text, HasSubstr("Description: Sixteen round through-hole pins and one"));
    EXPECT_THAT(text, HasSubstr("third page"));
    // A text without a blank to break at stays whole.
    EXPECT_THAT(text, HasSubstr("Source: " + shapes.back()->source));
    EXPECT_THAT(text, HasSubstr("Size: 1660 x 60 mil"));
    EXPECT_THAT(text, HasSubstr("Pin spacing: 300 mil"));
    EXPECT_THAT(text, HasSubstr("1-16"));
    EXPECT_THAT(text, HasSubstr("Square"));
    EXPECT_THAT(text, HasSubstr("60 x 20 mil"));
    EXPECT_THAT(text, HasSubstr("SMT"));
    // One table heading for each of the four footprints, HUGE included, although it has no pins.
    for (const std::string heading : {"PIN(s)", "PAD", "TYPE", "SHAPE", "SIZE", "HOLE"})
        EXPECT_EQ(Count(text, heading), 4) << heading;

    // The whole log is compared, so wording, order, the running count and the "\r\n" endings are
    // all fixed here. Both {0} stand for the same path.
    EXPECT_EQ(log.Text(), fmt::format("Creating file: \"{0}\"\r\n"
                                      "... creating FootprintName: \"HUGE\" (1/4)\r\n"
                                      "... creating FootprintName: \"DIP_TEST\" (2/4)\r\n"
                                      "... creating FootprintName: \"CAP_TH\" (3/4)\r\n"
                                      "... creating FootprintName: \"RES_SMT\" (4/4)\r\n"
                                      "Created file: \"{0}\" successful.\r\n",
                                      pdf.string()));
}

TEST_F(PdfCatalogueTest, UnitsModesShowMillimetresAndMils) {
    std::vector<std::unique_ptr<CShape>> shapes;
    shapes.push_back(Footprint("CAP_TH"));
    // The pads reach from -30 to 330 mil, so the size is 360 x 60 mil, or 9.144 x 1.524 mm, shown
    // with two decimals. The hole of 800000 nm is 0.8 mm, which is 31.496 mil and shown as 31.5.
    shapes.back()->pins = {Pin("1", 0, 0, 800000, PadShape::ROUND, 60 * kMil),
                           Pin("2", 300 * kMil, 0, 800000, PadShape::ROUND, 60 * kMil)};
    WriteLibrary("caps.cvl", shapes);

    MakeAll({CataloguePageSize::A4, CatalogueUnits::MmAndMil});
    const std::filesystem::path pdf = folder / "caps.pdf";
    EXPECT_EQ(Info(pdf, "Page size"), "595 x 842 pts (A4)");
    std::string text = Text(pdf);
    EXPECT_THAT(text, HasSubstr("Size ( mm[mil] ): 9.14 x 1.52 [360 x 60]"));
    EXPECT_THAT(text, HasSubstr("Pin spacing: 7.62 [300]"));
    EXPECT_THAT(text, HasSubstr("0.8 [31.5]"));

    // The second run writes to the same caps.pdf, so the text has to be read again; the string
    // from the first run still holds the values in both units.
    MakeAll({CataloguePageSize::Letter, CatalogueUnits::MM});
    text = Text(pdf);
    EXPECT_THAT(text, HasSubstr("Size: 9.14 x 1.52 mm"));
    EXPECT_THAT(text, HasSubstr("Pin spacing: 7.62 mm"));
    EXPECT_THAT(text, HasSubstr("1.52 mm"));
}

TEST_F(PdfCatalogueTest, LongLibrariesGoOnPastPageNinetyNine) {
    // Blocks of empty footprints are 86/72 inch high: seven of them fit a letter page.
    constexpr int kFootprints = 750;
    std::vector<std::unique_ptr<CShape>> shapes;
    for (int i = 0; i < kFootprints; ++i)
        shapes.push_back(Footprint(fmt::format("FP_{:03}", i)));
    WriteLibrary("long.cvl", shapes);

    MakeAll();
    const std::filesystem::path pdf = folder / "long.pdf";
    // Adding 6 before the division by 7 rounds up: 756 / 7 = 108 pages, of which 107 are full and
    // the last holds FP_749 alone.
    constexpr int kPages = (kFootprints + 6) / 7;
    // An ASSERT, because the checks below ask for pages by number and mean nothing if the count is
    // different.
    ASSERT_EQ(Info(pdf, "Pages"), std::to_string(kPages));
    // Page 1 holds FP_000 to FP_006, so page 2 must run from FP_007 to FP_013. Checking both ends
    // and the absence of FP_014 fixes where the page breaks.
    const std::string page_two = Text(pdf, 2, 2);
    EXPECT_THAT(page_two, HasSubstr("page 2"));
    EXPECT_THAT(page_two, HasSubstr("FP_007"));
    EXPECT_THAT(page_two, HasSubstr("FP_013"));
    EXPECT_THAT(page_two, Not(HasSubstr("FP_014")));
    const std::string last_page = Text(pdf, kPages, kPages);
    EXPECT_THAT(last_page, HasSubstr(fmt::format("page {}", kPages)));
    EXPECT_THAT(last_page, HasSubstr(fmt::format("FP_{:03}", kFootprints - 1)));
    // Catches footprints lost or drawn twice at any page break, not just at the pages looked at
    // above.
    EXPECT_EQ(Count(Text(pdf), "FP_"), kFootprints);
}

TEST_F(PdfCatalogueTest, ATallFirstBlockLeavesNoEmptyPage) {
    std::vector<std::unique_ptr<CShape>> shapes;
    shapes.push_back(Footprint("MANY_ROWS"));
    // Pins of ever larger pads: one table row each, far more than a page holds.
    for (int i = 0; i < 60; ++i)
        shapes.back()->pins.push_back(
            Pin(std::to_string(i + 1), 0, i * 100 * kMil, 0, PadShape::ROUND, (10 + i) * kMil));
    shapes.push_back(Footprint("NEXT"));
    WriteLibrary("tall.cvl", shapes);

    MakeAll();
    const std::filesystem::path pdf = folder / "tall.pdf";
    // The table does not fit one page wherever it starts. If the block were moved to a fresh page
    // because of that, page 1 would stay empty and there would be more than two pages.
    ASSERT_EQ(Info(pdf, "Pages"), "2");
    EXPECT_THAT(Text(pdf, 1, 1), HasSubstr("MANY_ROWS"));
    EXPECT_THAT(Text(pdf, 1, 1), HasSubstr("page 1"));
    EXPECT_THAT(Text(pdf, 2, 2), HasSubstr("NEXT"));
}

/// The colour of the pixel at page inches (x, y) on a page `height` inches high rendered at
/// `dpi`.
QColor PixelAt(const QImage& page, double height, int dpi, double x, double y) {
    // Page inches count up from the bottom edge and image rows down from the top, hence height -
    // y: on an 11 inch page at 100 dpi, y = 10.25 is row 75. Points must lie inside the page; y =
    // 0 would give row 1100, one past the last.
    return page.pixelColor(static_cast<int>(std::lround(x * dpi)),
                           static_cast<int>(std::lround((height - y) * dpi)));
}

/// The words of a text that are whole numbers, but for page numbers and footprint sizes.
std::vector<int> Numbers(const std::string& text) {
    // Splits at white space and keeps the words made of digits only. "12.5" and "1:64" are dropped
    // because of their other characters, so in a pad table with fractional sizes just the pin
    // numbers remain.
    std::istringstream words(text);
    std::vector<int> numbers;
    std::string word, last;
    // The loop's last step remembers the word before, which tells the number after "page" from a
    // pin number. After a "Size:" the inner loop swallows everything up to "mil", or to the end of
    // the text if no "mil" follows.
    for (; words >> word; last = word) {
        if (word == "Size:")
            while (words >> word && word != "mil") {
            }
        else if (last != "page" && word.find_first_not_of("0123456789") == std::string::npos)
            numbers.push_back(std::stoi(word));
    }
    return numbers;
}

TEST_F(PdfCatalogueTest, APadTableLongerThanAPageGoesOnUnderItsHeadingOnTheNextPages) {
    std::vector<std::unique_ptr<CShape>> shapes;
    shapes.push_back(Footprint("FIRST"));
    // An edge connector: round and octagonal pads in turn, a table row for each of its pins.
    constexpr int kPins = 240;
    shapes.push_back(Footprint("EDGE"));
    // Neighbouring pins differ in shape, so they cannot share a row as equal pins in sequence do.
    // The pad is 25 / 2 = 12.5 mil wide: a size that is not a whole number is passed over by
    // Numbers and cannot be taken for a pin.
    for (int i = 0; i < kPins; ++i)
        shapes.back()->pins.push_back(Pin(std::to_string(i + 1), i * 10 * kMil, 0, 0,
                                          i % 2 ? PadShape::OCTAGON : PadShape::ROUND,
                                          25 * kMil / 2));
    shapes.push_back(Footprint("AFTER"));
    WriteLibrary("edge.cvl", shapes);

    MakeAll();
    const std::filesystem::path pdf = folder / "edge.pdf";
    // FIRST fills page 1 no further than EDGE could start; EDGE's 240 rows take six pages
    // (41 under its texts, then 45 a page) and AFTER follows on the last.
    constexpr int kPages = 7;
    // After page 2 with 41 rows and pages 3 to 6 with 45 each, 221 rows are drawn. The last 19
    // stand on page 7 and leave room for AFTER.
    ASSERT_EQ(Info(pdf, "Pages"), std::to_string(kPages));
    EXPECT_THAT(Text(pdf, 1, 1), Not(HasSubstr("EDGE")));
    // Gathers the pin numbers over all pages of the table, so that rows lost or repeated at a
    // break show up in one comparison.
    std::vector<int> cells;
    for (int page = 2; page <= kPages; ++page) {
        SCOPED_TRACE(page);
        const std::string text = Text(pdf, page, page);
        EXPECT_THAT(text, HasSubstr(fmt::format("page {}", page)));
        // The heading is repeated on each page of the table. The last page has two: the one over
        // EDGE's remaining rows and the one of AFTER.
        for (const std::string heading : {"PIN(s)", "PAD", "TYPE", "SHAPE", "SIZE", "HOLE"})
            EXPECT_EQ(Count(text, heading), page == kPages ? 2 : 1) << heading;
        const std::vector<int> numbers = Numbers(text);
        cells.insert(cells.end(), numbers.begin(), numbers.end());
        // Nothing is drawn under the bottom margin.
        constexpr int kDpi = 50;
        const QImage image = Render(pdf, page, kDpi);
        ASSERT_FALSE(image.isNull());
        int inked = 0;
        // Steps by one pixel through the strip below the bottom margin. The 0.05 inch kept off at
        // its ends stays clear of the image's edge, where rounding could give a row or column
        // outside it, and of the margin line itself.
        for (double y = 0.05; y < kPageMargin - 0.05; y += 1.0 / kDpi)
            for (double x = 0.05; x < 8.45; x += 1.0 / kDpi)
                inked += PixelAt(image, 11.0, kDpi, x, y) != QColor(Qt::white);
        EXPECT_EQ(inked, 0);
    }
    // Every pin's row once, in order, from the first page of the table to the last.
    std::vector<int> expected(kPins);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(cells, expected);
    EXPECT_THAT(Text(pdf, 2, 2), HasSubstr("EDGE"));
    EXPECT_THAT(Text(pdf, kPages, kPages), HasSubstr("AFTER"));
}

TEST_F(PdfCatalogueTest, FootprintsThatCannotBeReadAreLoggedAndTheRestIsDrawn) {
    // The library is written as raw text because the middle footprint has to be malformed. A good
    // footprint after it shows that reading resumes at the next name.
    WriteLibraryText("mixed.cvl", "name: \"GOOD\"\n"
                                  "  units: MIL\n"
                                  "  n_pins: 0\n"
                                  "\n"
                                  "name: \"BROKEN\"\n"
                                  "  units: MIL\n"
                                  "  top_pad: 1 60 0 0 0\n"
                                  "\n"
                                  "name: \"ALSO_GOOD\"\n"
                                  "  units: MIL\n"
                                  "  n_pins: 0\n");
    const CatalogueRun run = MakeAll();
    // A library with a broken footprint still counts as written; only the log tells the
    // difference.
    EXPECT_EQ(run.written, 1);
    const std::filesystem::path pdf = folder / "mixed.pdf";
    EXPECT_THAT(log.Text(), HasSubstr("*** Error: footprint \"BROKEN\" could not be read "
                                      "completely: "));
    EXPECT_THAT(log.Text(), Not(HasSubstr("successful")));
    EXPECT_THAT(log.Text(),
                HasSubstr(fmt::format("Created file: \"{}\", but 1 footprint(s) could not be read "
                                      "completely.\r\n",
                                      pdf.string())));
    // BROKEN keeps its place in the catalogue, at least by name, rather than being left out.
    const std::string text = Text(pdf);
    for (const std::string name : {"GOOD", "BROKEN", "ALSO_GOOD"})
        EXPECT_THAT(text, HasSubstr(name));
}

TEST_F(PdfCatalogueTest, AnUnwritableCatalogueIsAnErrorAndTheNextLibraryIsStillMade) {
    std::vector<std::unique_ptr<CShape>> shapes;
    shapes.push_back(Footprint("ONE"));
    WriteLibrary("a.cvl", shapes);
    WriteLibrary("b.cvl", shapes);
    // A folder where a.pdf should go: the file cannot be put there.
    std::filesystem::create_directory(folder / "a.pdf");

    const CatalogueRun run = MakeAll();
    EXPECT_EQ(run.written, 1);
    EXPECT_EQ(run.failed, 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a.pdf"));
    // The footprints are drawn before the file is put in place, so the progress line comes before
    // the error.
    EXPECT_THAT(log.Text(), HasSubstr(fmt::format("Creating file: \"{}\"\r\n"
                                                  "... creating FootprintName: \"ONE\" (1/1)\r\n"
                                                  "*** Error: unable to write file ***\r\n",
                                                  (folder / "a.pdf").string())));
    // The path with its closing quote is part of the search, since "successful" alone does occur,
    // in the line for b.pdf.
    EXPECT_THAT(log.Text(), Not(HasSubstr("\"" + (folder / "a.pdf").string() + "\" successful")));
    EXPECT_THAT(log.Text(), HasSubstr("\"" + (folder / "b.pdf").string() + "\" successful"));
    EXPECT_EQ(Info(folder / "b.pdf", "Pages"), "1");
    // Nothing was left beside the target.
    int files = 0;
    // The three are a.cvl, b.cvl and b.pdf. The folder a.pdf is not a regular file and is not
    // counted, while a temporary file left behind would make four.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 3);
}

TEST_F(PdfCatalogueTest, ALibraryThatCannotBeReadSaysSoAndMakesNoFile) {
    std::vector<std::unique_ptr<CShape>> shapes;
    shapes.push_back(Footprint("ONE"));
    const std::filesystem::path library = WriteLibrary("gone.cvl", shapes);
    // The index must be taken while the library still exists. Removing the file afterwards leaves
    // an entry whose file cannot be opened, which is the case under test.
    CFootLibFolder& indexed = Index();
    std::filesystem::remove(library);

    // std::nullopt asks for all libraries of the index; a number picks one.
    const CatalogueRun run = MakeCatalogues(indexed, std::nullopt, {}, nullptr, log);
    EXPECT_EQ(run.failed, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "gone.pdf"));
    EXPECT_THAT(log.Text(), HasSubstr("*** Error: unable to read library file ***\r\n"));
    EXPECT_THAT(log.Text(), Not(HasSubstr("creating FootprintName")));
    EXPECT_THAT(log.Text(), Not(HasSubstr("Created file")));
}

TEST_F(PdfCatalogueTest, OneLibraryOfTheFolderOrNoneAtAll) {
    std::vector<std::unique_ptr<CShape>> shapes;
    shapes.push_back(Footprint("ONE"));
    WriteLibrary("a.cvl", shapes);
    WriteLibrary("b.cvl", shapes);
    log.AddLine("old text\r\n");
    // The number counts from 0, so 1 is b.cvl. A run also clears what the log held before.
    const CatalogueRun run = MakeCatalogues(Index(), 1, {}, nullptr, log);
    EXPECT_EQ(run.written, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "a.pdf"));
    EXPECT_TRUE(std::filesystem::exists(folder / "b.pdf"));
    EXPECT_THAT(log.Text(), Not(HasSubstr("old text")));

    // Has a folder and a log of its own, apart from the fixture's, which already holds files.
    CatalogueFiles empty;
    empty.log.AddLine("old text\r\n");
    const CatalogueRun none = empty.MakeAll();
    EXPECT_EQ(none.written + none.failed, 0);
    EXPECT_EQ(empty.log.Text(), "");
    EXPECT_TRUE(std::filesystem::is_empty(empty.folder.Path()));
}

TEST_F(PdfCatalogueTest, EveryPadShapeIsFilledAroundAnOpenHole) {
    const PadShape shapes_drawn[] = {PadShape::ROUND, PadShape::SQUARE, PadShape::RECT,
                                     PadShape::RRECT, PadShape::OVAL,   PadShape::OCTAGON};
    std::vector<std::unique_ptr<CShape>> shapes;
    for (const PadShape shape : shapes_drawn) {
        shapes.push_back(Footprint(fmt::format("SHAPE_{}", static_cast<int>(shape))));
        // Width 200 mil and extents of 100 mil make every shape reach 100 mil from its centre
        // along both axes, so all blocks have the same scale and the same test points.
        padstack ps = Pin("1", 0, 0, 100 * kMil, shape, 200 * kMil, 100 * kMil);
        // Both sides are set because Pin has already copied the top pad to the bottom.
        ps.top.corner_radius = ps.bottom.corner_radius = 30 * kMil;
        shapes.back()->pins.push_back(ps);
    }
    shapes.push_back(Footprint("SURFACE"));
    shapes.back()->pins.push_back(Pin("1", 0, 0, 0, PadShape::ROUND, 200 * kMil));
    WriteLibrary("pads.cvl", shapes);
    // A4: the seven blocks fit one page.
    MakeAll({CataloguePageSize::A4, CatalogueUnits::Native});
    const std::filesystem::path pdf = folder / "pads.pdf";
    ASSERT_EQ(Info(pdf, "Pages"), "1");
    // The positions computed below hold only at this scale.
    EXPECT_EQ(Count(Text(pdf), "Scale 2:1"), 7);

    constexpr int kDpi = 100;
    const QImage page = Render(pdf, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    // Each block is 100/72 inch high; its drawing is centred across 5.45 inch to the right margin
    // and hangs from 30/72 + 0.2 inch below the block's top. At 2:1 a 200 mil pad reaches 0.2 inch
    // from its centre and the 100 mil hole 0.1 inch.
    const PageGeometry a4 = GetPageGeometry(CataloguePageSize::A4);
    auto pixel = [&](double x, double y) { return PixelAt(page, a4.height, kDpi, x, y); };
    // The top of the first block, in inches from the bottom edge of the page; the 0.75 is the page
    // margin.
    const double first_top = a4.height - 0.75 - 1.0 / 6 - 0.1;
    const double cx = (5.45 + a4.width - 0.75) / 2;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(shapes[i]->name);
        // The index is made a double before the division, so block 1 lies 1.389 inch lower and not
        // a whole inch.
        const double top = first_top - static_cast<double>(i) * 100 / 72;
        // The first 0.2 leads to the top of the drawing, the second is the pad's reach at 2:1 and
        // leads on to its centre.
        const double cy = top - 30.0 / 72 - 0.2 - 0.2;
        // The first six blocks have drilled pads, drawn blue with a white hole. The seventh is the
        // surface pad, green right through its centre.
        const bool through = i < 6;
        const QColor pad = through ? QColor(0, 0, 255) : QColor(0, 255, 0);
        EXPECT_EQ(pixel(cx, cy), through ? QColor(Qt::white) : pad);
        // 0.15 inch lies midway between the hole's edge at 0.1 and the pad's at 0.2. The points
        // are on the axes, where the shapes agree; their corners differ.
        for (const auto& [dx, dy] : {std::pair{0.15, 0.0}, {-0.15, 0.0}, {0.0, 0.15}, {0.0, -0.15}})
            EXPECT_EQ(pixel(cx + dx, cy + dy), pad) << dx << " " << dy;
        EXPECT_EQ(pixel(cx + 0.3, cy), QColor(Qt::white));
    }
}

TEST_F(PdfCatalogueTest, ArcSidesBulgeAwayFromTheirCentre) {
    // A circle of radius 100 mil from four counter-clockwise quarter arcs about the origin.
    constexpr Length r = 100 * kMil;
    std::vector<std::unique_ptr<CShape>> shapes;
    shapes.push_back(Footprint("CIRCLE"));
    CPolyLine circle;
    circle.BeginPolyline(0, 10 * kMil, 0, r, 0, CPolyLine::NO_HATCH);
    circle.AddCorner(0, r, SideStyle::ARC_CCW);
    circle.AddCorner(-r, 0, SideStyle::ARC_CCW);
    circle.AddCorner(0, -r, SideStyle::ARC_CCW);
    circle.CloseContour(SideStyle::ARC_CCW);
    shapes.back()->outlines.push_back(std::move(circle));
    WriteLibrary("arcs.cvl", shapes);
    MakeAll();
    const std::filesystem::path pdf = folder / "arcs.pdf";
    ASSERT_THAT(Text(pdf), HasSubstr("Scale 2:1"));

    constexpr int kDpi = 200;
    // At 200 dpi the line, 0.02 inch wide at 2:1, covers about four pixels, which leaves room for
    // rounding in the points tested.
    const QImage page = Render(pdf, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    auto pixel = [&](double x, double y) { return PixelAt(page, 11.0, kDpi, x, y); };
    // At 2:1 the circle, 105 mil to the outside of its line, hangs 0.21 inch below the top
    // of the drawing and has a radius of 0.2 inch.
    const double top = 11.0 - 0.75 - 1.0 / 6 - 0.1 - 30.0 / 72 - 0.2;
    const double cx = (5.45 + 7.75) / 2;
    const double cy = top - 0.21;
    // The middle of a quarter arc lies on the diagonal, 0.2 / sqrt(2) = 0.141 inch from the centre
    // along both axes. An arc bent inwards would pass 0.2 - 0.141 = 0.059 inch from it instead.
    const double d = 0.2 / std::sqrt(2.0);
    for (const auto& [sx, sy] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
        EXPECT_EQ(pixel(cx + sx * d, cy + sy * d), QColor(Qt::black)) << sx << " " << sy;
        // Where the arc would run if it bulged the wrong way.
        EXPECT_EQ(pixel(cx + sx * (0.2 - d), cy + sy * (0.2 - d)), QColor(Qt::white));
    }
    // The outline is a line only; its inside stays unfilled.
    EXPECT_EQ(pixel(cx, cy), QColor(Qt::white));
}

} // namespace
