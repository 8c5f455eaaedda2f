// The project-wide dialogs of the board editor from the program's menus: Tools/Design Rule
// Check, Tools/Move origin and Project/Combine Nets open the real dialogs, and what they
// answer reaches the board.

#include "app/CorvaneApp.h"
#include "app/DrcDlg.h"
#include "app/MainFrame.h"
#include "board_editor/BoardCommandIds.h"
#include "board_editor/dialogs/MoveOriginDlg.h"
#include "board_editor/dialogs/NetCombineDlg.h"
#include "footprint_editor/dialogs/SaveLibDlg.h"
#include "footprint_editor/dialogs/WizQuadDlg.h"
#include "model/drc/DRErrorList.h"
#include "model/footprints/FootLib.h"
#include "model/parts/PartList.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/TestProgramFolder.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the whole program on a temporary folder with a project already open. Each test prepares a
// handler for a dialog, triggers the menu command and then looks at the document.
class ToolsMenuDialogsTest : public ::testing::Test {
protected:
    ToolsMenuDialogsTest() {
        // The Qt application must exist before CCorvaneApp builds its windows, and the program
        // folder has to be filled before the program is started on it.
        TestApplication();
        const fs::path root = temp.Path();
        MakeTestProgramFolder(root);
        app = std::make_unique<CCorvaneApp>(
            root / "bin",
            std::make_unique<QSettings>(QString::fromStdString((root / "profile.ini").string()),
                                        QSettings::IniFormat),
            &prompter);
        // EXPECT is used because ASSERT cannot leave a constructor. The messages are then cleared,
        // so a test sees just those it causes itself.
        EXPECT_TRUE(app->OpenProjectFile(CORVANE_TEST_DATA "/board_editor/two_parts.cvp"));
        prompter.messages.clear();
    }

    // The action has to be enabled, since trigger() does nothing on a disabled one and the
    // prepared handler would then wait in vain. A failed ASSERT leaves just this function, and the
    // test goes on. With a modal command the call returns after its dialog has closed.
    void Trigger(int id) {
        QAction* action = app->MainFrame().BoardMenus().Action(id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
    }

    // The order matters: members are destroyed from last to first, so the program goes before the
    // prompter it points to and before the folder that holds its settings.
    TempFolder temp;
    ScriptedPrompter prompter;
    std::unique_ptr<CCorvaneApp> app;
};

TEST_F(ToolsMenuDialogsTest, DesignRuleCheckRunsFromItsDialog) {
    WhenModal<DlgDRC>([](DlgDRC* dialog) {
        // The field takes mils: 12 is stored as 12 * 25400 = 304800 nanometres, which is more than
        // the 10 mil segments have, so both are reported.
        dialog->findChild<QLineEdit*>(QStringLiteral("rule1037"))->setText(QStringLiteral("12"));
        // Runs the check while the dialog is still open, and accept() then closes it.
        dialog->OnCheck();
        dialog->accept();
    });
    Trigger(ID_TOOLS_DRC);
    EXPECT_EQ(app->Document().DrcErrors().GetSize(), 2); // both trace segments are 10 mil
    EXPECT_EQ(app->Document().Options().drc.trace_width, 304800);
    EXPECT_TRUE(app->Document().IsProjectModified());
}

// The wizard opens from the Tools menu without a footprint being edited. The button text is copied
// while the dialog exists and compared after it has closed, and leaving by "exit" keeps the
// project unmodified.
TEST_F(ToolsMenuDialogsTest, FootprintWizardOpensStandalone) {
    QString save_text;
    WhenModal<CDlgWizQuad>([&](CDlgWizQuad* dialog) {
        save_text = dialog->findChild<QPushButton*>(QStringLiteral("save"))->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("exit")), Qt::LeftButton);
    });
    Trigger(ID_TOOLS_FOOTPRINT_WIZARD);
    EXPECT_EQ(save_text, QStringLiteral("Save"));
    EXPECT_FALSE(app->Document().IsProjectModified());
}

TEST_F(ToolsMenuDialogsTest, MoveOriginTypedThroughItsDialog) {
    WhenModal<CDlgMoveOrigin>([](CDlgMoveOrigin* dialog) {
        // On its round button: a radio button takes clicks on the button and its label only.
        auto* set = dialog->findChild<QRadioButton*>(QStringLiteral("set"));
        // Half the height in both directions hits the round button at the left edge. The middle of
        // a wide widget could miss both the button and its label.
        QTest::mouseClick(set, Qt::LeftButton, {}, QPoint(set->height() / 2, set->height() / 2));
        dialog->findChild<QLineEdit*>(QStringLiteral("x"))->setText(QStringLiteral("1"));
        dialog->findChild<QLineEdit*>(QStringLiteral("y"))->setText(QStringLiteral("2"));
        dialog->accept();
    });
    Trigger(ID_TOOLS_MOVE_ORIGIN);
    const cpart* r1 = app->Document().PartList().FindPart("R1");
    // Coordinates count from the origin, so moving it by +1 and +2 mil lowers those of the part by
    // 25400 and 50800, to 9974600 and 9949200.
    EXPECT_EQ(r1->x, 10000000 - 25400);
    EXPECT_EQ(r1->y, 10000000 - 50800);
}

TEST_F(ToolsMenuDialogsTest, CombineNetsOpensItsDialog) {
    // Starts as false, so the test also fails when the dialog never opens and its handler never
    // runs.
    bool shown = false;
    WhenModal<CDlgNetCombine>([&](CDlgNetCombine* dialog) {
        shown = dialog->RowNames() == std::vector<std::string>{"N1"};
        // Leaving by reject must not count as a change to the project.
        dialog->reject();
    });
    Trigger(ID_PROJECT_COMBINE_NETS);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(app->Document().IsProjectModified());
}

TEST_F(ToolsMenuDialogsTest, SaveProjectAsLibraryWritesThePartsFootprintsIntoTheChosenFile) {
    const fs::path library = temp / "project.cvl";
    // "save_as" gets its file name from the prompter, so the answer has to be waiting before the
    // button is clicked.
    prompter.file_answers.push_back(library.string());
    QStringList rows;
    WhenModal<CDlgSaveLib>([&](CDlgSaveLib* dialog) {
        for (const SaveLibRow& row : dialog->Rows())
            rows << QString::fromStdString(row.text);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("save_as")),
                          Qt::LeftButton);
        // Choosing the file comes before OK: the click above sets the target, and this one ends
        // the dialog.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Trigger(ID_FILE_SAVE_PROJECT_AS_LIBRARY);
    EXPECT_EQ(rows, QStringList{"R 0603"});
    // Reads the folder back through the library index, which shows that the written file is a
    // library the program can load and not just that a file exists.
    CFootLibFolder index;
    StringLog log;
    index.IndexAllLibs(temp.Path().string(), log, prompter);
    ASSERT_EQ(index.GetNumLibs(), 1);
    ASSERT_EQ(index.GetNumFootprints(0), 1);
    EXPECT_EQ(index.GetFootprintName(0, 0), "R 0603");
    EXPECT_FALSE(app->Document().IsProjectModified());

    // Once the parts are gone the File menu offers it no more.
    app->Document().NetList().RemoveAllNets();
    app->Document().PartList().RemoveAllParts();
    QMenu* file = app->MainFrame().BoardMenus().Menu(MenuName::File);
    // Qt sends this signal just before a menu opens, and the menu uses it to refresh its entries.
    // Sending it by hand brings the enabled state up to date without showing the menu.
    emit file->aboutToShow();
    EXPECT_FALSE(
        app->MainFrame().BoardMenus().Action(ID_FILE_SAVE_PROJECT_AS_LIBRARY)->isEnabled());
}

} // namespace
