/*
 * Runs whole CAM jobs on the fixture's board and checks the outcome, the log, the questions put to
 * the user and what is left in the output folder. A test adjusts the settings, scripts the user's
 * answers before the run, and calls Run, or RunCamJob itself when it passes no log callback or a
 * changed job. The job writes to the settings it is given, and files and messages stay too, so a
 * second run within one test starts from what the first one left.
 */
#include "outputs/cam/CamJob.h"

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "outputs/cam/CamFixture.h"
#include "outputs/gerber/GerberLayer.h"

#include <QImage>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

namespace {

using namespace cam_test;

// 0x100 asks for the images; 0x400 adds "--mirror" for bottom copper, while top copper is rendered
// without it.
constexpr int RENDER_AND_MIRROR = 0x100 | 0x400;

/// The lines of the log, without their "\r\n".
std::vector<std::string> LogLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Stepping by 2 skips the CR LF. "a\r\nb" gives "a" and "b"; an empty line in the middle is
    // kept as an empty string.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // A last line without its line end still counts, while a text that ends in CR LF adds no empty
    // entry.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Makes a closing line comparable with the entries of LogLines by cutting its last two characters,
// so it must be given a text that ends in CR LF.
std::string Line(std::string_view closing) {
    return std::string(closing.substr(0, closing.size() - 2));
}

class CamJobTest : public ::testing::Test {
protected:
    // Passes the settings member itself, so a test can read back what the job changed in it. The
    // callback counts how often the job asks for the log to be shown.
    CamRunResult Run(bool no_confirm = false) {
        return RunCamJob(*board.job, settings, no_confirm,
                         CamJobIo{board.prompter, board.log, [this] { ++log_shown; }});
    }
    std::vector<std::string> Lines() const { return LogLines(board.log.Text()); }

    CamBoard board;
    TempFolder out;
    // Needs the folder's path, so it must stay declared after out.
    CamSettings settings = DefaultSettings(out.Path());
    int log_shown = 0;
};

TEST_F(CamJobTest, WritesTheDrillFileThenEveryChosenLayerAndSaysSo) {
    // The expected log below does not hold this line: a run has to start by clearing the log.
    board.log.AddLine("old text\r\n");
    const CamRunResult result = Run();
    ASSERT_EQ(result.outcome, CamOutcome::SUCCESS);
    // The order matters: the files are compared one by one with the order of writing, which is not
    // the order of the layer bits alone, since the drill file comes first.
    const std::vector<std::string> names{
        "drill_file.drl",      "top_silk.grb",           "bottom_silk.grb",
        "top_solder_mask.grb", "bottom_solder_mask.grb", "top_copper.grb",
        "bottom_copper.grb",   "inner_copper_1.grb",     "inner_copper_2.grb",
        "board_outline.grb",   "top_paste_mask.grb",     "bottom_paste_mask.grb"};
    std::vector<std::string> expected_log;
    // Stops the test here on a mismatch, because the loop indexes result.written by the positions
    // in names.
    ASSERT_EQ(result.written.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(result.written[i], out / names[i]);
        expected_log.push_back(fmt::format("Writing file: \"{}\"", (out / names[i]).string()));
    }
    expected_log.push_back(Line(CAM_SUCCESS_LINE));
    EXPECT_EQ(Lines(), expected_log);
    EXPECT_EQ(log_shown, 1);
    EXPECT_TRUE(result.renders.empty());
    EXPECT_TRUE(board.prompter.messages.empty());

    // Each Gerber file opens with the version and its own path and ends with one M02, with
    // CR LF line ends; nothing is left beside them.
    const std::string copper = ReadBytes(out / "top_copper.grb");
    EXPECT_TRUE(copper.starts_with(fmt::format("G04 Corvane version 1.359*\r\nG04 {}*\r\n",
                                               (out / "top_copper.grb").string())))
        << copper;
    EXPECT_TRUE(copper.ends_with("\r\nM02*\r\n"));
    // "M02*\r\n" is 6 characters long, so a first match at size - 6 means that the end mark at the
    // end is the only one.
    EXPECT_EQ(copper.find("M02*"), copper.size() - 6);
    // As many entries as names means that no temporary or extra file stayed in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()),
              static_cast<long>(names.size()));
}

TEST_F(CamJobTest, WithNothingChosenOnlyTheSuccessLineIsLogged) {
    settings.cam_drill_file = 0;
    // No bit set means no layer. The job still counts as a success, with no "Writing file" line.
    settings.cam_layers = 0;
    EXPECT_EQ(Run().outcome, CamOutcome::SUCCESS);
    EXPECT_EQ(Lines(), std::vector<std::string>{Line(CAM_SUCCESS_LINE)});
}

TEST_F(CamJobTest, AFileThatCannotBeWrittenIsAnErrorNeverASuccessAndIsNotRendered) {
    // A folder in the way of a file cannot be replaced by it, not even by root.
    fs::create_directory(out / "drill_file.drl");
    // One blocked file lies before and one among the layers, so the test shows that the job goes
    // on after either failure.
    fs::create_directory(out / "top_copper.grb");
    settings.cam_layers = 0x30; // top and bottom copper
    // Rendering is on so that the list of renders can show that the failed top copper is left out.
    settings.cam_flags |= RENDER_AND_MIRROR;
    // Called directly to pass no callback for showing the log; the job has to run without one.
    const CamRunResult result =
        RunCamJob(*board.job, settings, true, CamJobIo{board.prompter, board.log, nullptr});
    EXPECT_EQ(result.outcome, CamOutcome::ERRORS);
    EXPECT_EQ(result.written, std::vector<fs::path>{out / "bottom_copper.grb"});
    ASSERT_EQ(result.renders.size(), 1u);
    // The Gerber file's path is the fourth argument of the renderer's command, so a change in the
    // argument order has to be followed here.
    EXPECT_EQ(result.renders[0].arguments[3], (out / "bottom_copper.grb").string());

    // A file that cannot be opened gets the open error and no writing line.
    const std::vector<std::string> lines = Lines();
    for (const char* name : {"drill_file.drl", "top_copper.grb"}) {
        const std::string path = (out / name).string();
        EXPECT_EQ(std::ranges::count(lines, fmt::format("ERROR: Unable to open file \"{}\"", path)),
                  1)
            << board.log.Text();
        EXPECT_EQ(std::ranges::count(lines, fmt::format("Writing file: \"{}\"", path)), 0);
    }
    EXPECT_NE(std::ranges::find(lines, Line(CAM_ERRORS_LINE)), lines.end());
    EXPECT_EQ(std::ranges::find(lines, Line(CAM_SUCCESS_LINE)), lines.end());
    // The obstacle must survive: a failed write may not remove what stood at the target path.
    EXPECT_TRUE(fs::is_directory(out / "top_copper.grb"));
}

TEST_F(CamJobTest, AFolderWithoutWriteAccessIsReportedForEveryFile) {
    // No file can be made in /proc, not even by root.
    settings.cam_folder = "/proc";
    // With no confirmation wanted, and with a folder that exists, no answer has to be scripted.
    const CamRunResult result = Run(true);
    EXPECT_EQ(result.outcome, CamOutcome::ERRORS);
    EXPECT_TRUE(result.written.empty());
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(
        std::ranges::count_if(
            lines, [](const std::string& l) { return l.starts_with("ERROR: Unable to open"); }),
        12)
        << board.log.Text();
    // Twelve open errors, one for the drill file and eleven for the layers, and then the closing
    // line.
    EXPECT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.back(), Line(CAM_ERRORS_LINE));
}

// A fault in the model spoils only the files whose writers meet it: here every Gerber file
// draws the part's pads, and the drill file, which reads only the footprint's holes, does not.
TEST_F(CamJobTest, AModelFaultIsEachFilesErrorAndTheOtherFilesAreStillWritten) {
    // The part loses its pins but keeps its footprint, so the two no longer agree. That is the
    // fault the pad drawing meets, while the footprint's holes can still be listed.
    cpart& part = board.doc->PartList().Parts().front();
    std::vector<part_pin> pins = std::move(part.m_arrPartPins);
    part.m_arrPartPins.clear();
    // Compared after the run: drawing the layer's name must leave the project's text list as long
    // as it was, even when the writing of that layer fails.
    const std::size_t texts = board.doc->TextList().GetNumTexts();
    settings.cam_layers = 0x11; // top silk, top copper
    settings.cam_flags |= 0x4;  // with the layer's name drawn
    const CamRunResult result = Run(true);
    // Put back before the first check, because a failed ASSERT leaves the test at once and the
    // part would stay without pins.
    part.m_arrPartPins = std::move(pins);

    EXPECT_EQ(result.outcome, CamOutcome::ERRORS);
    EXPECT_EQ(result.written, std::vector<fs::path>{out / "drill_file.drl"});
    const std::vector<std::string> lines = Lines();
    // The drill file's writing line, then a writing line and an error for each of the two layers,
    // then the closing line.
    ASSERT_EQ(lines.size(), 6u) << board.log.Text();
    // Layer i has its writing line at 2i - 1 and its error at 2i: entries 1 and 2 for the silk, 3
    // and 4 for the copper.
    for (std::size_t i : {1u, 2u}) {
        const std::string path = (out / (i == 1 ? "top_silk.grb" : "top_copper.grb")).string();
        EXPECT_EQ(lines[2 * i - 1], fmt::format("Writing file: \"{}\"", path));
        EXPECT_TRUE(
            lines[2 * i].starts_with(fmt::format("ERROR: Unable to write file \"{}\": ", path)))
            << lines[2 * i];
        // Unlike a file that cannot be opened, this one was begun, so the check is that no partial
        // file stays at its path.
        EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_EQ(lines[5], Line(CAM_ERRORS_LINE));
    EXPECT_EQ(board.doc->TextList().GetNumTexts(), texts);
    EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 1);
}

TEST_F(CamJobTest, TheOverwriteQuestionWritesSkipsOrEndsTheWriting) {
    settings.cam_layers = 0x7; // top silk, bottom silk, top solder mask
    settings.cam_flags |= RENDER_AND_MIRROR;
    for (const char* name :
         {"drill_file.drl", "top_silk.grb", "bottom_silk.grb", "top_solder_mask.grb"}) {
        std::ofstream(out / name) << "old";
    }
    // The answers are used in writing order: Yes replaces the drill file, No skips the top silk,
    // Cancel at the bottom silk ends the writing. The solder mask is not reached, so there are
    // three questions for four files.
    board.prompter.Script({PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Cancel});
    const CamRunResult result =
        RunCamJob(*board.job, settings, false, CamJobIo{board.prompter, board.log, nullptr});
    EXPECT_EQ(result.outcome, CamOutcome::ABORTED);
    ASSERT_EQ(board.prompter.messages.size(), 3u);
    EXPECT_EQ(board.prompter.messages[0],
              fmt::format("Output : < {} >\r\nFile alreay exist. Overwrite it?",
                          (out / "drill_file.drl").string()));
    // Only the file answered with Yes has new content; the skipped one, the cancelled one and the
    // one not reached still hold "old".
    EXPECT_NE(ReadBytes(out / "drill_file.drl"), "old");
    EXPECT_EQ(ReadBytes(out / "top_silk.grb"), "old");
    EXPECT_EQ(ReadBytes(out / "bottom_silk.grb"), "old");
    EXPECT_EQ(ReadBytes(out / "top_solder_mask.grb"), "old");
    const std::vector<std::string> lines = Lines();
    EXPECT_NE(std::ranges::find(lines, fmt::format("++++++ File: <{}> Output skipped! ++++++",
                                                   (out / "top_silk.grb").string())),
              lines.end());
    EXPECT_NE(std::ranges::find(lines, Line(CAM_ABORTED_LINE)), lines.end());
    // Nothing written was a Gerber file: nothing to render.
    EXPECT_TRUE(result.renders.empty());

    // No confirm: everything is replaced without a question.
    board.prompter.messages.clear();
    // Both the settings and the four files are left from the first run, so each target exists
    // again and a question would show up in the messages.
    EXPECT_EQ(Run(true).outcome, CamOutcome::SUCCESS);
    EXPECT_TRUE(board.prompter.messages.empty());
    EXPECT_TRUE(ReadBytes(out / "top_solder_mask.grb").starts_with("G04 "));
}

TEST_F(CamJobTest, AMissingFolderIsMadeOnlyWhenTheUserAgrees) {
    settings.cam_folder = (out / "CAM").string();
    // The scripted No answers the question about making the folder, before anything is written.
    board.prompter.Script({PromptAnswer::No});
    EXPECT_EQ(Run().outcome, CamOutcome::NOT_STARTED);
    EXPECT_EQ(board.prompter.messages,
              std::vector<std::string>{
                  fmt::format("Folder \"{}\" doesn't exist, create it ?", (out / "CAM").string())});
    EXPECT_FALSE(fs::exists(out / "CAM"));
    // A job that does not start must not bring up the log either.
    EXPECT_EQ(log_shown, 0);

    board.prompter.Script({PromptAnswer::Yes});
    EXPECT_EQ(Run().outcome, CamOutcome::SUCCESS);
    EXPECT_TRUE(fs::exists(out / "CAM" / "top_copper.grb"));

    // Only the last level is made: a mistyped parent stops the job.
    board.prompter.messages.clear();
    settings.cam_folder = (out / "typo" / "CAM").string();
    // The Yes accepts making the folder, but its parent is missing. That gives two messages: the
    // question, then the report that it could not be made.
    board.prompter.Script({PromptAnswer::Yes});
    EXPECT_EQ(Run().outcome, CamOutcome::NOT_STARTED);
    ASSERT_EQ(board.prompter.messages.size(), 2u);
    EXPECT_EQ(board.prompter.messages[1],
              fmt::format("Unable to create folder \"{}\"", (out / "typo" / "CAM").string()));
    // Neither level may exist afterwards, so the failed attempt must not have made the parent.
    EXPECT_FALSE(fs::exists(out / "typo"));
}

TEST_F(CamJobTest, AnEmptyFolderBecomesTheProjectsCamFolder) {
    settings.cam_folder.clear();
    board.prompter.Script({PromptAnswer::Yes});
    EXPECT_EQ(Run().outcome, CamOutcome::SUCCESS);
    // The job writes the folder it chose back into the settings. The Yes scripted above was needed
    // because this folder did not exist yet.
    EXPECT_EQ(fs::path(settings.cam_folder), board.ProjectFolder() / "CAM");
    EXPECT_TRUE(fs::exists(board.ProjectFolder() / "CAM" / "drill_file.drl"));
}

TEST_F(CamJobTest, AZeroFillClearanceIsWarnedAboutAndRaisesNoHoleClearance) {
    settings.fill_clearance = 0;
    settings.hole_clearance = 100;
    // Cancel at the warning stops the job before it starts and leaves the warning switched on.
    board.prompter.Script({PromptAnswer::Cancel});
    EXPECT_EQ(Run().outcome, CamOutcome::NOT_STARTED);
    EXPECT_EQ(board.prompter.check_box_messages, 1);
    EXPECT_TRUE(settings.show_zero_clearance_warning);

    // The ticked box together with Ok switches the warning off in the settings, and the job goes
    // on.
    board.prompter.tick_check_box = true;
    board.prompter.Script({PromptAnswer::Ok});
    EXPECT_EQ(Run().outcome, CamOutcome::SUCCESS);
    EXPECT_FALSE(settings.show_zero_clearance_warning);
    // The hole clearance is only lifted to the fill clearance, and 100 already lies above 0, so it
    // stays 100.
    EXPECT_EQ(settings.hole_clearance, 100);

    // Switched off, it is not asked again.
    EXPECT_EQ(Run(true).outcome, CamOutcome::SUCCESS);
    // Two in total, one from each of the first two runs; the third run adds none.
    EXPECT_EQ(board.prompter.check_box_messages, 2);
}

TEST_F(CamJobTest, AHoleClearanceBelowTheFillClearanceIsRaisedBeforeWriting) {
    settings.fill_clearance = 300000;
    settings.hole_clearance = 200000;
    Run();
    // 200000 is below the fill clearance of 300000, so the job lifts it to that value and the
    // caller sees it in its own settings.
    EXPECT_EQ(settings.hole_clearance, 300000);
}

TEST_F(CamJobTest, TheProjectKeepsItsAnnularRings) {
    // The project gets rings unlike those in the settings, so that values left over from the job
    // would be noticed afterwards.
    board.doc->PartList().SetPinAnnularRing(11);
    board.doc->NetList().SetViaAnnularRing(12);
    settings.annular_ring_for_pins = 500000;
    settings.annular_ring_for_vias = 600000;
    Run();
    EXPECT_EQ(board.doc->PartList().GetPinAnnularRing(), 11);
    EXPECT_EQ(board.doc->NetList().GetViaAnnularRing(), 12);
}

TEST_F(CamJobTest, RendersEveryGerberFileWrittenInAFolderWithBlanksAndQuotes) {
    // Blanks and both kinds of quotes would break a command line put together without quoting, so
    // this path tests how the arguments reach the renderer.
    const fs::path folder = out / "a b \"c\" 'd'";
    fs::create_directory(folder);
    settings.cam_folder = folder.string();
    settings.cam_drill_file = 0;
    settings.cam_layers = 0x30; // top and bottom copper
    settings.cam_flags |= RENDER_AND_MIRROR;
    const CamRunResult result = Run();
    ASSERT_EQ(result.outcome, CamOutcome::SUCCESS);
    ASSERT_EQ(result.renders.size(), 2u);
    // Top copper comes first in the writing order and is not mirrored; bottom copper comes second
    // and is.
    EXPECT_EQ(std::ranges::count(result.renders[0].arguments, "--mirror"), 0);
    EXPECT_EQ(std::ranges::count(result.renders[1].arguments, "--mirror"), 1);
    for (const char* png : {"top_copper.png", "bottom_copper.png"}) {
        const std::string bytes = ReadBytes(folder / png);
        // The file must begin like a PNG image, so an empty or missing one fails here. The hex
        // escape ends before "P", which is no hex digit.
        EXPECT_TRUE(bytes.starts_with("\x89PNG")) << png;
    }
    const std::string text = board.log.Text();
    EXPECT_NE(text.find("********** RENDERING .PNG FILE(s) FOR LAYER(s) *********\r\nRun: "),
              std::string::npos);
    EXPECT_NE(text.find(fmt::format("Run: {}\r\n", result.renders[1].Shown())), std::string::npos);
    EXPECT_TRUE(text.ends_with("*********************** ALL DONE ***********************\r\n"));
    // No image is left half-made beside its target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

TEST_F(CamJobTest, AnEmptyLayerIsRenderedAsLargeAsThePanelWithoutAWarning) {
    // Without nets and parts the paste layer has nothing to draw, while the board outline is still
    // there.
    board.doc->NetList().RemoveAllNets();
    board.doc->PartList().RemoveAllParts();
    settings.cam_drill_file = 0;
    settings.cam_layers = (1 << 20) | (1 << 21); // the board outline and the empty top paste
    // Assigned, not added to the defaults, so that no other flag puts something on the empty
    // layer.
    settings.cam_flags = GERBER_RENDER_ALL;      // no outline on the other layers
    settings.cam_n_x = 2;
    settings.cam_space_x = 20000000;
    const CamRunResult result = Run();
    ASSERT_EQ(result.outcome, CamOutcome::SUCCESS);
    ASSERT_EQ(result.renders.size(), 2u);
    // The outline's image fits what it draws; the empty layer's gets the window of the panel:
    // two boards of 80 by 30 mm, 20 mm apart.
    EXPECT_EQ(std::ranges::count(result.renders[0].arguments, "--window"), 0);
    const std::vector<std::string>& paste = result.renders[1].arguments;
    const auto window = std::ranges::find(paste, "--window");
    ASSERT_NE(window, paste.end());
    // In inches: 80 + 20 + 80 = 180 mm, and 180 / 25.4 = 7.0866; the height is 30 / 25.4 = 1.1811.
    EXPECT_EQ(*(window + 1), "0.0000,0.0000,7.0866,1.1811");
    const QImage image(QString::fromStdString((out / "top_paste_mask.png").string()));
    // At 600 pixels per inch this is about 4252 by 709 pixels; the margin of 2 allows for
    // rounding.
    EXPECT_NEAR(image.width(), 7.0866 * 600, 2);
    EXPECT_NEAR(image.height(), 1.1811 * 600, 2);
    // The renderer's output goes to the log, so this shows that the empty layer drew no such
    // warning.
    EXPECT_EQ(board.log.Text().find("RS-274D"), std::string::npos) << board.log.Text();
}

TEST_F(CamJobTest, ARendererThatCannotStartIsLoggedAndTheJobGoesOn) {
    // Only this copy gets the wrong program folder; the board's own job stays as it was.
    CamJob job = *board.job;
    job.program_folder = out / "nowhere";
    settings.cam_drill_file = 0;
    settings.cam_layers = 0x30;
    settings.cam_flags |= 0x100;
    const CamRunResult result =
        RunCamJob(job, settings, false, CamJobIo{board.prompter, board.log, nullptr});
    // Failed renders do not spoil the outcome, since both Gerber files were written.
    EXPECT_EQ(result.outcome, CamOutcome::SUCCESS);
    const std::string text = board.log.Text();
    std::size_t failures = 0;
    // Moving on by one after each match avoids finding the same one again; two layers should give
    // two failures.
    for (std::size_t at = 0; (at = text.find("Failed!\r\n", at)) != std::string::npos; ++at)
        ++failures;
    EXPECT_EQ(failures, 2u);
    EXPECT_TRUE(text.ends_with("*********************** ALL DONE ***********************\r\n"));
}

} // namespace
