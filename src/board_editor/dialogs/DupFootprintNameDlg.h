#pragma once
// The duplicate footprint name dialog (rules in DupFootprintNameRules.h): the explanation,
// the choice between replacing the cached footprint for all parts and a new name for this
// part only, and the name.

#include "board_editor/dialogs/DupFootprintNameRules.h"

#include <QDialog>

#include <optional>
#include <string>

class Prompter;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class CDlgDupFootprintName : public QDialog {
    Q_OBJECT

public:
    CDlgDupFootprintName(QWidget* parent, Prompter& prompter);

    /// Shows the explanation, "replace footprint for all parts" chosen; names are checked
    /// against `cache`, which must outlive the dialog.
    void Initialize(const std::string& explanation, const FootprintCache& cache);

    /// After OK.
    const DuplicateFootprintChoice& Choice() const { return m_choice; }

    /// Refuses an empty or used new name with a message; the dialog then stays open.
    void accept() override;

private:
    Prompter& m_prompter;
    const FootprintCache* m_cache = nullptr;
    DuplicateFootprintChoice m_choice;
    QPlainTextEdit* m_text;
    QRadioButton* m_replace_all;
    QRadioButton* m_this_part;
    QLineEdit* m_name;
};

/// Runs the dialog; none when cancelled.
std::optional<DuplicateFootprintChoice> RunDupFootprintNameDialog(QWidget* parent,
                                                                  Prompter& prompter,
                                                                  const std::string& explanation,
                                                                  const FootprintCache& cache);
