// Autosave: the timer's counting and the numbered copies in the "Autosave" folder beside the
// project file. The copies cycle through 001 to 025, so the last 25 are kept; each is written
// by the same checked write as a save, and an autosave changes nothing of the document but
// its own flag and counter. The current directory is never changed.

#include "project/CorvaneDoc.h"

#include "platform/Prompter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <system_error>

namespace fs = std::filesystem;

namespace {

/// Seconds between the main frame's ticks.
constexpr int TIMER_TICK_SECONDS = 10;
/// How many copies are kept: they are numbered 1 to this.
constexpr int AUTOSAVE_COPIES = 25;
constexpr std::string_view AUTOSAVE_FOLDER = "Autosave";

/// The number a copy's name ends in: the leading digits of its last two characters, 0 when
/// they do not start with a digit ("board.cvp.0ab" reads as 0).
int CopyNumber(std::string_view name) {
    const std::string_view tail = name.substr(name.size() - 2);
    int n = 0;
    std::from_chars(tail.data(), tail.data() + tail.size(), n);
    return std::max(n, 0);
}

/// Whether `name` is a copy of the project file `file_name`: the name, ".0" and two more
/// characters.
bool IsCopyName(std::string_view name, std::string_view file_name) {
    return name.size() == file_name.size() + 4 && name.starts_with(file_name) &&
           name.substr(file_name.size(), 2) == ".0";
}

/// The number of the newest copy in `folder` (0 when there is none); among copies written
/// at the same moment the first by name counts. None when the folder cannot be listed.
std::optional<int> NewestCopyNumber(const fs::path& folder, std::string_view file_name) {
    struct Copy {
        std::string name;
        fs::file_time_type time;
    };
    std::vector<Copy> copies;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return std::nullopt;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code entry_error;
        if (!IsCopyName(name, file_name) || it->is_directory(entry_error))
            continue;
        const fs::file_time_type time = it->last_write_time(entry_error);
        if (!entry_error)
            copies.push_back({std::move(name), time});
    }
    if (error)
        return std::nullopt;
    std::ranges::sort(copies, {}, &Copy::name);
    const Copy* newest = nullptr;
    for (const Copy& copy : copies)
        if (!newest || copy.time > newest->time)
            newest = &copy;
    return newest ? CopyNumber(newest->name) : 0;
}

} // namespace

void CCorvaneDoc::OnTimerTick() {
    if (!m_project_open || !m_project_modified_since_autosave)
        return;
    if (m_auto_elapsed <= INT_MAX - TIMER_TICK_SECONDS)
        m_auto_elapsed += TIMER_TICK_SECONDS;
    const int interval = m_options.autosave_interval;
    const bool dragging = m_view && m_view->IsDragMode();
    if (interval != 0 && interval < m_auto_elapsed && !dragging)
        AutoSave();
}

bool CCorvaneDoc::AutoSave() {
    // The message boxes below are modal while the timer goes on ticking.
    if (m_autosave_running || !m_project_open)
        return false;
    m_autosave_running = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{m_autosave_running};

    const fs::path folder = fs::path(m_path_to_folder) / AUTOSAVE_FOLDER;
    std::error_code error;
    if (!fs::is_directory(folder, error) && !fs::create_directory(folder, error)) {
        m_prompter.Message(fmt::format("Unable to create autosave folder \"{}\"", folder.string()));
        return false;
    }
    int newest = 0;
    if (const std::optional<int> found = NewestCopyNumber(folder, m_pcb_filename))
        newest = *found;
    else
        m_prompter.Message(fmt::format("Unable to open autosave folder \"{}\"", folder.string()));
    const std::string copy_name =
        fmt::format("{}.{:03d}", m_pcb_filename, newest % AUTOSAVE_COPIES + 1);

    // A copy is a file of its own: a link in its place (to the project file, say) is
    // replaced, never written through.
    const fs::path copy = folder / copy_name;
    if (fs::is_symlink(copy, error))
        fs::remove(copy, error);
    FileSave(folder.string(), copy_name, std::nullopt, std::nullopt, false);
    m_project_modified_since_autosave = false;
    return true;
}
