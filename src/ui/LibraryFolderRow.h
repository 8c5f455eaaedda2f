#pragma once
// The library folder row of the footprint library dialogs: a read-only box showing the folder
// and a Browse button beside it, built alike for every dialog that places them, and the
// question the button asks.

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QWidget;

/// Asks for a library folder starting in the given one.
using LibraryFolderQuestion = std::function<std::optional<std::string>(const std::string& start)>;

/// The row's two controls, for the dialog to lay out and connect.
struct LibraryFolderRow {
    QLineEdit* path;     ///< read-only, named "library_folder"
    QPushButton* browse; ///< named "browse"
};

/// The row, its button reading `browse_text`; the button is no default button, so that
/// Enter in the dialog still means OK.
LibraryFolderRow MakeLibraryFolderRow(const QString& browse_text);

/// The folder chosen, starting in `start`: `ask` answers when given, the folder chooser
/// otherwise.
std::optional<std::string> AskLibraryFolder(QWidget* parent, const LibraryFolderQuestion& ask,
                                            const std::string& start);
