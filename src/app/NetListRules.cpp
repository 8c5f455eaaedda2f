// The rules of the net list dialog.

#include "app/NetListRules.h"

#include "model/nets/NetInfo.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

/// The texts of this file, in the translation context "CDlgNetlist".
struct NetListText {
    // Gives the struct a static tr() without making it a QObject, so the free functions below can
    // fetch translated texts.
    Q_DECLARE_TR_FUNCTIONS(CDlgNetlist)
};

} // namespace

// Filtering happens after the rows are built, so each row keeps its index into the full `records`.
// With the second of three records deleted, the rows left carry 0 and 2, not 0 and 1.
std::vector<NetCombineRow> NetListRows(const std::vector<net_info>& records) {
    std::vector<NetCombineRow> rows = NetCombineRows(records);
    std::erase_if(rows, [&](const NetCombineRow& row) {
        return records[static_cast<std::size_t>(row.index)].deleted;
    });
    return rows;
}

std::optional<int> NetListSortCode(NetListColumn column, int current_code) {
    // This must come before the subtraction below, which would turn Visible (0) into -1.
    if (column == NetListColumn::Visible)
        return std::nullopt;
    // The visibility box shifts the net's columns by one: Name (1) becomes 0 and Hole (5) becomes
    // 4. NetColumn must therefore list the same columns in the same order.
    return NextNetSortCode(static_cast<NetColumn>(static_cast<int>(column) - 1), current_code);
}

// With no row selected both comparisons fail, so all four buttons are off.
NetListButtons ButtonsForSelection(int selected_rows) {
    NetListButtons buttons;
    buttons.edit = buttons.delete_single = selected_rows == 1;
    buttons.change_widths = buttons.delete_multiple = selected_rows > 1;
    return buttons;
}

std::optional<std::string> EditSelectionProblem(int selected_rows) {
    if (selected_rows == 0)
        return NetListText::tr("You have no net selected").toStdString();
    if (selected_rows > 1)
        return NetListText::tr("You have more than one net selected").toStdString();
    return std::nullopt;
}

std::string NoNetsSelectedMessage() {
    return NetListText::tr("You have no net(s) selected").toStdString();
}

StartingWidths StartingWidthsFor(const std::vector<net_info>& records,
                                 const std::vector<int>& chosen) {
    if (chosen.size() != 1)
        return {};
    const net_info& record = records.at(static_cast<std::size_t>(chosen.front()));
    // A width the record does not set starts as 0. The calls of at() throw if an index lies
    // outside the records.
    return {record.w.value_or(0), record.v_w.value_or(0), record.v_h_w.value_or(0)};
}

void ApplyTraceWidthsChoice(std::vector<net_info>& records, const std::vector<int>& chosen,
                            const TraceWidthsChoice& choice) {
    for (const int index : chosen) {
        net_info& record = records.at(static_cast<std::size_t>(index));
        if (choice.trace)
            record.w = *choice.trace;
        // Pad and hole come as a pair, so a via choice replaces both or neither.
        if (choice.via) {
            record.v_w = choice.via->pad;
            record.v_h_w = choice.via->hole;
        }
        record.apply_trace_width = choice.apply_trace;
        record.apply_via_width = choice.apply_via;
    }
}

std::vector<int> DeleteNetsWithoutPins(std::vector<net_info>& records,
                                       const std::vector<int>& shown) {
    std::vector<int> deleted;
    for (const int index : shown) {
        net_info& record = records.at(static_cast<std::size_t>(index));
        if (record.pins.empty()) {
            // The record is only marked. Erasing it would shift the later records and make the
            // remaining indices in `shown` point at the wrong nets.
            record.deleted = true;
            deleted.push_back(index);
        }
    }
    return deleted;
}

void SetAllVisible(std::vector<net_info>& records, bool visible) {
    for (net_info& record : records)
        record.visible = visible;
}
