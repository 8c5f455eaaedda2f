// The copper-area dialog's window.

#include "board_editor/dialogs/AddAreaDlg.h"

#include "board_editor/dialogs/OutlineStyleRules.h"
#include "project/ProjectOptions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

// Shows the fields of a copper area and hands back the checked result. Initialize() must run
// before the dialog is shown: it turns the request into a form and fills the controls from it. On
// OK, Form() reads the controls back, and accept() either shows the problem and stays open or
// stores the result and closes. RunAddAreaDialog() goes through these steps in order.
CDlgAddArea::CDlgAddArea(QWidget* parent)
    : QDialog(parent), m_problem(new QLabel(this)), m_net(new QComboBox(this)),
      m_layer(new QListWidget(this)) {
    setWindowTitle(tr("Add/Edit Copper Area"));
    m_net->setEditable(true);
    m_net->setInsertPolicy(QComboBox::NoInsert); // a typed name is checked, never added
    auto* form = new QFormLayout;
    form->addRow(tr("&Net"), m_net);
    form->addRow(tr("Layer"), m_layer);
    auto* hatch_box = new QGroupBox(tr("Hatch pattern"), this);
    auto* hatch_layout = new QVBoxLayout(hatch_box);
    // Button i stands for HATCH_CHOICES[i]; Initialize() and Form() both rely on this order.
    // m_hatch has three slots, so the table must not grow beyond that without it.
    for (std::size_t i = 0; i < HATCH_CHOICES.size(); ++i) {
        m_hatch[i] = new QRadioButton(
            QCoreApplication::translate("OutlineDialogs", HATCH_CHOICES[i].text), hatch_box);
        hatch_layout->addWidget(m_hatch[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept() is virtual, so this connection reaches the override below and its check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hatch_box);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    m_problem->setWordWrap(true);
    m_problem->hide();
}

void CDlgAddArea::Initialize(const AddAreaRequest& request) {
    m_form = OpenAddAreaForm(request);
    m_net->clear();
    for (const std::string& name : m_form.net_names)
        m_net->addItem(QString::fromStdString(name));
    // Set after the names are added, because an editable combo box takes over the first item added
    // to it. Without this line a new area would open with the first net already filled in.
    m_net->setEditText(QString::fromStdString(m_form.net_name));
    m_layer->clear();
    for (int layer : m_form.layers) {
        const std::string name(GetPcbLayerName(layer));
        m_layer->addItem(QCoreApplication::translate("LayerNames", name.c_str()));
    }
    m_layer->setCurrentRow(m_form.layer_row);
    m_hatch[std::size_t(ChoiceIndexOf(HATCH_CHOICES, m_form.hatch))]->setChecked(true);
}

// Starts from a copy of m_form so that the net names and layers, which the check needs, come
// along. With no layer selected, currentRow() is -1, which the check refuses.
AddAreaForm CDlgAddArea::Form() const {
    AddAreaForm form = m_form;
    form.net_name = m_net->currentText().toStdString();
    form.layer_row = m_layer->currentRow();
    for (std::size_t i = 0; i < m_hatch.size(); ++i)
        if (m_hatch[i]->isChecked())
            form.hatch = HATCH_CHOICES[i].value;
    return form;
}

void CDlgAddArea::accept() {
    const AddAreaForm form = Form();
    if (const auto problem = CheckAddAreaForm(form)) {
        m_problem->setText(QString::fromStdString(*problem));
        m_problem->show();
        m_net->setFocus();
        return;
    }
    m_result = AcceptAddAreaForm(form);
    QDialog::accept();
}

QString CDlgAddArea::Problem() const {
    // isHidden() reports the label's own state, so a refusal can be read even while the dialog
    // itself is not on screen.
    return m_problem->isHidden() ? QString() : m_problem->text();
}

std::optional<AddAreaResult> RunAddAreaDialog(QWidget* parent, const AddAreaRequest& request) {
    CDlgAddArea dialog(parent);
    dialog.Initialize(request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Result() refers to a member of the local dialog; the returned optional holds its own copy.
    return dialog.Result();
}
