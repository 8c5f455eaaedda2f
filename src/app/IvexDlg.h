#pragma once
// The Ivex library conversion dialog: the user picks an Ivex library and the footprint library
// to make, and presses Convert; the conversion reports into the dialog's message box and
// failures to open either file show in a message. The rules are in IvexRules.h, the
// conversion in outputs/ivex/IvexConverter.h.

#include "app/IvexRules.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class Log;
class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

class CivexDlg : public QDialog {
    Q_OBJECT

public:
    /// Messages and file choosers go through `prompter`.
    CivexDlg(QWidget* parent, Prompter& prompter);
    ~CivexDlg() override;

    /// Converts the input box's file into the output box's.
    void OnConvert();
    /// Asks for the input file; the output box follows it.
    void OnBrowseInput();
    void OnBrowseOutput();
    /// Shows the two values in the unit of the list's new entry.
    void OnSelchangeUnit(int index);

    /// The option boxes as last read back.
    const IvexOptions& Options() const { return m_options; }
    /// The library files the conversions made, in order.
    const std::vector<std::string>& Written() const { return m_written; }

private:
    QWidget* BuildFileRows();
    QWidget* BuildOptions();
    void ShowOptions();

    Prompter& m_prompter;
    IvexOptions m_options;
    std::vector<std::string> m_written;

    QLineEdit* m_input;
    QLineEdit* m_output;
    QPlainTextEdit* m_messages;
    /// The conversion runs to its end without showing progress; the bar is kept for its
    /// place in the dialog.
    QProgressBar* m_progress;
    QComboBox* m_unit;
    QCheckBox* m_origin_to_center;
    QCheckBox* m_ignore_inner;
    QCheckBox* m_override_height;
    QCheckBox* m_override_width;
    QLineEdit* m_text_height;
    QLineEdit* m_stroke_width;
    /// The message box as the conversion's log.
    std::unique_ptr<Log> m_log;
};

/// Runs the dialog modally; nothing is taken back. The library files it made.
std::vector<std::string> RunIvexDialog(QWidget* parent, Prompter& prompter);
