/*
 * Checks how grid entries turn into list texts and a selected index, and how the toolbar fills its
 * boxes and reports choices. The text and list functions are called directly, while the fixture
 * shows a real toolbar and watches six of its signals with a spy each. Tests usually call Fill
 * first, then read the boxes or send keys and clicks, and take the caught signals out of the
 * spies. Filling the lists must send nothing; a choice by the user, or a call to SetUnits, must
 * send its signal once.
 */
#include "app/GridToolBar.h"

#include "support/QtTestApplication.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(GridEntryTextTest, ShowsMilsOrMillimetresWithoutTrailingZeros) {
    // The sign of an entry carries its unit: positive shows in mils at 25400 to the mil, negative
    // in millimetres at 1000000 to the millimetre. So 635 / 25400 gives "0.025" and -250000 gives
    // "0.25 mm". Millimetres round to three decimals, 12.345678 to 12.346, and zero has no unit.
    const struct {
        double entry;
        const char* text;
    } cases[] = {
        {-1000000, "1 mm"},  {254000, "10"}, {-250000, "0.25 mm"},
        {635, "0.025"},      {25400, "1"},   {2540000, "100"},
        {-100000, "0.1 mm"}, {0, "0"},       {-12345678, "12.346 mm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridEntryText(c.entry), c.text) << c.entry;
}

TEST(GridEntryTextTest, TheLastEntryEqualToTheSpacingIsSelected) {
    const std::vector<double> entries{254000, -254000, 127000, -1000000};
    // The match ignores the sign: 254000 equals entry 0 and also entry 1, stored as -254000, and
    // the later one wins.
    EXPECT_EQ(MakeGridListView(entries, 254000).selected, 1);
    EXPECT_EQ(MakeGridListView(entries, 1000000).selected, 3);
    // Only an exact match selects; 127001 is one off entry 2 and is not rounded to it.
    EXPECT_EQ(MakeGridListView(entries, 127001).selected, std::nullopt);
    EXPECT_EQ(MakeGridListView({}, 0).texts.size(), 0u);
    // A spacing that matches nothing still leaves the texts complete.
    EXPECT_EQ(MakeGridListView(entries, 0).texts,
              (std::vector<std::string>{"10", "0.254 mm", "5", "1 mm"}));
}

class GridToolBarTest : public ::testing::Test, UsesQApplication {
protected:
    // The spies connect to bar, so bar must be built before them; the order of the member
    // declarations decides that, not this list.
    GridToolBarTest()
        : bar(nullptr, &add_part, &add_net, &add_area, &add_text),
          units(&bar, &CMyToolBar::unitsChosen), visible(&bar, &CMyToolBar::visibleGridChosen),
          placement(&bar, &CMyToolBar::placementGridChosen),
          routing(&bar, &CMyToolBar::routingGridChosen), angle(&bar, &CMyToolBar::snapAngleChosen),
          highlight(&bar, &CMyToolBar::highlightToggled) {
        bar.show();
        bar.resize(bar.sizeHint()); // room for every control, none in the overflow menu
    }

    // Visible and placement grid share one list, with 10, 5 and 1 mil as the visible, placement
    // and routing spacing. A null routing_list stands for a toolbar without a routing grid.
    void Fill(int snap_angle, int units_code, const std::vector<double>* routing_list) {
        bar.SetLists(grid, grid, routing_list, 254000, 127000, 25400, snap_angle, units_code);
    }
    // Counts signals still held by the spies; takeFirst removes one, so a test that takes each
    // expected signal can then ask for zero.
    int SignalsSent() const {
        return units.count() + visible.count() + placement.count() + routing.count() +
               angle.count() + highlight.count();
    }
    static std::vector<QString> Items(const QComboBox& box) {
        std::vector<QString> items;
        for (int i = 0; i < box.count(); ++i)
            items.push_back(box.itemText(i));
        return items;
    }

    // The actions stand before bar because its constructor takes their addresses.
    QAction add_part{"Add Part"};
    QAction add_net{"Add Net"};
    QAction add_area{"Copper Area"};
    QAction add_text{"Add Text"};
    const std::vector<double> grid{25400, 127000, 254000, -1000000};
    CMyToolBar bar;
    QSignalSpy units, visible, placement, routing, angle, highlight;
};

TEST_F(GridToolBarTest, SetListsFillsAndSelectsWithoutReportingAChoice) {
    // Angles other than 45 and 90 fall back to "Off", as 30 does, and NM is shown as "mm" since
    // the box has no entry of its own for it.
    const struct {
        int snap_angle;
        int units_code;
        QString angle_text;
        QString units_text;
    } cases[] = {
        {45, MIL, "45", "mil"},
        {90, MM, "90", "mm"},
        {0, NM, "Off", "mm"},
        {30, MIL, "Off", "mil"},
    };
    for (const auto& c : cases) {
        Fill(c.snap_angle, c.units_code, &grid);
        EXPECT_EQ(bar.AngleBox().currentText(), c.angle_text) << c.snap_angle;
        EXPECT_EQ(bar.UnitsBox().currentText(), c.units_text) << c.units_code;
    }
    EXPECT_EQ(Items(bar.AngleBox()), (std::vector<QString>{"45", "90", "Off"}));
    EXPECT_EQ(Items(bar.VisibleGridBox()), (std::vector<QString>{"1", "5", "10", "1 mm"}));
    EXPECT_EQ(bar.VisibleGridBox().currentText(), "10");
    EXPECT_EQ(bar.PlacementGridBox().currentText(), "5");
    EXPECT_EQ(bar.RoutingGridBox().currentText(), "1");
    EXPECT_EQ(SignalsSent(), 0);

    // Without a routing list the box holds a single placeholder, which is selected.
    Fill(45, MIL, nullptr);
    EXPECT_EQ(Items(bar.RoutingGridBox()), (std::vector<QString>{"---"}));
    EXPECT_EQ(bar.RoutingGridBox().currentIndex(), 0);
    EXPECT_EQ(bar.VisibleGridBox().count(), 4); // refilled, not appended
    bar.SetLists(grid, grid, &grid, 1, 2, 3, 45, MIL);
    EXPECT_EQ(bar.VisibleGridBox().currentIndex(), -1); // no entry matches
    EXPECT_EQ(SignalsSent(), 0);
}

TEST_F(GridToolBarTest, SetUnitsSelectsAndReportsAsTheUserWould) {
    bar.SetUnits(MM);
    EXPECT_EQ(bar.UnitsBox().currentText(), "mm");
    ASSERT_EQ(units.count(), 1);
    // The signal carries the index in the units box, 1 for mm and 0 for mil, not the units code.
    EXPECT_EQ(units.takeFirst().at(0).toInt(), 1);
    bar.SetUnits(MIL);
    EXPECT_EQ(bar.UnitsBox().currentText(), "mil");
    EXPECT_EQ(units.takeFirst().at(0).toInt(), 0);
}

TEST_F(GridToolBarTest, AChoiceTheUserMakesLeavesWithItsIndex) {
    // Sets the starting rows: one press of Down moves visible from 2 to 3, placement from 1 to 2,
    // and routing, angle and units from 0 to 1.
    Fill(45, MIL, &grid);
    const struct {
        QComboBox* box;
        QSignalSpy* spy;
        int expected;
    } cases[] = {
        {&bar.VisibleGridBox(), &visible, 3}, {&bar.PlacementGridBox(), &placement, 2},
        {&bar.RoutingGridBox(), &routing, 1}, {&bar.AngleBox(), &angle, 1},
        {&bar.UnitsBox(), &units, 1},
    };
    for (const auto& c : cases) {
        QTest::keyClick(c.box, Qt::Key_Down);
        ASSERT_EQ(c.spy->count(), 1) << c.box->objectName().toStdString();
        EXPECT_EQ(c.spy->takeFirst().at(0).toInt(), c.expected);
    }
    // Each expected signal was taken out above, so a rest would mean that one box set off the
    // signal of another.
    EXPECT_EQ(SignalsSent(), 0);
}

TEST_F(GridToolBarTest, TheBoardEditorBoxesAndTheToolButtons) {
    auto* keep_trace = bar.findChild<QCheckBox*>("keepTrace");
    auto* highlight_box = bar.findChild<QCheckBox*>("highlight");
    ASSERT_TRUE(keep_trace && highlight_box);
    EXPECT_TRUE(keep_trace->isVisible());
    EXPECT_FALSE(bar.GetKeepTrace());
    QTest::mouseClick(keep_trace, Qt::LeftButton);
    EXPECT_TRUE(bar.GetKeepTrace());
    QTest::mouseClick(highlight_box, Qt::LeftButton);
    EXPECT_TRUE(bar.GetHighlight());
    ASSERT_EQ(highlight.count(), 1);
    EXPECT_TRUE(highlight.takeFirst().at(0).toBool());

    // The toolbar shows and hides its widgets when it lays them out again.
    bar.ShowBoardEditorBoxes(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(keep_trace->isVisible());
    EXPECT_FALSE(highlight_box->isVisible());
    bar.ShowBoardEditorBoxes(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(keep_trace->isVisible());
    EXPECT_TRUE(highlight_box->isVisible());

    const QList<QAction*> actions = bar.actions();
    for (QAction* action : {&add_part, &add_net, &add_area, &add_text})
        EXPECT_TRUE(actions.contains(action)) << action->text().toStdString();
}

} // namespace
