// The trace and via width dialog.

#include "board_editor/dialogs/SegmentWidthDlg.h"

#include "platform/Prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Uses the dialog's tr so that these texts are looked up in its translation context although the
// function is outside the class.
QString ProblemText(WidthProblem problem) {
    switch (problem) {
    case WidthProblem::TraceWidth:
        return DlgSetSegmentWidth::tr("illegal trace width");
    case WidthProblem::ViaWidth:
        return DlgSetSegmentWidth::tr("illegal via width");
    case WidthProblem::HoleWidth:
        return DlgSetSegmentWidth::tr("illegal hole width");
    case WidthProblem::HoleTooLarge:
        return DlgSetSegmentWidth::tr("The via hole must be smaller than the via pad");
    }
    return {};
}

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Fills the widgets from the form that OpenSegmentWidthForm makes of the input. The signals are
// connected after that, because filling the trace box would already trigger the handlers, which
// write to the pad and hole boxes.
DlgSetSegmentWidth::DlgSetSegmentWidth(QWidget* parent, Prompter& prompter,
                                       const SegmentWidthInput& input)
    : QDialog(parent), m_prompter(prompter), m_widths(input.widths) {
    setWindowTitle(tr("Set Trace and/or Via Widths"));
    const SegmentWidthForm form = OpenSegmentWidthForm(input);
    auto* layout = new QVBoxLayout(this);

    m_modify = new QButtonGroup(this);
    auto* modify_box = new QGroupBox(this);
    auto* modify_layout = new QVBoxLayout(modify_box);
    const std::pair<WidthModify, QString> modify_rows[] = {
        {WidthModify::TraceAndVias, tr("Modify trace and via widths")},
        {WidthModify::TraceOnly, tr("Modify trace width only")},
        {WidthModify::ViasOnly, tr("Modify via widths only")},
    };
    for (const auto& [modify, text] : modify_rows) {
        auto* button = new QRadioButton(text, modify_box);
        // The button's id is the enum value, so checkedId can be cast straight back in
        // UpdateEnabled and Form.
        m_modify->addButton(button, static_cast<int>(modify));
        modify_layout->addWidget(button);
    }
    m_modify->button(static_cast<int>(WidthModify::TraceAndVias))->setChecked(true);
    layout->addWidget(modify_box);

    auto* widths = new QFormLayout;
    m_trace = new QComboBox(this);
    m_trace->setEditable(true);
    // Entry i of the box stands for m_widths[i], which ShowViasOfEntry relies on, so the entries
    // must not be sorted or filtered here.
    for (const WidthMenuItem& item : m_widths)
        m_trace->addItem(FromUtf8(WidthInMils(item.trace_w)));
    // Must follow the loop: the first item added to an empty box becomes current and puts its own
    // text into the edit field.
    m_trace->setEditText(FromUtf8(form.trace));
    widths->addRow(tr("Trace width (mils)"), m_trace);
    // This pair has no button group; the two exclude each other because both have the dialog as
    // parent, while the other radio buttons sit in group boxes. Moving one to another parent would
    // break that.
    m_default_via = new QRadioButton(tr("Use default via for this trace width"), this);
    m_set_via = new QRadioButton(tr("Set via widths (mils)"), this);
    m_default_via->setChecked(true);
    widths->addRow(m_default_via);
    widths->addRow(m_set_via);
    m_pad = new QLineEdit(FromUtf8(form.via_pad), this);
    m_hole = new QLineEdit(FromUtf8(form.via_hole), this);
    widths->addRow(tr("pad"), m_pad);
    widths->addRow(tr("hole"), m_hole);
    layout->addLayout(widths);

    auto* default_box = new QGroupBox(tr("Set as default"), this);
    auto* default_layout = new QVBoxLayout(default_box);
    m_net_default = new QCheckBox(tr("for this net"), default_box);
    m_net_default->setChecked(form.set_net_default);
    default_layout->addWidget(m_net_default);
    layout->addWidget(default_box);

    auto* scope_box = new QGroupBox(tr("Apply to already routed traces"), this);
    auto* scope_layout = new QVBoxLayout(scope_box);
    m_scope = new QButtonGroup(this);
    const std::pair<WidthScope, QString> scope_rows[] = {
        {WidthScope::Segment, tr("for this segment")},
        {WidthScope::Trace, tr("for this trace")},
        {WidthScope::Net, tr("for this net")},
    };
    for (const auto& [scope, text] : scope_rows) {
        auto* button = new QRadioButton(text, scope_box);
        // Compares enum values, so the order of the WidthScope enumerators matters: scopes below
        // the one the form opens with cannot be picked. If the form's scope is None, no row
        // matches and no button starts checked.
        button->setEnabled(static_cast<int>(scope) >= static_cast<int>(form.scope));
        button->setChecked(scope == form.scope);
        m_scope->addButton(button, static_cast<int>(scope));
        scope_layout->addWidget(button);
    }
    layout->addWidget(scope_box);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // QDialog::accept is virtual, so OK reaches this class's accept and its checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_modify, &QButtonGroup::idClicked, this, [this](int) { UpdateEnabled(); });
    // One connection covers both via buttons, since checking either one toggles this one.
    connect(m_default_via, &QRadioButton::toggled, this, [this](bool) { UpdateEnabled(); });
    // activated also comes when the user picks the entry that is already current, where the text
    // does not change and editTextChanged stays silent.
    connect(m_trace, &QComboBox::activated, this, [this](int entry) { ShowViasOfEntry(entry); });
    connect(m_trace, &QComboBox::editTextChanged, this,
            [this](const QString& text) { ShowViasOfTypedWidth(text); });
    UpdateEnabled();
}

// The cast holds because the constructor adds nothing but QRadioButtons to the group; the same
// goes for ScopeButton.
QRadioButton* DlgSetSegmentWidth::ModifyButton(WidthModify modify) const {
    return static_cast<QRadioButton*>(m_modify->button(static_cast<int>(modify)));
}

QRadioButton* DlgSetSegmentWidth::ScopeButton(WidthScope scope) const {
    return static_cast<QRadioButton*>(m_scope->button(static_cast<int>(scope)));
}

// Trace and vias: everything is open, the pad and hole boxes just with "Set via widths". Trace
// only: the via controls are closed. Vias only: the trace box is closed and the via widths must be
// typed.
void DlgSetSegmentWidth::UpdateEnabled() {
    const auto modify = static_cast<WidthModify>(m_modify->checkedId());
    if (modify == WidthModify::ViasOnly)
        m_set_via->setChecked(true);
    m_trace->setEnabled(modify != WidthModify::ViasOnly);
    m_default_via->setEnabled(modify == WidthModify::TraceAndVias);
    m_set_via->setEnabled(modify != WidthModify::TraceOnly);
    const bool via_boxes = modify != WidthModify::TraceOnly && m_set_via->isChecked();
    m_pad->setEnabled(via_boxes);
    m_hole->setEnabled(via_boxes);
}

void DlgSetSegmentWidth::ShowViasOfEntry(int entry) {
    // Via widths the user sets by hand are not overwritten. The upper bound matters because an
    // editable combo box by default appends text confirmed with Enter, and such an entry has no
    // row in m_widths.
    if (!m_default_via->isChecked() || entry < 0 || entry >= int(m_widths.size()))
        return;
    const WidthMenuItem& item = m_widths[std::size_t(entry)];
    m_pad->setText(FromUtf8(WidthInMils(item.via_w)));
    m_hole->setText(FromUtf8(WidthInMils(item.via_hole_w)));
}

void DlgSetSegmentWidth::ShowViasOfTypedWidth(const QString& text) {
    if (!m_default_via->isChecked())
        return;
    // With no match the pad and hole boxes keep what they showed, for instance while a width is
    // half typed.
    if (const std::optional<WidthMenuItem> item = ViasForTypedWidth(m_widths, text.toStdString())) {
        m_pad->setText(FromUtf8(WidthInMils(item->via_w)));
        m_hole->setText(FromUtf8(WidthInMils(item->via_hole_w)));
    }
}

// Collects the raw state without judging it, disabled boxes included; `modify` and
// `set_via_widths` go along to tell which texts matter. The checks are left to
// ReadSegmentWidthForm.
SegmentWidthForm DlgSetSegmentWidth::Form() const {
    SegmentWidthForm form;
    form.modify = static_cast<WidthModify>(m_modify->checkedId());
    form.trace = m_trace->currentText().toStdString();
    form.set_via_widths = m_set_via->isChecked();
    form.via_pad = m_pad->text().toStdString();
    form.via_hole = m_hole->text().toStdString();
    form.set_net_default = m_net_default->isChecked();
    const int scope = m_scope->checkedId();
    // checkedId is -1 when no scope button is checked, which must become None and not be cast.
    form.scope = scope < 0 ? WidthScope::None : static_cast<WidthScope>(scope);
    return form;
}

// ReadSegmentWidthForm returns either a problem or a finished choice. A problem is shown and the
// dialog stays open with the text as typed; m_choice is set just before closing, so it is
// meaningful after an accepted run.
void DlgSetSegmentWidth::accept() {
    const auto result = ReadSegmentWidthForm(Form());
    if (const WidthProblem* problem = std::get_if<WidthProblem>(&result)) {
        m_prompter.Ask(ProblemText(*problem).toStdString(), PromptButtons::Ok);
        // A bad hole width and a hole too large for the pad both lead to the hole box. The cast on
        // the first branch gives the conditional a common type, which a combo box and a line edit
        // pointer lack.
        QWidget* field = *problem == WidthProblem::TraceWidth ? static_cast<QWidget*>(m_trace)
                         : *problem == WidthProblem::ViaWidth ? m_pad
                                                              : m_hole;
        field->setFocus();
        return;
    }
    m_choice = std::get<SegmentWidthChoice>(result);
    QDialog::accept();
}

// Runs the dialog modally and returns the choice by value, as the dialog is destroyed on return;
// cancelling gives no value.
std::optional<SegmentWidthChoice> DlgSetSegmentWidth::Run(QWidget* parent, Prompter& prompter,
                                                          const SegmentWidthInput& input) {
    DlgSetSegmentWidth dialog(parent, prompter, input);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}
