/*
 * Runs a whole CAM job: it settles the output folder and the clearances with the user, writes the
 * drill file and the chosen Gerber layers, and then renders images of them. RunCamJob does the
 * questions and adjusts the settings, then hands over to a CamRun, which lives for one run. Each
 * file goes through the same steps of asking, checking, writing and committing, and its result
 * decides whether the run goes on. The outcome, the written files and the queued render commands
 * gather in one result, which is returned at the end. Rendering waits until the writing is over.
 */
#include "outputs/cam/CamJob.h"

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "outputs/drill/ExcellonDrill.h"
#include "outputs/gerber/GerberLayer.h"
#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Prompter.h"
#include "platform/process/ProcessRunner.h"
#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <fmt/format.h>

#include <exception>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view RENDER_START_LINE =
    "********** RENDERING .PNG FILE(s) FOR LAYER(s) *********\r\n";
constexpr std::string_view RENDER_END_LINE =
    "*********************** ALL DONE ***********************\r\n";

/// Sets the annular rings of the job's settings into the part and net lists, whose pad
/// services size inner-layer pads from them, and puts the project's own back at the end.
class AnnularRingsForJob {
public:
    // The initialisers read the project's own rings before the body replaces them, so the saved
    // values are the ones to put back.
    AnnularRingsForJob(CPartList& parts, CNetList& nets, const CamSettings& settings)
        : m_parts(parts), m_nets(nets), m_pins(parts.GetPinAnnularRing()),
          m_vias(nets.GetViaAnnularRing()) {
        m_parts.SetPinAnnularRing(settings.annular_ring_for_pins);
        m_nets.SetViaAnnularRing(settings.annular_ring_for_vias);
    }
    // Runs on an exception as well, so the project's rings come back however the writing of the
    // layers ends.
    ~AnnularRingsForJob() {
        m_parts.SetPinAnnularRing(m_pins);
        m_nets.SetViaAnnularRing(m_vias);
    }
    // A copy would put the rings back a second time, perhaps while the job still needs its own.
    AnnularRingsForJob(const AnnularRingsForJob&) = delete;
    AnnularRingsForJob& operator=(const AnnularRingsForJob&) = delete;

private:
    CPartList& m_parts;
    CNetList& m_nets;
    Length m_pins;
    Length m_vias;
};

// Overwrite is the decision before a file is touched, FileResult what became of the file. Only
// CANCELLED ends the writing; after SKIPPED or FAILED the run goes on to the next file.
enum class Overwrite { WRITE, SKIP, CANCEL };
enum class FileResult { WRITTEN, SKIPPED, FAILED, CANCELLED };

/// One run: the job, the settings and the log, and how the writing is going.
class CamRun {
public:
    // The job, the settings and the io are held by reference and must outlive the run; the folder
    // is the run's own.
    CamRun(const CamJob& job, const CamSettings& settings, bool no_confirm, CamJobIo& io,
           fs::path folder)
        : m_job(job), m_settings(settings), m_no_confirm(no_confirm), m_io(io),
          m_folder(std::move(folder)) {}

    // Can be used only once per object, because the result is moved out at the end.
    CamRunResult Run() {
        // From here the outcome can only get worse: Error sets ERRORS and a cancel sets ABORTED.
        // No file is tried after a cancel, so ERRORS cannot replace ABORTED.
        m_result.outcome = CamOutcome::SUCCESS;
        if (m_settings.cam_drill_file != 0)
            WriteDrillFile();
        if (m_result.outcome != CamOutcome::ABORTED) {
            // The job's rings hold just for this block; the project's own are back before the
            // closing line is logged and the renderer runs.
            const AnnularRingsForJob rings(m_job.parts, m_job.nets, m_settings);
            for (const CamLayerFile& layer :
                 CamLayerFilesToWrite(m_settings.cam_layers, m_job.copper_layers))
                if (!WriteLayerFile(layer))
                    break;
        }
        LogClosingLine();
        // Also runs after errors or a cancel: layers that were written whole before then still get
        // their images.
        RunRenders();
        // The move is spelled out because a member, unlike a local variable, would be copied by a
        // plain return.
        return std::move(m_result);
    }

private:
    void AddLine(std::string_view text) { m_io.log.AddLine(text); }

    // Asks only when the file exists and confirmation is wanted. The error code keeps exists from
    // throwing; if the check itself fails, the path counts as free and the later steps report the
    // trouble.
    Overwrite AskOverwrite(const fs::path& path) {
        std::error_code error;
        if (m_no_confirm || !fs::exists(path, error))
            return Overwrite::WRITE;
        const std::string shown = path.string();
        switch (m_io.prompter.Ask(
            fmt::format("Output : < {} >\r\nFile alreay exist. Overwrite it?", shown),
            PromptButtons::YesNoCancelDefaultNo)) {
        case PromptAnswer::Yes:
            return Overwrite::WRITE;
        case PromptAnswer::No:
            AddLine(fmt::format("++++++ File: <{}> Output skipped! ++++++\r\n", shown));
            return Overwrite::SKIP;
        // Anything but a clear yes or no counts as a cancel and stops the whole run, not just this
        // file.
        default:
            return Overwrite::CANCEL;
        }
    }

    /// Asks, then writes the file with `fill`. A file that cannot be opened (no file can be
    /// made beside it) or written whole counts as an error, each with its own line; only one
    /// that was written whole is kept.
    template <typename Fill> FileResult WriteFile(const fs::path& path, Fill&& fill) {
        switch (AskOverwrite(path)) {
        case Overwrite::CANCEL:
            // Recorded here as well as returned, since WriteDrillFile drops the return value and
            // Run looks at the outcome instead.
            m_result.outcome = CamOutcome::ABORTED;
            return FileResult::CANCELLED;
        case Overwrite::SKIP:
            // A skipped file leaves the outcome alone, so a run in which every file was skipped
            // still ends as a success.
            return FileResult::SKIPPED;
        case Overwrite::WRITE:
            break;
        }
        const std::string shown = path.string();
        try {
            // Has its own try block so that a file that cannot be opened gets a different line
            // from one that fails during writing. The fill function is not called in that case.
            CheckCanWrite(path);
        } catch (const CorvaneError&) {
            Error(fmt::format("ERROR: Unable to open file \"{}\"\r\n", shown));
            return FileResult::FAILED;
        }
        AddLine(fmt::format("Writing file: \"{}\"\r\n", shown));
        try {
            TextFileWriter file(path);
            fill(file);
            // Must come last: when fill throws, Commit is not reached and the unfinished file is
            // not kept.
            file.Commit();
        } catch (const std::exception& e) {
            // A disk that fails half-way, a text the file cannot hold or a board the writers
            // cannot cope with spoils this file only; the next one may well be sound.
            Error(fmt::format("ERROR: Unable to write file \"{}\": {}\r\n", shown, e.what()));
            return FileResult::FAILED;
        }
        // Reached only after Commit, so the list names complete files, in the order they were
        // written.
        m_result.written.push_back(path);
        return FileResult::WRITTEN;
    }

    // Logs the line and marks the run as faulty, but does not stop it.
    void Error(std::string_view line) {
        AddLine(line);
        m_result.outcome = CamOutcome::ERRORS;
    }

    // Needs no result of its own: a failure or cancel is already in the outcome. The panel counts
    // and spaces are the same settings the Gerber layers get, so that holes and copper line up.
    void WriteDrillFile() {
        WriteFile(m_folder / DRILL_FILE_NAME, [&](TextFileWriter& file) {
            WriteExcellonDrill(ExcellonDrillArgs{.file = file,
                                                 .part_list = &m_job.parts,
                                                 .net_list = &m_job.nets,
                                                 .board_outlines = &m_job.board_outlines,
                                                 .cam_n_x = m_settings.cam_n_x,
                                                 .cam_n_y = m_settings.cam_n_y,
                                                 .cam_space_x = m_settings.cam_space_x,
                                                 .cam_space_y = m_settings.cam_space_y});
        });
    }

    /// False when the user cancelled the writing.
    bool WriteLayerFile(const CamLayerFile& layer) {
        const fs::path path = m_folder / layer.file_name;
        // Set by the lambda through its reference. It is read only when the result is WRITTEN, so
        // the layer has been drawn to its end by then.
        bool drawn = false;
        const FileResult result = WriteFile(path, [&](TextFileWriter& file) {
            file.Write(GerberFileHeader(m_job.program_version, path));
            drawn = WriteGerberLayer(LayerArgs(file, layer.layer_code));
            // M02 is the Gerber command that ends the file, so nothing may be written after it.
            file.Write("M02*\n");
        });
        // A file that was skipped or failed gets no image, even if an older Gerber file of that
        // name is still in the folder.
        if (result == FileResult::WRITTEN && (m_settings.cam_flags & GERBER_RENDER_ALL) != 0) {
            const CamSettings& s = m_settings;
            // Needs both the flag and a bottom layer: with the flag set, bottom_copper.grb is
            // mirrored and top_copper.grb is not.
            const bool mirror = (s.cam_flags & GERBER_MIRROR_BOTTOM_PNG) != 0 &&
                                IsMirroredInImage(layer.layer_code);
            // An empty layer has no extent of its own: its image shows the whole panel.
            const std::optional<ImageWindow> window =
                drawn ? std::nullopt
                      : PanelWindow(m_job.board_outlines, s.cam_n_x, s.cam_n_y, s.cam_space_x,
                                    s.cam_space_y);
            // Only queued here. RunRenders starts the commands once the last file is done, so no
            // renderer runs between the questions about files.
            m_result.renders.push_back(
                MakeRenderCommand(m_job.program_folder, path, mirror, window));
        }
        return result != FileResult::CANCELLED;
    }

    // Gathers the job's data and settings for one layer. The lists are passed as pointers into the
    // job and the file by reference, so the arguments are good only while both exist.
    GerberLayerArgs LayerArgs(TextFileWriter& file, int layer_code) const {
        const CamSettings& s = m_settings;
        return GerberLayerArgs{.file = file,
                               .cam_flags = s.cam_flags,
                               .layer = layer_code,
                               .log = &m_io.log,
                               .shrink_paste_mask = s.shrink_paste_mask,
                               .fill_clearance = s.fill_clearance,
                               .mask_clearance = s.mask_clearance,
                               .pilot_diameter = s.pilot_diameter,
                               .min_silkscreen_width = s.min_silkscreen_width,
                               .thermal_width = s.thermal_width,
                               .board_outline_width = s.board_outline_width,
                               .hole_clearance = s.hole_clearance,
                               .cam_n_x = s.cam_n_x,
                               .cam_n_y = s.cam_n_y,
                               .cam_space_x = s.cam_space_x,
                               .cam_space_y = s.cam_space_y,
                               .board_outlines = &m_job.board_outlines,
                               .sm_cutouts = &m_job.sm_cutouts,
                               .part_list = &m_job.parts,
                               .net_list = &m_job.nets,
                               .text_list = &m_job.texts};
    }

    // Called after the last file and before the renders, so the line sums up the writing alone.
    void LogClosingLine() {
        switch (m_result.outcome) {
        case CamOutcome::ABORTED:
            AddLine(CAM_ABORTED_LINE);
            break;
        case CamOutcome::ERRORS:
            AddLine(CAM_ERRORS_LINE);
            break;
        default:
            AddLine(CAM_SUCCESS_LINE);
            break;
        }
    }

    // Without queued commands not even the start and end lines are logged.
    void RunRenders() {
        if (m_result.renders.empty())
            return;
        AddLine(RENDER_START_LINE);
        for (const RenderCommand& command : m_result.renders) {
            AddLine(fmt::format("Run: {}\r\n", command.Shown()));
            // The arguments go over as a list, not as the text logged above, so blanks in a path
            // need no quoting. The commands run in the order the layers were written.
            RunProcessToLog(command.program, command.arguments, &m_io.log);
            AddLine("\r\n");
        }
        AddLine(RENDER_END_LINE);
    }

    const CamJob& m_job;
    const CamSettings& m_settings;
    const bool m_no_confirm;
    CamJobIo& m_io;
    const fs::path m_folder;
    CamRunResult m_result;
};

// QT_TRANSLATE_NOOP only marks the text for Qt's translation tools and leaves the string itself
// unchanged.
constexpr std::string_view ZERO_CLEARANCE_WARNING = QT_TRANSLATE_NOOP(
    "Prompter",
    "WARNING: You have set the copper to copper-fill clearance to 0."
    "\nThis will disable automatic generation of clearances for pads and vias in copper areas."
    "\nAre you SURE that you don't need these clearances ?");

/// Makes the folder when it is missing and the user agrees; false when there is none then.
bool EnsureFolder(const fs::path& folder, Prompter& prompter) {
    // With an error code the file system calls return false instead of throwing, so a path that
    // cannot be examined is treated like a missing folder.
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    const std::string shown = folder.string();
    if (prompter.Ask(fmt::format("Folder \"{}\" doesn't exist, create it ?", shown),
                     PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    // Only the last level: a mistyped parent is not made along with it.
    if (!fs::create_directory(folder, error) && !fs::is_directory(folder, error)) {
        // Reached only if there is still no folder. create_directory also returns false for one
        // that exists already, so the second is_directory lets through a folder that was made
        // while the question was open.
        prompter.Message(fmt::format("Unable to create folder \"{}\"", shown));
        return false;
    }
    return true;
}

/// The zero-clearance warning; false when the user cancelled the job there.
bool AcceptZeroClearance(CamSettings& settings, Prompter& prompter) {
    // Asks only at a clearance of exactly 0 and while the warning has not been switched off.
    if (settings.fill_clearance != 0 || !settings.show_zero_clearance_warning)
        return true;
    const CheckedAnswer answer =
        prompter.AskWithCheckBox(ZERO_CLEARANCE_WARNING, PromptButtons::OkCancel);
    if (answer.answer != PromptAnswer::Ok)
        return false;
    // The tick counts only together with OK; after a cancel the warning comes again next time. It
    // is stored in the caller's settings and so lasts beyond this job.
    if (answer.dont_show_again)
        settings.show_zero_clearance_warning = false;
    return true;
}

} // namespace

std::string DefaultCamFolder(const std::string& project_folder) {
    return (fs::path(project_folder) / "CAM").string();
}

// An absolute folder is taken as it is and a relative one is placed under the project folder: for
// the project /work/a, out gives /work/a/out and an empty name gives /work/a/CAM.
fs::path CamOutputFolder(const std::string& cam_folder, const std::string& project_folder) {
    if (cam_folder.empty())
        return DefaultCamFolder(project_folder);
    const fs::path folder(cam_folder);
    return folder.is_relative() ? fs::path(project_folder) / folder : folder;
}

// Changes the caller's settings in place: the folder, the hole clearance and the warning switch
// may differ afterwards.
CamRunResult RunCamJob(const CamJob& job, CamSettings& settings, bool no_confirm, CamJobIo io) {
    if (settings.cam_folder.empty())
        settings.cam_folder = DefaultCamFolder(job.project_folder);
    const fs::path folder = CamOutputFolder(settings.cam_folder, job.project_folder);
    // The folder is settled first, so the warning is not shown for a job that has nowhere to
    // write. A refusal of either returns a default result before the log is shown or cleared, and
    // the folder name filled in above stays.
    if (!EnsureFolder(folder, io.prompter) || !AcceptZeroClearance(settings, io.prompter))
        return {};
    // Holes get at least the clearance of the copper fill: 10 and 15 give 15, while 20 and 15 stay
    // as they are. CamRun reads the settings by reference, so this has to come before it starts.
    if (settings.hole_clearance < settings.fill_clearance)
        settings.hole_clearance = settings.fill_clearance;
    // Showing the log is optional, and an empty callback is skipped.
    if (io.show_log)
        io.show_log();
    // Clears the lines of an earlier job, so it must come before CamRun adds its first one.
    io.log.Clear();
    // The run refers to io, which is this function's own parameter and lives until the call is
    // over.
    return CamRun(job, settings, no_confirm, io, folder).Run();
}
