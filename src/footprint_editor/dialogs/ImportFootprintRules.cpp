/*
 * Turns a choice in the footprint tree into the selection that OK will import. Library number 0
 * stands for the project's cache, and numbers from 1 up for the folder's libraries. The name is
 * settled first, then the cache is asked for its shape, and a library item the cache has no shape
 * for is read from its file at the offset the folder gives.
 */
#include "footprint_editor/dialogs/ImportFootprintRules.h"

#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QString>

namespace {

/// The texts of this file, in the translation context "CDlgImportFootprint".
struct ImportFootprintText {
    Q_DECLARE_TR_FUNCTIONS(CDlgImportFootprint)
};

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The name of a library item, when the folder has it.
std::optional<std::string> LibraryName(const CFootLibFolder* folder, FootprintTreeItem item) {
    // Tree library 3 gives index 2, which a folder of two libraries refuses. The library is
    // checked before the footprint index, because GetNumFootprints needs a valid library.
    const int lib = item.library - 1;
    if (!folder || lib < 0 || lib >= folder->GetNumLibs() || item.footprint < 0 ||
        item.footprint >= folder->GetNumFootprints(lib))
        return std::nullopt;
    return folder->GetFootprintName(lib, item.footprint);
}

} // namespace

std::optional<ImportSelection> SelectImportFootprint(const FootprintCache& cache,
                                                     const CFootLibFolder* folder,
                                                     FootprintTreeItem item, std::string_view name,
                                                     Prompter& prompter) {
    std::optional<std::string> chosen;
    if (item.library == 0)
        chosen = cache.contains(name) ? std::optional<std::string>(name) : std::nullopt;
    else
        chosen = LibraryName(folder, item);
    if (!chosen)
        return std::nullopt;

    ImportSelection selection;
    selection.footprint = std::make_unique<CShape>();
    // Library items pass here too: a name the cache has a shape for is copied from the project,
    // and library_file stays empty.
    if (const auto cached = cache.find(*chosen); cached != cache.end() && cached->second) {
        selection.footprint->Copy(*cached->second);
        selection.name = *chosen;
        return selection;
    }
    if (item.library == 0)
        return std::nullopt;
    const int lib = item.library - 1;
    const std::string& path = folder->GetFullPath(lib);
    const FootprintRead read = selection.footprint->MakeFromFile(
        path, folder->GetFootprintOffset(lib, item.footprint), *chosen, prompter);
    if (read != FootprintReadResult::Ok) {
        prompter.Message(
            read.message.empty()
                ? ImportFootprintText::tr("Unable to read footprint \"%1\" from library \"%2\"")
                      .arg(Q(*chosen), Q(path))
                      .toStdString()
                : read.message);
        // A fresh empty selection drops the shape the failed read may have half filled, and unlike
        // none it replaces the earlier selection.
        return ImportSelection{};
    }
    selection.name = *chosen;
    selection.library_file = folder->GetLibFileName(lib);
    return selection;
}
