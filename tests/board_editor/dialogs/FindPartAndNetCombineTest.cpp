// The find-part and combine-nets dialogs: their rules without a screen, then each driven
// once over a small board of four nets.

#include "board_editor/dialogs/FindPartDlg.h"
#include "board_editor/dialogs/FindPartRules.h"
#include "board_editor/dialogs/NetCombineDlg.h"

#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using ::testing::ElementsAre;

namespace {

// Record-level tests feed hand-built net records through the row, sort and name-cutting functions,
// so the expected orders can be worked out from four short lines of numbers. The dialog tests use
// a fixture that fills a part list and a net list, and they press real buttons and read back the
// result. Messages land in the scripted prompter, where a test can compare them. The combine
// dialog gets its final name through a callback, which lets its test answer for the name dialog;
// that one is then driven by itself.
net_info Net(std::string name, int pins, Length w, Length v_w, Length v_h_w) {
    net_info net;
    net.name = std::move(name);
    net.pins.resize(static_cast<std::size_t>(pins));
    net.w = w;
    net.v_w = v_w;
    net.v_h_w = v_h_w;
    return net;
}

/// Names by code unit: "GND" < "VCC" < "a1" < "b".
std::vector<net_info> Records() {
    // Record order matches none of the sorted orders expected below. b and VCC both have 3 pins,
    // which gives the pin sort a tie to settle.
    return {Net("b", 3, 254000, 700000, 400000), Net("GND", 5, 508000, 600000, 300000),
            Net("a1", 2, 381000, 800000, 500000), Net("VCC", 3, 0, 0, 0)};
}

// Each call starts from fresh rows in record order, so nets that compare equal come out in the
// order Records() lists them.
std::vector<std::string> SortedNames(int code) {
    const std::vector<net_info> records = Records();
    std::vector<NetCombineRow> rows = NetCombineRows(records);
    SortNetRows(rows, records, code);
    std::vector<std::string> names;
    for (const NetCombineRow& row : rows)
        names.push_back(row.name);
    return names;
}

TEST(NetCombineRules, RowsInWholeMilsAndEverySortOrder) {
    const std::vector<NetCombineRow> rows = NetCombineRows(Records());
    // Widths are cut to whole mils, not rounded: at 25400 to the mil, 508000 gives 20, 600000
    // gives 23 (from 23.6) and 300000 gives 11 (from 11.8). The closing 1 is the record's index.
    EXPECT_EQ(rows[1], (NetCombineRow{"GND", 5, 20, 23, 11, true, 1}));

    EXPECT_THAT(SortedNames(SORT_NAME_UP), ElementsAre("GND", "VCC", "a1", "b"));
    EXPECT_THAT(SortedNames(SORT_NAME_DOWN), ElementsAre("b", "a1", "VCC", "GND"));
    // b and VCC tie at 3 pins and keep their record order, 0 before 3.
    EXPECT_THAT(SortedNames(SORT_PINS_UP), ElementsAre("a1", "b", "VCC", "GND"));
    EXPECT_THAT(SortedNames(SORT_WIDTH_DOWN), ElementsAre("GND", "a1", "b", "VCC"));
    EXPECT_THAT(SortedNames(SORT_VIA_WIDTH_UP), ElementsAre("VCC", "GND", "b", "a1"));
    EXPECT_THAT(SortedNames(SORT_HOLE_DOWN), ElementsAre("a1", "b", "GND", "VCC"));
    EXPECT_THAT(SortedNames(10), ElementsAre("b", "GND", "a1", "VCC")); // all equal

    // Index 4 is one past the last of the four records.
    EXPECT_THROW(CompareNetRecords(Records(), 0, 4, SORT_NAME_UP), std::out_of_range);
}

// A column already sorted upwards turns downwards; any other current code, be it another column's
// or the unknown 12, starts the clicked column upwards.
TEST(NetCombineRules, HeaderClicksToggleWithinTheirColumn) {
    struct Case {
        NetColumn column;
        int current;
        int next;
    };
    const Case cases[] = {
        {NetColumn::Name, SORT_NAME_UP, SORT_NAME_DOWN},
        {NetColumn::Name, SORT_NAME_DOWN, SORT_NAME_UP},
        {NetColumn::Pins, SORT_NAME_DOWN, SORT_PINS_UP},
        {NetColumn::Pins, SORT_PINS_UP, SORT_PINS_DOWN},
        {NetColumn::Hole, SORT_HOLE_DOWN, SORT_HOLE_UP},
        {NetColumn::Width, 12, SORT_WIDTH_UP},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextNetSortCode(c.column, c.current), c.next) << c.current;
}

TEST(NetCombineRules, ChosenNamesAreCutToFortyCharacters) {
    const std::string long_name(45, 'n');
    // The limit counts characters, not bytes. This name is 43 bytes long, and a cut after 40 bytes
    // would split the first two-byte letter; the right result keeps that letter whole and is 41
    // bytes.
    const std::string accented = std::string(39, 'x') + "\xC3\xA9\xC3\xA9"; // 41 characters
    EXPECT_THAT(ChosenNetNames({"GND", long_name, accented}),
                ElementsAre("GND", std::string(40, 'n'), std::string(39, 'x') + "\xC3\xA9"));
}

/// Four parts and the nets GND (3 pins), VCC (2), a1 (1) and b (1).
class NetDialogsTest : public ::testing::Test, UsesQApplication {
protected:
    // The running pin number gives each entry a pin of its own, R10.1 in GND and R10.4 in VCC for
    // example, so a part can be in two nets without any pin being shared.
    NetDialogsTest() {
        for (const char* ref : {"R10", "c1", "R2", "C3"})
            parts.AddPart(nullptr, ref, "", 0, 0, 0, 0, true, false);
        const std::pair<const char*, std::vector<const char*>> pins[] = {
            {"GND", {"R10", "c1", "R2"}}, {"VCC", {"R10", "C3"}}, {"a1", {"c1"}}, {"b", {"R2"}}};
        int pin = 0;
        for (const auto& [name, refs] : pins) {
            cnet* net = nets.AddNet(name, 0, 0, 0, 0);
            for (const char* ref : refs)
                nets.AddPinToNet(*net, ref, std::to_string(++pin), false);
        }
    }

    ScriptedPrompter prompter;
    // Declared after the prompter and before the nets, because members are built in this order and
    // each takes the one above it.
    CPartList parts{nullptr, nullptr, prompter};
    CNetList nets{nullptr, &parts};
};

TEST_F(NetDialogsTest, FindPartOffersTheReferencesAndReturnsWhatWasTyped) {
    // Case is ignored, or C3 would come before c1. Digits compare one character at a time, which
    // puts R10 before R2.
    EXPECT_THAT(PartReferencesToOffer(parts), ElementsAre("c1", "C3", "R10", "R2"));
    CDlgFindPart dialog(nullptr);
    dialog.Initialize(parts);
    dialog.show();
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("reference"));
    ASSERT_EQ(box->count(), 4);
    // No part is called U99: the box accepts a reference that is not in its list.
    QTest::keyClicks(box->lineEdit(), QStringLiteral("U99"));
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Reference(), "U99");
}

TEST_F(NetDialogsTest, CombineAsksForTheNameOfTheChosenNetsAndStaysOpenUntilGiven) {
    std::vector<std::vector<std::string>> offered;
    std::optional<std::string> keep;
    // Plays the name dialog: it notes the names offered and returns keep, captured by reference so
    // that the test can change the answer between clicks. While keep is empty, the answer counts
    // as a cancel.
    CDlgNetCombine dialog(nullptr, prompter, [&](QWidget*, const std::vector<std::string>& names) {
        offered.push_back(names);
        return keep;
    });
    dialog.Initialize(nets);
    dialog.show();
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("nets"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_THAT(dialog.RowNames(), ElementsAre("GND", "VCC", "a1", "b"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("3"));

    // A click on "Name": descending; then "Pins": ascending by pin count, ties as they were.
    QHeaderView* header = list->header();
    // The click goes to the header's viewport, the widget that receives its mouse events, 5 pixels
    // inside the first column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionPosition(0) + 5, header->height() / 2));
    EXPECT_EQ(dialog.SortCode(), SORT_NAME_DOWN);
    EXPECT_THAT(dialog.RowNames(), ElementsAre("b", "a1", "VCC", "GND"));
    dialog.SortByColumn(NetColumn::Pins);
    // The names below stand as before, since b and a1 tie at 1 pin and VCC (2) and GND (3) already
    // follow; only the code shows that the sort changed.
    EXPECT_EQ(dialog.SortCode(), SORT_PINS_UP);
    EXPECT_THAT(dialog.RowNames(), ElementsAre("b", "a1", "VCC", "GND"));

    // With nothing selected, the message comes and the name is never asked for.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_THAT(prompter.messages, ElementsAre("No nets selected"));
    EXPECT_TRUE(offered.empty());

    // One net chosen still asks, offering its name alone; cancelling keeps the dialog open.
    list->topLevelItem(2)->setSelected(true);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // Then GND too, chosen rows taken top to bottom.
    list->topLevelItem(3)->setSelected(true);
    keep = "GND";
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Two OK clicks had a selection, so the callback ran twice.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_THAT(offered[0], ElementsAre("VCC"));
    EXPECT_EQ(dialog.Choice().keep, "GND");
    // The kept net is also listed among those to combine.
    EXPECT_THAT(dialog.Choice().combine, ElementsAre("VCC", "GND"));
}

TEST_F(NetDialogsTest, ChooseNetNameOffersTheNamesSortedWithTheFirstChosen) {
    CDlgChooseNetName dialog(nullptr);
    dialog.Initialize({"VCC", "GND", "a1"});
    dialog.show();
    auto* names = dialog.findChild<QComboBox*>(QStringLiteral("names"));
    ASSERT_EQ(names->count(), 3);
    // Sorted by code unit, capitals come first, so GND is preselected and index 2 is a1, whatever
    // order the names were passed in.
    EXPECT_EQ(names->currentText(), QStringLiteral("GND"));
    names->setCurrentIndex(2);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    EXPECT_EQ(dialog.ChosenName(), "a1");
}

} // namespace
