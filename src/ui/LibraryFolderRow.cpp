// The library folder row and its question.

#include "ui/LibraryFolderRow.h"

#include "ui/DialogLayout.h"
#include "ui/FolderChooser.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LibraryFolderRow)
};

/// How many characters of a folder path the box shows at least.
constexpr int PATH_CHARACTERS = 44;

} // namespace

LibraryFolderRow MakeLibraryFolderRow(const QString& browse_text) {
    auto* path = Named(new QLineEdit, "library_folder");
    path->setReadOnly(true);
    // Wide enough for a usual folder path in either language, beside however long a label.
    path->setMinimumWidth(path->fontMetrics().averageCharWidth() * PATH_CHARACTERS);
    auto* browse = Named(new QPushButton(browse_text), "browse");
    browse->setAutoDefault(false);
    return {path, browse};
}

std::optional<std::string> AskLibraryFolder(QWidget* parent, const LibraryFolderQuestion& ask,
                                            const std::string& start) {
    if (ask)
        return ask(start);
    return ChooseFolder(parent, Texts::tr("Open Folder"),
                        Texts::tr("Select footprint library folder"), start);
}
