#pragma once
// The folder chooser: a file dialog for folders where the user picks a folder or types one.
// OK checks the path and, when the user agrees, makes a folder that is not there yet
// (FolderChooserRules.h).

#include <QFileDialog>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class Prompter;

class CPathDialog : public QFileDialog {
    Q_OBJECT

public:
    /// `caption` is the window title, `title` the text above the folder list; the chooser
    /// starts in `initial_folder`, or in the current folder when it is empty. Its messages go
    /// through `prompter`, or through message boxes of its own when none is given.
    CPathDialog(const QString& caption, const QString& title, const std::string& initial_folder,
                QWidget* parent = nullptr, Prompter* prompter = nullptr);
    ~CPathDialog() override;

    /// The accepted folder, once exec() has returned Accepted.
    const std::string& GetPathName() const { return m_path; }

    /// Checks the chosen folder and makes it when asked to; stays open when it cannot.
    void accept() override;

private:
    std::unique_ptr<Prompter> m_own_prompter;
    Prompter* m_prompter;
    std::string m_path;
};

/// Runs the folder chooser; the accepted folder, or none when the user cancelled.
std::optional<std::string> ChooseFolder(QWidget* parent, const QString& caption,
                                        const QString& title, const std::string& initial_folder);
