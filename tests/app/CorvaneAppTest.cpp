// The whole program around a document of its own: opening from the command line, refused
// projects, the menu states, the drag-time menu bar, the switch to a footprint editor made by
// a test factory, closing, the launches and the hidden cursor. The program folder and the
// profile lie in a temporary folder.

#include "app/CorvaneApp.h"
#include "app/GridToolBar.h"
#include "app/MainFrame.h"
#include "board_editor/BoardView.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr const char* TWO_PARTS = CORVANE_TEST_DATA "/board_editor/two_parts.cvp";

/// A footprint editor that only counts what the shell forwards to it.
class TestFootprintView : public QWidget {
    Q_OBJECT

public:
    int new_footprints = 0;
    int undos = 0;
    int visible_grid = -1;

public slots:
    void OnFootprintFileNew() { ++new_footprints; }
    void OnEditUndo() { ++undos; }
    void OnChangeVisibleGrid(int index) { visible_grid = index; }
};

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        TestApplication();
        const fs::path root = temp.Path();
        qputenv("XDG_CONFIG_HOME", (root / "user_config").string().c_str());
        qputenv("XDG_CONFIG_DIRS", (root / "common_config").string().c_str());
        fs::create_directories(root / "bin");
        for (const char* file : {"Hershey.smf", "Hershey.xtb"})
            fs::copy_file(fs::path(CORVANE_PROGRAM_FOLDER) / file, root / "bin" / file);
        TextFileWriter config(root / "bin" / "default.cfg");
        config.Write("[options]\n[end]\n");
        config.Commit();
        app = std::make_unique<CCorvaneApp>(
            root / "bin",
            std::make_unique<QSettings>(QString::fromStdString((root / "profile.ini").string()),
                                        QSettings::IniFormat),
            &prompter);
        prompter.messages.clear();
    }

    CMainFrame& Frame() { return app->MainFrame(); }
    CCorvaneDoc& Doc() { return app->Document(); }
    bool Enabled(int id) { return Frame().BoardMenus().Action(id)->isEnabled(); }
    bool MenuEnabled(MenuName menu) {
        return Frame().BoardMenus().Menu(menu)->menuAction()->isEnabled();
    }
    /// Whether the menu bar shows the menus of `menus`.
    bool Shows(const CommandMenuBar& menus) {
        const QList<QAction*> shown = Frame().menuBar()->actions();
        if (shown.size() != static_cast<qsizetype>(menus.Menus().size()))
            return false;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i] != menus.Menus()[static_cast<std::size_t>(i)]->menuAction())
                return false;
        return true;
    }

    TempFolder temp;
    ScriptedPrompter prompter;
    std::unique_ptr<CCorvaneApp> app;
};

TEST_F(ShellTest, ACommandLineProjectOpensWithItsTitleAndItsMenus) {
    EXPECT_EQ(Frame().windowTitle(), "Corvane - no project open");
    EXPECT_FALSE(MenuEnabled(MenuName::Edit));
    EXPECT_FALSE(Enabled(ID_FILE_SAVE));
    EXPECT_TRUE(Enabled(ID_FILE_OPEN));

    app->InitInstance(TWO_PARTS);
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    EXPECT_EQ(Frame().windowTitle(), "Corvane - two_parts.cvp");
    for (MenuName menu : {MenuName::Edit, MenuName::View, MenuName::Project, MenuName::Tools})
        EXPECT_TRUE(MenuEnabled(menu));
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
    EXPECT_TRUE(Enabled(ID_TOOLS_REPEAT_DRC));
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    EXPECT_EQ(app->GetMostRecentFile(), fs::path(TWO_PARTS).lexically_normal().string());
    EXPECT_TRUE(Enabled(ID_FILE_MRU_FILE1));
    EXPECT_EQ(Frame().StatusText(0), "Ready");
    EXPECT_EQ(Frame().StatusText(STATUS_LAYER), "Top");

    Doc().ProjectModified(true, true);
    EXPECT_EQ(Frame().windowTitle(), "Corvane - two_parts.cvp*");
}

TEST_F(ShellTest, ARefusedProjectLeavesAUsableWindowAndFileOpenThenWorks) {
    const fs::path broken = temp / "broken.cvp";
    {
        TextFileWriter file(broken);
        file.Write("[options]\nn_copper_layers: many\n");
        file.Commit();
    }
    app->InitInstance(broken.string());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_FALSE(Doc().IsProjectOpen());
    EXPECT_EQ(Frame().windowTitle(), "Corvane - no project open");
    EXPECT_FALSE(Enabled(ID_FILE_SAVE));
    EXPECT_FALSE(MenuEnabled(MenuName::Tools));

    // File/Open by its key, through the table, answered by the scripted chooser.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    prompter.file_answers.push_back(std::string(TWO_PARTS));
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(prompter.file_questions.size(), 1u);
    EXPECT_EQ(prompter.file_questions[0].default_extension, "cvp");
    EXPECT_EQ(Frame().windowTitle(), "Corvane - two_parts.cvp");
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
}

TEST_F(ShellTest, TheDragTimeMenuGreysEveryMenuAndTheFullOneComesBack) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    CCorvaneView& view = Frame().BoardView();
    view.EnterCursorMode(CUR_DRAG_PART);
    for (const auto& menu : Frame().BoardMenus().Menus())
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->title().toStdString();
    EXPECT_FALSE(Enabled(ID_FILE_OPEN));
    EXPECT_FALSE(Enabled(ID_VIEW_SHOW_ALL));

    view.EnterCursorMode(CUR_NONE_SELECTED);
    for (const auto& menu : Frame().BoardMenus().Menus())
        EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->title().toStdString();
    EXPECT_TRUE(Enabled(ID_FILE_OPEN));
    EXPECT_TRUE(Enabled(ID_VIEW_SHOW_ALL));
}

TEST_F(ShellTest, TheFootprintEditorIsOfferedAndReachedOnlyThroughItsFactory) {
    CCorvaneView* board = &Frame().BoardView();
    // Without a footprint editor nothing leads there.
    app->OnViewFootprintEditor();
    EXPECT_EQ(app->GetViewMode(), VIEW_MODE_BOARD);
    EXPECT_EQ(Frame().ActiveView(), board);
    EXPECT_FALSE(Frame().BoardMenus().Action(ID_VIEW_FOOTPRINT_EDITOR)->isVisible());

    // Switching to the active view changes nothing.
    EXPECT_TRUE(app->SwitchToView(VIEW_MODE_BOARD));
    EXPECT_EQ(Frame().ActiveView(), board);
    EXPECT_TRUE(Shows(Frame().BoardMenus()));

    TestFootprintView* made = nullptr;
    app->SetFootprintEditorFactory([&made](CCorvaneDoc&) {
        auto view = std::make_unique<TestFootprintView>();
        made = view.get();
        return view;
    });
    EXPECT_TRUE(Frame().BoardMenus().Action(ID_VIEW_FOOTPRINT_EDITOR)->isVisible());
    Frame().BoardMenus().Action(ID_FILE_OPEN_FOOTPRINT_EDITOR)->trigger();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(app->GetViewMode(), VIEW_MODE_FOOTPRINT);
    EXPECT_EQ(Frame().ActiveView(), made);
    EXPECT_TRUE(Shows(Frame().FootprintMenus()));
    EXPECT_TRUE(app->SwitchToView(VIEW_MODE_FOOTPRINT));
    EXPECT_EQ(Frame().ActiveView(), made);

    // The File commands, Undo and the grid toolbar reach the footprint editor.
    EXPECT_FALSE(Doc().OnFileNew());
    EXPECT_EQ(made->new_footprints, 1);
    Frame().FootprintMenus().Action(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(made->undos, 1);
    emit Frame().GridToolBar().visibleGridChosen(2);
    EXPECT_EQ(made->visible_grid, 2);

    // The close box returns to the board editor; the program goes on.
    Frame().show();
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(app->GetViewMode(), VIEW_MODE_BOARD);
    EXPECT_EQ(Frame().ActiveView(), board);
    EXPECT_TRUE(Shows(Frame().BoardMenus()));
    EXPECT_EQ(app->FootprintView(), nullptr);
}

TEST_F(ShellTest, CancelWhenClosingKeepsTheWindowAndSavesNoLayout) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    Doc().ProjectModified(true, true);
    Frame().show();
    prompter.Script({PromptAnswer::Cancel});
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(Doc().IsProjectOpen());
    EXPECT_FALSE(app->Settings().contains("DockState"));

    prompter.Script({PromptAnswer::No});
    EXPECT_TRUE(Frame().close());
    EXPECT_FALSE(Doc().IsProjectOpen());
    EXPECT_TRUE(app->Settings().contains("DockState"));
    EXPECT_EQ(app->Settings().value("Settings/ShowCmd").toInt(), SHOW_CMD_NORMAL);
}

TEST_F(ShellTest, AUserGuideThatIsNotThereGetsAMessage) {
    app->OnHelpUserGuide();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("corvane_user_guide.pdf"), std::string::npos);
    EXPECT_NE(prompter.messages[0].find("not found"), std::string::npos);
}

TEST_F(ShellTest, TheCursorIsBlankedOnlyWhileTheHideRectangleIsEnabled) {
    CCorvaneView& view = Frame().BoardView();
    view.setCursor(Qt::CrossCursor);
    const QRect everywhere(-100000, -100000, 200000, 200000);
    Frame().SetHideCursorRect(true, everywhere);
    EXPECT_TRUE(Frame().IsCursorHidden());
    EXPECT_EQ(view.cursor().shape(), Qt::BlankCursor);
    Frame().SetHideCursorRect(true, everywhere); // no second blanking to undo
    Frame().SetHideCursorRect(false, std::nullopt);
    EXPECT_FALSE(Frame().IsCursorHidden());
    EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
}

} // namespace

#include "CorvaneAppTest.moc"
