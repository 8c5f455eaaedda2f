// The change-layer dialog.

#include "board_editor/dialogs/ChangeLayerDlg.h"

#include "platform/Prompter.h"
#include "project/ProjectOptions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

// The dialog keeps its own copy of the input, so the check in accept() uses the same target and
// layer count that filled the controls here.
CDlgChangeLayer::CDlgChangeLayer(QWidget* parent, Prompter& prompter, const ChangeLayerInput& input)
    : QDialog(parent), m_prompter(prompter), m_input(input) {
    setWindowTitle(tr("Change layer"));
    auto* layout = new QFormLayout(this);
    m_layer = new QComboBox(this);
    // The layer number travels as item data, so Current() reads it without relying on list
    // positions. With four copper layers, entries 0 to 3 carry 12 to 15.
    for (int layer : ChangeLayerChoices(input.copper_layers)) {
        const std::string name(GetPcbLayerName(layer));
        m_layer->addItem(QCoreApplication::translate("LayerNames", name.c_str()), layer);
    }
    m_layer->setCurrentIndex(InitialLayerEntry(input));
    layout->addRow(tr("New layer"), m_layer);
    auto* scope_box = new QGroupBox(tr("Apply to"), this);
    auto* scope_layout = new QVBoxLayout(scope_box);
    m_scope = new QButtonGroup(this);
    const std::pair<LayerScope, QString> rows[] = {
        {LayerScope::Segment, tr("this segment")},
        {LayerScope::Trace, tr("this trace")},
        {LayerScope::Net, tr("this net")},
    };
    // The enum value doubles as the button id, which Current() casts back. Opened for a trace,
    // "this segment" is disabled, "this trace" is checked and "this net" can still be chosen.
    for (const auto& [scope, text] : rows) {
        auto* button = new QRadioButton(text, scope_box);
        button->setEnabled(ScopeOffered(input.target, scope));
        button->setChecked(scope == input.target);
        m_scope->addButton(button, static_cast<int>(scope));
        scope_layout->addWidget(button);
    }
    layout->addRow(scope_box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

QRadioButton* CDlgChangeLayer::ScopeButton(LayerScope scope) const {
    return static_cast<QRadioButton*>(m_scope->button(static_cast<int>(scope)));
}

ChangeLayerChoice CDlgChangeLayer::Current() const {
    // With an empty list the data is an invalid QVariant and reads as 0, below the first copper
    // layer, so accept() refuses it.
    return {m_layer->currentData().toInt(), static_cast<LayerScope>(m_scope->checkedId())};
}

void CDlgChangeLayer::accept() {
    const ChangeLayerChoice choice = Current();
    if (!IsChangeLayerChoiceValid(m_input, choice)) {
        m_prompter.Ask(tr("The board has no such copper layer").toStdString(), PromptButtons::Ok);
        m_layer->setFocus();
        return;
    }
    // Stored just before closing; a refusal returns earlier and leaves m_choice as it was.
    m_choice = choice;
    QDialog::accept();
}

std::optional<ChangeLayerChoice> CDlgChangeLayer::Run(QWidget* parent, Prompter& prompter,
                                                      const ChangeLayerInput& input) {
    CDlgChangeLayer dialog(parent, prompter, input);
    // Cancel and closing the window both end here, so the caller gets a value only after a choice
    // that passed the check.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}
