#pragma once
// The rules of the save footprint dialog, apart from its window: which library files the
// file box offers, and what OK does with the form: the folder made on request, the name
// checked, the footprint's texts taken, the questions about a footprint of the same name,
// and the footprint written into a new or an existing library file.

#include "foundation/text/Units.h"

#include <string>
#include <string_view>
#include <vector>

class CFootLibFolder;
class CShape;
struct LibraryContext;

/// The library file proposed when nothing was remembered.
inline constexpr std::string_view DEFAULT_LIBRARY_FILE = "user_created.cvl";

/// The entries of the file box and the one shown.
struct FileComboEntries {
    std::vector<std::string> entries;
    int selected = 0;
};

/// Every library file of `folder` (none when null) in index order, then the remembered file
/// when the folder has none of that name, then "user_created.cvl". The remembered file is
/// shown, else "user_created.cvl".
FileComboEntries FillFileCombo(const CFootLibFolder* folder, std::string_view last_file);

/// The dialog's fields as OK reads them.
struct SaveFootprintForm {
    std::string name;
    std::string author;
    std::string source;
    std::string description;
    std::string folder;
    std::string file;
};

enum class SaveFootprintField { None, Name, File };

struct SaveFootprintOutcome {
    /// The footprint is in the library file; the dialog closes.
    bool saved = false;
    /// Where the user goes on when it was not saved.
    SaveFootprintField focus = SaveFootprintField::None;
    /// The folder the dialog shows from now on (the one of the form, once it exists); null
    /// while the form's folder could not be had.
    CFootLibFolder* folder = nullptr;
};

/// What OK does. Every message and question goes through the context's prompter; a refusal,
/// a "no" or a failed write leaves the library files as they were and the dialog open. The
/// name, author, source, description and `units` go into `fp` once the name is accepted.
SaveFootprintOutcome SaveFootprint(const SaveFootprintForm& form, Units units, CShape& fp,
                                   LibraryContext& context);
