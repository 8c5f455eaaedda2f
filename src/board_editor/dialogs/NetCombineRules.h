#pragma once
// The rules of the combine-nets dialogs, apart from their windows: the rows of the net list
// with their sort orders, and what OK takes from the rows chosen.

#include <string>
#include <vector>

struct net_info;

/// One row of the list: a net's name, pin count and widths in whole mils (truncated), and
/// whether it is visible; `index` is its record's position in the list the rows came from.
struct NetCombineRow {
    std::string name;
    int pins = 0;
    int width_mils = 0;
    int via_width_mils = 0;
    int via_hole_mils = 0;
    bool visible = true;
    int index = 0;
    friend bool operator==(const NetCombineRow&, const NetCombineRow&) = default;
};

/// The list's columns, left to right.
enum class NetColumn : int { Name, Pins, Width, ViaWidth, Hole };
inline constexpr int NET_COLUMN_COUNT = 5;

/// The sort codes: two per column, ascending (even) and descending (odd).
enum NetSortCode : int {
    SORT_NAME_UP = 0,
    SORT_NAME_DOWN,
    SORT_PINS_UP,
    SORT_PINS_DOWN,
    SORT_WIDTH_UP,
    SORT_WIDTH_DOWN,
    SORT_VIA_WIDTH_UP,
    SORT_VIA_WIDTH_DOWN,
    SORT_HOLE_UP,
    SORT_HOLE_DOWN,
};

/// The rows of the records, in record order.
std::vector<NetCombineRow> NetCombineRows(const std::vector<net_info>& nets);

/// A click on a column's header: the column's ascending code, or its descending one when the
/// list is sorted ascending by that column already.
int NextNetSortCode(NetColumn column, int current_code);

/// Compares the records at `a` and `b` as `code` orders them: -1, 0 or 1. Names compare by
/// code unit (case-sensitive), the rest as numbers; odd codes reverse; codes above 9 give 0.
/// An index outside the records throws std::out_of_range.
int CompareNetRecords(const std::vector<net_info>& nets, int a, int b, int code);

/// Sorts the rows by `code`, keeping the order of rows that compare equal.
void SortNetRows(std::vector<NetCombineRow>& rows, const std::vector<net_info>& nets, int code);

/// The longest name OK takes from a row.
inline constexpr std::size_t NET_COMBINE_NAME_MAX = 40;

/// The names OK takes from the chosen rows' first column, top to bottom, each cut to
/// NET_COMBINE_NAME_MAX characters.
std::vector<std::string> ChosenNetNames(const std::vector<std::string>& first_column_texts);
