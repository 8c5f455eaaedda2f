/*
 * Lets the user settle a footprint name clash by replacing the cached footprint everywhere or by
 * typing a new name for one part. The constructor builds the controls, and Initialize() then
 * supplies the text, the cache and the starting choice, so it has to run before the dialog is
 * shown. OK gathers the controls into a choice and has CheckNewFootprintName() judge it; a refusal
 * leaves the dialog open. RunDupFootprintNameDialog() performs these steps in order and hands back
 * the accepted choice.
 */
#include "board_editor/dialogs/DupFootprintNameDlg.h"

#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CDlgDupFootprintName::CDlgDupFootprintName(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter) {
    setWindowTitle(tr("Duplicate Footprint Name"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName("explanation");
    m_text->setReadOnly(true);
    m_text->setMinimumSize(360, 90);

    auto* action = new QGroupBox(tr("Select Action"), this);
    m_replace_all = new QRadioButton(tr("replace footprint for all parts"), action);
    m_replace_all->setObjectName("replace_all");
    m_this_part =
        new QRadioButton(tr("replace footprint for this part only, using new name"), action);
    m_this_part->setObjectName("this_part");
    m_name = new QLineEdit(action);
    m_name->setObjectName("new_name");
    auto* action_layout = new QVBoxLayout(action);
    action_layout->addWidget(m_replace_all);
    action_layout->addWidget(m_this_part);
    action_layout->addWidget(m_name);
    // The two radio buttons share a parent and so exclude each other: picking "replace for all"
    // unchecks this one, and the same signal disables the name box again.
    connect(m_this_part, &QRadioButton::toggled, m_name, &QLineEdit::setEnabled);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    AddHelpButton(*buttons, UserGuide::Board);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(action);
    layout->addWidget(buttons);
}

void CDlgDupFootprintName::Initialize(const std::string& explanation, const FootprintCache& cache) {
    m_cache = &cache;
    // The explanation is built with "\r\n" line ends; the text box gets plain "\n".
    m_text->setPlainText(QString::fromStdString(explanation).replace("\r\n", "\n"));
    m_replace_all->setChecked(true);
    // Needed besides the connection: on a fresh dialog the "this part" button was never checked,
    // so checking the other one emits no toggled signal for it.
    m_name->setEnabled(false);
}

void CDlgDupFootprintName::accept() {
    // The typed name is taken along even when all parts are replaced; the check ignores it in that
    // case.
    DuplicateFootprintChoice choice{m_replace_all->isChecked(), m_name->text().toStdString()};
    // Until Initialize() has set the cache there is nothing to check against, and OK accepts the
    // choice unchecked.
    if (m_cache) {
        const std::string refusal = CheckNewFootprintName(choice, *m_cache);
        if (!refusal.empty()) {
            m_prompter.Message(refusal);
            m_name->setFocus();
            return;
        }
    }
    m_choice = std::move(choice);
    QDialog::accept();
}

std::optional<DuplicateFootprintChoice> RunDupFootprintNameDialog(QWidget* parent,
                                                                  Prompter& prompter,
                                                                  const std::string& explanation,
                                                                  const FootprintCache& cache) {
    CDlgDupFootprintName dialog(parent, prompter);
    dialog.Initialize(explanation, cache);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}
