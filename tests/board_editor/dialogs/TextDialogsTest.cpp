// The text dialogs' rules without a screen, and each dialog driven once with QtTest.

#include "board_editor/dialogs/AddTextDlg.h"
#include "board_editor/dialogs/PartTextDlg.h"
#include "board_editor/dialogs/TextDialogRules.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// Follows text settings from box text to stored lengths, for free text and for the text of a part.
// Free functions read and format the boxes, derive the default stroke width, map list rows to
// layers and build the starting values; the dialogs are then constructed from those values and
// driven through their widgets. Each accept() either reports one message through the prompter and
// leaves the dialog unaccepted, or makes Values() the outcome. What a new free text starts from is
// carried between dialogs in an AddTextMemory that the caller holds.
TEST(TextDialogRules, BoxesReadInTheirUnitsAndRefuseWhatDoesNotFit) {
    struct Case {
        const char* text;
        Units units;
        // Nullopt means refused, which differs from 0: text with no leading number reads as 0 and
        // is accepted.
        std::optional<Length> nm;
    };
    // The leading number counts and the rest is dropped, so 12abc in MM is 12000000. 0.00001 mil
    // is 0.254 nm and is cut to 0. 84546 mil is 2147468400 nm, just inside a 32-bit Length, and
    // 100000 mm is far outside.
    const Case cases[] = {
        {"10", MIL, 254000},          {"2.5", MM, 2500000},
        {"0.00001", MIL, 0},          {"abc", MIL, 0},
        {"12abc", MM, 12000000},      {"-1", MIL, std::nullopt},
        {"100000", MM, std::nullopt}, {"84546", MIL, 2147468400},
        {"1e300", MM, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadTextLengthBox(c.text, c.units), c.nm) << c.text;
    EXPECT_EQ(TextLengthBoxText(2540000, MIL), "100");
    EXPECT_EQ(TextLengthBoxText(2540000, MM), "2.54");
    EXPECT_EQ(TextWholeUnitsBoxText(50800, MIL), "2");
}

// Height divided by ten, but not under 25400 nm: a height of 127000 would give 12700 and is
// raised, and so is a height of 0.
TEST(TextDialogRules, TheDefaultWidthIsATenthOfTheHeightAndAtLeastOneMil) {
    EXPECT_EQ(DefaultStrokeWidth(2540000), 254000);
    EXPECT_EQ(DefaultStrokeWidth(127000), 25400); // 5 mil high: 1 mil, not 0.5
    EXPECT_EQ(DefaultStrokeWidth(0), 25400);
}

TEST(TextDialogRules, LayersOfTheListAndTheNegativeFlag) {
    const int layers = 16; // four copper layers
    // With no row selected, -1, the top silk layer is used.
    EXPECT_EQ(TextLayerOfRow(-1), 7);
    EXPECT_EQ(TextLayerOfRow(0), 7);
    EXPECT_EQ(TextLayerOfRow(1), 8);
    // Rows 0 and 1 are layers 7 and 8; from row 2 on the layer is the row plus 10, so layers 9 to
    // 11 are not offered.
    EXPECT_EQ(TextLayerOfRow(2), 12);
    EXPECT_EQ(TextLayerOfRow(5), 15);
    EXPECT_EQ(TextRowOfLayer(15, layers), 5);
    // The layer count is an exclusive bound: with 16 layers the last one offered is 15.
    EXPECT_EQ(TextRowOfLayer(16, layers), std::nullopt);
    EXPECT_EQ(TextRowOfLayer(9, layers), std::nullopt);
    // Silk layer 8 refuses negative text, while copper layer 12 allows it.
    EXPECT_FALSE(TextLayerAllowsNegative(8));
    EXPECT_TRUE(TextLayerAllowsNegative(12));
}

TEST(TextDialogRules, TheTextStringIsRefusedEmptyOrWithADoubleQuote) {
    EXPECT_EQ(CheckTextString(""), "Invalid text string.");
    EXPECT_EQ(CheckTextString("a\"b"), "Text string can't contain double quotation mark (\").");
    EXPECT_EQ(CheckTextString("REV A"), std::nullopt);
}

TEST(TextDialogRules, ANewTextStartsFromTheLastOneAndAnEditedTextFromItself) {
    // A memory that has not been written to supplies the first defaults: 2540000 high, 254000
    // wide, on layer 7.
    AddTextMemory memory;
    AddTextSetup setup;
    setup.new_text = true;
    // Angle and position come from the setup even for a new text, whereas the string is dropped
    // and the size and layer come from the memory.
    setup.values.angle = 90;
    setup.values.x = 100;
    setup.values.str = "ignored";
    AddTextValues first = InitialAddTextValues(setup, memory);
    EXPECT_EQ(first.str, "");
    EXPECT_EQ(first.height, 2540000);
    EXPECT_EQ(first.width, 254000);
    EXPECT_EQ(first.layer, 7);
    EXPECT_TRUE(first.use_default_width);
    EXPECT_TRUE(first.drag);
    EXPECT_EQ(first.angle, 90);
    EXPECT_EQ(first.x, 100);

    first.height = 1270000;
    first.layer = 12;
    first.negative = true;
    first.units = MM;
    // Stores the accepted settings, so the next new text opens with this height, layer, negative
    // flag and units.
    RememberAddText(memory, first);
    const AddTextValues second = InitialAddTextValues(setup, memory);
    EXPECT_EQ(second.height, 1270000);
    EXPECT_EQ(second.layer, 12);
    EXPECT_TRUE(second.negative);
    EXPECT_EQ(second.units, MM);

    // The new_text flag is left at its default, which means editing: the text's own values are
    // used and the remembered ones are not.
    AddTextSetup edit;
    edit.values.str = "OLD";
    edit.values.layer = 9; // not offered: top silk
    edit.values.negative = true;
    edit.values.angle = 45;
    const AddTextValues edited = InitialAddTextValues(edit, memory);
    EXPECT_EQ(edited.str, "OLD");
    EXPECT_EQ(edited.layer, 7);
    // The layer fell back to top silk, which takes no negative text, so the flag is cleared too.
    EXPECT_FALSE(edited.negative);
    EXPECT_EQ(edited.angle, 0);
    EXPECT_FALSE(edited.drag);
    EXPECT_FALSE(edited.use_default_width);
}

TEST(TextDialogRules, APartTextWidthOfATenthOfItsHeightOpensAsTheDefault) {
    const PartTextValues tenth = InitialPartTextValues("R1", "10k", MM, true, 1000000, 100000);
    // 100000 is exactly a tenth of 1000000, so the width counts as the default one rather than a
    // width the user set.
    EXPECT_FALSE(tenth.set_width);
    EXPECT_EQ(tenth.units, MM);
    const PartTextValues set = InitialPartTextValues("R1", "10k", NM, true, 1000000, 80000);
    EXPECT_TRUE(set.set_width);
    // A text dialog works in MIL or MM, so NM opens as MIL.
    EXPECT_EQ(set.units, MIL);
    EXPECT_EQ(ChosenPartTextWidth(set), 80000);
    PartTextValues small = set;
    small.set_width = false;
    small.height = 127000;
    // With set_width off the stored 80000 is ignored and the width follows the height: a tenth of
    // 127000 is 12700, raised to the least width of 25400.
    EXPECT_EQ(ChosenPartTextWidth(small), 25400);
}

TEST(TextDialogs, TheFreeTextDialogCollectsAndRefuses) {
    TestApplication();
    ScriptedPrompter prompter;
    AddTextSetup setup;
    setup.new_text = true;
    setup.layer_count = 14; // two copper layers
    CDlgAddText dialog(
        setup, AddTextMemory{}, [](int layer) { return QString::number(layer); }, prompter);
    dialog.show();
    auto* text = dialog.findChild<QLineEdit*>("text");
    auto* layer = dialog.findChild<QComboBox*>("layer");
    auto* negative = dialog.findChild<QCheckBox*>("negative");
    auto* height = dialog.findChild<QLineEdit*>("height");
    auto* width = dialog.findChild<QLineEdit*>("width");
    auto* units = dialog.findChild<QComboBox*>("units");
    // Stops the test here if an object name has changed, before a null pointer is used.
    ASSERT_TRUE(text && layer && negative && height && width && units);
    EXPECT_EQ(layer->count(), 4); // top silk, bottom silk, top and bottom copper
    EXPECT_FALSE(negative->isEnabled());
    EXPECT_FALSE(width->isEnabled());
    // A tenth of the default height of 100 mil, shown although the box is disabled while the
    // default width is in use.
    EXPECT_EQ(width->text(), "10");

    dialog.accept(); // an empty string
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Invalid text string."});
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    QTest::keyClicks(text, "PWR");
    // Row 2 is layer 12, the top copper, and choosing it enables the negative box.
    layer->setCurrentIndex(2);
    EXPECT_TRUE(negative->isEnabled());
    negative->click();
    height->clear();
    QTest::keyClicks(height, "5");
    EXPECT_EQ(width->text(), "1"); // 5 mil high: the 1 mil least width
    units->setCurrentIndex(1);
    // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand to set off the conversion.
    emit units->activated(1);
    EXPECT_EQ(height->text(), "0.127");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const AddTextValues& v = dialog.Values();
    EXPECT_EQ(v.str, "PWR");
    EXPECT_EQ(v.layer, 12);
    EXPECT_TRUE(v.negative);
    // The height read back from 0.127 mm is still the 127000 nm typed as 5 mil.
    EXPECT_EQ(v.height, 127000);
    EXPECT_EQ(v.width, 25400);
    EXPECT_EQ(v.units, MM);
    EXPECT_TRUE(v.drag);
}

TEST(TextDialogs, TheValueDialogCollectsSizeWidthAndVisibility) {
    TestApplication();
    ScriptedPrompter prompter;
    // 1016000 nm is 40 mil and 101600 is 4 mil, exactly a tenth, so the dialog opens with the
    // default width chosen.
    const PartTextValues start = InitialPartTextValues("R1", "10k", MIL, true, 1016000, 101600);
    CDlgPartText dialog(PartTextKind::Value, start, prompter);
    dialog.show();
    auto* value = dialog.findChild<QLineEdit*>("value");
    auto* height = dialog.findChild<QLineEdit*>("height");
    auto* set = dialog.findChild<QRadioButton*>("setWidth");
    auto* width = dialog.findChild<QLineEdit*>("width");
    auto* default_width = dialog.findChild<QLineEdit*>("defaultWidthValue");
    auto* visible = dialog.findChild<QCheckBox*>("visible");
    ASSERT_TRUE(value && height && set && width && default_width && visible);
    EXPECT_EQ(value->text(), "10k");
    EXPECT_FALSE(set->isChecked()); // the width is a tenth of the height
    EXPECT_FALSE(width->isEnabled());
    EXPECT_FALSE(default_width->isEnabled());
    EXPECT_EQ(default_width->text(), "4");

    height->clear();
    QTest::keyClicks(height, "-3");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompter.messages.size(), 1u);

    height->clear();
    QTest::keyClicks(height, "60");
    // The default width shown follows the height as it is typed: 60 mil gives 6.
    EXPECT_EQ(default_width->text(), "6");
    visible->click();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Values().height, 1524000);
    // The width is the tenth worked out from the new height, not the 101600 the dialog opened
    // with.
    EXPECT_EQ(dialog.Values().width, 152400);
    EXPECT_FALSE(dialog.Values().visible);
}

TEST(TextDialogs, OkRefusesATextThatWouldReachBeyondTheRangeOfCoordinates) {
    TestApplication();
    ScriptedPrompter prompter;
    // Texts up to 1000 mil high fit.
    const auto small = [](Length height) { return height <= 1000 * 25400; };
    const std::string refused = TextBeyondRangeMessage();

    AddTextSetup setup;
    setup.values.str = "PWR";
    setup.values.height = 2540000;
    // The check is handed in by the caller; it refers to the local lambda, which has to outlive
    // the dialog.
    setup.fits = [&](const AddTextValues& v) { return small(v.height); };
    CDlgAddText add(
        setup, AddTextMemory{}, [](int layer) { return QString::number(layer); }, prompter);
    CDlgPartText value(PartTextKind::Value,
                       InitialPartTextValues("R1", "10k", MIL, true, 1016000, 101600), prompter,
                       nullptr, [&](const PartTextValues& v) { return small(v.height); });
    // The list type is spelled out because the two pointers differ in type and share only the
    // QDialog base.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&add, &value}) {
        SCOPED_TRACE(dialog == &add ? "free text" : "value");
        // Emptied for each dialog, so the comparison below proves that this one raised exactly one
        // message.
        prompter.messages.clear();
        dialog->show();
        auto* height = dialog->findChild<QLineEdit*>("height");
        ASSERT_TRUE(height);
        height->clear();
        // 1001 mil is 25425400 nm, one mil over the limit of 25400000; 1000 mil is the limit
        // itself and is accepted.
        QTest::keyClicks(height, "1001");
        dialog->accept();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(prompter.messages, std::vector<std::string>{refused});
        height->clear();
        QTest::keyClicks(height, "1000");
        dialog->accept();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    EXPECT_EQ(add.Values().height, 1000 * 25400);
    EXPECT_EQ(value.Values().height, 1000 * 25400);
}
