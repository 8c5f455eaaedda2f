#include "ui/DesktopLauncher.h"

#include "platform/Prompter.h"
#include "ui/ShellErrors.h"

#include <QDesktopServices>
#include <QString>

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <system_error>

namespace {

/// The message of a failed launch: what was to be opened, then why.
std::string LaunchFailure(std::string_view what, int result) {
    return fmt::format("{}\n\n{}", what, ShellErrorText(result).value_or(""));
}

} // namespace

DesktopLauncher::DesktopLauncher(std::filesystem::path program_folder, Prompter& prompter)
    : m_program_folder(std::move(program_folder)), m_prompter(prompter) {}

bool DesktopLauncher::LaunchFile(const std::filesystem::path& path) {
    const std::filesystem::path full = path.lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_regular_file(full, error)) {
        m_prompter.Message(LaunchFailure(full.string(), SHELL_FILE_NOT_FOUND));
        return false;
    }
    return LaunchUrl(QUrl::fromLocalFile(QString::fromStdString(full.string())));
}

bool DesktopLauncher::LaunchUrl(const QUrl& url) {
    if (m_open_url ? m_open_url(url) : QDesktopServices::openUrl(url))
        return true;
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toString();
    m_prompter.Message(LaunchFailure(shown.toStdString(), SHELL_NO_ASSOCIATION));
    return false;
}

std::filesystem::path DesktopLauncher::GuidePath(UserGuide guide) const {
    const char* file =
        guide == UserGuide::Router ? "cvproute_user_guide.pdf" : "corvane_user_guide.pdf";
    return m_program_folder / ".." / "doc" / file;
}
