/*
 * Drives the log window as the program and the user do: text goes in through AddLine, which also
 * brings up a hidden log, and the tests read it back, move the caret, press buttons and type keys.
 * Hiding keeps the text, while Clear empties it and makes room again once the size limit is
 * reached.
 */
#include "ui/LogWindow.h"

#include "support/QtTestApplication.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <string>

namespace {

// Base classes are constructed before members, so what UsesQApplication sets up is in place before
// the log widget is built.
class LogWindowTest : public ::testing::Test, UsesQApplication {
protected:
    CDlgLog log;
};

// Gives the first button with exactly this text, or null when none has it; the caller below uses
// the result unchecked.
QPushButton* ButtonNamed(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST_F(LogWindowTest, ClearThenAddLeavesExactlyTheAddedLinesWithTheirBreaks) {
    log.AddLine("old text\r\n");
    log.Clear();
    log.AddLine("***** Checking Nets *****\r\n");
    log.AddLine("net GND: ");
    log.AddLine("ok\r\n");
    // Each "\r\n" comes back as "\n", and a piece without a break is continued by the next one.
    EXPECT_EQ(log.Text(), "***** Checking Nets *****\nnet GND: ok\n");
}

TEST_F(LogWindowTest, WritingShowsAHiddenLogAndHidingKeepsTheText) {
    EXPECT_FALSE(log.isVisible());
    log.AddLine("first\r\n");
    EXPECT_TRUE(log.isVisible());

    QTest::mouseClick(ButtonNamed(log, "Hide"), Qt::LeftButton);
    EXPECT_FALSE(log.isVisible());
    log.ShowLog();
    EXPECT_TRUE(log.isVisible());
    QTest::keyClick(&log, Qt::Key_Escape);
    EXPECT_FALSE(log.isVisible());
    EXPECT_EQ(log.Text(), "first\n");
}

TEST_F(LogWindowTest, LinesGoInAtTheCaretAndReplaceWhatTheUserSelected) {
    log.AddLine("alpha beta gamma\r\n");
    QPlainTextEdit& view = log.TextView();

    // The user clicked after "alpha ".
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(6);
    view.setTextCursor(cursor);
    log.AddLine("one ");
    EXPECT_EQ(log.Text(), "alpha one beta gamma\n");

    // The user selected "beta".
    cursor.setPosition(10);
    // "one " moved "beta" to positions 10 to 14. KeepAnchor leaves the start where it was and
    // makes the move a selection; the view sees it only after setTextCursor, as textCursor()
    // returns a copy.
    cursor.setPosition(14, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    log.AddLine("two");
    EXPECT_EQ(log.Text(), "alpha one two gamma\n");
}

TEST_F(LogWindowTest, TextBeyondTheLimitIsDroppedAndTheLogStaysUsable) {
    // Room is left for 10 characters, so the next text of 16 is cut after "9" and the one after it
    // is lost whole.
    const std::string block(CDlgLog::MAX_CHARACTERS - 10, 'x');
    log.AddLine(block);
    log.AddLine("0123456789ABCDEF");
    log.AddLine("dropped");
    const QString text = log.Text();
    EXPECT_EQ(text.size(), CDlgLog::MAX_CHARACTERS);
    EXPECT_TRUE(text.endsWith("x0123456789"));

    log.Clear();
    log.AddLine("after\r\n");
    EXPECT_EQ(log.Text(), "after\n");
}

TEST_F(LogWindowTest, OkRaisesTheMainWindowItWasGivenAndNoButtonOnlyLooksRight) {
    QStringList texts;
    for (QPushButton* button : log.findChildren<QPushButton*>())
        texts << button->text();
    texts.sort();
    EXPECT_EQ(texts, QStringList({"Copy to Clipboard", "Help", "Hide"}));

    QWidget main_window;
    log.SetMainWindow(&main_window);
    main_window.show();
    log.ShowLog();
    // The log must be active first, or the last check could pass with the main window active all
    // along.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&log));
    log.accept();
    EXPECT_TRUE(log.isHidden());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main_window));
}

TEST_F(LogWindowTest, TheViewIsReadOnlyAndDoesNotWrap) {
    EXPECT_TRUE(log.TextView().isReadOnly());
    EXPECT_EQ(log.TextView().lineWrapMode(), QPlainTextEdit::NoWrap);
    log.ShowLog();
    // Read-only stops the user's keys but not AddLine, which the other tests write with.
    QTest::keyClicks(&log.TextView(), "typed");
    EXPECT_EQ(log.Text(), "");
}

} // namespace
