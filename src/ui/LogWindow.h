#pragma once
// The log window: one modeless, read-only text window of its own beside the main window,
// where progress reports, check results and the output of outside tools go. It keeps its
// text while hidden; only Clear empties it.

#include "platform/Log.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <string_view>

class QPlainTextEdit;

class CDlgLog : public QDialog, public Log {
    Q_OBJECT

public:
    /// The log holds at most this many characters; what would go beyond is dropped.
    static constexpr int MAX_CHARACTERS = 1000000;

    /// A top-level window with no parent; `main_window`, when given, is brought to the top
    /// when the log is closed with OK. The window is not shown yet.
    explicit CDlgLog(QWidget* main_window = nullptr);

    /// Inserts the text at the caret, which is the end of the text unless the user has
    /// clicked into it (a selection is replaced). Callers end their lines with "\r\n"; the
    /// window shows them as line breaks. A hidden log is shown first.
    void AddLine(std::string_view text) override;
    /// Empties the log (a hidden log is shown first).
    void Clear() override;

    /// The window that OK brings to the top; the log is made before it exists.
    void SetMainWindow(QWidget* main_window) { m_main_window = main_window; }

    /// Shows the window, repaints it and brings it to the top: what every fetch of the log
    /// window does.
    void ShowLog();

    /// The whole text, lines separated by "\n".
    QString Text() const;
    QPlainTextEdit& TextView() { return *m_edit; }

    /// OK brings the main window to the top, then hides the log like Hide.
    void accept() override;

private:
    void CopyToClipboard();

    QPlainTextEdit* m_edit;
    QPointer<QWidget> m_main_window;
};
