#pragma once
// Hands files and web addresses to the desktop's programs for them: the user guides (from the
// Help menu and from the dialogs' Help buttons), the Help menu's web pages and the
// autorouter's launch file. A file that is not there, or that no program takes, is told in a
// message.

#include <QString>
#include <QUrl>

#include <filesystem>
#include <functional>

class Prompter;

/// The program's two user guides, PDF files in the "doc" folder beside the program folder.
enum class UserGuide { Board, Router };

/// Hands a file or web address to the desktop's program for it; false when none took it.
using UrlOpener = std::function<bool(const QUrl&)>;

/// Tells whether the desktop has a program registered for files of a MIME type.
using ProgramQuery = std::function<bool(const QString& mime_type)>;

class DesktopLauncher {
public:
    /// Messages go through `prompter`, which must outlive the launcher.
    DesktopLauncher(std::filesystem::path program_folder, Prompter& prompter);

    /// Opens a file with the desktop's program for it; a file that is not there, or that no
    /// program opens, gets a message. True when it was handed on.
    bool LaunchFile(const std::filesystem::path& path);
    bool LaunchUrl(const QUrl& url);

    /// The guide's file.
    std::filesystem::path GuidePath(UserGuide guide) const;
    /// Opens the guide with the desktop's program for PDF files, as LaunchFile does; when the
    /// desktop has no such program, says so instead.
    bool OpenGuide(UserGuide guide);

    /// What the launches hand their files and addresses to: the desktop's services unless a
    /// test sets its own.
    void SetUrlOpener(UrlOpener opener) { m_open_url = std::move(opener); }
    /// What asks whether a program takes PDF files: the desktop's MIME registry unless a test
    /// sets its own. A test's own opener stands for a desktop with a program for every type.
    void SetProgramQuery(ProgramQuery query) { m_has_program = std::move(query); }

private:
    std::filesystem::path m_program_folder;
    Prompter& m_prompter;
    UrlOpener m_open_url;       ///< none: the desktop's services
    ProgramQuery m_has_program; ///< none: the desktop's MIME registry

    bool HasProgramFor(const QString& mime_type) const;
};
