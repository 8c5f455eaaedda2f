// The assign-pin-to-net dialog.

#include "board_editor/dialogs/AssignNetDlg.h"

#include "platform/Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Asks for the net a pin is to be assigned to, either picked from the list, typed or generated by
// the New button. accept() has CheckAssignNetName() sort the text into cases, and either refuses
// it, asks whether to create the net, or keeps the name and closes. The dialog only returns the
// name; it does not add a net itself.
DlgAssignNet::DlgAssignNet(QWidget* parent, Prompter& prompter, NetNames names)
    : QDialog(parent), m_prompter(prompter), m_names(std::move(names)) {
    setWindowTitle(tr("Assign pin to net"));
    auto* layout = new QFormLayout(this);
    m_box = new QComboBox(this);
    m_box->setEditable(true);
    for (const std::string& name : m_names)
        m_box->addItem(QString::fromStdString(name));
    // Adding items makes the first one current, so the selection and the text are cleared to open
    // with an empty box.
    m_box->setCurrentIndex(-1);
    m_box->setEditText({});
    layout->addRow(tr("Net name"), m_box);
    auto* generate = new QPushButton(tr("New"), this);
    layout->addRow(new QLabel(tr("Create new net name with format \"Nxxxxx\""), this), generate);
    connect(generate, &QPushButton::clicked, this, &DlgAssignNet::OnNewNetName);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

// The name is remembered as well as shown, because accept() passes it to CheckAssignNetName()
// along with the text. Pressing New again replaces it.
void DlgAssignNet::OnNewNetName() {
    m_generated = GenerateNetName(m_names);
    m_box->setEditText(QString::fromStdString(m_generated));
}

void DlgAssignNet::accept() {
    const std::string name = m_box->currentText().toStdString();
    switch (CheckAssignNetName(name, m_names, m_generated)) {
    case AssignNetCheck::Empty:
    case AssignNetCheck::Illegal:
        m_prompter.Ask(tr("Illegal net name.").toStdString(), PromptButtons::Ok);
        m_box->setFocus();
        return;
    case AssignNetCheck::TooLong:
        m_prompter.Ask(tr("A net name may have at most 39 characters").toStdString(),
                       PromptButtons::Ok);
        m_box->setFocus();
        return;
    // Any answer but Yes returns with the dialog still open and the typed name in the box.
    case AssignNetCheck::AskCreate: {
        const QString question =
            tr("Net \"%1\" not found in netlist\nCreate it ?").arg(QString::fromStdString(name));
        if (m_prompter.Ask(question.toStdString(), PromptButtons::YesNo) != PromptAnswer::Yes)
            return;
        break;
    }
    // These names are taken without a question.
    case AssignNetCheck::Existing:
    case AssignNetCheck::Create:
        break;
    }
    // Stored only once the name has passed, so a refused name never reaches NetName().
    m_name = name;
    QDialog::accept();
}

// No value means cancelled. The name is copied into the returned optional before the local dialog
// is destroyed.
std::optional<std::string> DlgAssignNet::Run(QWidget* parent, Prompter& prompter, NetNames names) {
    DlgAssignNet dialog(parent, prompter, std::move(names));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.NetName();
}
