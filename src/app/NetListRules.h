#pragma once
// The rules of the net list dialog, apart from its window: the rows of the nets still in the
// list and their sort orders, which buttons a selection enables, and what Change widths,
// Delete nets with no pins and Make all visible/invisible do to the records. The records are
// the net list's own, filled when the dialog opens and applied by the document after OK.

#include "board_editor/dialogs/NetCombineRules.h"
#include "board_editor/dialogs/SetTraceWidthsRules.h"

#include <optional>
#include <string>
#include <vector>

struct net_info;

/// The list's columns, left to right: the visibility box, then the net's columns.
enum class NetListColumn : int { Visible, Name, Pins, Width, ViaWidth, Hole };
inline constexpr int NET_LIST_COLUMN_COUNT = 6;

/// The rows of the records not deleted, in record order (widths in whole mils).
std::vector<NetCombineRow> NetListRows(const std::vector<net_info>& records);

/// A click on a column's heading: the sort code it picks (the visibility column sorts
/// nothing: none). The names toggle between ascending and descending; any other column sorts
/// ascending, or descending when it already sorts ascending.
std::optional<int> NetListSortCode(NetListColumn column, int current_code);

/// The buttons that follow the selection.
struct NetListButtons {
    bool edit = false;
    bool delete_single = false;
    bool change_widths = false;
    bool delete_multiple = false;
    friend bool operator==(const NetListButtons&, const NetListButtons&) = default;
};

/// One row chosen enables Edit and its Delete; more, Change widths and their Delete.
NetListButtons ButtonsForSelection(int selected_rows);

/// Edit's refusal for a selection of `selected_rows`; none for exactly one.
std::optional<std::string> EditSelectionProblem(int selected_rows);
/// The refusal of Delete and Change widths with no row chosen.
std::string NoNetsSelectedMessage();

/// The widths Change widths starts from: the record's for one chosen record, else none given.
StartingWidths StartingWidthsFor(const std::vector<net_info>& records,
                                 const std::vector<int>& chosen);

/// Change widths' OK: each chosen record takes the widths chosen (a width left alone stays)
/// and both apply flags, which are always overwritten.
void ApplyTraceWidthsChoice(std::vector<net_info>& records, const std::vector<int>& chosen,
                            const TraceWidthsChoice& choice);

/// Delete nets with no pins: marks each of the `shown` records that has no pins deleted and
/// returns those, in the order given.
std::vector<int> DeleteNetsWithoutPins(std::vector<net_info>& records,
                                       const std::vector<int>& shown);

/// Make all visible/invisible: every record, deleted ones too, takes `visible`.
void SetAllVisible(std::vector<net_info>& records, bool visible);
