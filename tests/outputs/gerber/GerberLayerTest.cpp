// The layer writer's files read back line by line.

#include "FullBoard.h"
#include "GerberCheck.h"

#include "outputs/gerber/PartSilk.h"

#include "foundation/display/DisplayList.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One millimetre in nanometres, the model's unit. Files count in 0.0001 inch, which is 2540 nm, so
// 20 * MM reads back as 7874 and 10 * MM as 3937.
constexpr Length MM = 1000000;

// Puts a line end after every line, the last one included, so the expected text must end in one
// too.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

/// The index of the first line equal to `line` (or starting with it), from `from` on.
std::ptrdiff_t find_line(const GerberRead& r, std::string_view line, std::size_t from = 0) {
    for (std::size_t i = from; i < r.lines.size(); ++i)
        if (r.lines[i].starts_with(line))
            return static_cast<std::ptrdiff_t>(i);
    // Callers that add an offset to the result or cast it to an unsigned type have to allow for
    // this -1.
    return -1;
}

// Model layer numbers as Write() takes them. The tests below treat 12 and 13 as the outer copper
// and 14 as the first inner layer.
constexpr int ALL_LAYERS[] = {7, 8, -100, -101, 12, 13, 14, 15, 5, -102, -103};

TEST(GerberLayerTest, EveryLayerIsValidWithEveryApertureDefinedBeforeUse) {
    // The flags are added to those FullBoard sets, so outline, moires, layer name and pilot holes
    // stay on in both rounds, and the second round also covers negative inner layers.
    for (int flags : {0, GERBER_INNER_NEGATIVE | GERBER_90_THERMALS}) {
        FullBoard board;
        board.cam_flags |= flags;
        for (int layer : ALL_LAYERS) {
            // The reader collects problems instead of stopping at the first, so a failure lists
            // every broken rule with its line.
            const GerberRead r = read_gerber(board.Write(layer));
            EXPECT_EQ(r.problems, std::vector<std::string>{}) << "layer " << layer;
            EXPECT_GT(r.selections, 0) << "layer " << layer;
            // The two passes agree: every aperture defined is one that is selected.
            std::set<int> selected;
            for (const std::string& line : r.lines)
                if (line.starts_with("G54D"))
                    selected.insert(std::stoi(line.substr(4)));
            // read_gerber already reports a selection without an earlier definition. This is the
            // other direction, a definition that nothing selects, and together they make the two
            // sets equal.
            for (const auto& [d, text] : r.definitions)
                EXPECT_TRUE(selected.contains(d)) << "layer " << layer << " D" << d << " " << text;
            EXPECT_EQ(r.lines.back(), "M00*");
        }
    }
}

TEST(GerberLayerTest, TheHeaderNamesTheLayerAndDeclaresFormatAndUnits) {
    GerberBoard board;
    const GerberRead r = read_gerber(board.Write(GERBER_LAYER_BOTTOM_MASK));
    // Keeps begin() + 6 below within the vector when the file is too short.
    ASSERT_GE(r.lines.size(), 6u);
    EXPECT_EQ(joined({r.lines.begin(), r.lines.begin() + 6}),
              "G04 bottom solder mask layer *\n"
              "G04 Scale: 100 percent, Rotated: No, Reflected: No *\n"
              "%FSLAX24Y24*%\n"
              "%MOIN*%\n"
              "%LN bottom solder mask *%\n"
              "G04 Rounded Rectangle Macro, params: W/2, H/2, R *\n");
    EXPECT_GE(find_line(r, "G90*"), 0);
    // The two lines must be neighbours. The check above rules out a missing G90, for which -1 + 1
    // would ask for index 0.
    EXPECT_EQ(find_line(r, "G70D02*"), find_line(r, "G90*") + 1);
    EXPECT_EQ(read_gerber(board.Write(14)).lines.front(), "G04 inner 1 layer *");
}

// 99 boards of 2 by 1 inch reach 198 inches, past 32-bit nanometres.
TEST(GerberLayerTest, APanelStepsByTheBoardAndItsGapAndItsMoiresSitOutsideIt) {
    struct Case {
        int nx, ny;
        Length space_x;
        const char* repeat;
        std::int64_t right_moire_x, top_moire_y;
    };
    // The board is 20000 by 10000 file units and a moire sits 5000 outside its edge. For three
    // columns with a 12.7 mm gap the step is 2.0 + 0.5 = 2.5 inch, the right edge is 2 * 25000 +
    // 20000 = 70000, and the moire is at 75000. Two rows without a gap put the top one at 20000.
    const Case cases[] = {
        {2, 1, 0, "%SRX2Y1I2.000000J1.000000*%", 45000, 10000},
        {3, 2, 12700000, "%SRX3Y2I2.500000J1.000000*%", 75000, 20000},
        {99, 99, 0, "%SRX99Y99I2.000000J1.000000*%", 1985000, 990000},
    };
    for (const Case& c : cases) {
        GerberBoard board;
        board.cam_flags = GERBER_MOIRES;
        board.n_x = c.nx;
        board.n_y = c.ny;
        board.space_x = c.space_x;
        const GerberRead r = read_gerber(board.Write(GERBER_LAYER_TOP_COPPER));
        EXPECT_GE(find_line(r, c.repeat), 0) << c.repeat;
        // The board has no parts or traces and only the moire flag is set, so the flashes in the
        // file are the moires alone.
        std::vector<std::pair<std::int64_t, std::int64_t>> flashes;
        for (const GerberOp& op : r.ops)
            if (op.d == 3)
                flashes.emplace_back(op.x, op.y);
        // The comparison covers order as well: lower left, lower right, then upper left.
        const std::vector<std::pair<std::int64_t, std::int64_t>> expected = {
            {-5000, 0}, {c.right_moire_x, 0}, {-5000, c.top_moire_y}};
        EXPECT_EQ(flashes, expected) << c.repeat;
    }
    // A single board, one by one as GerberBoard sets it, must not open a step-and-repeat block.
    GerberBoard single;
    EXPECT_EQ(find_line(read_gerber(single.Write(GERBER_LAYER_TOP_COPPER)), "%SR"), -1);
}

TEST(GerberLayerTest, ANegativeInnerLayerFillsTheBoardAndClearsItsCopper) {
    FullBoard board;
    // Assigned, not added, so FullBoard's own flags are dropped and the moires and pilot holes
    // cannot add flashes to the count below.
    board.cam_flags = GERBER_INNER_NEGATIVE;
    const GerberRead r = read_gerber(board.Write(14));
    const std::ptrdiff_t outline =
        find_line(r, "G04 ----------------------- Draw board outline (negative)*");
    ASSERT_GE(outline, 0);
    // The board is first filled in dark polarity; the copper is then cut out of it in clear
    // polarity, which the next checks follow.
    EXPECT_EQ(r.lines[outline + 1], "%LPD*%");
    EXPECT_EQ(r.lines[outline + 3], "G36*");
    // If the heading were missing, -1 + 1 would pick the file's first line, a comment, and the
    // comparison would still fail.
    EXPECT_EQ(r.lines[find_line(r, "G04 -------------- Draw Parts") + 1], "%LPC*%");
    int flashes = 0;
    for (const GerberOp& op : r.ops)
        if (op.d == 3) {
            EXPECT_FALSE(op.dark);
            ++flashes;
        }
    EXPECT_EQ(flashes, 2); // the through-hole pads; the via joins nothing on this layer
    // The same layer as a positive has no outline at all without the outline flag.
    board.cam_flags = 0;
    EXPECT_EQ(find_line(read_gerber(board.Write(14)), "G04 ----------------------- Draw board"),
              -1);
}

// Outlines of fewer than three corners enclose nothing, and stay out of the board's region.
TEST(GerberLayerTest, ANegativeLayerLeavesOutlinesOfFewerThanThreeCornersOutOfItsRegion) {
    // The lines of the board outline's step.
    const auto outline_region = [](const GerberRead& r) {
        std::vector<std::string> lines;
        const std::ptrdiff_t at = find_line(r, "G04 ----------------------- Draw board outline");
        // Collects up to the next dashed heading. When the step is absent, at is -1 and the
        // condition ends the loop before any line is read, so the result is empty.
        for (std::size_t i = static_cast<std::size_t>(at) + 1;
             at >= 0 && i < r.lines.size() && !r.lines[i].starts_with("G04 --"); ++i)
            lines.push_back(r.lines[i]);
        return lines;
    };
    const auto moves = [](const std::vector<std::string>& lines) {
        // Each contour starts with one D02 move, so the number of moves is the number of contours
        // drawn.
        return std::ranges::count_if(lines,
                                     [](const std::string& l) { return l.ends_with("D02*"); });
    };
    GerberBoard board;
    board.cam_flags = GERBER_INNER_NEGATIVE;
    // The two-corner outline goes in front of the board's and the one-corner outline behind it, so
    // short outlines are met both before and after the valid one, which ends up at index 1.
    board.outlines.insert(
        board.outlines.begin(),
        make_outline(LAY_BOARD_OUTLINE, {{1000000, 1000000}, {2000000, 1000000}}));
    board.outlines.push_back(make_outline(LAY_BOARD_OUTLINE, {{3000000, 3000000}}));
    GerberRead r = read_gerber(board.Write(14));
    EXPECT_EQ(r.problems, std::vector<std::string>{});
    std::vector<std::string> region = outline_region(r);
    // One start and one end show that the short outlines did not open regions of their own either.
    EXPECT_EQ(std::ranges::count(region, "G36*"), 1);
    EXPECT_EQ(std::ranges::count(region, "G37*"), 1);
    EXPECT_EQ(moves(region), 1); // the board's own contour only

    // With no outline of three corners there is no region at all; a positive layer still
    // draws the short outlines as lines.
    board.outlines.erase(board.outlines.begin() + 1);
    // The board's own outline has just been erased, which leaves the two short ones.
    region = outline_region(read_gerber(board.Write(14)));
    EXPECT_EQ(std::ranges::count(region, "G36*"), 0);
    EXPECT_EQ(moves(region), 0);
    // Replacing the flags makes layer 14 positive again, with the outline drawn as strokes.
    board.cam_flags = GERBER_BOARD_OUTLINE;
    r = read_gerber(board.Write(14));
    EXPECT_EQ(r.problems, std::vector<std::string>{});
    region = outline_region(r);
    EXPECT_EQ(std::ranges::count(region, "G36*"), 0);
    // One move for each short outline, even the one with a single corner.
    EXPECT_EQ(moves(region), 2);
}

// Looks up the via of FullBoard's trace by its position and compares the aperture it is flashed
// with on each layer.
TEST(GerberLayerTest, ViasOpenTheMaskByTheClearanceUnlessTold) {
    FullBoard board;
    board.cam_flags = 0;
    board.mask_clearance = 100000;
    const auto via_apertures = [&](int layer) {
        // Not const, because ApertureOf() looks the definition up with the map's operator[].
        GerberRead r = read_gerber(board.Write(layer));
        std::vector<std::string> out;
        // Past the clearances: the via itself.
        const auto traces = static_cast<std::size_t>(find_line(r, "G04 Draw traces*"));
        // Only flashes after the traces heading at exactly 20 mm, 10 mm count, which are X7874
        // Y3937 in the file. Without the heading, -1 turns into the largest index and nothing
        // passes.
        for (const GerberOp& op : r.ops)
            if (op.line > traces && op.d == 3 && op.x == 20 * MM * 10LL / 25400 &&
                op.y == 10 * MM * 10LL / 25400)
                out.push_back(r.ApertureOf(op));
        return out;
    };
    // The mask opening is the 600000 nm via plus the clearance on both sides: 600000 + 2 * 100000
    // = 800000 nm, or 0.031496 inch. On copper the via keeps its own 0.023622 inch.
    EXPECT_EQ(via_apertures(GERBER_LAYER_TOP_MASK), std::vector<std::string>{"C,0.031496"});
    EXPECT_EQ(via_apertures(GERBER_LAYER_TOP_COPPER), std::vector<std::string>{"C,0.023622"});
    EXPECT_EQ(via_apertures(GERBER_LAYER_TOP_PASTE), std::vector<std::string>{});
    EXPECT_EQ(via_apertures(GERBER_LAYER_TOP_SILK), std::vector<std::string>{});
    board.cam_flags = GERBER_MASK_VIAS;
    // With this flag the mask has no opening at the via, whatever the clearance.
    EXPECT_EQ(via_apertures(GERBER_LAYER_TOP_MASK), std::vector<std::string>{});
}

// The layer name is drawn without ever entering the board's texts.
TEST(GerberLayerTest, TheLayerNameIsDrawnBelowTheBoardAndTheProjectKeepsItsTexts) {
    FullBoard board;
    // Counted before writing, so that a layer name left in the list would show as one text more.
    const std::size_t texts = board.texts.GetNumTexts();
    const GerberRead r = read_gerber(board.Write(GERBER_LAYER_BOTTOM_COPPER));
    EXPECT_EQ(board.texts.GetNumTexts(), texts);
    const std::ptrdiff_t at = find_line(r, "G04 Draw Layer Name*");
    ASSERT_GE(at, 0);
    // "Bottom Copper Layer": the test font draws its "B" as one diagonal, 2 inch below nothing.
    ASSERT_TRUE(r.lines[at + 1].starts_with("G54D"));
    // The first selection after the heading sets the width of the name's strokes, 0.01 inch.
    EXPECT_EQ(r.definitions.at(std::stoi(r.lines[at + 1].substr(4))), "C,0.010000");
    EXPECT_TRUE(r.lines[at + 2].starts_with("G01X")) << r.lines[at + 2];
    // The board's lower edge is at y = 0 and its contents lie above it, so the first operation
    // with a negative y belongs to the layer name.
    const GerberOp& first =
        *std::ranges::find_if(r.ops, [](const GerberOp& op) { return op.y < 0; });
    // 1500 units are 0.15 inch, the least distance the name has to keep from the board.
    EXPECT_LT(first.y, -1500);
}

// A broken index in the model ends the layer with an error and leaves nothing behind.
TEST(GerberLayerTest, AModelFaultThrowsAndLeavesTheFileAndTheProjectAsTheyWere) {
    FullBoard board;
    // The connection keeps its two segments but now has two vertices instead of three, so the
    // writer runs past the end of the vertices.
    cconnect& c = board.nets.FindNet("A")->connect.front();
    c.vtx.pop_back();
    const std::size_t texts = board.texts.GetNumTexts();
    TextFileWriter file("unused.grb");
    // Text already in the file shows that a failed layer neither adds to it nor removes any.
    file.Write("G04 before*\n");
    EXPECT_THROW(WriteGerberLayer(board.Args(file, GERBER_LAYER_TOP_COPPER)), std::out_of_range);
    // The file stores CR LF for each "\n", and not even the layer's header may follow the earlier
    // text.
    EXPECT_EQ(file.Bytes(), "G04 before*\r\n");
    EXPECT_EQ(board.texts.GetNumTexts(), texts);
}

// Checks that drawing order follows nesting, not the order of the nets: a hole cleared after the
// inner area was drawn would wipe that area out.
TEST(GerberLayerTest, NestedAreasAreDrawnOuterFirstWithTheirHoles) {
    GerberBoard board;
    cnet* b = board.nets.AddNet("INNER", 0, 0, 0, 0);
    cnet* a = board.nets.AddNet("OUTER", 0, 0, 0, 0);
    // The inner area sits in a hole of the outer one and is listed before it.
    const int ib = board.nets.NewArea(*b, LAY_TOP_COPPER, 20 * MM, 10 * MM, CPolyLine::NO_HATCH);
    for (Point p : {Point{24 * MM, 10 * MM}, Point{24 * MM, 14 * MM}})
        board.nets.AddAreaCorner(*b, ib, p.x, p.y, 0, false);
    board.nets.CloseArea(*b, ib, 0);
    const int ia = board.nets.NewArea(*a, LAY_TOP_COPPER, MM, MM, CPolyLine::NO_HATCH);
    for (Point p : {Point{40 * MM, MM}, Point{40 * MM, 24 * MM}, Point{MM, 24 * MM}})
        board.nets.AddAreaCorner(*a, ia, p.x, p.y, 0, false);
    board.nets.CloseArea(*a, ia, 0);
    // Corners added after the area is closed start a second contour in the same polyline. This one
    // is the hole from 15, 5 to 30, 20 mm, with the inner triangle entirely within it.
    CPolyLine& outer = *a->area[static_cast<std::size_t>(ia)].poly;
    outer.AddCorner(15 * MM, 5 * MM, SideStyle::STRAIGHT, false);
    outer.AddCorner(30 * MM, 5 * MM, SideStyle::STRAIGHT, false);
    outer.AddCorner(30 * MM, 20 * MM, SideStyle::STRAIGHT, false);
    outer.AddCorner(15 * MM, 20 * MM, SideStyle::STRAIGHT, false);
    outer.CloseContour(SideStyle::STRAIGHT, false);
    const GerberRead r = read_gerber(board.Write(GERBER_LAYER_TOP_COPPER));
    EXPECT_EQ(r.problems, std::vector<std::string>{});
    std::vector<std::string> order;
    // Pairs each area heading with the line after it, hence the bound of i + 1. substr(40) cuts
    // the heading down to start at "area".
    for (std::size_t i = 0; i + 1 < r.lines.size(); ++i)
        if (r.lines[i].starts_with("G04 ----------------------- Draw copper area"))
            order.push_back(r.lines[i].substr(40) + " " + r.lines[i + 1]);
    // The outer area starts its region at once because the polarity is dark already. Its hole
    // switches to clear, and the inner area has to switch back to dark.
    const std::vector<std::string> expected = {
        "area (positive)* G36*", "area cutout (negative)* %LPC*%", "area (positive)* %LPD*%"};
    EXPECT_EQ(order, expected);
    // The inner area is the last region before the clearances.
    const std::ptrdiff_t last_area =
        find_line(r, "G04 ----------------------- Draw copper area (positive)*",
                  static_cast<std::size_t>(
                      find_line(r, "G04 ----------------------- Draw copper area cutout")));
    // The search began at the cutout heading, so this is the area after the hole. Its first move
    // goes to the inner triangle's corner at 20 mm, 10 mm.
    EXPECT_EQ(r.lines[last_area + 3], "G01X7874Y3937D02*");
}

TEST(GerberLayerTest, FreeTextsOnTheirLayerOnlyAndNegativeTextsNotAmongThem) {
    FullBoard board;
    // Without flags the layer name and pilot holes are not drawn, so their apertures cannot appear
    // in the lists below.
    board.cam_flags = 0;
    board.min_silkscreen_width = 127000;
    const auto text_apertures = [&](int layer) {
        GerberRead r = read_gerber(board.Write(layer));
        std::vector<std::string> out;
        const std::ptrdiff_t from = find_line(r, "G04 Draw Text*");
        // Takes every selection from the text heading to the end of the file. With no heading the
        // cast makes the start index huge and the list stays empty.
        for (std::size_t i = static_cast<std::size_t>(from); i < r.lines.size(); ++i)
            if (r.lines[i].starts_with("G54D"))
                out.push_back(r.definitions[std::stoi(r.lines[i].substr(4))]);
        return out;
    };
    // Copper: the positive text's own width; silk: raised to the least silkscreen width.
    EXPECT_EQ(text_apertures(GERBER_LAYER_BOTTOM_COPPER), std::vector<std::string>{});
    // The silk text is 50000 nm wide and is raised to 127000 nm, which is 0.005 inch.
    EXPECT_EQ(text_apertures(GERBER_LAYER_TOP_SILK), std::vector<std::string>{"C,0.005000"});
    const std::vector<std::string> copper = text_apertures(GERBER_LAYER_TOP_COPPER);
    ASSERT_FALSE(copper.empty());
    // 200000 nm is 0.007874 inch, above the silkscreen minimum and unchanged. Only the first
    // selection is compared, as others may follow it on this layer.
    EXPECT_EQ(copper.front(), "C,0.007874");
}

// Goes through every layer, so the step's absence is checked as well as its content.
TEST(GerberLayerTest, PilotHolesAreScratchedOnTheOuterCopperOnly) {
    FullBoard board;
    board.cam_flags = GERBER_PILOT_HOLES;
    for (int layer : ALL_LAYERS) {
        const GerberRead r = read_gerber(board.Write(layer));
        const std::ptrdiff_t at =
            find_line(r, "G04 ----------------------- Draw Pilot Holes (scratch)*");
        const bool outer = layer == 12 || layer == 13;
        // Stops the test when the heading is on the wrong layer or missing, before the flashes are
        // counted.
        ASSERT_EQ(at >= 0, outer) << layer;
        if (!outer)
            continue;
        int pilots = 0;
        // Adds 1 for each clear flash of 0.01 inch, the 254000 nm pilot diameter. Clear polarity
        // is what takes the hole out of the copper already drawn.
        for (const GerberOp& op : r.ops)
            pilots += op.d == 3 && !op.dark && r.definitions.at(op.aperture) == "C,0.010000";
        EXPECT_EQ(pilots, 3) << layer; // two through-hole pins and the via
    }
    // A diameter of zero drops the whole step, heading included, although the flag is still set.
    board.pilot_diameter = 0;
    EXPECT_EQ(find_line(read_gerber(board.Write(12)), "G04 ----------------------- Draw Pilot"),
              -1);
}

// The writer makes each part's silkscreen afresh; it must be exactly what the board shows.
TEST(GerberLayerTest, PartSilkscreenIsWhatTheBoardDraws) {
    FullBoard source; // its footprint outlives the parts
    TestFont font;
    ScriptedPrompter prompter;
    // Declared before the part list, which holds a pointer to it, and so destroyed after it.
    CDisplayList dlist{1};
    CPartList parts{&dlist, font.font.get(), prompter};
    const CShape* fp = source.footprints.front().get();
    int n = 0;
    // Both sides at all four right angles give eight parts, AB1 to AB8, at the same spot.
    for (int side : {0, 1})
        for (int angle : {0, 90, 180, 270}) {
            cpart& part = *parts.AddPart(fp, fmt::format("AB{}", ++n), "P", 5 * MM, 7 * MM, side,
                                         angle, true, false);
            // The value text is set before the part goes to the display, so that the strokes drawn
            // there and those made afresh come from the same data.
            part.m_value = {true, 0, -2 * MM, 90, MM, 120000};
            part.value = "BA";
            parts.AddPartToDisplay(part);
            const PartSilk silk = MakePartSilk(part, font.font.get());
            // Compares stroke by stroke, so order, width, end points and shape all have to match,
            // not just the picture as a whole.
            const auto same = [](const std::vector<SilkStroke>& mine,
                                 const std::vector<stroke>& drawn) {
                if (mine.size() != drawn.size())
                    return false;
                for (std::size_t i = 0; i < mine.size(); ++i) {
                    // The two sides name shapes differently. Each arc direction has its own
                    // counterpart, and any other style counts as a line.
                    const int shape = mine[i].style == SideStyle::ARC_CW    ? DL_ARC_CW
                                      : mine[i].style == SideStyle::ARC_CCW ? DL_ARC_CCW
                                                                            : DL_LINE;
                    const stroke& d = drawn[i];
                    if (mine[i].w != d.w || mine[i].x1 != d.x1 || mine[i].y1 != d.y1 ||
                        mine[i].x2 != d.x2 || mine[i].y2 != d.y2 || shape != d.shape)
                        return false;
                }
                return true;
            };
            // Two empty lists would compare as equal, so the outline here and the value below must
            // first be shown to hold strokes.
            ASSERT_FALSE(silk.outline.empty());
            EXPECT_TRUE(same(silk.outline, part.m_outline_stroke)) << side << " " << angle;
            EXPECT_TRUE(same(silk.reference, part.ref_text_stroke)) << side << " " << angle;
            EXPECT_FALSE(silk.value.empty());
            EXPECT_TRUE(same(silk.value, part.value_stroke)) << side << " " << angle;
        }
}

} // namespace
