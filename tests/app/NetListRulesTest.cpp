// The rules of the net list dialog: its rows and their sort orders, the buttons a selection
// enables, and what Change widths, Delete nets with no pins and Make all visible do.

#include "app/NetListRules.h"

#include "model/nets/NetInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Builds a record in which the pins matter by number alone; they are default-constructed. Via
// sizes start at 0, so a test can see whether they were set.
net_info Net(std::string name, int pins, Length w = 0) {
    net_info net;
    net.name = std::move(name);
    net.pins.resize(static_cast<std::size_t>(pins));
    net.w = w;
    net.v_w = 0;
    net.v_h_w = 0;
    return net;
}

std::vector<std::string> Names(const std::vector<NetCombineRow>& rows) {
    std::vector<std::string> names;
    for (const NetCombineRow& row : rows)
        names.push_back(row.name);
    return names;
}

TEST(NetListRules, RowsLeaveDeletedNetsOutAndSortStably) {
    std::vector<net_info> records{Net("b", 3, 12700), Net("GND", 5), Net("gone", 9), Net("a", 3),
                                  Net("VCC", 1)};
    // A deleted net stays in the records and is merely flagged. It has the most pins, so it would
    // lead the sort by pins if a row were made for it.
    records[2].deleted = true;
    std::vector<NetCombineRow> rows = NetListRows(records);
    EXPECT_THAT(Names(rows), ElementsAre("b", "GND", "a", "VCC"));
    EXPECT_EQ(rows[0].width_mils, 0); // half a mil shows as 0

    // Pins twice: most pins first, nets of equal count in the order they had.
    int code = SORT_NAME_UP;
    // From SORT_NAME_UP the first click gives the ascending pins code and the second turns it into
    // SORT_PINS_DOWN. The result may be dereferenced here because Pins is a sortable column;
    // Visible gives an empty optional.
    for (int click = 0; click < 2; ++click)
        code = *NetListSortCode(NetListColumn::Pins, code);
    EXPECT_EQ(code, SORT_PINS_DOWN);
    SortNetRows(rows, records, code);
    EXPECT_THAT(Names(rows), ElementsAre("GND", "b", "a", "VCC"));
    // The current code belongs to the pins column, so Name starts ascending. Capitals come before
    // small letters: GND and VCC, then a and b.
    SortNetRows(rows, records, *NetListSortCode(NetListColumn::Name, code));
    EXPECT_THAT(Names(rows), ElementsAre("GND", "VCC", "a", "b"));

    struct Case {
        NetListColumn column;
        int current;
        std::optional<int> next;
    };
    // Clicking the column already sorted by flips its direction, and clicking another starts it
    // ascending. The visibility column has no sort code.
    const Case cases[] = {
        {NetListColumn::Visible, SORT_PINS_UP, std::nullopt},
        {NetListColumn::Name, SORT_NAME_UP, SORT_NAME_DOWN},
        {NetListColumn::Name, SORT_NAME_DOWN, SORT_NAME_UP},
        {NetListColumn::Name, SORT_HOLE_UP, SORT_NAME_UP},
        {NetListColumn::Width, SORT_NAME_UP, SORT_WIDTH_UP},
        {NetListColumn::Width, SORT_WIDTH_UP, SORT_WIDTH_DOWN},
        {NetListColumn::Width, SORT_WIDTH_DOWN, SORT_WIDTH_UP},
        {NetListColumn::ViaWidth, SORT_WIDTH_UP, SORT_VIA_WIDTH_UP},
        {NetListColumn::Hole, SORT_HOLE_UP, SORT_HOLE_DOWN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetListSortCode(c.column, c.current), c.next) << static_cast<int>(c.column);
}

TEST(NetListRules, SelectionButtonsAndMessages) {
    // The first two buttons need exactly one net, the last two need several, and with nothing
    // selected the four are off.
    EXPECT_EQ(ButtonsForSelection(0), (NetListButtons{false, false, false, false}));
    EXPECT_EQ(ButtonsForSelection(1), (NetListButtons{true, true, false, false}));
    EXPECT_EQ(ButtonsForSelection(3), (NetListButtons{false, false, true, true}));
    EXPECT_EQ(EditSelectionProblem(0), "You have no net selected");
    EXPECT_EQ(EditSelectionProblem(2), "You have more than one net selected");
    EXPECT_EQ(EditSelectionProblem(1), std::nullopt);
    EXPECT_EQ(NoNetsSelectedMessage(), "You have no net(s) selected");
}

TEST(NetListRules, ChangeWidthsTakesWhatWasChosenAndAlwaysTheApplyFlags) {
    std::vector<net_info> records{Net("A", 1, 200000), Net("B", 1, 300000), Net("C", 1, 1)};
    records[0].v_w = 700000;
    records[0].v_h_w = 400000;
    records[1].apply_trace_width = records[1].apply_via_width = true;
    EXPECT_EQ(StartingWidthsFor(records, {0}).trace, 200000);
    EXPECT_EQ(StartingWidthsFor(records, {0}).via_hole, 400000);
    // One net offers its own sizes as the start; these two, with 200000 and 300000, offer 0.
    EXPECT_EQ(StartingWidthsFor(records, {0, 1}).trace, 0);

    // Trace widths left alone: only the vias and both flags change.
    ApplyTraceWidthsChoice(records, {0, 1}, {std::nullopt, ViaWidths{600000, 300000}, false, true});
    EXPECT_EQ(records[0].w, 200000);
    EXPECT_EQ(records[1].w, 300000);
    EXPECT_EQ(records[1].v_w, 600000);
    EXPECT_EQ(records[1].v_h_w, 300000);
    EXPECT_FALSE(records[1].apply_trace_width);
    EXPECT_TRUE(records[0].apply_via_width);
    EXPECT_EQ(records[2].v_w, 0); // not chosen

    // A width of 0 is a choice and is stored, turning C's 1 into 0, whereas an empty optional
    // leaves the via sizes untouched.
    ApplyTraceWidthsChoice(records, {2}, {0, std::nullopt, true, false});
    EXPECT_EQ(records[2].w, 0);
    EXPECT_EQ(records[2].v_w, 0);
    EXPECT_TRUE(records[2].apply_trace_width);
}

TEST(NetListRules, DeleteNetsWithNoPinsAndMakeAllVisible) {
    std::vector<net_info> records{Net("A", 0), Net("B", 2), Net("C", 0), Net("D", 0)};
    // The list holds the record indexes of the rows on show. The result keeps its order, 3 then 0,
    // leaving out 1 because B has pins. Records are flagged, not erased, so the indexes stay
    // valid.
    EXPECT_THAT(DeleteNetsWithoutPins(records, {3, 1, 0}), ElementsAre(3, 0));
    EXPECT_TRUE(records[0].deleted);
    EXPECT_FALSE(records[1].deleted);
    EXPECT_FALSE(records[2].deleted); // not shown
    // Reaches the whole record list, including the deleted nets and C, which was not shown.
    SetAllVisible(records, false);
    for (const net_info& record : records)
        EXPECT_FALSE(record.visible) << record.name;
}

} // namespace
