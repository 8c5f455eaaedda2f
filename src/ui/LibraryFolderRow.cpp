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

} // namespace

LibraryFolderRow MakeLibraryFolderRow(const QString& browse_text) {
    // Wide enough for a usual folder path beside however long a label.
    auto* path = PathBox(Named(new QLineEdit, "library_folder"));
    path->setReadOnly(true);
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
