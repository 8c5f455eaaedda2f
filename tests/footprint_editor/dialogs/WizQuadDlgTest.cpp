// The footprint wizard's window driven as a user drives it: choosing the type, typing the
// counts and lengths, Preview, then Done from the footprint editor or Save standalone.

#include "footprint_editor/dialogs/WizQuadDlg.h"

#include "footprint_editor/dialogs/WizardPicture.h"
#include "model/footprints/FootLib.h"
#include "platform/Log.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TestFontFiles.h"
#include "ui/FootprintPreview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// Drives the wizard's dialog through key presses and mouse clicks on controls found by object
// name, then checks the controls, the prompter's messages and the finished footprint. The modal
// tests hand WhenModal a script first and then call the function that opens the dialog; the script
// has to end with a click that closes it, so that the call returns and the checks after it run.
// FillGrid supplies the shared 4 x 4 grid, and the fixture's context carries the cache, folders,
// log and prompter to the dialog.
class WizQuadDlgTest : public ::testing::Test, public UsesQApplication {
protected:
    // The control must match in both object name and type T. A miss is reported under its name and
    // null goes back to the caller.
    template <class T> T* Find(QWidget& dialog, const char* name) {
        T* control = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Clears the box first, so the text replaces what stood there. Real key events are used
    // because QLineEdit's setText does not emit textEdited, and they reach the dialog one
    // character at a time.
    void Type(QWidget& dialog, const char* box, const char* text) {
        QLineEdit* edit = Find<QLineEdit>(dialog, box);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }

    // The click passes through the widget's own event handling, so a disabled button does not
    // fire.
    void Click(QWidget& dialog, const char* button) {
        QTest::mouseClick(Find<QPushButton>(dialog, button), Qt::LeftButton);
    }

    /// A 4 x 4 ball grid in mm, typed into the dialog.
    void FillGrid(QWidget& dialog) {
        // The blanks around the name are deliberate: the finished footprint must be called BGA16
        // without them.
        Type(dialog, "name", "  BGA16 ");
        // The units come before the lengths, because a typed length is read in the units shown at
        // that moment.
        Find<QComboBox>(dialog, "units")->setCurrentIndex(1);
        Find<QComboBox>(dialog, "type")->setCurrentIndex(static_cast<int>(WizardType::GridArray));
        Find<QComboBox>(dialog, "shape")
            ->setCurrentIndex(static_cast<int>(WizardPadShape::PinOneSquare));
        // 16 pins at 4 per row make the 4 rows A to D.
        Type(dialog, "total", "16");
        Type(dialog, "per_horizontal_row", "4");
        Type(dialog, "e", "1");
        Type(dialog, "x", "0.5");
    }

    TestFontFiles font_files{{}, {}};
    FootprintCache cache;
    CFootLibFolderMap folders;
    LibraryFileMemory memory;
    bool cache_expanded = false;
    StringLog log;
    ScriptedPrompter prompter;
    // Stays below the members it is built from: members are initialised in the order of
    // declaration, and the font pointer is dereferenced here.
    LibraryContext context{cache, folders, memory, cache_expanded, log, prompter, *font_files.font};
};

TEST_F(WizQuadDlgTest, TheControlsFollowTheTypeAndTheBoxes) {
    CDlgWizQuad dialog(nullptr, *font_files.font);
    dialog.Initialize(context, false);
    dialog.show();
    // Initialize with false gives Done and Cancel; the standalone run further down finds Save on
    // the same button.
    EXPECT_EQ(Find<QPushButton>(dialog, "save")->text(), "Done");
    EXPECT_EQ(Find<QPushButton>(dialog, "exit")->text(), "Cancel");
    QLineEdit* per_row = Find<QLineEdit>(dialog, "per_horizontal_row");
    QLineEdit* per_column = Find<QLineEdit>(dialog, "per_vertical_row");
    EXPECT_FALSE(per_row->isEnabled()); // a SIP's one row holds every pin
    EXPECT_FALSE(Find<QLineEdit>(dialog, "c1")->isEnabled());

    Find<QComboBox>(dialog, "type")->setCurrentIndex(static_cast<int>(WizardType::Quad));
    EXPECT_EQ(Find<WizardPicture>(dialog, "picture")->Type(), WizardType::Quad);
    EXPECT_TRUE(per_row->isEnabled());
    EXPECT_TRUE(Find<QComboBox>(dialog, "pin_one")->isEnabled());
    Type(dialog, "total", "44");
    Type(dialog, "per_horizontal_row", "12");
    // The two horizontal rows take 2 x 12 of the 44 pins, and the other 20 are split over two
    // sides.
    EXPECT_EQ(per_column->text(), "10");

    // The typed distance decides the two others; its radio decides which box is typed.
    Type(dialog, "y", "60");
    // With pads 60 long and a centre distance of 500, the inner distance is 500 - 60 = 440 and the
    // outer one 500 + 60 = 560.
    Type(dialog, "c1", "500");
    EXPECT_EQ(Find<QLineEdit>(dialog, "g1")->text(), "440");
    EXPECT_EQ(Find<QLineEdit>(dialog, "z1")->text(), "560");
    QTest::mouseClick(Find<QRadioButton>(dialog, "g1_radio"), Qt::LeftButton);
    EXPECT_TRUE(Find<QLineEdit>(dialog, "g1")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(dialog, "c1")->isEnabled());

    // Square pads are as long as they are wide.
    Find<QComboBox>(dialog, "shape")->setCurrentIndex(static_cast<int>(WizardPadShape::Square));
    Type(dialog, "x", "25");
    EXPECT_EQ(Find<QLineEdit>(dialog, "y")->text(), "25");
    EXPECT_FALSE(Find<QLineEdit>(dialog, "y")->isEnabled());
}

TEST_F(WizQuadDlgTest, PreviewThenDoneHandsTheFootprintToTheEditor) {
    CShape fp;
    std::optional<WizardResult> result;
    bool previewed = false;
    WhenModal<CDlgWizQuad>([&](CDlgWizQuad* dialog) {
        // The name is checked before the counts and lengths, so the blank form gives "Illegal
        // name" and no further message.
        Click(*dialog, "preview_button"); // nothing typed yet: refused, nothing shown
        EXPECT_FALSE(Find<FootprintPreview>(*dialog, "preview")->HasPicture());
        FillGrid(*dialog);
        Click(*dialog, "preview_button");
        previewed = Find<FootprintPreview>(*dialog, "preview")->HasPicture();
        Type(*dialog, "x", "0"); // a refused Preview keeps the picture
        Click(*dialog, "preview_button");
        EXPECT_TRUE(Find<FootprintPreview>(*dialog, "preview")->HasPicture());
        // Puts the valid width back, as Done would otherwise be refused and the dialog would stay
        // open.
        Type(*dialog, "x", "0.5");
        Click(*dialog, "save");
    });
    result = RunWizardInEditor(nullptr, fp, context);
    EXPECT_TRUE(previewed);
    // Exactly one message for each of the two refused Previews; the accepted Preview and Done add
    // none.
    EXPECT_THAT(prompter.messages, ElementsAre("Illegal name", "Illegal pad width (X)"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->units, MM);
    EXPECT_EQ(fp.name, "BGA16");
    EXPECT_EQ(fp.units, MM);
    ASSERT_EQ(fp.GetNumPins(), 16);
    const padstack& a1 = fp.pins.at(*fp.GetPinIndexByName("A1"));
    EXPECT_EQ(a1.top.shape, PadShape::SQUARE);
    // Lengths are kept in nanometres, so 0.5 mm is 500000.
    EXPECT_EQ(a1.top.width, 500000);
    // D4 stands three columns to the right of A1, and 3 x 1 mm is 3000000 nm.
    EXPECT_EQ(fp.pins.at(*fp.GetPinIndexByName("D4")).x - a1.x, 3000000);
}

TEST_F(WizQuadDlgTest, ThroughHoleGridPinsWithPinOneSquareGetTheirRoundInnerPads) {
    CShape fp;
    WhenModal<CDlgWizQuad>([&](CDlgWizQuad* dialog) {
        FillGrid(*dialog);
        // A hole turns the surface pads of the grid into through-hole pins, which also have inner
        // and bottom pads.
        Type(*dialog, "hole", "0.3");
        Click(*dialog, "save");
    });
    ASSERT_TRUE(RunWizardInEditor(nullptr, fp, context));
    ASSERT_EQ(fp.GetNumPins(), 16);
    const padstack& first = fp.pins.front(); // D1, the pin the generator made first
    const padstack& a1 = fp.pins.at(*fp.GetPinIndexByName("A1"));
    EXPECT_EQ(first.name, "D1");
    EXPECT_EQ(first.hole, 300000);
    // The inner pad stays round for A1 too, where top and bottom are square; it takes the typed
    // width of 0.5 mm.
    for (const padstack* pin : {&first, &a1}) {
        SCOPED_TRACE(pin->name);
        EXPECT_EQ(pin->inner.shape, PadShape::ROUND);
        EXPECT_EQ(pin->inner.width, 500000);
    }
    EXPECT_EQ(first.top.shape, PadShape::ROUND);
    EXPECT_EQ(first.bottom.shape, PadShape::ROUND);
    EXPECT_EQ(a1.top.shape, PadShape::SQUARE);
    EXPECT_EQ(a1.bottom.shape, PadShape::SQUARE);
}

TEST_F(WizQuadDlgTest, CancelLeavesTheEditorsFootprint) {
    CShape fp;
    fp.name = "KEPT";
    WhenModal<CDlgWizQuad>([&](CDlgWizQuad* dialog) {
        FillGrid(*dialog);
        Click(*dialog, "exit");
    });
    // Cancel yields an empty result, and the footprint passed in keeps the name it had, even
    // though a complete form was typed.
    EXPECT_FALSE(RunWizardInEditor(nullptr, fp, context));
    EXPECT_EQ(fp.name, "KEPT");
}

TEST_F(WizQuadDlgTest, StandaloneSaveHandsTheFootprintToTheSaveDialogAndStaysOpen) {
    std::vector<std::string> saved;
    const WizardSaveHook save = [&](const SaveFootprintRequest& request, CShape& fp,
                                    LibraryContext& given) {
        // Compares addresses, so a hook that received a copy of the cache would fail.
        EXPECT_EQ(&given.cache, &cache);
        EXPECT_EQ(request.units, MM);
        saved.push_back(request.name + ":" + std::to_string(fp.GetNumPins()));
        return true;
    };
    bool open_after_save = false;
    WhenModal<CDlgWizQuad>([&](CDlgWizQuad* dialog) {
        EXPECT_EQ(Find<QPushButton>(*dialog, "save")->text(), "Save");
        FillGrid(*dialog);
        Click(*dialog, "save");
        // Has to be read inside the script, between Save and exit, because the dialog has closed
        // by the time RunStandaloneWizard returns.
        open_after_save = dialog->isVisible();
        Click(*dialog, "exit");
    });
    RunStandaloneWizard(nullptr, context, save);
    EXPECT_TRUE(open_after_save);
    EXPECT_THAT(saved, ElementsAre("BGA16:16"));
}

} // namespace
