/*
 * Carries out a save from the filled form to the library file, and works out what the file box
 * offers. SaveFootprint goes step by step: make sure of the folder, check the name, fill in the
 * footprint, settle the target file, ask about footprints of the same name, write, and index the
 * file again. Each step can stop the save, and the outcome then tells the dialog which field to go
 * to. The folder and file are remembered along the way, so they stay remembered after a save that
 * stopped later.
 */
#include "footprint_editor/dialogs/SaveFootprintRules.h"

#include "footprint_editor/FootprintDialogs.h"
#include "foundation/text/Trim.h"
#include "model/footprints/FootLib.h"
#include "model/footprints/LibraryWrite.h"
#include "model/footprints/Shape.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

/// The texts of this file, in the translation context "CDlgSaveFootprint".
struct SaveFootprintText {
    Q_DECLARE_TR_FUNCTIONS(CDlgSaveFootprint)
};

QString Q(std::string_view text) {
    // A string_view need not end in a zero byte, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Double quotes would end the text early in the library file: they become single ones.
std::string WithoutDoubleQuotes(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '"', '\'');
    return out;
}

/// Characters, not bytes, of UTF-8 text: library files hold one byte a character.
int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        // In UTF-8 each byte after a character's first has the top bits 10. "é" is the bytes C3
        // A9: C3 masks to C0 and counts, A9 masks to 80 and does not, which makes one character.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

/// The library file name: a name typed without an extension gets ".cvl", as the folder index
/// lists only those.
std::string LibraryFileName(std::string_view typed) {
    // " parts " becomes "parts.cvl", while "parts.cvl" stays as it is. Blank input stays empty
    // instead of turning into a bare ".cvl".
    std::string name(trim(typed));
    if (!name.empty() && fs::path(name).extension().empty())
        name += ".cvl";
    return name;
}

/// The folder exists, or the user agreed to have it made and it was.
bool FolderReady(const std::string& folder, Prompter& prompter) {
    std::error_code error;
    // The overloads taking an error code do not throw; a path that cannot be examined counts as
    // missing and leads to the question.
    if (!folder.empty() && fs::is_directory(folder, error))
        return true;
    const QString question =
        SaveFootprintText::tr("Folder \"%1\" doesn't exist\nCreate it ?").arg(Q(folder));
    if (prompter.Ask(question.toStdString(), PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    // Missing parent folders are made as well.
    if (folder.empty() || !fs::create_directories(folder, error) || error) {
        prompter.Message(
            SaveFootprintText::tr("Unable to create folder \"%1\"").arg(Q(folder)).toStdString());
        return false;
    }
    return true;
}

/// How the footprint goes into the file, after the questions about a footprint of the same
/// name; none when the user stops.
std::optional<LibraryWriteMode> AskWriteMode(const CFootLibFolder& folder, const std::string& name,
                                             const std::string& target, Prompter& prompter,
                                             SaveFootprintField& focus) {
    const std::optional<FootprintLocation> found = folder.SearchFileForFootprint(name, target);
    if (!found)
        return LibraryWriteMode::Insert;
    // The paths are compared as text, so target has to be spelled the way the folder index spells
    // its full paths.
    if (found->full_path == target) {
        const QString question =
            SaveFootprintText::tr("Footprint \"%1\" already exists in file \"%2\"\nOverwrite ?")
                .arg(Q(name), Q(target));
        // Cancel leaves focus untouched, as no field is at fault; the dialog just stays open.
        if (prompter.Ask(question.toStdString(), PromptButtons::OkCancel) != PromptAnswer::Ok)
            return std::nullopt;
        return LibraryWriteMode::Replace;
    }
    const QString question = SaveFootprintText::tr("Footprint \"%1\" already exists in another "
                                                   "library file \"%2\"\nDo you want to change "
                                                   "the name?")
                                 .arg(Q(name), Q(found->full_path));
    // Yes means the user wants another name, so the save stops and the name field gets the focus.
    // No accepts the same name in two libraries, and the footprint is inserted into the target.
    if (prompter.Ask(question.toStdString(), PromptButtons::YesNo) == PromptAnswer::Yes) {
        focus = SaveFootprintField::Name;
        return std::nullopt;
    }
    return LibraryWriteMode::Insert;
}

void TellWriteFailure(const LibraryWriteResult& result, const CShape& fp, const std::string& target,
                      bool new_file, Prompter& prompter) {
    QString message;
    // Tested first because a refused footprint is about its texts, whether or not the file is new.
    // The name quoted is the one SaveFootprint has already put into the footprint.
    if (result.status == LibraryWriteStatus::FootprintRefused)
        message = SaveFootprintText::tr("Unable to save footprint \"%1\": a name or text of it "
                                        "cannot be stored in a library file")
                      .arg(Q(fp.name));
    else if (new_file)
        message =
            SaveFootprintText::tr("Unable to open file %1\n%2").arg(Q(target), Q(result.reason));
    else
        message = SaveFootprintText::tr("File system error: Unable to modify library file\nFile "
                                        "could be read-only or you don't have permission to "
                                        "modify it\n%1\nThe library file \"%2\" has not been "
                                        "changed")
                      .arg(Q(result.reason), Q(target));
    prompter.Message(message.toStdString());
}

} // namespace

FileComboEntries FillFileCombo(const CFootLibFolder* folder, std::string_view last_file) {
    FileComboEntries combo;
    std::optional<int> selected;
    // A null folder gives no entries here, and the steps below still fill the list.
    for (int lib = 0; folder && lib < folder->GetNumLibs(); ++lib) {
        combo.entries.push_back(fs::path(folder->GetFullPath(lib)).stem().string() + ".cvl");
        if (combo.entries.back() == last_file)
            selected = static_cast<int>(combo.entries.size()) - 1;
    }
    // A remembered file this folder lacks is offered and selected all the same. With a.cvl and
    // b.cvl listed and "new.cvl" remembered, it is added as entry 2 and selected.
    if (!selected && !last_file.empty()) {
        combo.entries.emplace_back(last_file);
        selected = static_cast<int>(combo.entries.size()) - 1;
    }
    // Added at the end, so an index already selected stays right, and only when absent, so it is
    // not listed twice.
    if (std::ranges::find(combo.entries, DEFAULT_LIBRARY_FILE) == combo.entries.end())
        combo.entries.emplace_back(DEFAULT_LIBRARY_FILE);
    // With nothing remembered the default file is selected. The search cannot miss, since the step
    // above made sure of the entry, so the index is valid for any folder.
    combo.selected = selected.value_or(static_cast<int>(
        std::ranges::find(combo.entries, DEFAULT_LIBRARY_FILE) - combo.entries.begin()));
    return combo;
}

SaveFootprintOutcome SaveFootprint(const SaveFootprintForm& form, Units units, CShape& fp,
                                   LibraryContext& context) {
    Prompter& prompter = context.prompter;
    SaveFootprintOutcome outcome;
    // Nothing has been touched at this point: neither the footprint nor the remembered folder and
    // file change when the user declines.
    if (!FolderReady(form.folder, prompter))
        return outcome;
    // Fetched only after FolderReady, so that a folder just made exists by the time it is indexed.
    CFootLibFolder& folder = context.folders.GetFolder(form.folder, context.log, prompter);
    context.folders.SetLastFolder(form.folder);
    outcome.folder = &folder;

    const std::string name = WithoutDoubleQuotes(form.name);
    // Checked before the footprint is changed, so a name that is too long leaves it as it was. A
    // name of exactly FOOTPRINT_NAME_MAX characters passes.
    if (CharacterCount(name) > FOOTPRINT_NAME_MAX) {
        prompter.Message(SaveFootprintText::tr("Name too long, can't exceed %1 characters")
                             .arg(FOOTPRINT_NAME_MAX)
                             .toStdString());
        outcome.focus = SaveFootprintField::Name;
        return outcome;
    }
    // From here on the caller's footprint carries the form's values, and it keeps them even if a
    // later question or the write stops the save.
    fp.units = units;
    fp.name = name;
    fp.author = trim(WithoutDoubleQuotes(form.author));
    fp.source = trim(WithoutDoubleQuotes(form.source));
    fp.description = trim(WithoutDoubleQuotes(form.description));

    const std::string file = LibraryFileName(form.file);
    const std::string target = (fs::path(folder.GetPath()) / file).string();
    // Set before the write and with the extension added, so the file box proposes this file again
    // after a refusal too.
    context.memory.last_file = file;
    // What the folder index knows of the file may be older than the file: read it again, so
    // that the questions below are asked about what the file holds now.
    std::error_code error;
    bool new_file = file.empty() || !fs::is_regular_file(target, error);
    // A starter library, read where the program keeps it, is added to in a copy of the
    // user's own: its footprints stay in the file the user goes on with.
    if (const std::optional<int> starter = new_file ? folder.GetStarterLib(file) : std::nullopt) {
        // Without an overwrite option copy_file fails on an existing target, so a file already
        // there is not replaced by the starter.
        if (!fs::copy_file(folder.GetFullPath(*starter), target, error) || error) {
            prompter.Message(SaveFootprintText::tr("Unable to open file %1\n%2")
                                 .arg(Q(target), Q(error.message()))
                                 .toStdString());
            outcome.focus = SaveFootprintField::File;
            return outcome;
        }
        // The copy can inherit read-only permissions from the starter, which would block the write
        // below. An error here is not reported by itself.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, error);
        // The copy now counts as an existing file: it gets indexed, its footprints take part in
        // the questions, and the new one is added to them.
        new_file = false;
    }
    if (!new_file)
        folder.IndexLib(file, prompter);
    // The focus goes in by reference, so a wish to change the name reaches the dialog even though
    // no mode comes back.
    const std::optional<LibraryWriteMode> mode =
        AskWriteMode(folder, name, target, prompter, outcome.focus);
    if (!mode)
        return outcome;

    const CShape* const footprints[] = {&fp};
    // A new file is written whole with this one footprint, so the mode matters only for a file
    // that already exists.
    const LibraryWriteResult result = new_file
                                          ? WriteLibraryFile(target, footprints, prompter)
                                          : SaveFootprintIntoLibrary(target, fp, *mode, prompter);
    if (!result.Written()) {
        TellWriteFailure(result, fp, target, new_file, prompter);
        // A refused footprint sends the user to the name, any other failure to the file.
        outcome.focus = result.status == LibraryWriteStatus::FootprintRefused
                            ? SaveFootprintField::Name
                            : SaveFootprintField::File;
        return outcome;
    }
    // Writing can move footprints within the file, and the import dialog reads them at the offsets
    // the index holds, so the index is renewed after the write.
    folder.IndexLib(file, prompter);
    outcome.saved = true;
    return outcome;
}
