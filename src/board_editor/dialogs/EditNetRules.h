#pragma once
// The rules of the Add/Edit Net dialog, apart from its window: what the boxes show for a
// net's record, which typed pins are added (and which taken from other nets), and what OK
// writes into the records. The dialog edits one record of a list that its opener filled from
// the net list and applies afterwards; moving a pin into the net also edits the record of the
// net that held it.

#include "board_editor/dialogs/MilsField.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPartList;
class Prompter;
struct net_info;

/// The dialog's boxes and list as the rules see them.
struct EditNetForm {
    std::string name;
    bool visible = true;
    MilsField trace;
    MilsField via_pad;
    MilsField via_hole;
    /// "Use default via for this trace width": the via boxes follow the trace width.
    bool vias_follow_trace = true;
    bool apply_to_routed = true;
    /// The pin list's items, "REF.PIN".
    std::vector<std::string> pins;
    /// The pin list was changed, so OK writes it into the records.
    bool pins_changed = false;
};

/// The form for record `index` of `records`, or for a new net when `index` is none (empty
/// name, widths 0). The widths are shown in whole mils, "Apply to already routed traces" is
/// ticked and the vias follow the trace width. An index outside the records throws
/// std::out_of_range.
EditNetForm OpenEditNetForm(const std::vector<net_info>& records, std::optional<int> index,
                            bool visible);

/// The pin item of a reference and a pin name: "U1.3".
std::string PinItem(std::string_view ref_des, std::string_view pin_name);

/// Add Pin: the item to add for the `typed` text, or none. A refused pin is told through
/// `prompter`; so is the question whether to take a pin from the net that holds it, and
/// Cancel there gives none too. Text that is not "reference.pin" (two characters or more
/// before the first '.', one or more after it) gives none without a message.
std::optional<std::string> CheckPinToAdd(std::string_view typed, const EditNetForm& form,
                                         const std::vector<net_info>& records,
                                         std::optional<int> index, const CPartList& parts,
                                         Prompter& prompter);

/// Puts `item` into the pin list before the first item that sorts after it, and marks the
/// list changed. Returns its position.
int InsertPinItem(EditNetForm& form, std::string item);
/// Removes the items at `rows` (any order) and marks the list changed.
void DeletePinItems(EditNetForm& form, std::vector<int> rows);

/// The boxes' texts on OK.
struct EditNetTexts {
    std::string name;
    std::string trace;
    std::string via_pad;
    std::string via_hole;
};

/// The box that OK refused.
enum class EditNetBox { Name, Trace, ViaPad, ViaHole };

struct EditNetRefusal {
    EditNetBox box = EditNetBox::Name;
    std::string message;
};

/// OK: checks the name (blanks at its ends dropped; refused when it is then empty or holds
/// what the file cannot keep, when it has 40 characters or more, when another live record has
/// it) and the widths (ReadMilsField, in the order trace, pad, hole), then writes the record:
/// a new net's record (`index` none) is appended and `index` set to it. A changed pin list replaces
/// the record's pins and takes each from every other live record that lists it. Nothing is written
/// when refused.
std::optional<EditNetRefusal> ApplyEditNet(const EditNetForm& form, const EditNetTexts& texts,
                                           std::vector<net_info>& records,
                                           std::optional<int>& index);
