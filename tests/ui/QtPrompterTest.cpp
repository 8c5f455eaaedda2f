/*
 * Tests the prompter against real Qt dialogs. Its calls block until the dialog closes, so a test
 * first arranges with WhenModal what to do to the dialog and only then makes the call. The message
 * box tests map buttons, keys and the check box to answers and watch the override cursor; the file
 * chooser tests look at titles, returned paths and the default extension. One test runs the
 * footprint library index through the prompter to see that a ticked box silences later messages.
 */
#include "ui/QtPrompter.h"

#include "model/footprints/FootLib.h"
#include "platform/Log.h"
#include "support/QtTestApplication.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The prompter is a member, so it is built after the base classes and whatever UsesQApplication
// sets up.
class QtPrompterTest : public ::testing::Test, UsesQApplication {
protected:
    QtPrompter prompter;
};

/// Answers the next message box: ticks its check box when asked to, then presses a button
/// or a key.
void AnswerBox(std::optional<QMessageBox::StandardButton> button, bool tick = false,
               Qt::Key key = Qt::Key_unknown) {
    // The captures are copies because the callback runs after this function has returned, when its
    // parameters are gone.
    WhenModal<QMessageBox>([=](QMessageBox* box) {
        if (tick)
            box->checkBox()->setChecked(true);
        // A given button wins and `key` is then ignored; without a button the key goes to the box
        // itself, which shows what Enter or Escape does by default.
        if (button)
            box->button(*button)->click();
        else
            QTest::keyClick(box, key);
    });
}

struct AskCase {
    PromptButtons buttons;
    QMessageBox::StandardButton clicked;
    PromptAnswer answer;
};

TEST_F(QtPrompterTest, EachButtonOfEachSetGivesItsAnswer) {
    const AskCase cases[] = {
        {PromptButtons::Ok, QMessageBox::Ok, PromptAnswer::Ok},
        {PromptButtons::OkCancel, QMessageBox::Ok, PromptAnswer::Ok},
        {PromptButtons::OkCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
        {PromptButtons::YesNo, QMessageBox::Yes, PromptAnswer::Yes},
        {PromptButtons::YesNo, QMessageBox::No, PromptAnswer::No},
        {PromptButtons::YesNoCancel, QMessageBox::Yes, PromptAnswer::Yes},
        {PromptButtons::YesNoCancel, QMessageBox::No, PromptAnswer::No},
        {PromptButtons::YesNoCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
        {PromptButtons::YesNoCancelDefaultNo, QMessageBox::Yes, PromptAnswer::Yes},
        {PromptButtons::YesNoCancelDefaultNo, QMessageBox::No, PromptAnswer::No},
        {PromptButtons::YesNoCancelDefaultNo, QMessageBox::Cancel, PromptAnswer::Cancel},
    };
    for (const AskCase& c : cases) {
        AnswerBox(c.clicked);
        EXPECT_EQ(prompter.Ask("Project \"a\" has been modified, save it ?", c.buttons), c.answer);
    }
}

// With YesNoCancel the default button is Cancel, so an Enter pressed without reading neither saves
// nor discards.
TEST_F(QtPrompterTest, EnterInTheSavePromptCancels) {
    AnswerBox(std::nullopt, false, Qt::Key_Return);
    EXPECT_EQ(prompter.Ask("save it ?", PromptButtons::YesNoCancel), PromptAnswer::Cancel);
}

// The two keys differ here: Enter presses the default button No, while Escape still means Cancel.
TEST_F(QtPrompterTest, EnterInAQuestionWithNoUnderEnterAnswersNoAndEscapeCancels) {
    AnswerBox(std::nullopt, false, Qt::Key_Return);
    EXPECT_EQ(prompter.Ask("Overwrite it?", PromptButtons::YesNoCancelDefaultNo), PromptAnswer::No);
    AnswerBox(std::nullopt, false, Qt::Key_Escape);
    EXPECT_EQ(prompter.Ask("Overwrite it?", PromptButtons::YesNoCancelDefaultNo),
              PromptAnswer::Cancel);
}

TEST_F(QtPrompterTest, TheCheckBoxCountsOnlyWhenOkIsPressedWithItTicked) {
    struct Case {
        const char* name;
        PromptButtons buttons;
        std::optional<QMessageBox::StandardButton> button;
        bool tick;
        Qt::Key key;
        PromptAnswer answer;
        bool dont_show_again;
    };
    // Escape on a box with only OK still answers Ok, but a tick made before it is not counted; nor
    // is one followed by Cancel. The tick needs a real press of OK.
    const Case cases[] = {
        {"ok_ticked", PromptButtons::Ok, QMessageBox::Ok, true, Qt::Key_unknown, PromptAnswer::Ok,
         true},
        {"ok_not_ticked", PromptButtons::Ok, QMessageBox::Ok, false, Qt::Key_unknown,
         PromptAnswer::Ok, false},
        {"escape_ticked", PromptButtons::Ok, std::nullopt, true, Qt::Key_Escape, PromptAnswer::Ok,
         false},
        {"cancel_ticked", PromptButtons::OkCancel, QMessageBox::Cancel, true, Qt::Key_unknown,
         PromptAnswer::Cancel, false},
        {"second_box_ok_ticked", PromptButtons::OkCancel, QMessageBox::Ok, true, Qt::Key_unknown,
         PromptAnswer::Ok, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        QString check_text;
        // Capturing by reference works here because the box opens and closes within the
        // AskWithCheckBox call below, while these locals are alive.
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            check_text = box->checkBox()->text();
            if (c.tick)
                box->checkBox()->setChecked(true);
            if (c.button)
                box->button(*c.button)->click();
            else
                QTest::keyClick(box, c.key);
        });
        const CheckedAnswer answer = prompter.AskWithCheckBox("Unable to open library", c.buttons);
        EXPECT_EQ(answer.answer, c.answer);
        EXPECT_EQ(answer.dont_show_again, c.dont_show_again);
        EXPECT_EQ(title, "Message");
        EXPECT_EQ(check_text, "Don't show this message again");
    }
}

TEST_F(QtPrompterTest, AnUnreadableLibraryFileTickedAwayInItsBoxIsNotToldAgainInAnyFolder) {
    TempFolder first, second;
    CFootLibFolderMap folders;
    StringLog log;
    int boxes = 0;
    // Answers every box that comes up, ticked, and waits a little while for the next.
    std::function<void(QMessageBox*)> answer = [&](QMessageBox* box) {
        ++boxes;
        EXPECT_NE(box->checkBox(), nullptr) << "the box offers no switch";
        // EXPECT_NE does not stop the test, so the pointer is checked again before use.
        if (box->checkBox())
            box->checkBox()->setChecked(true);
        box->button(QMessageBox::Ok)->click();
        WhenModal<QMessageBox>(answer, 5);
    };
    WhenModal<QMessageBox>(answer);
    // The folder is new and empty, so gone.cvl cannot be read and the box comes up.
    folders.GetFolder(first.Path().string(), log, prompter).IndexLib("gone.cvl", prompter);
    EXPECT_EQ(boxes, 1);
    // First another file in the same folder, then the first name in another folder: the tick
    // covers both, so the count stays at 1.
    folders.GetFolder(first.Path().string(), log, prompter).IndexLib("lost.cvl", prompter);
    folders.GetFolder(second.Path().string(), log, prompter).IndexLib("gone.cvl", prompter);
    // The last waiter still refers to `answer` and `boxes`, so it must finish before they go out
    // of scope. The pause also gives a late box time to be counted.
    QTest::qWait(150); // until the last answer has stopped waiting
    EXPECT_EQ(boxes, 1);
}

TEST_F(QtPrompterTest, ABoxShowsTheArrowWhereTheCursorWasHiddenAndHidesItAgainAfterwards) {
    // Qt keeps override cursors on a stack. The box has to put its arrow on top of this blank one
    // and take it off again, whichever button closes it.
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    for (QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Cancel}) {
        Qt::CursorShape inside = Qt::BlankCursor;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            inside = QGuiApplication::overrideCursor()->shape();
            box->button(button)->click();
        });
        prompter.AskWithCheckBox("fill clearance is 0", PromptButtons::OkCancel);
        EXPECT_EQ(inside, Qt::ArrowCursor);
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    }
    QGuiApplication::restoreOverrideCursor();
    // With the test's own cursor taken off, nothing may be left; a cursor here would mean that a
    // box pushed more than it popped.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(QtPrompterTest, ASavedNameGetsTheDefaultExtensionAndCancelGivesNone) {
    TempFolder folder;
    const FileQuestion question{folder.Path().string(), "*.cvp", "cvp",
                                "PCB files (*.cvp);;All Files (*)"};
    WhenModal<QFileDialog>([](QFileDialog* dialog) {
        // This is the object name of the name box in Qt's own file dialog, so the lookup relies on
        // the chooser not being the desktop's native one.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("board");
        // QFileDialog makes accept() protected, but it is public in QDialog. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(prompter.ChooseSaveFile(question), (folder / "board.cvp").string());

    WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(prompter.ChooseSaveFile(question), std::nullopt);
}

TEST_F(QtPrompterTest, TheChooserShowsTheQuestionsTitleElseTheUsualOne) {
    TempFolder folder;
    FileQuestion question{folder.Path().string(), "", "", "All Files (*)"};
    QString title;
    // The dialog is gone once the chooser returns, so its title is copied while it is still open.
    const auto note_title = [&title](QFileDialog* dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    };
    WhenModal<QFileDialog>(note_title);
    prompter.ChooseOpenFile(question);
    EXPECT_EQ(title, "Open");
    WhenModal<QFileDialog>(note_title);
    prompter.ChooseSaveFile(question);
    EXPECT_EQ(title, "Save As");
    question.title = "Paste group from file";
    WhenModal<QFileDialog>(note_title);
    prompter.ChooseOpenFile(question);
    EXPECT_EQ(title, "Paste group from file");
}

// A desktop's native chooser would ignore the sizes the program gives its dialogs.
TEST_F(QtPrompterTest, BothChoosersAreTheProgramsOwn) {
    TempFolder folder;
    const FileQuestion question{folder.Path().string(), "", "", "All Files (*)"};
    const std::function<void()> choosers[] = {[&] { prompter.ChooseOpenFile(question); },
                                              [&] { prompter.ChooseSaveFile(question); }};
    for (const std::function<void()>& choose : choosers) {
        // Starting from false on each pass makes the check fail when no dialog comes up at all.
        bool own = false;
        WhenModal<QFileDialog>([&own](QFileDialog* dialog) {
            own = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->reject();
        });
        choose();
        EXPECT_TRUE(own);
    }
}

TEST(WithDefaultExtensionTest, OnlyANameWithoutExtensionGetsOne) {
    // Only a dot inside the last part of the path, with text after it, marks an extension: the dot
    // in "/p.d" and the one that starts ".hidden" do not count. A dot at the end is reused rather
    // than doubled, and a path that ends in a slash has no name to extend.
    const std::pair<const char*, const char*> cases[] = {
        {"/p/board", "/p/board.cvp"},     {"/p/board.cvp", "/p/board.cvp"},
        {"/p/board.old", "/p/board.old"}, {"/p/board.", "/p/board.cvp"},
        {"/p.d/board", "/p.d/board.cvp"}, {"/p/.hidden", "/p/.hidden.cvp"},
        {"board", "board.cvp"},           {"/p/", "/p/"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(WithDefaultExtension(path, "cvp"), expected) << path;
    EXPECT_EQ(WithDefaultExtension("/p/board", ""), "/p/board");
}

} // namespace
