#pragma once
// The CAM job, without widgets: into one folder it writes the Excellon drill file and one
// Gerber file per chosen layer, each whole or not at all (beside its target, checked, then
// renamed), asks before replacing a file, reports every step in the log, and renders the
// written Gerber files as PNG images when asked to. The CAM dialog runs it with its working
// copy of the settings; the project gets them back only when the dialog closes with Done.

#include "outputs/cam/CamFiles.h"
#include "project/DocumentHooks.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class Log;
class Prompter;

/// How a run of the job ended.
enum class CamOutcome : int {
    NOT_STARTED = 0, ///< the folder was refused or could not be made, or the warning cancelled
    SUCCESS = 1,     ///< every file that was not skipped was written
    ERRORS = 2,      ///< at least one file could not be written
    ABORTED = 3,     ///< the user cancelled at an overwrite question
};

/// What one run did.
struct CamRunResult {
    CamOutcome outcome = CamOutcome::NOT_STARTED;
    /// The files written, in the order written (the drill file first).
    std::vector<std::filesystem::path> written;
    /// The renderer runs, one for each Gerber file written, in order.
    std::vector<RenderCommand> renders;
};

/// Who the job talks to. `show_log`, when set, brings the log window to the top just before
/// the job clears the log and starts writing.
struct CamJobIo {
    Prompter& prompter;
    Log& log;
    std::function<void()> show_log;
};

/// The log's closing lines, one of which ends the writing of every started run.
inline constexpr std::string_view CAM_ABORTED_LINE =
    "++++++++++ PROCESS ABORTED BY USER ACTION !!! ++++++++++\r\n";
inline constexpr std::string_view CAM_ERRORS_LINE =
    "***** ERRORS OCCURRED DURING CREATION OF GERBER(s) *****\r\n";
inline constexpr std::string_view CAM_SUCCESS_LINE =
    "******** ALL GERBER FILE(s) CREATED SUCCESSFULLY *******\r\n";

/// The folder the files go to: `cam_folder`, or the project folder's "CAM" when it is empty;
/// a relative folder is taken from the project folder.
std::filesystem::path CamOutputFolder(const std::string& cam_folder,
                                      const std::string& project_folder);

/// The default CAM folder text: the project folder's "CAM".
std::string DefaultCamFolder(const std::string& project_folder);

/// Runs the job with `settings` (the dialog's copy). An empty folder text becomes the default
/// one; a missing folder is made when the user agrees (its last level only); a zero fill
/// clearance is warned about while `settings.show_zero_clearance_warning` is set (ticking
/// "Don't show" clears it); a hole clearance below the fill clearance is raised to it. Then
/// the log is cleared and the files are written: the drill file when `cam_drill_file` is set,
/// then the Gerber files of `cam_layers`. An existing file is replaced only after the user
/// says Yes, unless `no_confirm`; No skips it, Cancel ends the writing. A file that cannot be
/// opened gets "ERROR: Unable to open file" (and no writing line), one that fails after it
/// was opened (a write, the check or the rename, or a fault of the model met by a writer)
/// "ERROR: Unable to write file" with the reason; either counts as an error and the job goes
/// on with the next. One closing
/// line follows. With "Render all Gerbers as PNG files", every Gerber file written is then
/// rendered by the renderer of the program folder, its output copied into the log.
///
/// The part list's and net list's annular rings are set to the settings' for the layer files
/// and restored afterwards, so the project keeps its own until the dialog hands them back.
CamRunResult RunCamJob(const CamJob& job, CamSettings& settings, bool no_confirm, CamJobIo io);
