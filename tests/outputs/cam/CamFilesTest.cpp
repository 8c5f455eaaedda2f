/*
 * Checks the helpers that decide which plot files are made for a board and how they are turned
 * into images. A table ties each bit of a layer mask to a file name and a layer code, and a mask
 * together with the copper count picks rows from it. Further tests cover the comment text at the
 * head of a Gerber file, the command line of the renderer and the window that frames a whole
 * panel.
 */
#include "outputs/cam/CamFiles.h"

#include "foundation/display/DisplayList.h"
#include "foundation/outlines/PolyLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const std::vector<CamLayerFile>& files) {
    std::vector<std::string> names;
    for (const CamLayerFile& file : files)
        names.push_back(file.file_name);
    return names;
}

// The table is indexed by bit. Inner layer n has bit 5 + n and code 13 + n, so inner layer 14 is
// bit 19 with code 27. The expected rows give both ends of that run, and the last loop checks the
// position of every row.
TEST(CamFilesTest, EveryLayerBitHasItsFileAndLayerCode) {
    const auto files = AllCamLayerFiles();
    const std::vector<CamLayerFile> expected{
        {0, "top_silk.grb", 7},
        {1, "bottom_silk.grb", 8},
        {2, "top_solder_mask.grb", -100},
        {3, "bottom_solder_mask.grb", -101},
        {4, "top_copper.grb", 12},
        {5, "bottom_copper.grb", 13},
        {6, "inner_copper_1.grb", 14},
        {19, "inner_copper_14.grb", 27},
        {20, "board_outline.grb", 5},
        {21, "top_paste_mask.grb", -102},
        {22, "bottom_paste_mask.grb", -103},
    };
    for (const CamLayerFile& row : expected)
        EXPECT_EQ(files[static_cast<std::size_t>(row.bit)], row) << row.file_name;
    for (std::size_t bit = 0; bit < files.size(); ++bit)
        EXPECT_EQ(files[bit].bit, static_cast<int>(bit));
}

TEST(CamFilesTest, OnlyChosenLayersThatExistAreWrittenInTableOrder) {
    struct Case {
        int cam_layers;
        int copper_layers;
        std::vector<std::string> names;
    };
    // In 0xF00FFF the bits 0 to 11 and 20 to 23 are set. Bits 6 to 11 ask for six inner layers,
    // but a board of 4 copper layers has two, and bit 23 adds no file. With 16 copper layers there
    // are 14 inner ones, so bit 19 counts.
    const std::vector<Case> cases{
        {0xF00FFF,
         4,
         {"top_silk.grb", "bottom_silk.grb", "top_solder_mask.grb", "bottom_solder_mask.grb",
          "top_copper.grb", "bottom_copper.grb", "inner_copper_1.grb", "inner_copper_2.grb",
          "board_outline.grb", "top_paste_mask.grb", "bottom_paste_mask.grb"}},
        // Two layers: no inner file, whatever the bits say.
        {0x0FFFF0, 2, {"top_copper.grb", "bottom_copper.grb"}},
        // One layer: no bottom copper.
        {0x30, 1, {"top_copper.grb"}},
        {0x80000 | 0x40, 16, {"inner_copper_1.grb", "inner_copper_14.grb"}},
        {0, 16, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(CamLayerFilesToWrite(c.cam_layers, c.copper_layers)), c.names)
            << std::hex << c.cam_layers << " with " << c.copper_layers;
}

// In a Gerber file '*' ends a block and '%' encloses extended commands, so either one inside a
// path would break out of the comment.
TEST(CamFilesTest, GerberCommentsCannotEndEarlyOrCarryCommands) {
    EXPECT_EQ(GerberCommentText("/home/u/CAM"), "/home/u/CAM");
    // Each character is replaced by one '_', so "*%" becomes two.
    EXPECT_EQ(GerberCommentText("/a*b%c/x*%FSLAX66Y66*%"), "/a_b_c/x__FSLAX66Y66__");
    EXPECT_EQ(GerberCommentText("a\nb\rc\td\x7f"), "a_b_c_d_");
    // One '_' for each character beyond ASCII, however many bytes it takes.
    EXPECT_EQ(GerberCommentText("M\xc3\xbcller/\xe2\x82\xac"), "M_ller/_");

    // Both lines end in a '*' of their own, which is why the one in the path has to be replaced
    // first.
    EXPECT_EQ(GerberFileHeader(1.359, "/x/*y%/top_copper.grb"),
              "G04 Corvane version 1.359*\nG04 /x/_y_/top_copper.grb*\n");
}

TEST(CamFilesTest, TheRendererGetsEachArgumentAsItStandsAndMirrorsOnlyWhenAsked) {
    // The arguments stay separate strings, so the blank in the folder name needs no quotes. The
    // image gets the path of the plot file with .png in place of .grb.
    const RenderCommand plain = MakeRenderCommand("/opt/c/bin", "/w/a b/top_silk.grb", false);
    EXPECT_EQ(plain.program, "/opt/c/bin/PlotImager");
    EXPECT_EQ(plain.arguments, (std::vector<std::string>{"-r", "600", "/w/a b/top_silk.grb",
                                                         "/w/a b/top_silk.png"}));

    const RenderCommand mirrored =
        MakeRenderCommand("/opt/c/bin", "/w/say \"hi\"/inner_copper_12.grb", true);
    EXPECT_EQ(mirrored.arguments, (std::vector<std::string>{"-r", "600", "--mirror",
                                                            "/w/say \"hi\"/inner_copper_12.grb",
                                                            "/w/say \"hi\"/inner_copper_12.png"}));
    // The log shows it as one could type it again.
    EXPECT_EQ(mirrored.Shown(), "/opt/c/bin/PlotImager -r 600 --mirror "
                                "\"/w/say \\\"hi\\\"/inner_copper_12.grb\" "
                                "\"/w/say \\\"hi\\\"/inner_copper_12.png\"");

    // A window only for a file that draws nothing: inches, four places.
    const RenderCommand framed = MakeRenderCommand("/opt/c/bin", "/w/top_paste_mask.grb", true,
                                                   ImageWindow{-0.25, 0, 3.149606, 1.181102});
    // The window stands before the file names and is rounded to four places: 3.149606 is shown as
    // 3.1496.
    EXPECT_EQ(framed.Shown(), "/opt/c/bin/PlotImager -r 600 --mirror --window "
                              "-0.2500,0.0000,3.1496,1.1811 /w/top_paste_mask.grb "
                              "/w/top_paste_mask.png");

    // These are the bottom layers: silk, copper, solder mask and paste mask. Top layers, inner
    // layers and the board outline are not mirrored.
    for (const int code : {8, 13, -101, -103})
        EXPECT_TRUE(IsMirroredInImage(code)) << code;
    for (const int code : {5, 7, 12, 14, 27, -100, -102})
        EXPECT_FALSE(IsMirroredInImage(code)) << code;
}

TEST(CamFilesTest, ThePanelWindowSpansEveryBoardOfThePanel) {
    // Needs at least one corner, as the first one starts the polyline and the loop adds the rest.
    const auto outline = [](std::vector<Point> corners) {
        CPolyLine poly;
        poly.BeginPolyline(LAY_BOARD_OUTLINE, 0, 0, corners[0].x, corners[0].y, 0);
        for (std::size_t i = 1; i < corners.size(); ++i)
            poly.AddCorner(corners[i].x, corners[i].y, SideStyle::STRAIGHT, false);
        poly.CloseContour(SideStyle::STRAIGHT, false);
        return poly;
    };
    // One inch in nanometres, the unit of the outlines, while the window is in inches.
    const Length inch = 25400000;
    // Two outlines: 2 by 1 inch from (-1, 0.5) inch, and a small one beyond to the right.
    std::vector<CPolyLine> outlines;
    outlines.push_back(outline(
        {{-inch, inch / 2}, {inch / 2, inch / 2}, {inch / 2, 3 * inch / 2}, {-inch, inch}}));
    outlines.push_back(outline({{inch / 2, inch / 2}, {inch, inch / 2}, {inch, inch}}));
    // The window holds left, bottom, width and height. Together the outlines reach from -1 to 1
    // inch across and from 0.5 to 1.5 inch up, which gives 2 by 1.
    EXPECT_EQ(PanelWindow(outlines, 1, 1, 0, 0), (ImageWindow{-1, 0.5, 2, 1}));
    // 99 boards of 2 inches and a half-inch gap across: far beyond 32 bits of nanometres.
    EXPECT_EQ(PanelWindow(outlines, 99, 3, inch / 2, inch),
              (ImageWindow{-1, 0.5, 99 * 2 + 98 * 0.5, 5}));
    EXPECT_EQ(PanelWindow({}, 1, 1, 0, 0), std::nullopt);
    // An outline without corners has no extent, so it counts like no outline at all.
    std::vector<CPolyLine> no_corners(1);
    EXPECT_EQ(PanelWindow(no_corners, 1, 1, 0, 0), std::nullopt);
}

} // namespace
