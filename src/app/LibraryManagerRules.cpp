/*
 * Turns the positions chosen in the dialog's lists into a page size, units and a library, and
 * passes them to the catalogue maker. LibraryListItems and LibraryOfItem must agree on the order,
 * libraries first and the entry for all of them last.
 */
#include "app/LibraryManagerRules.h"

#include "model/footprints/FootLib.h"

namespace {

/// The value of a list entry, or `first` for an entry outside a list of `count` entries.
template <typename Enum> Enum EntryValue(int item, std::size_t count, Enum first) {
    // Tests for a negative entry before the unsigned cast; a combo box reports -1 when nothing is
    // chosen. Entry 4 of the four units falls back to Native.
    if (item < 0 || static_cast<std::size_t>(item) >= count)
        return first;
    return static_cast<Enum>(item);
}

} // namespace

LibraryManagerChoices ChoicesOfItems(int page_size_item, int units_item) {
    return {EntryValue(page_size_item, CATALOGUE_PAGE_SIZE_ITEMS.size(), CataloguePageSize::Letter),
            EntryValue(units_item, CATALOGUE_UNITS_ITEMS.size(), CatalogueUnits::Native)};
}

std::vector<std::string> LibraryListItems(const CFootLibFolder& folder) {
    std::vector<std::string> items;
    for (int lib = 0; lib < folder.GetNumLibs(); ++lib)
        items.push_back(folder.GetFullPath(lib));
    items.emplace_back(ALL_LIBRARY_FILES_ITEM);
    return items;
}

std::optional<int> LibraryOfItem(int item, const CFootLibFolder& folder) {
    // With three libraries, entries 0 to 2 are library numbers and entry 3 gives none, which
    // stands for all of them.
    if (item < 0 || item >= folder.GetNumLibs())
        return std::nullopt;
    return item;
}

CFootLibFolder& OpenLastLibraryFolder(CFootLibFolderMap& map, Log& log, Prompter& prompter) {
    return map.GetFolder(map.GetLastFolder(), log, prompter);
}

CFootLibFolder& ChooseLibraryFolder(CFootLibFolderMap& map, const std::string& folder, Log& log,
                                    Prompter& prompter) {
    CFootLibFolder& index = map.GetFolder(folder, log, prompter);
    // Recorded only once GetFolder has returned the folder's index.
    map.SetLastFolder(folder);
    return index;
}

CatalogueRun MakeChosenCatalogues(const CFootLibFolder& folder, int library_item,
                                  const LibraryManagerChoices& choices, const CStrokeFont* font,
                                  Log& log, const std::function<void()>& show_log) {
    // Calling an empty std::function would throw, and the log window should be up before the
    // catalogues start reporting into it.
    if (show_log)
        show_log();
    return MakeCatalogues(folder, LibraryOfItem(library_item, folder),
                          CatalogueOptions{choices.page_size, choices.units}, font, log);
}
