// The Paste Group dialog: its rules without a screen, then the dialog driven once.

#include "board_editor/dialogs/PasteGroupDlg.h"

#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks how a pasted group gets its references, net names and position, and how the dialog
// gathers those options. Names are worked out against the set already taken, while offsets are
// read from text and then held to limits derived from the group's bounds. Those limits are handed
// to the dialog through Initialize, and its accept() either refuses with one prompter message and
// stays unaccepted or leaves the outcome in Options(). The net list is sorted by a number that
// encodes both column and direction.
TEST(PasteGroupRules, PastedReferencesFollowTheOption) {
    UsedReferences used(NameSet{"R1", "R2", "R7", "C1", "R103"});
    struct Case {
        const char* ref;
        PasteRefOption option;
        int offset;
        const char* expected;
        // True when the option could not be honoured because the reference was taken. NextNumber
        // does not set it, as a new number is what was asked for.
        bool renamed;
    };
    // A new number is one above the largest used with the same prefix, not the first gap: R8 is
    // free, yet R103 leads to R104. A prefix not yet used starts at 1, and a reference without
    // digits counts as 0, so C with offset 5 becomes C5.
    const Case cases[] = {
        {"R1", PasteRefOption::NextNumber, 0, "R104", false}, // above the largest R number
        {"U3", PasteRefOption::NextNumber, 0, "U1", false},
        {"R3", PasteRefOption::Retain, 0, "R3", false},
        {"R2", PasteRefOption::Retain, 0, "R104", true},
        {"R3", PasteRefOption::AddOffset, 100, "R104", true}, // R103 taken: the next number
        {"R5", PasteRefOption::AddOffset, 100, "R105", false},
        {"C", PasteRefOption::AddOffset, 5, "C5", false},
    };
    for (const Case& c : cases) {
        bool renamed = false;
        EXPECT_EQ(PastedReference(c.ref, c.option, c.offset, used, renamed), c.expected) << c.ref;
        EXPECT_EQ(renamed, c.renamed) << c.ref;
    }
    // A reference added later counts as the ones given at first did.
    used.Insert("R9");
    // U7 makes the largest U number 7, so retaining U7 below falls through to U8. R9 and R50 lie
    // under R103 and leave the next R number at 104.
    used.Insert("U7");
    used.Insert("R50");
    bool renamed = false;
    EXPECT_EQ(PastedReference("R1", PasteRefOption::NextNumber, 0, used, renamed), "R104");
    EXPECT_EQ(PastedReference("U7", PasteRefOption::Retain, 0, used, renamed), "U8");
    EXPECT_TRUE(renamed);
    used.Insert("R104");
    EXPECT_EQ(PastedReference("R1", PasteRefOption::NextNumber, 0, used, renamed), "R105");
}

TEST(PasteGroupRules, NewNetNamesTakeTheNextNumber) {
    EXPECT_EQ(NextGroupSuffix({"GND", "VCC"}), "_$G1");
    // Only a suffix of the full form with a number counts: B_$Gx has no number and C$G40 lacks the
    // underscore, so 12 is the largest and 13 follows.
    EXPECT_EQ(NextGroupSuffix({"GND_$G3", "A_$G12", "B_$Gx", "C$G40"}), "_$G13");
    EXPECT_EQ(NextNewNetName({"GND"}), "N00001");
    // The number is padded to five digits; NET3 and a bare N are not numbered names and do not
    // disturb the count.
    EXPECT_EQ(NextNewNetName({"N00041", "N7", "NET3", "N"}), "N00042");
    // A renamed net skips every name that is taken, the group's merged nets among them.
    struct Case {
        const char* name;
        PasteRename rename;
        NameSet taken;
        const char* expected;
    };
    // The whole name has to be free, not just the suffix: B_$G3 does not stop A from taking _$G3
    // once A_$G1 and A_$G2 are gone. With NewNumber the suffix passed in plays no part.
    const Case cases[] = {
        {"A", PasteRename::GroupSuffix, {"B"}, "A_$G1"},
        {"A", PasteRename::GroupSuffix, {"A_$G1", "A_$G2", "B_$G3"}, "A_$G3"},
        {"A", PasteRename::NewNumber, {"N00001"}, "N00002"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenamedNetName(c.name, c.rename, "_$G1", c.taken), c.expected) << c.expected;
}

TEST(PasteGroupRules, OffsetsOutsideTheLengthRangeAreRefused) {
    const PasteOffsetReading mils = ReadPasteOffsets("10", "-2.5", MIL);
    ASSERT_TRUE(mils.offset);
    EXPECT_EQ(*mils.offset, (Point{254000, -63500}));
    const PasteOffsetReading mm = ReadPasteOffsets("1.5", "0", MM);
    ASSERT_TRUE(mm.offset);
    EXPECT_EQ(mm.offset->x, 1500000);
    // An empty box is refused here just as letters are, rather than read as 0.
    for (const auto& [x, y] : {std::pair{"3000", "0"}, std::pair{"0", "-2148"},
                               std::pair{"abc", "0"}, std::pair{"1", ""}}) {
        const PasteOffsetReading r = ReadPasteOffsets(x, y, MM);
        EXPECT_FALSE(r.offset) << x << " " << y;
        EXPECT_FALSE(r.message.empty());
    }
    // Limits of a group's own: an offset that would take it out of range is refused.
    const PasteOffsetLimits limits = GroupOffsetLimits(Rect{-1000, 50, 2000, -50});
    EXPECT_FALSE(ReadPasteOffsets("2147483647", "0", MM, {}).offset);
    const PasteOffsetReading beyond = ReadPasteOffsets("2137.4836", "0", MM, limits);
    EXPECT_FALSE(beyond.offset);
    // The bounds are those of the x box. The group reaches 2000 nm to the right but 1000 nm to the
    // left, so its upper bound is 0.001 mm nearer to zero than its lower one.
    EXPECT_EQ(beyond.message, "Please enter a length between -2137.4826 and 2137.4816 MM.");
    // A bound printed in the message must itself be accepted when typed, so it may not be rounded
    // outward.
    EXPECT_TRUE(ReadPasteOffsets("2137.4816", "-2137.4835", MM, limits).offset);
}

TEST(PasteGroupRules, OffsetLimitsKeepTheGroupWithinTheRange) {
    // Held in 64 bits so that sums such as MAX + 1 below do not overflow.
    constexpr std::int64_t MIN = std::numeric_limits<Length>::min();
    constexpr std::int64_t MAX = std::numeric_limits<Length>::max();
    constexpr std::int64_t LOW = GROUP_RANGE_LOW;
    constexpr std::int64_t HIGH = GROUP_RANGE_HIGH;
    // With no bounds to protect, the full range of a Length is open, without the margin.
    const PasteOffsetLimits any = GroupOffsetLimits(std::nullopt);
    EXPECT_EQ(any.x.min, MIN);
    EXPECT_EQ(any.y.max, MAX);
    const PasteOffsetLimits limits = GroupOffsetLimits(Rect{-1000, 50, 2000, -50});
    // The left edge at -1000 must stay at or above LOW, so the offset may go down to LOW + 1000;
    // the right edge at 2000 takes 2000 off HIGH in the same way.
    EXPECT_EQ(limits.x.min, LOW + 1000);
    EXPECT_EQ(limits.x.max, HIGH - 2000);
    EXPECT_EQ(limits.y.min, LOW + 50);
    EXPECT_EQ(limits.y.max, HIGH - 50);
    // A group at the very edge of the coordinates moves inward only, by no more than a Length.
    const PasteOffsetLimits edge = GroupOffsetLimits(Rect{Length(MAX), 0, Length(MAX), 0});
    EXPECT_EQ(edge.x.max, -GROUP_RANGE_MARGIN);
    // LOW minus MAX would be far below the least Length, so the limit is cut off at MIN.
    EXPECT_EQ(edge.x.min, MIN);
    EXPECT_TRUE(OffsetFits(limits, HIGH - 2000, LOW + 50));
    EXPECT_FALSE(OffsetFits(limits, HIGH - 1999, 0));
    EXPECT_FALSE(OffsetFits(limits, 0, LOW + 49));
    // The offset is passed wider than a Length; narrowed first, MAX + 1 would wrap to MIN and seem
    // to fit.
    EXPECT_FALSE(OffsetFits(any, MAX + 1, 0));
}

TEST(PasteGroupRules, ColumnsSortStablyBothWays) {
    // Arguments are the clicked column and the current sort. Column n sorts ascending as 2(n - 1)
    // and descending as one more, so column 5 starts at 8; a second click on the same column flips
    // the direction.
    EXPECT_EQ(NextPasteSortType(1, 0), 1);
    EXPECT_EQ(NextPasteSortType(1, 1), 0);
    EXPECT_EQ(NextPasteSortType(2, 0), 2);
    EXPECT_EQ(NextPasteSortType(2, 2), 3);
    EXPECT_EQ(NextPasteSortType(5, 3), 8);
    EXPECT_EQ(NextPasteSortType(0, 3), 3); // "Sel" sorts nothing
    // The sorts below run one after another on the same rows, so each result depends on the order
    // the one before left. Sorting widths descending keeps b ahead of a, both 100, because the pin
    // sort had put them so.
    std::vector<PasteNetRow> rows{{"b", 2, 100}, {"a", 3, 100}, {"c", 2, 50}};
    const auto names = [&] {
        std::string out;
        for (const PasteNetRow& r : rows)
            out += r.name;
        return out;
    };
    SortPasteNetRows(rows, 0);
    EXPECT_EQ(names(), "abc");
    SortPasteNetRows(rows, 2); // pins; equal counts keep their order
    EXPECT_EQ(names(), "bca");
    SortPasteNetRows(rows, 5); // widths, descending
    EXPECT_EQ(names(), "bac");
    SortPasteNetRows(rows, 1);
    EXPECT_EQ(names(), "cba");
}

// Looks a widget up by object name; a missing one is reported, but the null pointer is still
// returned to the caller.
template <typename T> T* Find(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(PasteGroupDialog, ReturnsTheChoicesAndKeepsARefusedOffsetOpen) {
    TestApplication();
    ScriptedPrompter prompter;
    CDlgGroupPaste dialog(nullptr, prompter);
    // The group may move at most 10 mm to the right.
    PasteOffsetLimits limits;
    // Only the upper x limit is narrowed; the others keep their defaults, which admit the dy of -1
    // mm used below.
    limits.x.max = 10 * NM_PER_MM;
    dialog.Initialize({{"VCC", 3, 254000}, {"GND", 5, 508000}}, limits);
    auto* list = Find<QTreeWidget>(dialog, "nets");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The nets were given with VCC first, so this shows that the list opens sorted by name.
    EXPECT_EQ(list->topLevelItem(0)->text(1), "GND");
    EXPECT_EQ(list->topLevelItem(0)->text(3), "20"); // whole mils
    EXPECT_FALSE(Find<QLineEdit>(dialog, "dx")->isEnabled());
    list->topLevelItem(1)->setCheckState(0, Qt::Checked); // VCC
    // Sorting by pins keeps the check with its net.
    list->header()->sectionClicked(2);
    // VCC has 3 pins and GND 5, so the ascending pin sort moves VCC to the top.
    EXPECT_EQ(list->topLevelItem(0)->text(1), "VCC");
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);

    Find<QRadioButton>(dialog, "offset")->click();
    EXPECT_TRUE(Find<QLineEdit>(dialog, "dx")->isEnabled());
    Find<QComboBox>(dialog, "units")->setCurrentText("MM");
    Find<QLineEdit>(dialog, "dx")->setText("5000"); // 5 m: beyond any length
    dialog.accept();
    // The dialog is not shown in this test, so its result stands in for visibility: Rejected is
    // the initial value and stays until accept() succeeds.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompter.messages.size(), 1u);
    // 10.5 mm is 10500000 nm, over the limit of 10000000 set above.
    Find<QLineEdit>(dialog, "dx")->setText("10.5"); // a length, but the group would leave
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompter.messages.size(), 2u);

    Find<QLineEdit>(dialog, "dx")->setText("2.5");
    Find<QLineEdit>(dialog, "dy")->setText("-1");
    Find<QRadioButton>(dialog, "refOffsetOption")->click();
    Find<QLineEdit>(dialog, "refOffset")->setText("100");
    Find<QRadioButton>(dialog, "newNames")->click();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const PasteGroupOptions& o = dialog.Options();
    EXPECT_EQ(o.position, PastePosition::Offset);
    EXPECT_EQ(o.dx, 2500000);
    EXPECT_EQ(o.dy, -1000000);
    EXPECT_EQ(o.ref_option, PasteRefOption::AddOffset);
    EXPECT_EQ(o.ref_offset, 100);
    EXPECT_EQ(o.rename, PasteRename::NewNumber);
    // Just the checked net is merged; GND, left unchecked, is not in the set.
    EXPECT_EQ(o.merged_nets, (NameSet{"VCC"}));
}

} // namespace
