// A footprint drawn in the footprint editor, saved into a library file through the editor's
// Save dialog, read from that library by a new board and placed there: the top copper file of
// the CAM job flashes every pad where the editor drew it, of the size it drew, also on a part
// turned by 90 degrees.

#include "footprint_editor/FootprintViewFixture.h"

#include "footprint_editor/FootprintCommandIds.h"
#include "footprint_editor/dialogs/SaveFootprintDlg.h"
#include "model/footprints/FootLib.h"
#include "model/parts/PartList.h"
#include "outputs/cam/CamFixture.h"
#include "outputs/gerber/GerberCheck.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <tuple>

namespace {

namespace fs = std::filesystem;

/// A pad as a plotter makes it: centre and size across x and y, in units of 0.0001 inch
/// (octagons across their flats).
struct Flash {
    std::int64_t x = 0, y = 0, size_x = 0, size_y = 0;
    char kind = '?'; ///< 'C' round, 'R' rectangle, 'O' oval, 'P' octagon
    auto operator<=>(const Flash&) const = default;
    friend void PrintTo(const Flash& f, std::ostream* os) {
        *os << f.kind << ' ' << f.size_x << 'x' << f.size_y << " at (" << f.x << ", " << f.y << ')';
    }
};

std::int64_t TenthMils(std::int64_t nm) {
    return std::llround(static_cast<double>(nm) / 2540.0);
}

std::int64_t TenthMilsOfInches(const std::string& inches) {
    return std::llround(std::stod(inches) * 10000.0);
}

/// The flashes of a Gerber layer file (its lines end in CR LF), sorted.
std::vector<Flash> Flashes(std::string gerber) {
    std::erase(gerber, '\r');
    // The reader checks a layer's body, which ends in M00; the job closes the file with M02.
    if (gerber.ends_with("M02*\n"))
        gerber.resize(gerber.size() - 5);
    GerberRead read = read_gerber(gerber);
    EXPECT_THAT(read.problems, ::testing::IsEmpty());
    std::vector<Flash> out;
    for (const GerberOp& op : read.ops) {
        if (op.d != 3 || !op.dark)
            continue;
        const std::string& def = read.ApertureOf(op);
        Flash f{op.x, op.y, 0, 0, def.at(0)};
        const std::string numbers = def.substr(2);
        const std::size_t cross = numbers.find('X');
        f.size_x = TenthMilsOfInches(numbers.substr(0, cross));
        f.size_y =
            cross == std::string::npos ? f.size_x : TenthMilsOfInches(numbers.substr(cross + 1));
        if (f.kind == 'P') // an octagon by the diameter of its corners: the width across flats
            f.size_x = f.size_y = std::llround(f.size_x * std::cos(std::numbers::pi / 8));
        out.push_back(f);
    }
    std::ranges::sort(out);
    return out;
}

class EditedFootprintPlotTest : public FootprintViewTest {
protected:
    fs::path Libraries() const { return temp.Path() / "lib"; }

    /// The pads the editor draws on its top copper layer, as the part at (x, y) turned by
    /// `angle` (0 or 90, clockwise) would flash them.
    std::vector<Flash> DrawnPads(Length x, Length y, int angle) {
        std::vector<Flash> out;
        const CDisplayList& dl = Dlist();
        for (const dl_element* el : dl.GetLayerElements(FP_TOP_COPPER)) {
            std::int64_t cx = dl.GetElementXc(el), cy = dl.GetElementYc(el);
            std::int64_t sx = dl.GetElementWidth(el), sy = sx;
            char kind = el->gtype == DL_OCTAGON ? 'P' : el->gtype == DL_CIRC ? 'C' : 'R';
            if (sx == 0) {
                const std::int64_t x1 = dl.GetElementX(el), y1 = dl.GetElementY(el);
                const std::int64_t x2 = dl.GetElementX2(el), y2 = dl.GetElementY2(el);
                sx = std::abs(x2 - x1);
                sy = std::abs(y2 - y1);
                cx = (x1 + x2) / 2;
                cy = (y1 + y2) / 2;
                kind = el->gtype == DL_OVAL ? 'O' : 'R';
            }
            if (angle == 90) {
                std::tie(cx, cy) = std::pair{cy, -cx};
                std::swap(sx, sy);
            }
            out.push_back(
                {TenthMils(x + cx), TenthMils(y + cy), TenthMils(sx), TenthMils(sy), kind});
        }
        std::ranges::sort(out);
        return out;
    }
};

TEST_F(EditedFootprintPlotTest, ASavedFootprintPlotsItsPadsWhereTheEditorDrewThem) {
    fs::create_directory(Libraries());
    doc->LibraryFolders().SetDefaultFolder(Libraries().string());

    // Pads of every plotted kind, a rectangle reaching further one way than the other on a
    // turned pin, and an oblong one off the origin.
    CShape fp;
    fp.Copy(small);
    fp.name = "EDITED";
    fp.pins[0].top = pad{PadShape::SQUARE, 0, 0, Mil(60)};
    fp.pins[0].hole = Mil(35);
    fp.pins[1].top = pad{PadShape::RECT, Mil(20), Mil(70), Mil(30)};
    fp.pins[1].angle = 90;
    fp.pins[2].top = pad{PadShape::OVAL, Mil(45), Mil(45), Mil(25)};
    fp.pins[2].y = Mil(-130);
    padstack& octagon = fp.pins.emplace_back(fp.pins[0]);
    octagon.name = "4";
    octagon.x = Mil(300);
    octagon.top = pad{PadShape::OCTAGON, 0, 0, Mil(70)};
    padstack& round = fp.pins.emplace_back(fp.pins[0]);
    round.name = "5";
    round.x = Mil(150);
    round.y = Mil(150);
    round.top = pad{PadShape::ROUND, 0, 0, Mil(45)};
    Open(&fp);
    view->RunCommand(ID_FP_CENTROID_ROTATE_AXIS); // an edit, so that there is something to save

    WhenModal<CDlgSaveFootprint>([&](CDlgSaveFootprint* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("EDITED"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    view->RunCommand(ID_FP_FILE_SAVE_AS);
    ASSERT_FALSE(doc->IsFootprintModified());

    // A new board finds the footprint in the library folder alone.
    ScriptedPrompter board_prompter;
    StringLog board_log;
    TempFolder board_folder;
    CCorvaneDoc board(MakeTestProgramFolder(board_folder.Path()), board_prompter, board_log);
    board.LibraryFolders().SetDefaultFolder(Libraries().string());
    const CShape* read = board.GetFootprintPtr("EDITED");
    ASSERT_NE(read, nullptr);
    const Length x = Mil(1000), y = Mil(800);
    ASSERT_NE(board.PartList().AddPart(read, "U1", "EDITED", x, y, 0, 0, true, false), nullptr);
    ASSERT_NE(board.PartList().AddPart(read, "U2", "EDITED", x, y + Mil(1000), 0, 90, true, false),
              nullptr);

    const CamJob job{.program_version = PROGRAM_VERSION,
                     .project_folder = board_folder.Path().string(),
                     .program_folder = board.ProgramFolder(),
                     .copper_layers = board.Options().num_copper_layers,
                     .smt_connect_copper = 0,
                     .board_outlines = board.BoardOutlines(),
                     .sm_cutouts = board.SolderMaskCutouts(),
                     .parts = board.PartList(),
                     .nets = board.NetList(),
                     .texts = board.TextList(),
                     .board_display_list = board.BoardDisplayList()};
    TempFolder out;
    CamSettings settings = cam_test::DefaultSettings(out.Path());
    ASSERT_EQ(RunCamJob(job, settings, true, CamJobIo{board_prompter, board_log, {}}).outcome,
              CamOutcome::SUCCESS);

    std::vector<Flash> expected = DrawnPads(x, y, 0);
    const std::vector<Flash> turned = DrawnPads(x, y + Mil(1000), 90);
    expected.insert(expected.end(), turned.begin(), turned.end());
    std::ranges::sort(expected);
    ASSERT_EQ(expected.size(), 10u);
    EXPECT_EQ(Flashes(cam_test::ReadBytes(out.Path() / "top_copper.grb")), expected);
}

} // namespace
