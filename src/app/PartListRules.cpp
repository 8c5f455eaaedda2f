/*
 * Picks which part records the list shows and in what order, and carries out an edit of several
 * parts at once. A sort code holds both column and direction: a heading click yields the next
 * code, and sorting splits it again into a text key and a direction. Rows are indices into the
 * record vector, so sorting leaves the records where they are.
 */
#include "app/PartListRules.h"

#include "app/AddPartRules.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace {

/// The text of the column that a sort code orders by.
std::u16string SortKey(const part_info& record, int code) {
    const auto utf16 = [](const std::string& text) {
        return QString::fromStdString(text).toStdU16String();
    };
    // Halving drops the direction, so 4 and 5 both reach the footprint case, while 6 and 7 fall to
    // the default, the value.
    switch (code / 2) {
    case SORT_REF_UP / 2:
        return utf16(record.ref_des);
    case SORT_PACKAGE_UP / 2:
        return utf16(record.package);
    case SORT_FOOTPRINT_UP / 2:
        return record.shape ? utf16(record.shape->name) : std::u16string();
    default:
        return utf16(record.value);
    }
}

} // namespace

int NextPartSortCode(int current, PartColumn column) {
    switch (column) {
    case PartColumn::ValueVisible:
        return current;
    case PartColumn::Reference:
        return current == SORT_REF_UP ? SORT_REF_DOWN : SORT_REF_UP;
    default: {
        // Each column from Reference on owns two codes: Footprint (3) gives (3 - 1) * 2 = 4, so a
        // click picks 4, or 5 when 4 is current.
        const int up = (static_cast<int>(column) - 1) * 2;
        return current == up ? up + 1 : up;
    }
    }
}

std::vector<int> SortedPartRows(const std::vector<part_info>& records, int code) {
    struct Row {
        int index;
        std::u16string key;
    };
    std::vector<Row> rows;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!records[i].deleted)
            rows.push_back({static_cast<int>(i), SortKey(records[i], code)});
    const bool descending = code % 2 == 1;
    // Descending swaps the operands instead of reversing the result, which keeps equal keys in
    // record order both ways.
    std::ranges::stable_sort(rows, [descending](const Row& a, const Row& b) {
        return descending ? b.key < a.key : a.key < b.key;
    });
    std::vector<int> order;
    order.reserve(rows.size());
    for (const Row& row : rows)
        order.push_back(row.index);
    return order;
}

int MultiEditMask(bool footprint, bool package, bool value) {
    return (footprint ? PART_FIELD_FOOTPRINT : 0) | (package ? PART_FIELD_PACKAGE : 0) |
           (value ? PART_FIELD_VALUE : 0);
}

std::string EditRefusal(int selected_rows, int mask) {
    if (selected_rows == 0)
        return QCoreApplication::translate("CDlgPartlist", "You have no part selected")
            .toStdString();
    // A single row passes with an empty mask, since the mask only matters for several.
    if (selected_rows > 1 && mask == 0)
        return QCoreApplication::translate(
                   "CDlgPartlist", "To edit multiple parts, please select Footprint, Package or "
                                   "Value")
            .toStdString();
    return {};
}

void CopyEditedFields(std::vector<part_info>& records, int edited, const std::vector<int>& selected,
                      int mask) {
    // at() throws for an index outside the records. The reference stays valid because the loop
    // does not resize the vector.
    const part_info& from = records.at(static_cast<std::size_t>(edited));
    for (const int index : selected) {
        if (index == edited)
            continue;
        part_info& to = records.at(static_cast<std::size_t>(index));
        if (mask & PART_FIELD_FOOTPRINT) {
            to.shape = from.shape;
            to.ref_size = from.ref_size;
            to.ref_width = from.ref_width;
        }
        if (mask & PART_FIELD_PACKAGE)
            to.package = from.package;
        if (mask & PART_FIELD_VALUE)
            to.value = from.value;
    }
}
