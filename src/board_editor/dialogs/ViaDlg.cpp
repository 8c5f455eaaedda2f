// The via size dialog.

#include "board_editor/dialogs/ViaDlg.h"

#include "platform/Prompter.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

// Shows a via's pad and hole in two boxes and gives back a new size only once ReadViaForm has
// passed the entries. Run opens the dialog modally and returns nothing when it is cancelled. Until
// an OK succeeds, m_size keeps the size passed in.
CDlgVia::CDlgVia(QWidget* parent, Prompter& prompter, const ViaSize& size)
    : QDialog(parent), m_prompter(prompter), m_size(size) {
    setWindowTitle(tr("Via Size"));
    const ViaForm form = OpenViaForm(size);
    auto* layout = new QFormLayout(this);
    m_pad = new QLineEdit(QString::fromStdString(form.pad), this);
    m_hole = new QLineEdit(QString::fromStdString(form.hole), this);
    layout->addRow(tr("Width (mils)"), m_pad);
    layout->addRow(tr("Hole diameter (mils)"), m_hole);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

// The OK button reaches this override although the connection names QDialog::accept, since the
// slot is virtual. Returning without calling the base keeps the dialog open.
void CDlgVia::accept() {
    const auto result = ReadViaForm({m_pad->text().toStdString(), m_hole->text().toStdString()});
    if (const ViaProblem* problem = std::get_if<ViaProblem>(&result)) {
        const QString text = *problem == ViaProblem::PadWidth ? tr("Illegal via width")
                             : *problem == ViaProblem::HoleWidth
                                 ? tr("Illegal via hole width")
                                 : tr("The via hole must be smaller than the via pad");
        m_prompter.Ask(text.toStdString(), PromptButtons::Ok);
        (*problem == ViaProblem::PadWidth ? m_pad : m_hole)->setFocus();
        return;
    }
    // Stored before the base accept ends exec, so that Run reads the new size.
    m_size = std::get<ViaSize>(result);
    QDialog::accept();
}

std::optional<ViaSize> CDlgVia::Run(QWidget* parent, Prompter& prompter, const ViaSize& size) {
    CDlgVia dialog(parent, prompter, size);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Size();
}
