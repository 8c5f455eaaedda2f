/*
 * Shows log text in a read-only view and serves the Log interface with it. AddLine and Clear first
 * bring a hidden window up through ShowLog, then change the text. New text goes in at the view's
 * own cursor, so the caret's place decides where the next line lands. At the size limit the new
 * text is cut and the old text stays.
 */
#include "ui/LogWindow.h"

#include "ui/HelpButton.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

CDlgLog::CDlgLog(QWidget* main_window)
    : QDialog(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_edit(new QPlainTextEdit(this)), m_main_window(main_window) {
    setWindowTitle(tr("Log"));
    // The log must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_edit->setReadOnly(true);
    // Must follow setReadOnly, which resets these flags and would drop selection by keyboard.
    m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_edit->setUndoRedoEnabled(false);
    m_edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* hide_button = buttons->addButton(tr("Hide"), QDialogButtonBox::RejectRole);
    hide_button->setDefault(true);
    QPushButton* copy = buttons->addButton(tr("Copy to Clipboard"), QDialogButtonBox::ActionRole);
    AddHelpButton(*buttons, UserGuide::Board);
    connect(hide_button, &QPushButton::clicked, this, &CDlgLog::hide);
    connect(copy, &QPushButton::clicked, this, &CDlgLog::CopyToClipboard);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addWidget(buttons);
    resize(640, 400);
}

void CDlgLog::AddLine(std::string_view text) {
    if (isHidden())
        ShowLog();
    QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Lines arrive with "\r\n"; the text view breaks lines at "\n" alone.
    line.remove(QLatin1Char('\r'));

    QTextCursor cursor = m_edit->textCursor();
    // characterCount includes the final paragraph separator, hence the -1. A selection is about to
    // be replaced, so it does not count: 999990 characters with 5 selected leave room for 15.
    const qsizetype kept = m_edit->document()->characterCount() - 1 -
                           (cursor.selectionEnd() - cursor.selectionStart());
    const qsizetype room = std::max<qsizetype>(0, MAX_CHARACTERS - kept);
    if (line.size() > room) {
        line.truncate(room);
        // Never keep half of a character that needs two UTF-16 units.
        if (!line.isEmpty() && line.back().isHighSurrogate())
            line.chop(1);
    }
    // An empty line still goes on when there is a selection, because inserting it deletes the
    // selected text.
    if (line.isEmpty() && !cursor.hasSelection())
        return;
    cursor.insertText(line);
    // textCursor() returned a copy; without this the view's caret would not take the new position.
    m_edit->setTextCursor(cursor);
    m_edit->ensureCursorVisible();
}

void CDlgLog::Clear() {
    if (isHidden())
        ShowLog();
    m_edit->clear();
}

void CDlgLog::ShowLog() {
    show();
    update();
    raise();
    activateWindow();
}

QString CDlgLog::Text() const {
    return m_edit->toPlainText();
}

void CDlgLog::accept() {
    // The QPointer turns null when the main window is destroyed.
    if (m_main_window) {
        m_main_window->raise();
        m_main_window->activateWindow();
    }
    QDialog::accept();
}

void CDlgLog::CopyToClipboard() {
    const QTextCursor cursor = m_edit->textCursor();
    // The fragment's plain text has "\n" between lines, where selectedText() would give Unicode
    // paragraph separators.
    QApplication::clipboard()->setText(cursor.hasSelection() ? cursor.selection().toPlainText()
                                                             : m_edit->toPlainText());
}
