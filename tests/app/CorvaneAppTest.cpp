// The whole program around a document of its own: opening from the command line, refused
// projects, the menu states, the drag-time menu bar, the switch to a footprint editor made by
// a test factory, the keys of both editors' menus, closing, the launches and the hidden
// cursor. The program folder and the profile lie in a temporary folder.

#include "app/CorvaneApp.h"
#include "app/AboutDlg.h"
#include "app/AddPartDlg.h"
#include "app/CommandTable.h"
#include "app/GridToolBar.h"
#include "app/LibraryManagerDlg.h"
#include "app/MainFrame.h"
#include "app/NetListDlg.h"
#include "app/ProjectOptionsDlg.h"
#include "board_editor/BoardCommandIds.h"
#include "board_editor/BoardSelection.h"
#include "board_editor/BoardStatusText.h"
#include "board_editor/BoardView.h"
#include "board_editor/dialogs/MoveOriginDlg.h"
#include "footprint_editor/FootprintCommandIds.h"
#include "footprint_editor/FootprintView.h"
#include "model/footprints/FootLib.h"
#include "model/parts/PartList.h"
#include "platform/folders/UserFolders.h"
#include "platform/text/TextFile.h"
#include "project/CorvaneDoc.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/TestProgramFolder.h"
#include "ui/LogWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The macro is a string literal that the compiler joins with the one after it. The test that
// presses Ctrl+S on the board works on a copy, because that key saves the project.
constexpr const char* TWO_PARTS = CORVANE_TEST_DATA "/board_editor/two_parts.cvp";

/// A footprint editor that only counts what the shell forwards to it.
class TestFootprintView : public QWidget {
    Q_OBJECT

public:
    int new_footprints = 0;
    int undos = 0;
    // Starts at -1 so that a forwarded index 0 would show as a change too.
    int visible_grid = -1;

public slots:
    // Declared as slots under Q_OBJECT, so they are part of the class's meta-object. Its code
    // comes from the moc file included at the end of this source file, which a Q_OBJECT class
    // defined in a .cpp file needs.
    void OnFootprintFileNew() { ++new_footprints; }
    void OnEditUndo() { ++undos; }
    void OnChangeVisibleGrid(int index) { visible_grid = index; }
};

/// Qt's warnings of a key that two actions of the window share, collected while it lives;
/// other messages go on to the handler before it.
class AmbiguousShortcuts {
public:
    // The list outlives the object, so it is emptied first; otherwise warnings from an earlier
    // collector would count against this one. Two collectors must not be alive at once, as they
    // would share the list and the saved handler.
    AmbiguousShortcuts() {
        Seen().clear();
        Previous() = qInstallMessageHandler(&Collect);
    }
    ~AmbiguousShortcuts() { qInstallMessageHandler(Previous()); }
    AmbiguousShortcuts(const AmbiguousShortcuts&) = delete;
    AmbiguousShortcuts& operator=(const AmbiguousShortcuts&) = delete;

    const QStringList& Warnings() const { return Seen(); }

private:
    // Qt takes a plain function pointer as message handler, so Collect has no object to write to.
    // The list and the former handler are function-local statics for that reason.
    static QStringList& Seen() {
        static QStringList seen;
        return seen;
    }
    static QtMessageHandler& Previous() {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Qt reports a shared key just as a warning text, so it is recognised by this phrase. Any
        // other message is passed on, or dropped if there was no handler before.
        if (text.contains(QStringLiteral("Ambiguous shortcut")))
            Seen() << text;
        else if (Previous())
            Previous()(type, context, text);
    }
};

class ShellTest : public ::testing::Test {
protected:
    // The order matters: Qt needs its application object before a widget is created, and the
    // program folder has to be on disk before the program that is pointed at it is built.
    ShellTest() {
        TestApplication();
        const fs::path root = temp.Path();
        MakeTestProgramFolder(root);
        MakeApp();
    }

    /// A new program on the same folders and profile (the old one goes first).
    void MakeApp() {
        // An assignment alone would build the new program while the old one still existed. Ending
        // the old one first lets its settings reach the profile file before the new one reads
        // them.
        app.reset();
        app = std::make_unique<CCorvaneApp>(
            temp.Path() / "bin", std::make_unique<QSettings>(ProfilePath(), QSettings::IniFormat),
            &prompter);
        // Messages from building the program are dropped, so a test sees just those that its own
        // steps cause.
        prompter.messages.clear();
    }
    QString ProfilePath() const {
        return QString::fromStdString((temp.Path() / "profile.ini").string());
    }

    CMainFrame& Frame() { return app->MainFrame(); }
    CCorvaneDoc& Doc() { return app->Document(); }
    // Asks the board editor's menus even while the footprint editor's are on show; tests of the
    // latter go through FootprintMenus() themselves.
    bool Enabled(int id) { return Frame().BoardMenus().Action(id)->isEnabled(); }
    bool MenuEnabled(MenuName menu) {
        return Frame().BoardMenus().Menu(menu)->menuAction()->isEnabled();
    }
    /// Whether the menu bar shows the menus of `menus`.
    bool Shows(const CommandMenuBar& menus) {
        // The sizes are compared first, which keeps the index below within both lists. Then the
        // actions are compared by pointer and in order, so a menu with the same title from the
        // other editor's bar does not pass.
        const QList<QAction*> shown = Frame().menuBar()->actions();
        if (shown.size() != static_cast<qsizetype>(menus.Menus().size()))
            return false;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i] != menus.Menus()[static_cast<std::size_t>(i)]->menuAction())
                return false;
        return true;
    }

    // Members are destroyed in reverse order, so the program goes first. It was given a pointer to
    // the prompter and paths inside the temporary folder, and both must outlive it.
    TempFolder temp;
    ScriptedPrompter prompter;
    std::unique_ptr<CCorvaneApp> app;
};

TEST_F(ShellTest, ACommandLineProjectOpensWithItsTitleAndItsMenus) {
    // The program is built but InitInstance has not run, so this is the state of the window before
    // any project.
    EXPECT_EQ(Frame().windowTitle(), "Corvane - no project open");
    EXPECT_FALSE(MenuEnabled(MenuName::Edit));
    EXPECT_FALSE(Enabled(ID_FILE_SAVE));
    EXPECT_TRUE(Enabled(ID_FILE_OPEN));

    app->InitInstance(TWO_PARTS);
    // GoogleTest evaluates the streamed part just when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    EXPECT_EQ(Frame().windowTitle(), "Corvane - two_parts.cvp");
    for (MenuName menu : {MenuName::Edit, MenuName::View, MenuName::Project, MenuName::Tools})
        EXPECT_TRUE(MenuEnabled(menu));
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
    EXPECT_TRUE(Enabled(ID_TOOLS_REPEAT_DRC));
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    // The recent list keeps a normalised path, so the constant is normalised in the same way
    // before the two are compared. lexically_normal works on the text alone.
    EXPECT_EQ(app->GetMostRecentFile(), fs::path(TWO_PARTS).lexically_normal().string());
    EXPECT_TRUE(Enabled(ID_FILE_MRU_FILE1));
    EXPECT_EQ(Frame().StatusText(0), "Ready");
    EXPECT_EQ(Frame().StatusText(STATUS_LAYER), "Top");

    // Marking the project as changed is enough to put the star in the title; nothing is edited or
    // saved.
    Doc().ProjectModified(true, true);
    EXPECT_EQ(Frame().windowTitle(), "Corvane - two_parts.cvp*");
}

TEST_F(ShellTest, ARefusedProjectLeavesAUsableWindowAndFileOpenThenWorks) {
    const fs::path broken = temp / "broken.cvp";
    {
        // The block ends the writer before the program opens the file. The layer count is a word
        // instead of a number, which is what gets the project refused.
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
    // The answer is queued before the key is pressed because the chooser is asked for, and
    // answered, inside keyClick. The wait above is needed since Qt delivers a window's shortcuts
    // while that window is active.
    prompter.file_answers.push_back(std::string(TWO_PARTS));
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(prompter.file_questions.size(), 1u);
    EXPECT_EQ(prompter.file_questions[0].default_extension, "cvp");
    EXPECT_EQ(Frame().windowTitle(), "Corvane - two_parts.cvp");
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
}

TEST_F(ShellTest, NoMenuKeyOrCommandAddsPartCopperAreaOrTextUntilANewProjectHasBeenWritten) {
    const fs::path folder = temp / "new";
    // A folder with the file's name makes the write fail whatever the user's rights are, so the
    // project opens but stays pending for its first save.
    fs::create_directories(folder / "board.cvp"); // a folder where the project file would go
    prompter.Script({PromptAnswer::Yes});         // replace it
    // The answer has to be set up before the command is triggered: a modal dialog runs its own
    // event loop, and trigger() does not return until the dialog has closed.
    WhenModal<CDlgProjectOptions>([&](CDlgProjectOptions* dialog) {
        dialog->findChild<QLineEdit*>("name")->setText("board");
        dialog->findChild<QLineEdit*>("projectFolder")
            ->setText(QString::fromStdString(folder.string()));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Frame().BoardMenus().Action(ID_FILE_NEW)->trigger();
    ASSERT_TRUE(Doc().IsProjectOpen());
    ASSERT_TRUE(Doc().IsPendingFirstSave());
    const int add_commands[] = {ID_NONE_ADD_PART, ID_ADD_COPPER_AREA, ID_ADD_TEXT};
    for (int id : add_commands)
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_ADD_BOARD_OUTLINE));
    EXPECT_TRUE(MenuEnabled(MenuName::Add));

    // The board view's own ways to add are closed too: its menu, its keys and the commands.
    CCorvaneView& view = Frame().BoardView();
    int asked = 0;
    Doc().Dialogs().add_part = [&](auto&&...) {
        ++asked;
        return std::optional<AddPartAnswer>();
    };
    view.Dialogs().add_text = [&](auto&&...) {
        ++asked;
        return std::optional<AddTextValues>();
    };
    view.Dialogs().add_area = [&](auto&&...) {
        ++asked;
        return std::optional<AddAreaResult>();
    };
    // The view's ids for text and copper area differ from those of the menu bar; Add Part has the
    // same id in both.
    const int view_adds[] = {ID_NONE_ADD_PART, ID_NONE_ADD_TEXT, ID_NONE_ADD_COPPER_AREA};
    const auto menu_enabled = [&](int id) {
        // The menu is built anew on each call, so the result reflects the project's state at that
        // moment. Items are found by the command id kept in the action's data.
        const std::unique_ptr<QMenu> menu = view.BuildContextMenu();
        for (const QAction* action : menu->actions())
            if (action->data().toInt() == id)
                return action->isEnabled();
        // Returning false alone would satisfy the EXPECT_FALSE checks below, so a missing item is
        // reported as a failure of its own.
        ADD_FAILURE() << "no item " << id;
        return false;
    };
    const Qt::Key add_keys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4};
    for (int id : view_adds)
        EXPECT_FALSE(menu_enabled(id)) << id;
    EXPECT_TRUE(menu_enabled(ID_NONE_ADD_BOARD_OUTLINE));
    // The options are indexed from 0, one less than the key's number: index 1 is F2 and index 3 is
    // F4. The failure text prints key + 1 to name the key.
    for (std::size_t key = 1; key <= 3; ++key)
        EXPECT_EQ(view.State().m_fkeyOption[key], FK_NONE) << key + 1;
    for (Qt::Key key : add_keys)
        QTest::keyClick(&view, key);
    // The commands are also run directly, past the greyed menu and the empty keys, and so is the
    // document's own handler below. The refusal must therefore lie in the commands too.
    for (int id : view_adds)
        view.RunCommand(id);
    Doc().OnAddPart();
    EXPECT_EQ(asked, 0);
    // None of the attempts may leave the view in the middle of placing something.
    EXPECT_EQ(view.CursorMode(), CUR_NONE_SELECTED);

    // Removes the obstacle; the folder is empty, which fs::remove requires. Save can now write the
    // file, and the pending state ends without the project being reopened.
    fs::remove(folder / "board.cvp");
    Frame().BoardMenus().Action(ID_FILE_SAVE)->trigger();
    ASSERT_FALSE(Doc().IsPendingFirstSave());
    for (int id : add_commands)
        EXPECT_TRUE(Enabled(id)) << id;
    for (int id : view_adds)
        EXPECT_TRUE(menu_enabled(id)) << id;
    EXPECT_EQ(view.State().m_fkeyOption[1], FK_ADD_AREA);
    EXPECT_EQ(view.State().m_fkeyOption[2], FK_ADD_TEXT);
    EXPECT_EQ(view.State().m_fkeyOption[3], FK_ADD_PART);
    for (Qt::Key key : add_keys)
        QTest::keyClick(&view, key);
    // One dialog for each of the three keys, and none from before the save: the count was still 0
    // then. It also shows that the cancelled dialogs do not block the next key.
    EXPECT_EQ(asked, 3);
}

TEST_F(ShellTest, TheDragTimeMenuGreysEveryMenuAndTheFullOneComesBack) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    CCorvaneView& view = Frame().BoardView();
    // The mode is entered directly, without a mouse drag, so the menus have to follow the cursor
    // mode itself.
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
    // Kept to compare later: after the footprint editor closes, the active view must be this same
    // object and not a new board view.
    CCorvaneView* board = &Frame().BoardView();
    // Without a footprint editor nothing leads there.
    app->SetFootprintEditorFactory({});
    // Called directly because the menu item is hidden in this state. The handler has to cope with
    // an empty factory by itself and stay on the board.
    app->OnViewFootprintEditor();
    EXPECT_EQ(app->GetViewMode(), VIEW_MODE_BOARD);
    EXPECT_EQ(Frame().ActiveView(), board);
    EXPECT_FALSE(Frame().BoardMenus().Action(ID_VIEW_FOOTPRINT_EDITOR)->isVisible());

    // Switching to the active view changes nothing.
    EXPECT_TRUE(app->SwitchToView(VIEW_MODE_BOARD));
    EXPECT_EQ(Frame().ActiveView(), board);
    EXPECT_TRUE(Shows(Frame().BoardMenus()));

    // An observing pointer only. Ownership leaves the factory with the returned unique_ptr, so
    // `made` must not be dereferenced once the editor has been closed.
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
    // Asking for the mode that is already active succeeds and leaves the view where it is.
    EXPECT_TRUE(app->SwitchToView(VIEW_MODE_FOOTPRINT));
    EXPECT_EQ(Frame().ActiveView(), made);

    // The File commands, Undo and the grid toolbar reach the footprint editor.
    EXPECT_FALSE(Doc().OnFileNew());
    // While the footprint editor is active the document's File/New hands the command to it and
    // returns false, as no project was created.
    EXPECT_EQ(made->new_footprints, 1);
    // Undo is offered once the footprint editor has something to undo.
    EXPECT_FALSE(Frame().FootprintMenus().Action(ID_EDIT_UNDO)->isEnabled());
    // The counting view reports no undo state, so the frame is told by hand. This must come before
    // trigger(), which Qt ignores on a disabled action.
    Frame().SetFootprintUndoEnabled(true);
    Frame().FootprintMenus().Action(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(made->undos, 1);
    // The toolbar's signal is emitted directly, as if the entry with index 2 had been chosen in
    // its list.
    emit Frame().GridToolBar().visibleGridChosen(2);
    EXPECT_EQ(made->visible_grid, 2);

    // The close box returns to the board editor; the program goes on.
    Frame().show();
    // close() returns false when the window refuses the close event. Here the request is used up
    // by leaving the footprint editor, so a second one would be needed to end the program.
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(app->GetViewMode(), VIEW_MODE_BOARD);
    EXPECT_EQ(Frame().ActiveView(), board);
    EXPECT_TRUE(Shows(Frame().BoardMenus()));
    EXPECT_EQ(app->FootprintView(), nullptr);
}

TEST_F(ShellTest, TheFootprintEditorEditsTheSelectedPartsFootprintAndOffersItBack) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    CCorvaneView& board = Frame().BoardView();
    cpart* r1 = Doc().PartList().FindPart("R1");
    ASSERT_NE(r1, nullptr);
    board.SelectPart(r1);
    // Through the part's Edit Footprint key, as the user goes: what the board view shows after the
    // command no longer reaches the status bar.
    QTest::keyClick(&board, Qt::Key_F2);
    // No factory is set in this test, so the program's own one must supply a real CFootprintView.
    // The cast gives null for any other widget, or if the editor did not open.
    auto* view = qobject_cast<CFootprintView*>(app->FootprintView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Frame().ActiveView(), view);
    EXPECT_EQ(view->Footprint().name, r1->shape->name);
    EXPECT_EQ(Frame().windowTitle().toStdString(), "Footprint Editor - " + r1->shape->name);
    EXPECT_EQ(Frame().StatusText(3), "No selection");
    EXPECT_EQ(Frame().StatusText(4), "Top");

    // The menu bar: its menus in order, Hole and Routed Slot greyed, Undo and Redo by the
    // snapshot stacks.
    CommandMenuBar& menus = Frame().FootprintMenus();
    // The titles are compared with their ampersands, so the mnemonic letters are fixed along with
    // the order of the menus.
    QStringList titles;
    for (const QAction* action : Frame().menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Add", "&Tools", "&Help"}));
    EXPECT_FALSE(menus.Action(ID_FP_ADD_HOLE)->isEnabled());
    EXPECT_FALSE(menus.Action(ID_FP_ADD_SLOT)->isEnabled());
    EXPECT_TRUE(menus.Action(ID_FP_ADD_PIN)->isEnabled());
    EXPECT_TRUE(menus.Action(ID_FP_VIEW_ENTIRE_FOOTPRINT)->isEnabled());
    EXPECT_FALSE(menus.Action(ID_EDIT_UNDO)->isEnabled());
    // The snapshot has to be taken before the pin is moved, as Undo goes back to it. MarkModified
    // follows the edit, and by then the menu must offer Undo.
    view->PushUndo();
    view->Footprint().pins[0].x += 254000;
    view->MarkModified();
    EXPECT_TRUE(menus.Action(ID_EDIT_UNDO)->isEnabled());
    EXPECT_FALSE(menus.Action(ID_EDIT_REDO)->isEnabled());
    menus.Action(ID_EDIT_UNDO)->trigger();
    EXPECT_TRUE(menus.Action(ID_EDIT_REDO)->isEnabled());
    // Puts the edit back, so the footprint is a changed one when the editor is closed below and
    // both questions come up.
    menus.Action(ID_EDIT_REDO)->trigger();

    // The grid toolbar's units reach the editor.
    emit Frame().GridToolBar().unitsChosen(1);
    EXPECT_EQ(view->EditorUnits(), MM);

    // Back on the board, the changed footprint is offered for the part, and the cursor panes
    // show the board's cursor in the board's units again.
    Frame().SetStatusText(STATUS_X, "X: -6.181");
    // The answers are used in order: the first No declines to save the footprint, the second
    // declines to replace R1's. Declining the save must not suppress the second question.
    prompter.Script({PromptAnswer::No, PromptAnswer::No});
    menus.Action(ID_FP_FILE_CLOSE)->trigger();
    // An object released with deleteLater() goes when an event loop delivers the request, and none
    // is running here. The pending requests are therefore delivered by hand before the test goes
    // on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frame().ActiveView(), &board);
    // The expected text is built from the board's last cursor point and the project's units, so
    // the made-up value set before closing must have been replaced.
    EXPECT_EQ(Frame().StatusText(STATUS_X),
              CursorPositionText('X', board.State().m_lastCursorPoint.x, Doc().Options().units));
    EXPECT_EQ(app->FootprintView(), nullptr);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0], "Save footprint before exiting ?");
    EXPECT_NE(prompter.messages[1].find("replace the footprint of part \"R1\""), std::string::npos);
    EXPECT_FALSE(Doc().m_edit_footprint);
}

TEST_F(ShellTest, CtrlNAndCtrlSAreTheFootprintEditorsThereAndTheBoardsAgainAfterIt) {
    const fs::path project = temp / "two_parts.cvp";
    // Ctrl+S below saves the project, so the test opens a copy in the temporary folder.
    fs::copy_file(TWO_PARTS, project);
    ASSERT_TRUE(app->OpenProjectFile(project.string()));
    Frame().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    // Created before the first key and alive to the end of the test. If the keys of both menus
    // were active together, Qt would report them as ambiguous and trigger neither action.
    const AmbiguousShortcuts ambiguous;
    prompter.messages.clear();

    Frame().BoardMenus().Action(ID_VIEW_FOOTPRINT_EDITOR)->trigger();
    auto* view = qobject_cast<CFootprintView*>(app->FootprintView());
    ASSERT_NE(view, nullptr);
    // Save Footprint As, of the new empty footprint.
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    // The message belongs to saving a footprint, so it shows that the key reached the footprint
    // editor and not the board's Save.
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Unable to save: empty footprint"});
    // New Footprint, of a changed one, asks first.
    view->MarkModified();
    prompter.messages.clear();
    // No discards the change and lets New Footprint go ahead, which is why the footprint counts as
    // unmodified afterwards.
    prompter.Script({PromptAnswer::No});
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Save footprint ?"});
    EXPECT_FALSE(Doc().IsFootprintModified());

    Frame().FootprintMenus().Action(ID_FP_FILE_CLOSE)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Frame().ActiveView(), &Frame().BoardView());
    // Back on the board, its Save and New have their keys again.
    Doc().ProjectModified(true, true);
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    // The modified flag is cleared by a save, so this shows that Ctrl+S reached the project again.
    EXPECT_FALSE(Doc().IsProjectModified());
    bool new_project_asked = false;
    // Accepts whichever dialog File/New opens and rejects it at once, so no project is created;
    // that it came up is the result wanted.
    WhenModal<QDialog>([&new_project_asked](QDialog* dialog) {
        new_project_asked = true;
        dialog->reject();
    });
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(new_project_asked);
    // Checked last so that it covers the key presses in both editors.
    EXPECT_TRUE(ambiguous.Warnings().empty()) << ambiguous.Warnings().join('\n').toStdString();
}

TEST_F(ShellTest, TheFootprintEditorOpensWithoutAProjectOnANewFootprint) {
    Frame().BoardMenus().Action(ID_VIEW_FOOTPRINT_EDITOR)->trigger();
    auto* view = qobject_cast<CFootprintView*>(app->FootprintView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Frame().windowTitle(), "Footprint Editor - untitled");
    // The close box returns to the board without a question for an unchanged footprint.
    Frame().show();
    // No answer is scripted, and the empty message list below confirms that no question was asked.
    EXPECT_FALSE(Frame().close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->GetViewMode(), VIEW_MODE_BOARD);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ShellTest, TheFootprintEditorsFileMenuPrintsItsViewToTheProgramsPrinter) {
    // Without a project the board view has nothing to print: what is printed is the editor's.
    Frame().BoardMenus().Action(ID_VIEW_FOOTPRINT_EDITOR)->trigger();
    ASSERT_NE(qobject_cast<CFootprintView*>(app->FootprintView()), nullptr);
    CommandMenuBar& menus = Frame().FootprintMenus();
    // The board view's printer object is the one that the footprint editor must use too. Setting
    // its output here is what directs the editor's pages into the files read below.
    QPrinter& printer = Frame().BoardView().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Numbers the files, so each call looks at a new one. A cancelled print would otherwise be
    // judged by the file that the call before it had left.
    int files = 0;
    // The pages `id` writes into a new file, answering its dialog with `answer`.
    const auto pages_printed = [&](int id, std::function<void(QWidget*)> answer) {
        const fs::path pdf = temp / ("footprint" + std::to_string(++files) + ".pdf");
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        // An empty function means that no dialog is expected, as with direct printing.
        if (answer)
            WhenModal<QWidget>(std::move(answer));
        EXPECT_TRUE(menus.Action(id)->isEnabled()) << id;
        menus.Action(id)->trigger();
        QFile file(QString::fromStdString(pdf.string()));
        // No file means that nothing was printed, which counts as 0 pages and is the expected
        // result of a cancelled dialog.
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // Counts the page objects of the PDF. The character after "Page" is part of the pattern
        // because the page tree is marked "/Type /Pages": a file with one page and its tree gives
        // 1, not 2.
        return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "));
    };
    EXPECT_EQ(pages_printed(ID_FILE_PRINT_DIRECT, {}), 1);
    // Returns the handler for the print dialog. An ASSERT inside it leaves just the handler, so
    // the calling test goes on to its own checks.
    const auto print_dialog = [](bool accept) {
        return [accept](QWidget* dialog) {
            ASSERT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
            if (accept)
                static_cast<QDialog*>(dialog)->accept();
            else
                static_cast<QDialog*>(dialog)->reject();
        };
    };
    EXPECT_EQ(pages_printed(ID_FILE_PRINT, print_dialog(true)), 1);
    EXPECT_EQ(pages_printed(ID_FILE_PRINT, print_dialog(false)), 0);
    // Starts at -1 so that a preview that never came up can be told from one with 0 pages.
    int previewed = -1;
    EXPECT_EQ(pages_printed(ID_FILE_PRINT_PREVIEW,
                            [&previewed](QWidget* dialog) {
                                auto* preview = dialog->findChild<QPrintPreviewWidget*>();
                                ASSERT_NE(preview, nullptr);
                                // Read while the dialog is open. The preview lays out one page,
                                // yet rejecting it writes no file, hence the expected 0 from
                                // pages_printed.
                                previewed = preview->pageCount();
                                static_cast<QDialog*>(dialog)->reject();
                            }),
              0);
    EXPECT_EQ(previewed, 1);
    // Print Setup is the program's: it sets up the same printer.
    const QPrinter* set_up = nullptr;
    WhenModal<QPageSetupDialog>([&set_up](QPageSetupDialog* dialog) {
        set_up = dialog->printer();
        dialog->reject();
    });
    menus.Action(ID_FILE_PRINT_SETUP)->trigger();
    // Compared by address: another printer with equal settings would not do, since choices made in
    // Print Setup have to reach the printer that the editor prints with.
    EXPECT_EQ(set_up, &printer);
}

TEST_F(ShellTest, CancelWhenClosingKeepsTheWindowAndSavesNoLayout) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    Doc().ProjectModified(true, true);
    Frame().show();
    prompter.Script({PromptAnswer::Cancel});
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(Doc().IsProjectOpen());
    // The layout is stored when closing goes through, so after Cancel the profile must not have
    // the key yet.
    EXPECT_FALSE(app->Settings().contains("DockState"));

    // No closes without saving, so the project file is left as it is. The same close request now
    // succeeds and stores the layout and the window state.
    prompter.Script({PromptAnswer::No});
    EXPECT_TRUE(Frame().close());
    EXPECT_FALSE(Doc().IsProjectOpen());
    EXPECT_TRUE(app->Settings().contains("DockState"));
    EXPECT_EQ(app->Settings().value("Settings/ShowCmd").toInt(), SHOW_CMD_NORMAL);
}

/// A Help menu item that opens a guide, and the guide's file.
struct GuideCase {
    int command;
    // The bare file name; the tests join it to the "doc" folder beside "bin".
    const char* file;
};

const GuideCase GUIDE_CASES[] = {
    {ID_HELP_USER_GUIDE, "corvane_user_guide.pdf"},
    {ID_HELP_ROUTER_GUIDE, "cvproute_user_guide.pdf"},
};

TEST_F(ShellTest, TheHelpMenuOpensEachGuideInTheDocFolderBesideTheProgramFolder) {
    std::vector<QUrl> opened;
    // Replaces the call to the desktop, so no viewer starts. Returning true tells the program that
    // the file was taken, and so no message is due.
    app->SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    fs::create_directories(temp / "doc");
    for (const GuideCase& c : GUIDE_CASES) {
        SCOPED_TRACE(c.file);
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before the menu item looks for it.
        std::ofstream(temp / "doc" / c.file) << "%PDF-1.4\n";
        opened.clear();
        Frame().BoardMenus().Action(c.command)->trigger();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0],
                  QUrl::fromLocalFile(QString::fromStdString((temp / "doc" / c.file).string())));
        EXPECT_TRUE(prompter.messages.empty());
    }
}

TEST_F(ShellTest, AGuideThatIsNotThereGetsTheFileNotFoundMessageAndNoViewer) {
    int opened = 0;
    // Counts the call and returns true in one expression. As the opener would report success, the
    // message must come from a check made before it is called, and the count has to stay 0.
    app->SetUrlOpener([&](const QUrl&) { return ++opened > 0; });
    for (const GuideCase& c : GUIDE_CASES) {
        SCOPED_TRACE(c.file);
        prompter.messages.clear();
        Frame().BoardMenus().Action(c.command)->trigger();
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0],
                  (temp / "doc" / c.file).string() + "\n\nThe specified file was not found.");
    }
    EXPECT_EQ(opened, 0);
}

TEST_F(ShellTest, AGuideThatNoViewerTakesGetsTheNoAssociationMessage) {
    // The guide exists in this test, so the check for a missing file passes and it is the refusal
    // by the opener that leads to the message.
    app->SetUrlOpener([](const QUrl&) { return false; });
    fs::create_directories(temp / "doc");
    std::ofstream(temp / "doc" / "corvane_user_guide.pdf") << "%PDF-1.4\n";
    app->OnHelpUserGuide();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("There is no application associated"), std::string::npos);
}

TEST_F(ShellTest, HelpInTheProgramsDialogsAndInItsLogOpensTheUserGuide) {
    std::vector<QUrl> opened;
    app->SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    fs::create_directories(temp / "doc");
    const fs::path guide = temp / "doc" / "corvane_user_guide.pdf";
    std::ofstream(guide) << "%PDF-1.4\n";
    // A list with exactly one address: comparing whole lists also catches a guide that was opened
    // twice.
    const std::vector<QUrl> the_guide{QUrl::fromLocalFile(QString::fromStdString(guide.string()))};
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    // Help must leave the dialog open, so the handler rejects it afterwards; otherwise the
    // trigger() that opened it would not return.
    const auto press_help = [](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("help"), Qt::LeftButton);
        dialog->reject();
    };

    // A dialog over the main window, and one over the board view.
    WhenModal<CDlgNetlist>(press_help);
    Frame().BoardMenus().Action(ID_PROJECT_NETS)->trigger();
    EXPECT_EQ(opened, the_guide);
    opened.clear();
    WhenModal<CDlgMoveOrigin>(press_help);
    Frame().BoardMenus().Action(ID_TOOLS_MOVE_ORIGIN)->trigger();
    EXPECT_EQ(opened, the_guide);

    opened.clear();
    // The log window is not opened through a modal call here, so its button can be pressed
    // directly, without a prepared answer.
    QTest::mouseClick(app->LogWindow().findChild<QPushButton*>("help"), Qt::LeftButton);
    EXPECT_EQ(opened, the_guide);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ShellTest, TheAutorouterThatIsNotThereGetsAMessage) {
    Frame().BoardMenus().Action(ID_TOOLS_AUTOROUTER)->trigger();
    ASSERT_EQ(prompter.messages.size(), 1u);
    // The expected path is relative to the folder that holds "bin", which is where the program was
    // told it lives.
    EXPECT_NE(prompter.messages[0].find("bin/freeroute.jnlp"), std::string::npos);
    EXPECT_NE(prompter.messages[0].find("not found"), std::string::npos);
}

TEST_F(ShellTest, TheAutorouterThatIsNotThereIsReplacedByTheWayThroughTheRouterTool) {
    int opened = 0;
    app->SetUrlOpener([&](const QUrl&) { return ++opened > 0; });
    app->OnToolsAutorouter();
    ASSERT_EQ(prompter.messages.size(), 1u);
    const std::string& message = prompter.messages[0];
    EXPECT_EQ(opened, 0);
    // The three steps, in their order, by the menu items that take them.
    const std::size_t export_dsn = message.find("File > Export .dsn file");
    const std::size_t route = message.find("session file (.ses)");
    const std::size_t import_ses = message.find("File > Import .ses file");
    // These checks must come before the order is compared: npos is the largest value of its type,
    // so a missing import step would still pass as coming after the route step.
    ASSERT_NE(export_dsn, std::string::npos) << message;
    ASSERT_NE(route, std::string::npos) << message;
    ASSERT_NE(import_ses, std::string::npos) << message;
    EXPECT_LT(export_dsn, route);
    EXPECT_LT(route, import_ses);
    EXPECT_NE(message.find("CvpROUTE User Guide"), std::string::npos);
}

TEST_F(ShellTest, TheAutorouterThatIsThereIsHandedToTheDesktopWithoutAMessage) {
    std::vector<QUrl> opened;
    app->SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    const fs::path launch = temp.Path() / "bin" / "freeroute.jnlp";
    // The one line of content is enough, because the opener above receives the address and nothing
    // reads the file.
    std::ofstream(launch) << "<jnlp/>\n";
    Frame().BoardMenus().Action(ID_TOOLS_AUTOROUTER)->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(launch.string())));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ShellTest, TheToolsMenuOpensTheLibraryManagerOnTheLibraryFolder) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    const fs::path libraries = temp / "libraries";
    fs::create_directories(libraries);
    // The folder is set before the dialog opens, and the manager must start there and not in a
    // default place.
    Doc().LibraryFolders().SetLastFolder(libraries.string());
    QAction* make_pdf = Frame().BoardMenus().Action(ID_TOOLS_MAKE_PDF);
    ASSERT_NE(make_pdf, nullptr);
    EXPECT_TRUE(Frame().BoardMenus().Menu(MenuName::Tools)->actions().contains(make_pdf));
    EXPECT_EQ(make_pdf->text(), "Make PDF from Library File...");
    // Copied out while the dialog is open, as the dialog is not at hand once trigger() has
    // returned.
    std::string shown;
    WhenModal<CDlgLibraryManager>([&](CDlgLibraryManager* dialog) {
        shown = dialog->Folder()->GetPath();
        dialog->findChild<QPushButton*>("exit")->click();
    });
    make_pdf->trigger();
    EXPECT_EQ(shown, libraries.string());
    EXPECT_NE(app->LogWindow().Text().toStdString().find("Indexing library folder"),
              std::string::npos);
}

/// Answers the add-part dialog as a user does: a reference, the cached footprint "R 0603"
/// chosen in the tree, the placement left at "Drag to position", OK.
void AddCachedPart(CDlgAddPart* dialog, const QString& ref) {
    auto* reference = dialog->findChild<QLineEdit*>("reference");
    // The field may already hold a proposed reference; selecting it all makes the typed text
    // replace it instead of being added to it.
    reference->selectAll();
    QTest::keyClicks(reference, ref);
    auto* tree = dialog->findChild<QTreeWidget*>("footprint_tree");
    // The recursive flag searches below the top level of the tree. The text has to match in full,
    // and exactly one item may carry it.
    const QList<QTreeWidgetItem*> found = tree->findItems("R 0603", Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.front());
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

/// The client pixel of a board point of the view.
QPoint ClientPixel(const CCorvaneView& view, Point p) {
    // Turns board units into pixels, with y reversed because the board's y grows upwards and the
    // screen's downwards. With the origin at 0, 50000 nm per pixel and an area 600 pixels high at
    // the top left corner, the point (20 mm, 10 mm) becomes x = 400 and y = 600 - 200 = 400.
    const ViewMapping& m = view.Mapping();
    const QRect area = view.DrawingRect();
    return {int(std::lround(area.left() + (p.x - m.org_x) / m.nm_per_pixel)),
            int(std::lround(area.top() + area.height() - (p.y - m.org_y) / m.nm_per_pixel))};
}

TEST_F(ShellTest, AddPartHangsTheNewPartOnTheCursorUntilAClickPutsItDown) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    Frame().resize(1200, 800);
    Frame().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    CCorvaneView& view = Frame().BoardView();
    QAction* add_part = Frame().BoardMenus().Action(ID_NONE_ADD_PART);
    ASSERT_NE(add_part, nullptr);
    // Two points of the placement grid inside the board, away from the origin.
    const double grid = Doc().Options().placement_grid.spacing;
    // Rounds to the nearest grid line, so that snapping to the grid cannot shift the expected
    // point. With a spacing of 1270000 nm, 20 mm is 15.75 steps, which rounds to 16 and gives
    // 20320000 nm.
    const auto on_grid = [grid](double mm) { return Length(std::lround(mm * 1e6 / grid) * grid); };
    const Point first{on_grid(20), on_grid(10)};
    const Point second{on_grid(35), on_grid(22)};

    WhenModal<CDlgAddPart>([](CDlgAddPart* dialog) { AddCachedPart(dialog, "R3"); });
    add_part->trigger();
    cpart* part = Doc().PartList().FindPart("R3");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(view.CursorMode(), CUR_DRAG_PART);
    // It follows the pointer and lands where the click is, not at the origin.
    QTest::mouseMove(&view, ClientPixel(view, second));
    // The pointer goes to `second` first and then here, so the part has to follow a change of
    // position before it is put down.
    QTest::mouseMove(&view, ClientPixel(view, first));
    EXPECT_EQ(view.State().m_lastCursorPoint, first);
    QTest::mouseClick(&view, Qt::LeftButton, {}, ClientPixel(view, first));
    EXPECT_EQ(view.CursorMode(), CUR_PART_SELECTED);
    EXPECT_EQ(view.SelectedPart(), part);
    EXPECT_EQ(Point(part->x, part->y), first);
    EXPECT_EQ(Frame().windowTitle(), "Corvane - two_parts.cvp*");
    // Adding and placing it is one undo step.
    Frame().BoardMenus().Action(ID_EDIT_UNDO)->trigger();
    // A single Undo must remove the part altogether. Had adding and placing been two steps, R3
    // would still be in the list after the first.
    EXPECT_EQ(Doc().PartList().FindPart("R3"), nullptr);
    EXPECT_EQ(Doc().PartList().GetNumParts(), 2);

    // The right button while it hangs on the cursor takes the new part back.
    WhenModal<CDlgAddPart>([](CDlgAddPart* dialog) { AddCachedPart(dialog, "R4"); });
    add_part->trigger();
    // The part is in the list as soon as the dialog is accepted, before it is placed, so the right
    // click has to remove it again and not merely end the drag.
    ASSERT_NE(Doc().PartList().FindPart("R4"), nullptr);
    QTest::mouseMove(&view, ClientPixel(view, second));
    QTest::mouseClick(&view, Qt::RightButton, {}, ClientPixel(view, second));
    EXPECT_EQ(Doc().PartList().FindPart("R4"), nullptr);
    EXPECT_EQ(view.CursorMode(), CUR_NONE_SELECTED);
}

TEST_F(ShellTest, WhereTheProgramsFoldersAreNotTheUsersNewOpenAndSaveProposeTheUsersOwn) {
    // Installed for every user, the program folder's neighbours are the system's; here a file
    // stands in the place of each, so that not even the superuser can make them.
    const QByteArray data_home = qgetenv("XDG_DATA_HOME");
    // The environment belongs to the whole process, so the former value is kept above and put back
    // at the end for the tests that follow.
    qputenv("XDG_DATA_HOME", (temp / "data").string().c_str());
    for (const char* name : {"lib", "projects"})
        std::ofstream(temp / name) << "not a folder\n";
    // The fixture's program was built before the two files and the variable were in place, so a
    // new one is needed to choose its folders under these conditions.
    MakeApp();
    const fs::path data = UserDataFolder();
    // rfind with position 0 tests for a prefix. The assertion stops the test before it goes on
    // with a data folder outside the temporary one.
    ASSERT_EQ(data.string().rfind((temp / "data").string(), 0), 0u) << data;
    // File/New's project and library folders, made on first use.
    EXPECT_EQ(app->ProjectRootFolder(), (data / "projects").string() + "/");
    EXPECT_EQ(app->LibraryRootFolder(), (data / "lib").string() + "/");
    EXPECT_TRUE(fs::is_directory(data / "projects"));
    EXPECT_TRUE(fs::is_directory(data / "lib"));
    // The library folder the footprint editor's Save proposes until another is chosen.
    EXPECT_EQ(Doc().Options().full_library_folder, (data / "lib").string());
    // Open and Save As start in the user's projects folder while no file was opened yet.
    Doc().OnFileOpen();
    ASSERT_EQ(prompter.file_questions.size(), 1u);
    EXPECT_EQ(prompter.file_questions[0].initial_folder, (data / "projects").string() + "/");
    // The program ends while the variable still points into the temporary folder, and only then is
    // the environment restored.
    app.reset();
    // qgetenv gives a null array for a variable that was not set, which differs from one set to an
    // empty value. An unset variable is removed again instead of being left empty.
    if (data_home.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", data_home);
}

TEST_F(ShellTest, AStatusTextTooLongForItsPaneIsCutWithDotsAndWholeInItsTip) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    Frame().resize(1280, 860); // the window's first size
    Frame().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    // Searches by text or by tip, because a text that was cut no longer matches the label's own
    // text while its tip holds the whole. The return type is spelled out since one path returns a
    // label and the other nullptr.
    const auto pane_showing = [this](const QString& text) -> QLabel* {
        for (QLabel* label : Frame().statusBar()->findChildren<QLabel*>())
            if (label->text() == text || label->toolTip() == text)
                return label;
        return nullptr;
    };
    QLabel* layer = pane_showing("Top");
    ASSERT_NE(layer, nullptr);
    const QString long_text = "part U12 \"SOIC127P600X175-8N_HANDSOLDERING_EXTENDED_PADS\", "
                              "x 1234.5678, y 2345.6789, angle 270, bottom";
    Frame().SetStatusText(STATUS_SELECTION, long_text);
    // The frame still reports the whole text; the cut affects the label and not the stored status.
    EXPECT_EQ(Frame().StatusText(STATUS_SELECTION), long_text);
    QLabel* selection = pane_showing(long_text);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->toolTip(), long_text);
    // Cut at the end with three full stops, keeping as much of the text as fits.
    const QString shown = selection->text();
    ASSERT_TRUE(shown.endsWith("...")) << shown.toStdString();
    // Rules out the single ellipsis character U+2026, which Qt's own eliding puts in.
    EXPECT_FALSE(shown.contains(QChar(0x2026)));
    // Without its three dots the shown text must be an unchanged beginning of the whole one.
    EXPECT_TRUE(long_text.startsWith(shown.chopped(3))) << shown.toStdString();
    EXPECT_GT(shown.size(), 10);
    EXPECT_LE(selection->fontMetrics().horizontalAdvance(selection->text()), selection->width());
    // The pane must end to the left of the layer pane, so the long text may not push over its
    // neighbour.
    EXPECT_LT(selection->geometry().right(), layer->geometry().left());
    // A text that fits is shown whole, without a tip.
    Frame().SetStatusText(STATUS_SELECTION, "No selection");
    EXPECT_EQ(selection->text(), "No selection");
    EXPECT_TRUE(selection->toolTip().isEmpty());
}

TEST_F(ShellTest, PasteGroupFromFileOfTheEditMenuPastesTheGroup) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    // The Paste Group dialog answers: in place, with the next free references.
    Frame().BoardView().Dialogs().paste_group = [](std::vector<PasteNetRow>,
                                                   const PasteOffsetLimits&, Units, Prompter&) {
        // The offsets keep their default values, so choosing Offset puts the group down without
        // asking for a place with the mouse.
        PasteGroupOptions options;
        options.position = PastePosition::Offset;
        return std::optional(options);
    };
    prompter.file_answers.push_back(std::string(TWO_PARTS));
    QAction* paste = Frame().BoardMenus().Action(ID_EDIT_PASTE_FROM_FILE);
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(Frame().BoardMenus().Menu(MenuName::Edit)->actions().contains(paste));
    paste->trigger();
    ASSERT_EQ(prompter.file_questions.size(), 1u);
    EXPECT_EQ(prompter.file_questions[0].title, "Paste group from file");
    // The file pasted is the project's own, so the board goes from 2 parts to 2 + 2 = 4. The
    // pasted ones take new references because their own are in use.
    EXPECT_EQ(Doc().PartList().GetNumParts(), 4);
    EXPECT_NE(Doc().PartList().FindPart("R4"), nullptr);
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
    EXPECT_EQ(Frame().windowTitle(), "Corvane - two_parts.cvp*");
}

TEST_F(ShellTest, TheEditMenusGroupCommandsNeedAGroupAndPasteACopy) {
    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    CCorvaneView& view = Frame().BoardView();
    // Paste is grey as well at this point, since nothing has been copied yet.
    for (const int id : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_SAVE_GROUP_TO_FILE, ID_EDIT_PASTE})
        EXPECT_FALSE(Enabled(id)) << id;
    BoardSelection(view).SelectItemsInRect({0, 30000000, 50000000, 0}, false);
    // The checks that follow need a group; if the rectangle caught too little, the test stops
    // here.
    ASSERT_EQ(view.CursorMode(), CUR_GROUP_SELECTED);
    for (const int id : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_SAVE_GROUP_TO_FILE})
        EXPECT_TRUE(Enabled(id)) << id;
    Frame().BoardMenus().Action(ID_EDIT_COPY)->trigger();
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    view.ClearSelection();
    EXPECT_FALSE(Enabled(ID_EDIT_COPY));
    // Paste depends on the copied group and not on the selection, so it stays enabled after the
    // selection has gone, unlike Copy.
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
}

TEST_F(ShellTest, TheViewMenuShowsAndHidesTheBarsAndTheToolbarsStayAsLeft) {
    // isVisible() is false for any child of a window that is not shown, so the checks on the bars
    // need the window up.
    Frame().show();
    const std::pair<int, QWidget*> bars[] = {{ID_VIEW_TOOLBAR, &Frame().BasicToolBar()},
                                             {ID_VIEW_STATUS_BAR, Frame().statusBar()},
                                             {ID_VIEW_GRID_TOOLBAR, &Frame().GridToolBar()}};
    for (const auto& [id, bar] : bars) {
        SCOPED_TRACE(id);
        QAction* action = Frame().BoardMenus().Action(id);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isCheckable());
        EXPECT_TRUE(action->isChecked());
        action->trigger();
        EXPECT_FALSE(bar->isVisible());
        EXPECT_FALSE(action->isChecked());
    }
    // One of the three bars comes back and the others stay hidden, which gives the restart below a
    // mixed state to restore.
    Frame().BoardMenus().Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_TRUE(Frame().BasicToolBar().isVisible());
    EXPECT_TRUE(Frame().BoardMenus().Action(ID_VIEW_TOOLBAR)->isChecked());
    // Qt's own toolbar menu and the View menu agree.
    Frame().GridToolBar().toggleViewAction()->trigger();
    EXPECT_TRUE(Frame().BoardMenus().Action(ID_VIEW_GRID_TOOLBAR)->isChecked());
    // Toggled a second time, so the grid toolbar ends up hidden, and hidden is what the new
    // program has to find in the profile.
    Frame().GridToolBar().toggleViewAction()->trigger();
    EXPECT_FALSE(Frame().BoardMenus().Action(ID_VIEW_GRID_TOOLBAR)->isChecked());

    // Closing writes the layout, and MakeApp then builds a second program on the same profile. No
    // project is open, so there is no question to answer.
    ASSERT_TRUE(Frame().close());
    MakeApp();
    EXPECT_TRUE(Frame().BoardMenus().Action(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_FALSE(Frame().BoardMenus().Action(ID_VIEW_GRID_TOOLBAR)->isChecked());
    // Shown before the last check; in an unshown window the toolbar would count as not visible
    // whatever the profile said.
    Frame().show();
    EXPECT_FALSE(Frame().GridToolBar().isVisible());
}

TEST_F(ShellTest, WithoutAProjectTheGridToolbarIsGreyAndTheStatusBarAsAtStart) {
    std::vector<QWidget*> controls;
    for (const char* name : {"units", "visibleGrid", "placementGrid", "routingGrid", "angle",
                             "keepTrace", "highlight"})
        controls.push_back(Frame().GridToolBar().findChild<QWidget*>(name));
    // A control whose object name was not found is null in the list and is reported here, before
    // it is used.
    const auto enabled = [&controls](bool expected) {
        for (QWidget* control : controls) {
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->isEnabled(), expected) << control->objectName().toStdString();
        }
    };
    // Remembers the text of each pane before any project, to compare with after the project has
    // been closed.
    std::array<QString, NUM_STATUS_PANES> start;
    for (int pane = 0; pane < NUM_STATUS_PANES; ++pane)
        start[std::size_t(pane)] = Frame().StatusText(pane);
    EXPECT_EQ(start[STATUS_X], "X: 0");
    enabled(false);
    EXPECT_TRUE(Enabled(ID_FILE_PRINT_SETUP));

    ASSERT_TRUE(app->OpenProjectFile(TWO_PARTS));
    enabled(true);
    CCorvaneView& view = Frame().BoardView();
    // The layer and cursor panes are moved away from their first values, so the comparison after
    // closing would notice panes that were not reset.
    view.State().m_activeLayer = 13;
    view.ShowActiveLayer();
    Frame().SetStatusText(STATUS_X, "X: 19.493");
    Frame().SetStatusText(STATUS_Y, "Y: 18.821");
    Frame().BoardMenus().Action(ID_FILE_CLOSE)->trigger();
    ASSERT_FALSE(Doc().IsProjectOpen());
    enabled(false);
    // Pane 0 is left out of the comparison; the others must read as they did at the start.
    for (int pane = 1; pane < NUM_STATUS_PANES; ++pane)
        EXPECT_EQ(Frame().StatusText(pane), start[std::size_t(pane)]) << pane;
}

TEST_F(ShellTest, StartUpMessagesComeUpAboveTheMainWindow) {
    app.reset();
    {
        // The program was ended first, so it cannot write over this value, and the block ends this
        // QSettings, which puts the value on disk before the next program reads it.
        QSettings profile(ProfilePath(), QSettings::IniFormat);
        // The value is text where a number belongs, which gives the program something to log as it
        // starts.
        profile.setValue("Settings/ShowCmd", "zz");
    }
    MakeApp();
    app->InitInstance(std::nullopt);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_NE(app->LogWindow().Text().indexOf("ShowCmd"), -1);
    EXPECT_TRUE(app->LogWindow().isVisible());
    // Being visible is not enough: the log must be the active window, in front of the main window
    // that was shown as well.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&app->LogWindow()));
    // Its OK brings the main window back to the top.
    app->LogWindow().accept();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
}

TEST_F(ShellTest, TheProgramHasItsIconInEveryWindowAndTheAboutBox) {
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
    EXPECT_FALSE(Frame().windowIcon().pixmap(32, 32).isNull());
    bool shown = false;
    WhenModal<CAboutDlg>([&shown](CAboutDlg* about) {
        const QLabel* icon = about->findChild<QLabel*>("icon");
        // Stays false if the box never came up, has no label of that name, or the label has no
        // picture.
        shown = icon && !icon->pixmap().isNull();
        about->reject();
    });
    app->OnAppAbout();
    EXPECT_TRUE(shown);
}

TEST_F(ShellTest, TheCursorIsBlankedOnlyWhileTheHideRectangleIsEnabled) {
    CCorvaneView& view = Frame().BoardView();
    view.setCursor(Qt::CrossCursor);
    // Reaches 100000 pixels to each side of the origin, so the pointer lies inside it wherever it
    // happens to be during the test.
    const QRect everywhere(-100000, -100000, 200000, 200000);
    Frame().SetHideCursorRect(true, everywhere);
    EXPECT_TRUE(Frame().IsCursorHidden());
    EXPECT_EQ(view.cursor().shape(), Qt::BlankCursor);
    Frame().SetHideCursorRect(true, everywhere); // no second blanking to undo
    // One call ends the hiding although it was enabled twice. The view must then have its own
    // cross cursor back and not a default arrow.
    Frame().SetHideCursorRect(false, std::nullopt);
    EXPECT_FALSE(Frame().IsCursorHidden());
    EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
}

} // namespace

#include "CorvaneAppTest.moc"
