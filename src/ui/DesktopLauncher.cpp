#include "ui/DesktopLauncher.h"

#include "platform/Prompter.h"
#include "ui/ShellErrors.h"

#include <QDesktopServices>
#include <QProcess>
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

/// Asks the desktop's MIME registry for the default program of `mime_type`. Opening a file
/// cannot tell: the desktop's opener starts, and so reports success, whether or not any
/// program takes the file. No answer in time counts as no program.
bool DesktopHasProgramFor(const QString& mime_type) {
    constexpr int WAIT_MS = 3000;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mime_type});
    if (!query.waitForFinished(WAIT_MS)) {
        query.kill();
        query.waitForFinished(WAIT_MS);
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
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

bool DesktopLauncher::OpenGuide(UserGuide guide) {
    const std::filesystem::path full = GuidePath(guide).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_regular_file(full, error) &&
        !HasProgramFor(QStringLiteral("application/pdf"))) {
        m_prompter.Message(LaunchFailure(full.string(), SHELL_NO_ASSOCIATION));
        return false;
    }
    return LaunchFile(full);
}

bool DesktopLauncher::HasProgramFor(const QString& mime_type) const {
    if (m_has_program)
        return m_has_program(mime_type);
    return m_open_url || DesktopHasProgramFor(mime_type);
}

std::filesystem::path DesktopLauncher::GuidePath(UserGuide guide) const {
    const char* file =
        guide == UserGuide::Router ? "cvproute_user_guide.pdf" : "corvane_user_guide.pdf";
    return m_program_folder / ".." / "doc" / file;
}
