/*
 * Checks the way from the plot imager's command line to a finished image. Arguments are parsed
 * into a structure or refused as a whole, the structure is turned into an argument list for gerbv,
 * and the last test runs gerbv itself with such a list and looks at the pixels. The first two
 * tests need no other program, but the last one fails unless gerbv can be started.
 */
#include "PlotImagerArguments.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// An empty optional in a row means that the line must be refused; otherwise every field is
// compared.
TEST(PlotImagerArgumentsTest, ReadsTheResolutionTheMirrorTheWindowAndBothFilesAsGiven) {
    struct Case {
        Args args;
        std::optional<PlotImagerArguments> parsed;
    };
    // The order is fixed: resolution, then mirror, then window, then exactly two files. The
    // resolution may be joined to -r or follow it, and must be a whole number above zero. File
    // names are taken literally, even "-out.png", but may not be empty. A window needs four finite
    // numbers parted by commas, with width and height above zero; its corner may be negative, and
    // 1e1 reads as 10.
    const std::vector<Case> cases{
        {{"-r", "600", "a b/top.grb", "a b/top.png"},
         PlotImagerArguments{600, false, "a b/top.grb", "a b/top.png"}},
        {{"-r600", "--mirror", "say \"x\".grb", "-out.png"},
         PlotImagerArguments{600, true, "say \"x\".grb", "-out.png"}},
        {{"-r", "600", "only.grb"}, std::nullopt},
        {{"-r", "600", "a.grb", "a.png", "extra"}, std::nullopt},
        {{"600", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "0", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "6x", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "600", "--mirror", "", "a.png"}, std::nullopt},
        {{}, std::nullopt},
        // A window: left, bottom, width and height in inches, after the mirror.
        {{"-r", "600", "--mirror", "--window", "-0.5,0,2.25,1e1", "a.grb", "a.png"},
         PlotImagerArguments{600, true, "a.grb", "a.png", PlotImagerWindow{-0.5, 0, 2.25, 10}}},
        {{"-r", "600", "--window", "0,0,1,1", "a.grb", "a.png"},
         PlotImagerArguments{600, false, "a.grb", "a.png", PlotImagerWindow{0, 0, 1, 1}}},
        {{"-r", "600", "--window", "0,0,1", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "600", "--window", "0,0,1,1,", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "600", "--window", "0,0,0,1", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "600", "--window", "0,0,1,-1", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "600", "--window", "0,0,inf,1", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "600", "--window", "0;0;1;1", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "600", "--window", "a.grb", "a.png"}, std::nullopt},
        {{"-r", "600", "--window", "0,0,1,1", "--mirror", "a.grb", "a.png"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<PlotImagerArguments> parsed = ParsePlotImagerArguments(c.args);
        // Stops at a mismatch, so that c.parsed surely holds a value whenever the code below the
        // continue reads it.
        ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << testing::PrintToString(c.args);
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->dots_per_inch, c.parsed->dots_per_inch);
        EXPECT_EQ(parsed->mirror, c.parsed->mirror);
        EXPECT_EQ(parsed->gerber_file, c.parsed->gerber_file);
        EXPECT_EQ(parsed->png_file, c.parsed->png_file);
        EXPECT_EQ(parsed->window, c.parsed->window) << testing::PrintToString(c.args);
    }
}

// The list is compared in full, order included, since "--" must stand directly before the file: it
// ends the options, and "--weird.grb" is then read as a name.
TEST(PlotImagerArgumentsTest, GerbvMirrorsLeftToRightAndNeverTakesTheFileForAnOption) {
    const PlotImagerArguments args{300, true, "--weird.grb", "x.png"};
    // The output option takes the path passed separately, not the png_file of the arguments, so
    // x.png appears nowhere in the expected list.
    const Args gerbv = GerbvArguments(args, "x.part.png");
    EXPECT_EQ(gerbv,
              (Args{"--export=png", "--dpi=300", "--background=#FFFFFF", "--foreground=#000000FF",
                    "--border=0", "--output=x.part.png", "--mirror=Y", "--", "--weird.grb"}));

    // A window sets the image's lower left corner and its size, in inches.
    const PlotImagerArguments framed{600, false, "a.grb", "a.png",
                                     PlotImagerWindow{-0.5, 0, 3.25, 1}};
    // Corner and size are written with four decimals, 3.25 as 3.2500, and without a mirror the
    // mirror option is left out.
    const Args framed_gerbv = GerbvArguments(framed, "a.part.png");
    EXPECT_EQ(framed_gerbv,
              (Args{"--export=png", "--dpi=600", "--background=#FFFFFF", "--foreground=#000000FF",
                    "--border=0", "--output=a.part.png", "--origin=-0.5000x0.0000",
                    "--window_inch=3.2500x1.0000", "--", "a.grb"}));
}

/// Two flashes, at (1, 0.5) and (2, 0.5) inches, each 0.1 inch across.
constexpr const char* TWO_DOTS = "%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.1000*%\n%LPD*%\nD10*\n"
                                 "X10000Y5000D03*\nX20000Y5000D03*\nM02*\n";

// Splits at half lightness, so the slightly blended pixels of smoothed edges do not have to match
// an exact colour.
bool DarkAt(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y)).lightness() < 128;
}

// Runs gerbv on a real Gerber file, once plain and once mirrored, to show that the options have
// the intended effect on the picture.
TEST(PlotImagerArgumentsTest, GerbvShowsTheWindowOfTheBoardMirroredOrNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string gerber = dir.filePath("dots.grb").toStdString();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before gerbv opens it.
    std::ofstream(gerber) << TWO_DOTS;
    for (const bool mirror : {false, true}) {
        // The window holds both dots, with two inches to spare on the right.
        const PlotImagerArguments args{100, mirror, gerber, "dots.png",
                                       PlotImagerWindow{0, 0, 4, 1}};
        const QString png = dir.filePath(mirror ? "mirrored.png" : "plain.png");
        QStringList arguments;
        for (const std::string& a : GerbvArguments(args, png.toStdString()))
            arguments << QString::fromStdString(a);
        // QProcess::execute waits for the program and returns its exit code, or a negative value
        // if it cannot start or crashes, so a missing gerbv fails here.
        ASSERT_EQ(QProcess::execute(QStringLiteral("gerbv"), arguments), 0);
        const QImage image(png);
        // Four by one inches at 100 dots per inch make 400 by 100 pixels. Checked before any pixel
        // is read, as the coordinates below need that size.
        ASSERT_EQ(image.size(), QSize(400, 100)) << "mirror " << mirror;
        // Mirrored left to right, the dot an inch from the window's left edge lies an inch
        // from its right edge.
        EXPECT_EQ(DarkAt(image, 100, 50), !mirror);
        // The dot at two inches lies in the middle of the four inch window, so mirroring about the
        // window's centre leaves it at column 200. The other dot moves from 1 to 4 - 1 = 3 inches,
        // column 300.
        EXPECT_TRUE(DarkAt(image, 200, 50)) << "mirror " << mirror;
        EXPECT_EQ(DarkAt(image, 300, 50), mirror);
        // A spot without a dot in either picture, which an image that is dark all over would fail.
        EXPECT_FALSE(DarkAt(image, 20, 50)) << "mirror " << mirror;
    }
}

} // namespace
