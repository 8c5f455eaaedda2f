// The footprint item dialogs' windows driven with QtTest: filled, accepted and read back,
// cancelled, refused, and the controls each choice enables.

#include "footprint_editor/FootprintDialogs.h"
#include "footprint_editor/dialogs/AddPolyDlg.h"
#include "footprint_editor/dialogs/CentroidDlg.h"
#include "footprint_editor/dialogs/FpRefTextDlg.h"
#include "footprint_editor/dialogs/FpTextDlg.h"
#include "footprint_editor/dialogs/GlueDlg.h"
#include "footprint_editor/dialogs/HoleDlg.h"
#include "footprint_editor/dialogs/SlotDlg.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ItemDialogs : public ::testing::Test, public UsesQApplication {
protected:
    template <class T> T* Find(QWidget& dialog, const char* name) {
        T* control = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control;
    }
    QLineEdit* Edit(QWidget& dialog, const char* name) { return Find<QLineEdit>(dialog, name); }
    QRadioButton* Radio(QWidget& dialog, const char* name) {
        return Find<QRadioButton>(dialog, name);
    }
    /// Clicks the radio's round button, at its left end.
    static void Click(QRadioButton* radio) {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    static void Retype(QLineEdit* edit, const char* text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }

    ScriptedPrompter prompter;
};

} // namespace

TEST_F(ItemDialogs, AddPolylineRefusesAWidthOutOfRangeAndReturnsTheChoice) {
    CDlgAddPoly dialog(nullptr, prompter);
    dialog.Initialize(MIL);
    dialog.show();
    QLineEdit* width = Edit(dialog, "width");
    ASSERT_TRUE(width);
    EXPECT_TRUE(Radio(dialog, "open")->isChecked());
    EXPECT_EQ(width->text(), "10");

    Retype(width, "0.99");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompter.messages, std::vector<std::string>{"Width out of range (1 to 999 mils)"});
    EXPECT_EQ(dialog.focusWidget(), width);
    EXPECT_EQ(width->selectedText(), "0.99");

    Retype(width, "999");
    Click(Radio(dialog, "closed"));
    Find<QComboBox>(dialog, "units")->setCurrentIndex(1);
    EXPECT_EQ(width->text(), "25.3746");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result(), (AddPolyValues{true, 25374600}));
}

TEST_F(ItemDialogs, ReferenceTextShowsTheDefaultWidthAndKeepsAnUntouchedWidth) {
    CDlgFpRefText dialog(nullptr, prompter);
    dialog.Initialize(1000000, 200000, MIL);
    dialog.show();
    QLineEdit* height = Edit(dialog, "height");
    QLineEdit* width = Edit(dialog, "width");
    QLineEdit* default_width = Edit(dialog, "default_width");
    ASSERT_TRUE(height && width && default_width);
    EXPECT_TRUE(Radio(dialog, "set_width")->isChecked());
    EXPECT_TRUE(width->isEnabled());
    EXPECT_FALSE(default_width->isEnabled());
    EXPECT_EQ(width->text(), "7");

    dialog.accept();
    EXPECT_EQ(dialog.Result(), (RefTextValues{1000000, 200000})); // not 7 whole mils

    dialog.show();
    Retype(height, "50");
    EXPECT_EQ(default_width->text(), "5");
    Click(Radio(dialog, "use_default_width"));
    EXPECT_FALSE(width->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.Result(), (RefTextValues{1270000, 127000}));
    Click(Radio(dialog, "set_width"));
    EXPECT_TRUE(width->isEnabled());
}

TEST_F(ItemDialogs, TextStringEnablesByItsChoicesRefusesQuotesAndRemembersNewTexts) {
    FpTextMemory memory;
    CDlgFpText dialog(nullptr, prompter, memory);
    dialog.Initialize(FpTextSetup{.is_new = true, .units = MIL});
    dialog.show();
    QLineEdit* text = Edit(dialog, "text");
    QLineEdit* height = Edit(dialog, "height");
    QLineEdit* width = Edit(dialog, "width");
    QLineEdit* x = Edit(dialog, "x");
    auto* angle = Find<QListWidget>(dialog, "angle");
    ASSERT_TRUE(text && height && width && x && angle);
    EXPECT_TRUE(Radio(dialog, "drag")->isChecked());
    EXPECT_TRUE(Radio(dialog, "use_default_width")->isChecked());
    EXPECT_FALSE(x->isEnabled());
    EXPECT_FALSE(angle->isEnabled());
    EXPECT_FALSE(width->isEnabled());
    EXPECT_EQ(height->text(), "100");
    EXPECT_EQ(width->text(), "10");

    Retype(height, "5");
    EXPECT_EQ(width->text(), "1");
    Click(Radio(dialog, "set_width"));
    EXPECT_TRUE(width->isEnabled());
    Retype(width, "2");
    Click(Radio(dialog, "set_position"));
    EXPECT_TRUE(x->isEnabled());
    EXPECT_TRUE(angle->isEnabled());
    Retype(x, "-20");
    angle->setCurrentRow(1);

    Retype(text, "A\"B");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompter.messages,
              std::vector<std::string>{"Text string can't contain double quotation mark (\")."});
    Retype(text, "AB");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result(), (FpTextValues{false, -508000, 0, 50800, 127000, 90, "AB"}));
    EXPECT_EQ(memory, (FpTextMemory{127000, 50800, false}));

    // The next new text starts from these; the value text's string cannot be edited.
    CDlgFpText value(nullptr, prompter, memory);
    value.Initialize(FpTextSetup{.is_new = false,
                                 .is_value = true,
                                 .has_string = true,
                                 .text = "VALUE",
                                 .units = MM,
                                 .height = 1000000});
    EXPECT_FALSE(Edit(value, "text")->isEnabled());
    EXPECT_EQ(Edit(value, "text")->text(), "VALUE");
    EXPECT_TRUE(Radio(value, "set_width")->isChecked());
    CDlgFpText next(nullptr, prompter, memory);
    next.Initialize(FpTextSetup{.is_new = true, .units = MIL});
    EXPECT_EQ(Edit(next, "height")->text(), "5");
    EXPECT_EQ(Edit(next, "width")->text(), "2");
}

TEST_F(ItemDialogs, CentroidSetEnablesThePositionWhichSurvivesAUnitsSwitch) {
    CDlgCentroid dialog(nullptr, prompter);
    dialog.Initialize(0, MIL, 123456, 254000, 270);
    dialog.show();
    QLineEdit* x = Edit(dialog, "x");
    auto* units = Find<QComboBox>(dialog, "units");
    ASSERT_TRUE(x && units);
    EXPECT_TRUE(Radio(dialog, "default_position")->isChecked());
    EXPECT_FALSE(x->isEnabled());
    EXPECT_FALSE(units->isEnabled());
    EXPECT_EQ(Find<QComboBox>(dialog, "angle")->currentIndex(), 3);

    Click(Radio(dialog, "set_position"));
    EXPECT_TRUE(x->isEnabled());
    EXPECT_TRUE(units->isEnabled());
    units->setCurrentIndex(1);
    EXPECT_EQ(x->text(), "0.123");
    EXPECT_EQ(Edit(dialog, "y")->text(), "0.254");
    dialog.accept();
    EXPECT_EQ(dialog.Result(), (CentroidValues{1, 123456, 254000, 270}));
}

TEST_F(ItemDialogs, AdhesiveSpotSizeAndPositionRadios) {
    CDlgGlue dialog(nullptr, prompter);
    dialog.Initialize(1, MM, 0, 1000000, 2000000);
    dialog.show();
    QLineEdit* diameter = Edit(dialog, "diameter");
    QLineEdit* x = Edit(dialog, "x");
    ASSERT_TRUE(diameter && x);
    EXPECT_TRUE(Radio(dialog, "default_size")->isChecked());
    EXPECT_TRUE(Radio(dialog, "set_position")->isChecked());
    EXPECT_FALSE(diameter->isEnabled());
    EXPECT_TRUE(x->isEnabled());

    Click(Radio(dialog, "set_size"));
    EXPECT_TRUE(diameter->isEnabled());
    Retype(diameter, "0.4");
    Click(Radio(dialog, "drag"));
    EXPECT_FALSE(x->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.Result(), (GlueValues{1, 400000, 1000000, 2000000, true}));

    dialog.show();
    Click(Radio(dialog, "at_centroid"));
    Click(Radio(dialog, "default_size"));
    EXPECT_EQ(diameter->text(), "0");
    dialog.accept();
    EXPECT_EQ(dialog.Result(), (GlueValues{0, 0, 1000000, 2000000, false}));
}

TEST_F(ItemDialogs, HoleAndSlotEnableTheirPositionUnlessDragged) {
    CDlgHole hole(nullptr, prompter);
    hole.Initialize(MIL, 800000, 0, 0);
    hole.show();
    ASSERT_TRUE(Edit(hole, "x"));
    EXPECT_TRUE(Radio(hole, "plated")->isChecked());
    EXPECT_FALSE(Edit(hole, "x")->isEnabled());
    Click(Radio(hole, "set_position"));
    Click(Radio(hole, "not_plated"));
    EXPECT_TRUE(Edit(hole, "x")->isEnabled());
    Retype(Edit(hole, "x"), "1.5MM");
    hole.accept();
    EXPECT_EQ(hole.Result(), (HoleValues{false, false, 800000, 1500000, 0}));

    CDlgSlot slot(nullptr, prompter);
    slot.Initialize(MM, 1000000, 3000000, 90, 0, 0, false, false);
    slot.show();
    ASSERT_TRUE(Edit(slot, "x"));
    EXPECT_TRUE(Radio(slot, "not_plated")->isChecked());
    EXPECT_TRUE(Edit(slot, "x")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(slot, "direction")->currentIndex(), 1);
    Click(Radio(slot, "drag"));
    EXPECT_FALSE(Edit(slot, "x")->isEnabled());
    Find<QComboBox>(slot, "direction")->setCurrentIndex(2);
    Retype(Edit(slot, "travel"), "99999");
    slot.accept();
    EXPECT_EQ(slot.result(), QDialog::Rejected);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("Travel"), std::string::npos);
    Retype(Edit(slot, "travel"), "4");
    slot.accept();
    EXPECT_EQ(slot.Result(), (SlotValues{false, true, 180, 1000000, 4000000, 0, 0}));
}

TEST_F(ItemDialogs, TheHooksReturnWhatOkLeavesAloneExactlyAndNothingOnCancel) {
    FootprintDialogs dialogs = FootprintDialogs::Real(nullptr);
    const RefTextValues ref{1000000, 200000};
    const CentroidValues centroid{1, 123456, -7, 90};
    const GlueValues glue{1, 333333, 10001, 20002, false};
    const HoleValues hole{true, false, 812345, 5, 6};
    const SlotValues slot{true, false, 270, 1000001, 2000002, 3, 4};
    const FpTextSetup text{.is_new = false,
                           .has_string = true,
                           .text = "T",
                           .units = MIL,
                           .angle = 180,
                           .height = 1234567,
                           .width = 123457,
                           .x = 11,
                           .y = 12};
    for (const bool ok : {true, false}) {
        const auto answer = [ok](QDialog* dialog) { ok ? dialog->accept() : dialog->reject(); };
        WhenModal<CDlgFpRefText>(answer);
        EXPECT_EQ(dialogs.ref_text(ref, MIL), ok ? std::optional(ref) : std::nullopt);
        WhenModal<CDlgCentroid>(answer);
        EXPECT_EQ(dialogs.centroid(centroid, MIL), ok ? std::optional(centroid) : std::nullopt);
        WhenModal<CDlgGlue>(answer);
        EXPECT_EQ(dialogs.glue(glue, MM), ok ? std::optional(glue) : std::nullopt);
        WhenModal<CDlgHole>(answer);
        EXPECT_EQ(dialogs.hole(hole, MIL), ok ? std::optional(hole) : std::nullopt);
        WhenModal<CDlgSlot>(answer);
        EXPECT_EQ(dialogs.slot(slot, MM), ok ? std::optional(slot) : std::nullopt);
        WhenModal<CDlgFpText>(answer);
        const std::optional<FpTextValues> edited = dialogs.fp_text(text, prompter);
        EXPECT_EQ(edited, ok ? std::optional(FpTextValues{false, 11, 12, 123457, 1234567, 180, "T"})
                             : std::nullopt);
        WhenModal<CDlgAddPoly>(answer);
        EXPECT_EQ(dialogs.add_poly(MM, prompter),
                  ok ? std::optional(AddPolyValues{false, 254000}) : std::nullopt);
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ItemDialogs, ANewTextsSizeOutlivesTheHooksThatAskedForIt) {
    // Each opening of the footprint editor makes its hooks anew; the size of the last new
    // text lives in the memory they share, for the whole run.
    auto memory = std::make_shared<FpTextMemory>();
    const FpTextSetup new_text{.is_new = true, .units = MIL};
    {
        FootprintDialogs first = FootprintDialogs::Real(nullptr, memory);
        WhenModal<CDlgFpText>([this](CDlgFpText* dialog) {
            Retype(Edit(*dialog, "text"), "A");
            Retype(Edit(*dialog, "height"), "50");
            dialog->accept();
        });
        ASSERT_TRUE(first.fp_text(new_text, prompter));
    }
    FootprintDialogs second = FootprintDialogs::Real(nullptr, memory);
    std::optional<FpTextValues> reopened;
    WhenModal<CDlgFpText>([this](CDlgFpText* dialog) {
        Retype(Edit(*dialog, "text"), "B");
        dialog->accept();
    });
    reopened = second.fp_text(new_text, prompter);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->height, 50 * NM_PER_MIL);
    EXPECT_EQ(reopened->width, 5 * NM_PER_MIL);
}
