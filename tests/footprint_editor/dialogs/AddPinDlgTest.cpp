// The Add/Edit Pin dialog driven with QtTest through the footprint editor's hook: controls
// filled and clicked as a user does, then the footprint's pins checked.

#include "footprint_editor/dialogs/AddPinDlg.h"

#include "footprint_editor/FootprintDialogs.h"
#include "foundation/display/DisplayList.h"
#include "model/footprints/EditShape.h"
#include "model/footprints/PlaceholderFont.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Lengths in these tests are whole nanometres, so 30 * MILS is 762000 and results can be compared
// exactly.
constexpr Length MILS = NM_PER_MIL;

// The lookup uses Qt object names, so renaming a control in the dialog breaks these tests at run
// time and not at build time. EXPECT is used because ASSERT needs a function that returns void.
template <class T> T* Child(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

/// Clicks a button where a check box or radio button has its indicator.
void Click(QWidget* dialog, const char* name) {
    QAbstractButton* button = Child<QAbstractButton>(dialog, name);
    // A check box or radio button takes clicks only on its indicator and label, so the default
    // click in the middle of a wide widget could miss both.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void Type(QWidget* dialog, const char* box, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(dialog, box);
    edit->setFocus();
    // With the old text selected, the first key replaces it. Otherwise the new digits would be
    // added to what the box already shows.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QString Text(QWidget* dialog, const char* box) {
    return Child<QLineEdit>(dialog, box)->text();
}

/// Chooses an item of a list with the arrow keys, as a user does.
void Choose(QWidget* dialog, const char* name, int index) {
    auto* list = Child<QComboBox>(dialog, name);
    list->setFocus();
    // The index is read again after each key, so going from 3 to 0 takes three Up keys. The bound
    // of count() steps is enough to cross the list and ends the loop if a key has no effect.
    for (int tries = list->count(); tries > 0 && list->currentIndex() != index; --tries)
        QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), index) << name;
}

// The button is found by its standard role, so its label and language don't matter.
void Press(QWidget* dialog, QDialogButtonBox::StandardButton button) {
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(button), Qt::LeftButton);
}

// Pin n lies at X = n * 100 mil with an oval pad 60 mil long (30 + 30) and 20 mil wide, on the top
// only.
padstack SmtPin(int number) {
    padstack ps;
    ps.name = std::to_string(number);
    ps.x = number * 100 * MILS;
    ps.top = pad{.shape = PadShape::OVAL,
                 .left_extent = 30 * MILS,
                 .right_extent = 30 * MILS,
                 .width = 20 * MILS};
    return ps;
}

struct AddPinDialog : ::testing::Test, UsesQApplication {
    PlaceholderFont font;
    CDisplayList dl{1};
    CEditShape fp;
    ScriptedPrompter prompter;
    FootprintDialogs dialogs = FootprintDialogs::Real(nullptr);

    AddPinDialog() {
        for (int i = 1; i <= 8; ++i)
            fp.pins.push_back(SmtPin(i));
        // The footprint starts out drawn, so IsDrawn() later tells an accepted change, which
        // undraws it, from a dialog that left it alone.
        fp.Draw(dl, *font.font);
    }

    std::optional<AddPinResult> Run(AddPinRequest request, std::function<void(CDlgAddPin*)> act) {
        // The action is handed over before the dialog opens, because add_pin returns only when the
        // dialog has closed. The action must therefore end with a press that closes it.
        WhenModal<CDlgAddPin>(std::move(act));
        return dialogs.add_pin(fp, request, prompter);
    }
};

TEST_F(AddPinDialog, ARowTypedIntoTheFormIsInsertedAfterARefusal) {
    const std::optional<AddPinResult> result = Run({}, [this](CDlgAddPin* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Add/Edit Pin");
        EXPECT_EQ(Text(dialog, "pin_name"), "9");
        EXPECT_TRUE(Child<QCheckBox>(dialog, "same_as_pin")->isChecked());
        EXPECT_FALSE(Child<QComboBox>(dialog, "top_copper_shape")->isEnabled());
        // The pad controls stay locked while the pad stack is copied from another pin, so this has
        // to come before any pad box is filled.
        Click(dialog, "same_as_pin");
        EXPECT_TRUE(Child<QComboBox>(dialog, "top_copper_shape")->isEnabled());
        Click(dialog, "row_of_pins");
        Type(dialog, "pin_name", "A1");
        Type(dialog, "pin_count", "4");
        Type(dialog, "increment", "2");
        Choose(dialog, "top_copper_shape", 4); // rounded-rect
        EXPECT_TRUE(Child<QLineEdit>(dialog, "top_copper_radius")->isEnabled());
        // The length is left alone: its box still holds the 60 mil copied from the existing pin,
        // and the expected X positions rest on that.
        Type(dialog, "top_copper_width", "24");
        Type(dialog, "top_copper_radius", "3");
        Click(dialog, "top_connection_2");
        Click(dialog, "set_position");
        Type(dialog, "x", "10");
        Type(dialog, "y", "-5");
        Choose(dialog, "x_anchor", 0); // left
        // The rest of the form is legal by now, so the refusal can only come from the spacing.
        Type(dialog, "spacing", "0");
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_THAT(prompter.messages, ElementsAre("illegal row spacing"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), Child<QLineEdit>(dialog, "spacing"));
        // Only the refused box is corrected. The other entries must have survived the refusal for
        // the pins below to come out right.
        Type(dialog, "spacing", "100");
        Press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(result);
    // The first new pin has index 8, after pins 0 to 7, and four were added. Drag is false because
    // a position was set. The extra parentheses keep the commas inside the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(*result, (AddPinResult{8, 4, false}));
    EXPECT_FALSE(fp.IsDrawn());
    ASSERT_EQ(fp.GetNumPins(), 12);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const padstack& pin = fp.pins[std::size_t(8 + k)];
        // With an increment of 2 the names are A1, A3, A5 and A7.
        EXPECT_EQ(pin.name, "A" + std::to_string(1 + 2 * k));
        // The left edge of the 60 mil long pad at X = 10 mil.
        EXPECT_EQ(pin.x, 40 * MILS + k * 100 * MILS);
        EXPECT_EQ(pin.y, -5 * MILS);
        EXPECT_EQ(pin.top.shape, PadShape::RRECT);
        EXPECT_EQ(pin.top.width, 24 * MILS);
        EXPECT_EQ(pin.top.corner_radius, 3 * MILS);
        EXPECT_EQ(pin.top.area_connection, AreaConnection::Thermal);
    }
}

TEST_F(AddPinDialog, ItsButtonsAreOkCancelAndHelpAndCancelChangesNothing) {
    const std::vector<padstack> before = fp.pins;
    const std::optional<AddPinResult> result = Run({}, [](CDlgAddPin* dialog) {
        // Help opens the user guide.
        EXPECT_EQ(dialog->findChild<QDialogButtonBox*>()->standardButtons(),
                  QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        // Name 3 is taken, so OK would have to deal with a conflict. Cancel must neither ask about
        // it nor rename a pin.
        Type(dialog, "pin_name", "3");
        Click(dialog, "same_as_pin");
        Click(dialog, "through_hole");
        Type(dialog, "hole", "30");
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(fp.pins, before);
    EXPECT_TRUE(fp.IsDrawn());
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(AddPinDialog, SameAsTopPadAndTheUnitsFollowTheTopBoxes) {
    const std::optional<AddPinResult> result = Run({}, [](CDlgAddPin* dialog) {
        Click(dialog, "same_as_pin");
        // The pin is still SMT here, and the choice only makes sense for a pin with pads on both
        // sides.
        EXPECT_FALSE(Child<QCheckBox>(dialog, "same_as_top")->isEnabled());
        Click(dialog, "through_hole");
        Type(dialog, "hole", "30");
        Click(dialog, "same_as_top");
        EXPECT_FALSE(Child<QComboBox>(dialog, "bottom_copper_shape")->isEnabled());
        Type(dialog, "top_copper_width", "50");
        EXPECT_EQ(Text(dialog, "bottom_copper_width"), "50");
        // Nobody typed this 60. It was copied from the top length box.
        EXPECT_EQ(Text(dialog, "bottom_copper_length"), "60");
        Choose(dialog, "units", 1);
        // 50 mil are 1.27 mm and 30 mil are 0.762 mm. OK is pressed in mm, yet the pin must get
        // exactly 50 and 30 mil.
        EXPECT_EQ(Text(dialog, "top_copper_width"), "1.27");
        EXPECT_EQ(Text(dialog, "hole"), "0.762");
        Press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(result);
    const padstack& pin = fp.pins.back();
    EXPECT_EQ(pin.name, "9");
    EXPECT_EQ(pin.hole, 30 * MILS);
    EXPECT_EQ(pin.top.width, 50 * MILS);
    EXPECT_EQ(pin.bottom, pin.top);
    EXPECT_EQ(result->drag, true);
}

TEST_F(AddPinDialog, EditingAPinWithoutChangesKeepsItExactly) {
    padstack exact = SmtPin(5);
    // These lengths are no whole mils and the pad's two extents differ, so a pin rebuilt from the
    // rounded texts in the boxes would not compare equal.
    exact.x = 1234567;
    exact.top.width = 317500;
    exact.top.left_extent = 700001;
    exact.top.right_extent = 100003;
    fp.pins[4] = exact;
    const std::optional<AddPinResult> result =
        Run({AddPinMode::Edit, 4, MIL}, [](CDlgAddPin* dialog) {
            EXPECT_EQ(Text(dialog, "pin_name"), "5");
            EXPECT_FALSE(Child<QRadioButton>(dialog, "single_pin")->isChecked());
            EXPECT_FALSE(Child<QRadioButton>(dialog, "row_of_pins")->isChecked());
            EXPECT_FALSE(Child<QRadioButton>(dialog, "single_pin")->isEnabled());
            EXPECT_TRUE(Child<QRadioButton>(dialog, "set_position")->isChecked());
            // One less than the footprint's eight pins.
            EXPECT_EQ(Child<QListWidget>(dialog, "also_apply")->count(), 7);
            // Switching to mm and back writes the boxes anew without anyone having typed a length.
            Choose(dialog, "units", 1);
            Choose(dialog, "units", 0);
            Press(dialog, QDialogButtonBox::Ok);
        });
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (AddPinResult{4, 1, false}));
    EXPECT_EQ(fp.pins[4], exact);
    EXPECT_EQ(fp.GetNumPins(), 8);
}

TEST_F(AddPinDialog, AnEditedPinTheFootprintLacksOpensNothing) {
    // Valid indexes are 0 to 7, so 8 is just past the end. No action is registered for a dialog,
    // since none may open.
    EXPECT_FALSE(dialogs.add_pin(fp, {AddPinMode::Edit, 8, MIL}, prompter));
    EXPECT_FALSE(dialogs.add_pin(fp, {AddPinMode::Edit, -1, MIL}, prompter));
    EXPECT_TRUE(fp.IsDrawn());
}

} // namespace
