#pragma once
// The Prompter of the running program: message boxes with the asked-for buttons, the box
// with a "Don't show this message again" check box, the system sound, and the file
// choosers for opening and saving.

#include "platform/Prompter.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

class QtPrompter : public Prompter {
public:
    /// Boxes are shown over `parent` (the main window), or centred when there is none.
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}

    /// The window the boxes belong to; the main window is made after the document.
    void SetParent(QWidget* parent) { m_parent = parent; }

    PromptAnswer Ask(std::string_view text, PromptButtons buttons) override;
    /// The box captioned "Message" with the check box. Only OK with the box ticked reports
    /// it ticked; Escape and the close box count as not ticked.
    CheckedAnswer AskWithCheckBox(std::string_view text, PromptButtons buttons) override;
    void Beep() override;
    std::optional<std::string> ChooseOpenFile(const FileQuestion& question) override;
    /// Adds the default extension to a name without one; when that names a file that is
    /// there already, asks before it is replaced.
    std::optional<std::string> ChooseSaveFile(const FileQuestion& question) override;

private:
    QPointer<QWidget> m_parent;
};

/// The text of a box as the user reads it. The layers below the widgets mark their fixed
/// messages for translation in the context "Prompter"; those are shown in the interface's
/// language. Any other text (already translated, or built with names and numbers) is shown
/// as it is.
QString PromptText(std::string_view text);

/// The path with ".extension" appended when its file name has no extension of its own.
std::string WithDefaultExtension(std::string path, std::string_view extension);
