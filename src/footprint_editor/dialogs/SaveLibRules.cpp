/*
 * Rearranges the rows of a list around its selected ones. A move first records the positions and
 * data of the selected rows, then shifts rows one at a time, which clears their selection, and
 * finally selects them again by data. The order of the shifts matters, because the recorded
 * positions are not updated along the way. Deleting and sorting work on the rows directly.
 */
#include "footprint_editor/dialogs/SaveLibRules.h"

#include <algorithm>
#include <set>

namespace {

/// The positions of the selected rows, ascending, and the data they carry.
struct Selection {
    std::vector<std::size_t> positions;
    std::set<int> data;
};

Selection GetSelection(const SaveLibRows& rows) {
    Selection selection;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].selected) {
            selection.positions.push_back(i);
            selection.data.insert(rows[i].data);
        }
    }
    return selection;
}

/// Takes the row out at `from` and puts it in at `to` of the shortened list; a moved row is
/// no longer selected, as in a list box.
void MoveRow(SaveLibRows& rows, std::size_t from, std::size_t to) {
    SaveLibRow row = std::move(rows[from]);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(from));
    row.selected = false;
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(to), std::move(row));
}

/// Selects every row that carries data the selection had; selects none away.
void RestoreSelection(SaveLibRows& rows, const Selection& selection) {
    // Matching by data rather than text keeps an unselected row of the same text unselected.
    for (SaveLibRow& row : rows)
        if (selection.data.contains(row.data))
            row.selected = true;
}

} // namespace

SaveLibRows MakeSaveLibRows(const std::vector<std::string>& names) {
    SaveLibRows rows;
    rows.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        rows.push_back({names[i], static_cast<int>(i), false});
    return rows;
}

void MoveSelectedToTop(SaveLibRows& rows) {
    const Selection selection = GetSelection(rows);
    // Ascending order keeps later positions valid, as a row moved up shifts only rows above its
    // old place. With B and D selected, A B C D becomes B A C D, then B D A C.
    for (std::size_t i = 0; i < selection.positions.size(); ++i)
        MoveRow(rows, selection.positions[i], i);
    RestoreSelection(rows, selection);
}

void MoveSelectedUp(SaveLibRows& rows) {
    const Selection selection = GetSelection(rows);
    // The first place not held by a selected row already packed at the top. With 0, 1 and 3
    // selected it rises to 2, and only row 3 moves, to 2.
    std::size_t boundary = 0;
    for (std::size_t p : selection.positions) {
        if (p == boundary)
            ++boundary;
        else
            MoveRow(rows, p, p - 1);
    }
    RestoreSelection(rows, selection);
}

void MoveSelectedDown(SaveLibRows& rows) {
    const Selection selection = GetSelection(rows);
    // For an empty list size() - 1 would wrap around.
    if (rows.empty())
        return;
    std::size_t boundary = rows.size() - 1;
    for (auto it = selection.positions.rbegin(); it != selection.positions.rend(); ++it) {
        if (*it == boundary)
            --boundary;
        else
            MoveRow(rows, *it, *it + 1);
    }
    RestoreSelection(rows, selection);
}

void MoveSelectedToBottom(SaveLibRows& rows) {
    const Selection selection = GetSelection(rows);
    std::size_t target = rows.size();
    // Working from the end leaves the lower positions valid: with A and C selected, A B C D
    // becomes A B D C, then B D A C.
    for (auto it = selection.positions.rbegin(); it != selection.positions.rend(); ++it)
        MoveRow(rows, *it, --target);
    RestoreSelection(rows, selection);
}

void DeleteSelected(SaveLibRows& rows) {
    std::erase_if(rows, [](const SaveLibRow& row) { return row.selected; });
}

void SortByText(SaveLibRows& rows) {
    // Texts compare by character code, so "Z" comes before "a".
    std::ranges::stable_sort(rows, {}, &SaveLibRow::text);
}
