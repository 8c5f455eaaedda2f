#pragma once
// The rules of the Add/Edit Part dialog, apart from its window. The dialog edits one record
// of the list of every part's record (appending it for a new part), may store footprints in
// the project's footprint cache, and leaves applying the list to its opener. Opening fills
// the form from the record; a checked OK writes the form back into the records.

#include "board_editor/dialogs/DupFootprintNameRules.h"
#include "foundation/text/Units.h"
#include "project/DocumentHooks.h"
#include "ui/LengthField.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CFootLibFolder;
class Prompter;

/// What lasts from one opening of the dialog to the next while the program runs.
struct AddPartMemory {
    /// The reference designator and footprint of the last part added through the dialog.
    std::string last_reference;
    std::string last_footprint;
    /// Whether the tree's "local cache" node was expanded when the dialog last closed.
    bool local_cache_expanded = false;
};

/// Fields that several parts edited at once can change (bits of the field mask).
enum PartFieldBits : int { PART_FIELD_FOOTPRINT = 1, PART_FIELD_PACKAGE = 2, PART_FIELD_VALUE = 4 };

/// How the dialog was opened.
struct AddPartSetup {
    /// The edited record; none for a new part, which OK appends.
    std::optional<int> index;
    /// Opened from the board (else from the part list dialog).
    bool standalone = true;
    /// Several parts at once: the record `index` stands for them, only masked fields change.
    bool several = false;
    int field_mask = 0;
};

enum class Placement : int { DragToPosition = 0, OffBoard = 1, Set = 2 };

/// One position box: the length it was given, the text that showed it and the text it holds
/// now. An untouched box keeps its length exactly, whatever the units show of it.
struct PositionBox {
    Length length = 0;
    std::string shown;
    std::string text;
};

/// The dialog's fields.
struct AddPartForm {
    std::string reference;
    std::string package;
    std::string footprint;
    std::string value;
    bool value_visible = false;
    Placement placement = Placement::Set;
    Units units = MIL;
    PositionBox x;
    PositionBox y;
    int side = 0;        ///< 0 top, 1 bottom
    int angle_index = 0; ///< the shown angle / 90
};

/// Which controls can be used.
struct AddPartControls {
    bool reference = true;
    bool footprint = true; ///< the Footprint box, the tree, the folder and Browse
    bool package = true;
    bool value = true;
    bool value_visible = true;
    bool drag_to_position = true;
    bool off_board = true;
    bool set = true;
    bool position = true; ///< Units, X, Y, Angle and Side
    friend bool operator==(const AddPartControls&, const AddPartControls&) = default;
};

/// The control that a refused OK puts the focus on.
enum class AddPartField { None, Reference, Value, Footprint, X, Y };

/// "R12" after R12 when R13 and R14 are in the list: the last reference's prefix with the
/// next number that no record uses (deleted records count). None when the last reference is
/// not a prefix followed by a number above 0.
std::optional<std::string> ProposedReference(std::string_view last_reference,
                                             const std::vector<part_info>& records);

/// The form on opening. Throws std::out_of_range for an index outside the records.
AddPartForm OpeningForm(const std::vector<part_info>& records, const AddPartSetup& setup,
                        Units units, const AddPartMemory& memory);

/// The controls that can be used with this set-up and placement choice.
AddPartControls EnabledControls(const AddPartSetup& setup, Placement placement);

/// Shows the length in the units, four decimals at most.
std::string PositionText(Length length, Units units);
/// A box given `length` in `units`.
PositionBox ShowPosition(Length length, Units units);
/// The box's length: the one it was given while it holds the text that showed it, else its
/// text read in `units`. A length beyond the range of lengths is refused with the message.
LengthReading ReadPosition(const PositionBox& box, Units units);
/// The box after the units change: read in the old units, shown in the new ones; none (and
/// the message) when its text is refused.
std::optional<PositionBox> ChangeUnits(const PositionBox& box, Units from, Units to,
                                       std::string* message);

/// The reference with blanks around it removed, or the message that refuses it: empty,
/// holding '.' or ' ', used by another record that is not deleted, or longer than the project
/// file reads back (as a reference, or in a net pin "REF.PIN" of the record's part).
struct ReferenceCheck {
    std::string reference;
    std::string message; ///< empty when accepted
};
ReferenceCheck CheckReference(std::string_view typed, const std::vector<part_info>& records,
                              std::optional<int> index);

/// What OK needs beyond the form.
struct AddPartServices {
    Prompter& prompter;
    /// Asks what to do with a library footprint whose name a cached one used by other parts
    /// has; none when cancelled.
    std::function<std::optional<DuplicateFootprintChoice>(const std::string& explanation)>
        ask_duplicate;
};

/// What the tree chose: a copy of the footprint ("EMPTY_SHAPE" when none) and whether it
/// came from the cache.
struct PreviewChoice {
    const CShape& preview;
    bool from_local_cache = false;
};

/// What a checked OK did.
struct AddPartResult {
    bool accepted = false;
    AddPartField focus = AddPartField::None;
    /// The text the Footprint box is to show again (the old footprint kept).
    std::optional<std::string> footprint_text;
};

/// Checks the form and, when it passes, writes it into the records, appending a new part's
/// record; every refusal is told through the prompter. A footprint the form chooses from a
/// library goes into `cache`, where it stays even when a later step refuses.
AddPartResult ApplyAddPartForm(const AddPartForm& form, const AddPartSetup& setup,
                               std::vector<part_info>& records, FootprintCache& cache,
                               const PreviewChoice& choice, AddPartMemory& memory,
                               const AddPartServices& services);

/// Reads footprint `footprint` of library `library` of the folder into `preview`. A read
/// that fails is told and leaves `preview` reset ("EMPTY_SHAPE"); returns whether it was read.
bool ReadLibraryFootprint(CShape& preview, const CFootLibFolder& folder, int library, int footprint,
                          Prompter& prompter);
