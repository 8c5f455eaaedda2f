// The move-origin dialog: its rules without a screen, then the dialog driven once.

#include "board_editor/dialogs/MoveOriginDlg.h"

#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Checks how typed origin positions become nanometre lengths, are refused, or are shown again,
// first through free functions and then through the window. ReadMoveOriginForm yields either a
// choice or the refused box with a message, and OriginShiftFits judges a shift against the bounds
// of the board. The fixture gives each test a fresh dialog, finds its widgets by object name and
// collects refusals in prompter.messages.
TEST(MoveOriginRules, ShowsAndReadsInTheUnitsShown) {
    EXPECT_EQ(MoveOriginUnits(0), MIL);
    EXPECT_EQ(MoveOriginUnits(1), MM);
    EXPECT_EQ(ShowMoveOriginForm({true, 0, 0, MIL}), (MoveOriginForm{true, "", ""}));
    // 1.5 mil shown in mm.
    EXPECT_EQ(ShowMoveOriginForm({false, 38100, -25400, MM}),
              (MoveOriginForm{false, "0.0381", "-0.0254"}));

    struct Case {
        const char* x;
        const char* y;
        Units units;
        Length expected_x;
        Length expected_y;
        // The box expected to be refused, or nullopt for a reading that succeeds; the expected
        // lengths are compared only in the second case.
        std::optional<MoveOriginBox> refused;
    };
    // Fractions of a nanometre are cut toward zero: 0.0000019 mm is 1.9 nm and reads as 1. 84546.6
    // mil is 2147483640 nm and still fits a Length, while 84546.7 mil would be 2147486180.
    const Case cases[] = {
        {"1", "2", MIL, 25400, 50800, std::nullopt},
        {"-0.0000004", "0.0000019", MM, 0, 1, std::nullopt},
        {"", "", MIL, 0, 0, std::nullopt},
        {"84546.6", "-84546.6", MIL, 2147483640, -2147483640, std::nullopt},
        {"84546.7", "0", MIL, 0, 0, MoveOriginBox::X},
        {"0", "-3000", MM, 0, 0, MoveOriginBox::Y},
        // Negated into the shift: the most negative length is refused.
        {"-2147.483648", "0", MM, 0, 0, MoveOriginBox::X},
    };
    for (const Case& c : cases) {
        const MoveOriginReading r = ReadMoveOriginForm({false, c.x, c.y}, c.units);
        EXPECT_EQ(r.refused, c.refused) << c.x << " " << c.y;
        EXPECT_EQ(r.message.empty(), !c.refused) << c.x;
        if (!c.refused) {
            EXPECT_EQ(r.choice, (MoveOriginChoice{false, c.expected_x, c.expected_y, c.units}))
                << c.x << " " << c.y;
        }
    }
}

TEST(MoveOriginRules, AShiftMustKeepTheBoardWithinTheRangeOfCoordinates) {
    const Rect board{0, 30000000, 50000000, 0};
    const Length max = std::numeric_limits<Length>::max();
    EXPECT_TRUE(OriginShiftFits(std::nullopt, max, max));
    EXPECT_TRUE(OriginShiftFits(board, -25400, -50800));
    // The shift is added to the edges: the right edge at 50000000 lands exactly on max, which is
    // allowed, and one nanometre more is refused below.
    EXPECT_TRUE(OriginShiftFits(board, max - 50000000, -max + 30000000));
    EXPECT_FALSE(OriginShiftFits(board, max - 49999999, 0));
    // The lower edge at -10 plus the least Length is below what a Length can hold, so the sum must
    // not wrap round into a value that seems to fit.
    EXPECT_FALSE(OriginShiftFits(Rect{0, 0, 0, -10}, 0, std::numeric_limits<Length>::min()));
}

class MoveOriginDlgTest : public ::testing::Test, UsesQApplication {
protected:
    // Reports a missing object name but still returns the null pointer, since gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    template <class T> T* Find(const char* name) {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPushButton* Ok() {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }
    /// Clicks a choice on its round mark, where a user aims: a wide button does not take a
    /// click beyond its text.
    void Choose(const char* name) {
        auto* radio = Find<QRadioButton>(name);
        const int middle = radio->height() / 2;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(middle, middle));
    }

    // Declared before the dialog, which is constructed with it and destroyed before it.
    ScriptedPrompter prompter;
    CDlgMoveOrigin dialog{nullptr, prompter};
};

TEST_F(MoveOriginDlgTest, TypedInMilSwitchedToMmAndRefusedOutOfRange) {
    dialog.Initialize(MM); // opens in MIL all the same
    dialog.show();
    auto* units = Find<QComboBox>("units");
    auto* x = Find<QLineEdit>("x");
    auto* y = Find<QLineEdit>("y");
    EXPECT_EQ(units->currentText(), QStringLiteral("MIL"));
    EXPECT_TRUE(Find<QRadioButton>("drag")->isChecked());
    EXPECT_FALSE(x->isEnabled());

    Choose("set");
    ASSERT_TRUE(x->isEnabled());
    EXPECT_EQ(x->text(), QStringLiteral("0"));
    // Selected so that the typing replaces the 0 already in the box.
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("1.5"));
    units->setCurrentIndex(1);
    EXPECT_EQ(x->text(), QStringLiteral("0.0381"));

    // Too far: told, and the dialog stays open with the box in focus.
    y->setText(QStringLiteral("3000"));
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], LengthRangeMessage(MM, MOVE_ORIGIN_LIMITS));
    // The refused number is left selected, so the next typing replaces it.
    EXPECT_EQ(y->selectedText(), QStringLiteral("3000"));

    // Switching units with a refused box keeps the units the numbers are in.
    units->setCurrentIndex(0);
    // The switch itself raises the second message; the exact count also shows that putting the
    // units back raises no third.
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(units->currentText(), QStringLiteral("MM"));

    y->setText(QStringLiteral("-2"));
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The x typed as 1.5 mil still gives exactly 38100 nm after its text was converted to 0.0381
    // mm.
    EXPECT_EQ(dialog.Choice(), (MoveOriginChoice{false, 38100, -2000000, MM}));
}

TEST_F(MoveOriginDlgTest, DragGivesNoPosition) {
    dialog.Initialize(MIL);
    dialog.show();
    Choose("set");
    Find<QLineEdit>("x")->setText(QStringLiteral("7"));
    Choose("drag");
    // Going back to dragging empties the box, so the 7 typed before cannot reach the choice, which
    // reports 0, 0.
    EXPECT_TRUE(Find<QLineEdit>("x")->text().isEmpty());
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(dialog.Choice(), (MoveOriginChoice{true, 0, 0, MIL}));
}

} // namespace
