/*
 * Checks how a text list turns strings into strokes and keeps a display list in step with them.
 * Most tests add texts through the fixture's board, then compare the computed strokes and
 * selection corners with hand-worked coordinates, and the elements found on the display list's
 * layers with the same numbers. Moving, copying, removing and dragging are tested by what they
 * leave on those layers. A last test, which needs no fixture, covers the rule for strings that may
 * stand between quotes in a file.
 */
#include "model/texts/TextList.h"

#include "model/texts/TestFont.h"

#include "foundation/display/DisplayList.h"

#include <gtest/gtest.h>

namespace {

// A text "A" at (100000, 200000), 22000 nm high (1000 nm per font unit), strokes 2000 wide.
constexpr Length X0 = 100000;
constexpr Length Y0 = 200000;
constexpr Length SIZE = 22000;
constexpr Length WIDTH = 2000;

// The members depend on their order. The font and the display list are built before the board that
// is given pointers to them, and are destroyed after it.
class TextDrawing : public ::testing::Test {
protected:
    TestFont test_font;
    // A borrowed pointer: test_font owns the font, so it has to be declared first.
    const CStrokeFont* font = test_font.font.get();
    CDisplayList dlist{1}; // scale 1: element values are the board values
    CTextList board{&dlist, font};
};

struct Segment {
    Point p1, p2;
};

// Reduces the strokes to their end points in drawing order, so a comparison also fixes which end a
// stroke starts from and which stroke comes first.
std::vector<Segment> Segments(const CText& text) {
    std::vector<Segment> out;
    for (const stroke& st : text.Strokes())
        out.push_back({{st.x1, st.y1}, {st.x2, st.y2}});
    return out;
}

// The size check guards the indexing below. A failed ASSERT returns from this helper only, so the
// calling test goes on with its remaining checks.
void ExpectSegments(const CText& text, const std::vector<Segment>& expected) {
    const auto got = Segments(text);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].p1, expected[i].p1) << "stroke " << i;
        EXPECT_EQ(got[i].p2, expected[i].p2) << "stroke " << i;
    }
}

// One row of the table. The selection corners are the turned images of the unturned lower left and
// upper right corners, not a sorted box. A quarter turn is clockwise and takes an offset (x, y) to
// (y, -x): at 90 the corner (-1000, -1000) becomes (-1000, 1000), which is (99000, 201000) on the
// board. An angle of 45 is drawn like 0, and so is 360. Mirroring comes before the turn and leaves
// the selection corners as they are.
struct TurnCase {
    int angle;
    bool mirror;
    std::vector<Segment> strokes;
    Point sel_first, sel_second;
};

// Unturned, the "L" runs from (0, 22000) down to the anchor and on to (6000, 0); the selection
// rectangle runs from (-1000, -1000) to (14000 - 8000 + 1000, 22000).
const TurnCase TURN_CASES[] = {
    {0,
     false,
     {{{100000, 222000}, {100000, 200000}}, {{100000, 200000}, {106000, 200000}}},
     {99000, 199000},
     {107000, 222000}},
    {45,
     false,
     {{{100000, 222000}, {100000, 200000}}, {{100000, 200000}, {106000, 200000}}},
     {99000, 199000},
     {107000, 222000}},
    {90,
     false,
     {{{122000, 200000}, {100000, 200000}}, {{100000, 200000}, {100000, 194000}}},
     {99000, 201000},
     {122000, 193000}},
    {180,
     false,
     {{{100000, 178000}, {100000, 200000}}, {{100000, 200000}, {94000, 200000}}},
     {101000, 201000},
     {93000, 178000}},
    {270,
     false,
     {{{78000, 200000}, {100000, 200000}}, {{100000, 200000}, {100000, 206000}}},
     {101000, 199000},
     {78000, 207000}},
    {360,
     false,
     {{{100000, 222000}, {100000, 200000}}, {{100000, 200000}, {106000, 200000}}},
     {99000, 199000},
     {107000, 222000}},
    // Mirrored: the "L" turns into a "J" within the glyph's box.
    {0,
     true,
     {{{106000, 222000}, {106000, 200000}}, {{106000, 200000}, {100000, 200000}}},
     {99000, 199000},
     {107000, 222000}},
    {90,
     true,
     {{{122000, 194000}, {100000, 194000}}, {{100000, 194000}, {100000, 200000}}},
     {99000, 201000},
     {122000, 193000}},
    {180,
     true,
     {{{94000, 178000}, {94000, 200000}}, {{94000, 200000}, {100000, 200000}}},
     {101000, 201000},
     {93000, 178000}},
    {270,
     true,
     {{{78000, 206000}, {100000, 206000}}, {{100000, 206000}, {100000, 200000}}},
     {101000, 199000},
     {78000, 207000}},
};

// All rows share one board and one display list, so each pass has to end with both layers empty,
// or the next would find leftovers.
TEST_F(TextDrawing, StrokesAndSelectionAtEveryQuarterTurnAndMirrored) {
    for (const TurnCase& c : TURN_CASES) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " mirror " << c.mirror);
        const CText& text =
            board.AddText(X0, Y0, c.angle, c.mirror, false, LAY_SILK_TOP, SIZE, WIDTH, "A");
        ExpectSegments(text, c.strokes);
        EXPECT_EQ(text.SelectionFirstCorner(), c.sel_first);
        EXPECT_EQ(text.SelectionSecondCorner(), c.sel_second);
        // The expected rectangle takes its sides from the corners without sorting them. At angle
        // 90 they are 99000, 193000, 122000, 201000, so the second value is below the fourth.
        EXPECT_EQ(CTextList::GetTextRectOnPCB(text),
                  (Rect{c.sel_first.x, c.sel_second.y, c.sel_second.x, c.sel_first.y}));

        // The display list holds the same: a line per stroke and the selection rectangle.
        const dl_element* sel = text.SelectionElement();
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(sel, nullptr);
        EXPECT_EQ(dlist.GetElementId(sel), id(ID_TEXT, ID_TEXT_SEL));
        // The selection element reports the layer of its text, although the display list keeps it
        // among the elements of LAY_SELECTION.
        EXPECT_EQ(dlist.GetElementLayer(sel), LAY_SILK_TOP);
        EXPECT_EQ(sel->gtype, DL_HOLLOW_RECT);
        EXPECT_EQ((Point{dlist.GetElementX(sel), dlist.GetElementY(sel)}), c.sel_first);
        EXPECT_EQ((Point{dlist.GetElementX2(sel), dlist.GetElementY2(sel)}), c.sel_second);
        for (std::size_t i = 0; i < text.Strokes().size(); ++i) {
            const stroke& st = text.Strokes()[i];
            // The index of the stroke is part of its element's id, so the ids have to follow the
            // order of Strokes().
            EXPECT_EQ(dlist.GetElementId(st.dl_el), id(ID_TEXT, ID_TEXT_STROKE, int(i)));
            EXPECT_EQ(dlist.GetElementWidth(st.dl_el), WIDTH);
            EXPECT_EQ((Point{dlist.GetElementX2(st.dl_el), dlist.GetElementY2(st.dl_el)}),
                      (Point{st.x2, st.y2}));
        }
        // Ends the life of the text behind the reference, so nothing may use it after this line.
        board.RemoveAllTexts();
        EXPECT_TRUE(dlist.GetLayerElements(LAY_SILK_TOP).empty());
        EXPECT_TRUE(dlist.GetLayerElements(LAY_SELECTION).empty());
    }
}

// The anchor is the origin and the angle 0, so the expected numbers are plain offsets along the
// line of text.
TEST_F(TextDrawing, CharactersAdvanceAndMirroredTextsRunBackward) {
    // "AB": B starts 14000 after A. Mirrored, B's mirror image comes first from the anchor and
    // A's follows 11000 later. A blank (no glyph) and an unknown character leave 16000 each.
    // 'é' is one character (not two bytes) and draws B's glyph, also after plain ASCII.
    struct Case {
        const char* str;
        bool mirror;
        std::vector<Segment> strokes;
        // The sum of the advances, less 8000, plus 1000. For "AB" this is 14000 + 11000 - 8000 +
        // 1000 = 18000, mirrored or not. The empty string gives -7000, which lies left of the
        // anchor.
        Length sel_right;
    };
    // In the mirrored "AB" the strokes of B come first in the list too. B's own stroke is flipped
    // within its width of 3000, so it runs from (3000, 0) to (0, 22000), and A's upright lands at
    // 11000 + 6000 = 17000.
    const Case cases[] = {
        {"AB",
         false,
         {{{0, 22000}, {0, 0}}, {{0, 0}, {6000, 0}}, {{14000, 0}, {17000, 22000}}},
         14000 + 11000 - 8000 + 1000},
        {"AB",
         true,
         {{{3000, 0}, {0, 22000}}, {{17000, 22000}, {17000, 0}}, {{17000, 0}, {11000, 0}}},
         11000 + 14000 - 8000 + 1000},
        {"A B",
         false,
         {{{0, 22000}, {0, 0}}, {{0, 0}, {6000, 0}}, {{30000, 0}, {33000, 22000}}},
         14000 + 16000 + 11000 - 8000 + 1000},
        {"\xC3\xA9", false, {{{0, 0}, {3000, 22000}}}, 11000 - 8000 + 1000},
        {"A\xC3\xA9",
         false,
         {{{0, 22000}, {0, 0}}, {{0, 0}, {6000, 0}}, {{14000, 0}, {17000, 22000}}},
         14000 + 11000 - 8000 + 1000},
        // A byte that starts no UTF-8 character is one character without a glyph, never the
        // Latin-1 'é' of the same value.
        {"\xE9", false, {}, 16000 - 8000 + 1000},
        {"x", false, {}, 16000 - 8000 + 1000},
        {"", false, {}, -8000 + 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.str << " mirror " << c.mirror);
        const CText& text =
            board.AddText(0, 0, 0, c.mirror, false, LAY_SILK_TOP, SIZE, WIDTH, c.str);
        ExpectSegments(text, c.strokes);
        // The upper edge is the font size for every string, even one that has no strokes.
        EXPECT_EQ(text.SelectionSecondCorner(), (Point{c.sel_right, SIZE}));
        // Counts stroke elements only, since the selection rectangle is listed under
        // LAY_SELECTION.
        EXPECT_EQ(dlist.GetLayerElements(LAY_SILK_TOP).size(), c.strokes.size());
        board.RemoveAllTexts();
    }
}

TEST_F(TextDrawing, ListWithoutDisplayListOrFontDrawsNothing) {
    // Built with neither display list nor font, so AddText stores the values but lays out no
    // strokes.
    CTextList footprint;
    CText& text = footprint.AddText(X0, Y0, 0, false, false, 4, SIZE, WIDTH, "AB");
    EXPECT_TRUE(text.Strokes().empty());
    EXPECT_EQ(text.DisplayList(), nullptr);
    // No boundaries are given although the list holds a text, because there is no stroke to
    // measure.
    EXPECT_FALSE(footprint.GetTextBoundaries().has_value());

    // The footprint editor draws such a text itself; without a display list it is laid out
    // only.
    text.Draw(nullptr, font);
    // Two strokes for A and one for B.
    EXPECT_EQ(text.Strokes().size(), 3u);
    EXPECT_EQ(text.SelectionElement(), nullptr);
    // Drawing again replaces the strokes laid out before. Were they added to, the layer would hold
    // more than three elements.
    text.Draw(&dlist, font);
    EXPECT_EQ(dlist.GetLayerElements(4).size(), 3u);
    text.Undraw();
    EXPECT_TRUE(dlist.GetLayerElements(4).empty());
    EXPECT_TRUE(text.Strokes().empty());
}

// The texts lie on different layers, so the counts below show which one was redrawn where.
TEST_F(TextDrawing, MovingRedrawsAndBoundariesCoverEveryStroke) {
    CText& a = board.AddText(X0, Y0, 0, false, false, LAY_SILK_TOP, SIZE, WIDTH, "A");
    board.AddText(0, 0, 180, false, false, LAY_SILK_BOTTOM, SIZE, WIDTH, "A");
    // The second text reaches from (-6000, -22000) to (0, 0); the first from (100000, 200000)
    // to (106000, 222000); each grown by the stroke width.
    EXPECT_EQ(board.GetTextBoundaries(), (Rect{-8000, 224000, 108000, -24000}));

    // The position is absolute, not an offset: the anchor goes from (100000, 200000) to (0, 0).
    // The arguments after the angle are mirror, negative and layer.
    board.MoveText(a, 0, 0, 90, true, true, LAY_SILK_BOTTOM);
    EXPECT_TRUE(a.m_negative);
    ExpectSegments(a, {{{22000, -6000}, {0, -6000}}, {{0, -6000}, {0, 0}}});
    EXPECT_EQ(dlist.GetLayerElements(LAY_SILK_TOP).size(), 0u);
    EXPECT_EQ(dlist.GetLayerElements(LAY_SILK_BOTTOM).size(), 4u);

    // The shift is added to every coordinate: 22000 - 1000 = 21000 and -6000 + 500 = -5500.
    board.MoveOrigin(-1000, 500);
    ExpectSegments(a, {{{21000, -5500}, {-1000, -5500}}, {{-1000, -5500}, {-1000, 500}}});
    // One rectangle per text, so the redraws left no old one behind.
    EXPECT_EQ(dlist.GetLayerElements(LAY_SELECTION).size(), 2u);
}

// The references from AddText have to outlast later additions and the removal of other texts,
// since both are used after the list has changed.
TEST_F(TextDrawing, RemovingTakesTheTextAndItsElementsAway) {
    CText& a = board.AddText(X0, Y0, 0, false, false, LAY_SILK_TOP, SIZE, WIDTH, "A");
    CText& b = board.AddText(X0, Y0, 0, false, false, LAY_SILK_TOP, SIZE, WIDTH, "B");
    EXPECT_EQ(board.GetTextByGuid(b.m_guid), &b);
    EXPECT_NE(a.m_guid, b.m_guid);

    CTextList other;
    // A list refuses a text it does not hold and leaves it alone, so the board can still remove it
    // on the next line.
    EXPECT_FALSE(other.RemoveText(&a));
    EXPECT_TRUE(board.RemoveText(&a));
    EXPECT_EQ(board.GetNumTexts(), 1u);
    EXPECT_EQ(&board.GetText(0), &b);
    // The index is checked against the current number of texts, which is 1 after the removal.
    EXPECT_THROW(board.GetText(1), std::out_of_range);
    EXPECT_EQ(dlist.GetLayerElements(LAY_SILK_TOP).size(), 1u);
    EXPECT_EQ(board.GetTextByGuid(QUuid::createUuid()), nullptr);
}

TEST_F(TextDrawing, CopyHoldsEqualTextsUndrawnWithNewGuids) {
    board.AddText(X0, Y0, 90, true, true, LAY_SILK_TOP, SIZE, WIDTH, "AB");
    board.AddText(0, 0, 0, false, false, LAY_SILK_BOTTOM, SIZE, WIDTH, "B");
    const CTextList copy(board);
    // Equality looks at the values of the texts. Neither the guid nor the drawing counts, as the
    // next lines show.
    EXPECT_EQ(copy, board);
    EXPECT_EQ(copy.DisplayList(), nullptr);
    EXPECT_TRUE(copy.GetText(0).Strokes().empty());
    EXPECT_NE(copy.GetText(0).m_guid, board.GetText(0).m_guid);

    // Assigned to a drawing list, the texts are drawn there.
    CDisplayList other_dlist(1);
    CTextList drawn(&other_dlist, font);
    // The target keeps its own display list and font. Taking over the null ones of the copy would
    // leave nothing drawn.
    drawn = copy;
    EXPECT_EQ(drawn, board);
    EXPECT_EQ(other_dlist.GetLayerElements(LAY_SELECTION).size(), 2u);

    // A plain write to a field changes the value at once but redraws nothing.
    drawn.GetText(1).m_str = "A";
    EXPECT_FALSE(drawn == board);
}

TEST_F(TextDrawing, DraggingHidesTheStrokesAndCancellingShowsThem) {
    CText& a = board.AddText(X0, Y0, 0, false, false, LAY_SILK_TOP, SIZE, WIDTH, "A");
    board.HighlightText(a);
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(dlist.GetLayerElements(LAY_HILITE).size(), 1u);
    const dl_element* hl = dlist.GetLayerElements(LAY_HILITE).front();
    EXPECT_EQ(hl->gtype, DL_HOLLOW_RECT);
    EXPECT_EQ((Point{dlist.GetElementX(hl), dlist.GetElementY(hl)}), a.SelectionFirstCorner());
    EXPECT_EQ((Point{dlist.GetElementX2(hl), dlist.GetElementY2(hl)}), a.SelectionSecondCorner());

    // Dragging takes the highlight away but keeps the stroke elements, merely invisible, so
    // cancelling can show the same ones again.
    board.StartDraggingText(a);
    EXPECT_TRUE(dlist.GetLayerElements(LAY_HILITE).empty());
    for (const stroke& st : a.Strokes())
        EXPECT_FALSE(st.dl_el->visible);
    board.CancelDraggingText(a);
    for (const stroke& st : a.Strokes())
        EXPECT_TRUE(st.dl_el->visible);
}

TEST(QuotedText, RefusesWhatWouldBreakTheFileLine) {
    // The letters e and d after a hex escape are written as \x65 and \x64, because a plain hex
    // digit there would be read as part of the escape before it.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"R1 top side", true},
        {"Gr\xC3\xB6\xC3\x9F\x65 \xC2\xB5m", true}, // "Größe µm": ISO 8859-1
        {"5\" disk", false},
        {"two\nlines", false},
        {"cr\r", false},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", false}, // "Łódź": outside ISO 8859-1
        {"\xFF\xFE", false},                     // not UTF-8
    };
    for (const auto& [text, legal] : cases)
        EXPECT_EQ(IsLegalQuotedText(text), legal) << text;
}

} // namespace
