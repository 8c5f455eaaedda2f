#pragma once
// The rules of the library manager dialog, which prints a footprint library as a PDF
// catalogue, apart from its window: the entries of its three lists, the page size and units
// it remembers from one opening to the next, the folder it shows, and what "Make PDF file"
// does with the choices. The catalogue itself is outputs/catalogue/PdfCatalogue.h.

#include "outputs/catalogue/PdfCatalogue.h"

#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CFootLibFolder;
class CFootLibFolderMap;
class CStrokeFont;
class Log;
class Prompter;

/// The last entry of the library list, after the library files: every library of the folder.
inline constexpr std::string_view ALL_LIBRARY_FILES_ITEM =
    QT_TRANSLATE_NOOP("CDlgLibraryManager", "*** all library files ***");

/// The page-size list, by CataloguePageSize value (English; the dialog translates it).
inline constexpr std::array<std::string_view, 2> CATALOGUE_PAGE_SIZE_ITEMS{
    QT_TRANSLATE_NOOP("CDlgLibraryManager", "letter  (8.5 x 11.0 in)"),
    QT_TRANSLATE_NOOP("CDlgLibraryManager", "A4  (210 x 297 mm)")};

/// The units list, by CatalogueUnits value (English; the dialog translates it).
inline constexpr std::array<std::string_view, 4> CATALOGUE_UNITS_ITEMS{
    QT_TRANSLATE_NOOP("CDlgLibraryManager", "native for footprint"),
    QT_TRANSLATE_NOOP("CDlgLibraryManager", "mm"), QT_TRANSLATE_NOOP("CDlgLibraryManager", "mils"),
    QT_TRANSLATE_NOOP("CDlgLibraryManager", "mm and mils")};

/// The page size and units last used for a catalogue. The shell keeps them from one opening
/// of the dialog to the next until the program ends; they are stored nowhere.
struct LibraryManagerChoices {
    CataloguePageSize page_size = CataloguePageSize::Letter;
    CatalogueUnits units = CatalogueUnits::Native;
    friend bool operator==(const LibraryManagerChoices&, const LibraryManagerChoices&) = default;
};

/// The choices of the two lists' entries; an entry outside its list stands for its first.
LibraryManagerChoices ChoicesOfItems(int page_size_item, int units_item);

/// The library list of a folder: the full path of each library file in index order, then
/// ALL_LIBRARY_FILES_ITEM.
std::vector<std::string> LibraryListItems(const CFootLibFolder& folder);

/// The library of a library-list entry; none for the last entry (every library of the
/// folder) and for an entry outside the list.
std::optional<int> LibraryOfItem(int item, const CFootLibFolder& folder);

/// The folder the dialog opens with: the map's last folder (its default folder while no
/// other was chosen), indexed first when it is not yet, which the log is told.
CFootLibFolder& OpenLastLibraryFolder(CFootLibFolderMap& map, Log& log, Prompter& prompter);

/// A folder chosen with Browse: indexed when it is not yet, and recorded as the map's last
/// folder, so that the library dialogs open there next time.
CFootLibFolder& ChooseLibraryFolder(CFootLibFolderMap& map, const std::string& folder, Log& log,
                                    Prompter& prompter);

/// "Make PDF file": brings the log to the top with `show_log` (when set), clears it and makes
/// the catalogue of the library of `library_item`, or of every library of the folder for the
/// last entry. Each PDF file goes beside its library.
CatalogueRun MakeChosenCatalogues(const CFootLibFolder& folder, int library_item,
                                  const LibraryManagerChoices& choices, const CStrokeFont* font,
                                  Log& log, const std::function<void()>& show_log);
