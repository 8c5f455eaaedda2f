/*
 * Turns net records into list rows, orders those rows and shortens the chosen names. Rows carry
 * the values to display, but comparisons go back to the records through each row's index, so
 * widths sort by their exact lengths and not by truncated mils. The records passed for sorting
 * must therefore be the ones the rows were made from, in the same order.
 */
#include "board_editor/dialogs/NetCombineRules.h"

#include "model/nets/NetInfo.h"

#include <algorithm>

namespace {

int Mils(const std::optional<Length>& width) {
    // A width that is not set shows as 0, and the division drops any part of a mil.
    return width.value_or(0) / NM_PER_MIL;
}

int CompareNumbers(long long a, long long b) {
    // Comparing instead of subtracting cannot overflow: 3 against 7 gives 0 - 1 = -1.
    return (a > b) - (a < b);
}

/// The first `count` characters of UTF-8 text (a character is never cut in two).
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. With count 1, "éa"
        // is cut at the "a", the second starting byte, and keeps both bytes of "é".
        const bool starts_character = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts_character && characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

} // namespace

std::vector<NetCombineRow> NetCombineRows(const std::vector<net_info>& nets) {
    std::vector<NetCombineRow> rows;
    rows.reserve(nets.size());
    for (std::size_t i = 0; i < nets.size(); ++i) {
        const net_info& net = nets[i];
        rows.push_back({net.name, static_cast<int>(net.pins.size()), Mils(net.w), Mils(net.v_w),
                        Mils(net.v_h_w), net.visible, static_cast<int>(i)});
    }
    return rows;
}

int NextNetSortCode(NetColumn column, int current_code) {
    // Width is column 2, so its codes are 4 and 5: from 4 a click gives 5, from any other code it
    // gives 4.
    const int up = 2 * static_cast<int>(column);
    return current_code == up ? up + 1 : up;
}

int CompareNetRecords(const std::vector<net_info>& nets, int a, int b, int code) {
    // Without this test -1 would sort by name, because -1 / 2 is 0.
    if (code < 0)
        return 0;
    const net_info& x = nets.at(static_cast<std::size_t>(a));
    const net_info& y = nets.at(static_cast<std::size_t>(b));
    int result = 0;
    switch (code / 2) {
    case 0:
        result = x.name.compare(y.name);
        // compare may return any size of number; this reduces it to -1, 0 or 1.
        result = (result > 0) - (result < 0);
        break;
    case 1:
        result = CompareNumbers(x.pins.size(), y.pins.size());
        break;
    case 2:
        result = CompareNumbers(x.w.value_or(0), y.w.value_or(0));
        break;
    case 3:
        result = CompareNumbers(x.v_w.value_or(0), y.v_w.value_or(0));
        break;
    case 4:
        result = CompareNumbers(x.v_h_w.value_or(0), y.v_h_w.value_or(0));
        break;
    default:
        return 0;
    }
    // Equal records stay 0 when reversed, so a descending sort keeps their order too.
    return code % 2 == 1 ? -result : result;
}

void SortNetRows(std::vector<NetCombineRow>& rows, const std::vector<net_info>& nets, int code) {
    // Stability lets sorts build on each other: by name, then by pins, leaves nets with equal pin
    // counts in name order.
    std::ranges::stable_sort(rows, [&](const NetCombineRow& a, const NetCombineRow& b) {
        return CompareNetRecords(nets, a.index, b.index, code) < 0;
    });
}

std::vector<std::string> ChosenNetNames(const std::vector<std::string>& first_column_texts) {
    std::vector<std::string> names;
    names.reserve(first_column_texts.size());
    for (const std::string& text : first_column_texts)
        names.push_back(FirstCharacters(text, NET_COMBINE_NAME_MAX));
    return names;
}
