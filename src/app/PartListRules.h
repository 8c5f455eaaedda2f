#pragma once
// The rules of the part list dialog, apart from its window: which records show and in what
// order, the sort that a click on a column heading picks, and what the buttons do to the
// records. The records are those of every part, exported when the dialog opens; the dialog
// applies them only on OK.

#include <string>
#include <vector>

struct part_info;

/// The columns, in the order shown.
enum class PartColumn : int {
    ValueVisible = 0,
    Reference = 1,
    Package = 2,
    Footprint = 3,
    Value = 4
};

/// Sort codes, each column's ascending code then its descending one.
enum PartSortCode : int {
    SORT_REF_UP = 0,
    SORT_REF_DOWN = 1,
    SORT_PACKAGE_UP = 2,
    SORT_PACKAGE_DOWN = 3,
    SORT_FOOTPRINT_UP = 4,
    SORT_FOOTPRINT_DOWN = 5,
    SORT_VALUE_UP = 6,
    SORT_VALUE_DOWN = 7,
};

/// The code after a click on the heading of `column`: Reference turns its order over from
/// ascending and otherwise goes back to it; another column sorts ascending, or descending
/// when it already sorts ascending. The check-box column keeps the current code.
int NextPartSortCode(int current, PartColumn column);

/// The records that are not deleted, as indices, sorted by `code`. Texts compare by their
/// UTF-16 code units, case and all (R10 comes before R2); a part without footprint sorts as
/// the empty name. The sort is stable: equal rows keep record order.
std::vector<int> SortedPartRows(const std::vector<part_info>& records, int code);

/// The field mask of several parts edited at once (PartFieldBits).
int MultiEditMask(bool footprint, bool package, bool value);

/// Why Edit does nothing: no row selected, or several without a field to change; empty
/// when it may go on.
std::string EditRefusal(int selected_rows, int mask);

/// After several parts were edited through record `edited`, the other selected records
/// take its masked fields: the footprint with the reference text size and stroke width, the
/// package, the value.
void CopyEditedFields(std::vector<part_info>& records, int edited, const std::vector<int>& selected,
                      int mask);
