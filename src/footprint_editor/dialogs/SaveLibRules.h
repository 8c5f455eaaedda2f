#pragma once
// The rules of the save footprints to library dialog, apart from its window: the list of
// footprint names, in the order they are saved in, and the moves of its selected rows. Each
// row keeps the position its name had in the list the dialog was given, so that two rows of
// the same text stay apart through every move.

#include <string>
#include <vector>

struct SaveLibRow {
    std::string text;
    /// The row's position in the list the dialog was given.
    int data = 0;
    bool selected = false;
    friend bool operator==(const SaveLibRow&, const SaveLibRow&) = default;
};

using SaveLibRows = std::vector<SaveLibRow>;

/// One row per name, in order, none selected.
SaveLibRows MakeSaveLibRows(const std::vector<std::string>& names);

// Each move keeps the selection on the rows that were selected. With no row selected they
// change nothing.

/// The selected rows first, in their order; the others after them in theirs.
void MoveSelectedToTop(SaveLibRows& rows);
/// Every selected row one place up, past one unselected row; those already at the top stay.
void MoveSelectedUp(SaveLibRows& rows);
/// The mirror of MoveSelectedUp.
void MoveSelectedDown(SaveLibRows& rows);
/// The selected rows last, in their order.
void MoveSelectedToBottom(SaveLibRows& rows);
/// Removes the selected rows.
void DeleteSelected(SaveLibRows& rows);
/// The rows in the order of their texts; rows of the same text keep their order.
void SortByText(SaveLibRows& rows);
