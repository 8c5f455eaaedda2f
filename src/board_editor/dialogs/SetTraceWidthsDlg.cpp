// The set trace widths dialog's window.

#include "board_editor/dialogs/SetTraceWidthsDlg.h"

#include "foundation/text/NumberText.h"
#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

/// The box with two arrows beside it that step its integer by one.
QWidget* WithStepButtons(QLineEdit* box, QWidget* parent) {
    // Adding the box to the row's layout makes this holder its parent widget. ShowChecks relies on
    // that: it enables or disables box->parentWidget(), which takes the arrows along with the box.
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(box);
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(holder);
        button->setArrowType(arrow);
        // The arrow names derive from the box's name, "viaPad" giving "viaPadUp" and "viaPadDown",
        // so the box must be named before it comes here; WidthBox does that.
        button->setObjectName(step > 0 ? box->objectName() + "Up" : box->objectName() + "Down");
        row->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, box, [box, step] {
            // Text that yields no integer counts as 0, so the up arrow then shows 1. There is no
            // lower stop: the down arrow at 0 shows -1, and a negative width is left for OK to
            // refuse.
            const std::int64_t value =
                read_leading_int(box->text().toStdString()).value_or(0) + std::int64_t{step};
            // Only the text changes here, not the matching field of m_form; accept reads the text
            // from the box.
            box->setText(QString::number(value));
        });
    }
    return holder;
}

QLineEdit* WidthBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaximumWidth(80);
    return box;
}

} // namespace

// The controls must exist before the connections below use them, so both groups are built first.
// The widths and checks are not filled in until Initialize.
CDlgSetTraceWidths::CDlgSetTraceWidths(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter) {
    setWindowTitle(tr("Set new trace/via widths for net(s)"));
    auto* layout = new QVBoxLayout(this);
    BuildTraceGroup(layout);
    BuildViaGroup(layout);
    m_apply = new QCheckBox(tr("Apply to already routed traces"), this);
    m_apply->setObjectName("applyToRouted");
    layout->addWidget(m_apply);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    AddHelpButton(*buttons, UserGuide::Board);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // These connect to clicked rather than toggled because FollowChecks ends in ShowChecks, which
    // calls setChecked; that emits toggled but not clicked, so the slot does not trigger itself.
    // The "apply" box is left out because no other control depends on it.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             m_modify_trace, m_trace_default, m_trace_typed, m_modify_via, m_via_default,
             m_via_for_trace, m_via_typed})
        connect(button, &QAbstractButton::clicked, this, &CDlgSetTraceWidths::FollowChecks);
    // Slots run in the order they were connected, so a click on this button first settles the
    // checks in FollowChecks and then looks up the via.
    connect(m_via_for_trace, &QAbstractButton::clicked, this, &CDlgSetTraceWidths::LookUpVia);
    // activated comes from the user's pick and not from setCurrentIndex, so filling the list in
    // Initialize does not start a lookup.
    connect(m_trace_box, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(m_widths.size()))
            return;
        // The field is taken from the menu line itself, in nm, and must be set before LookUpVia,
        // which passes it on together with the box's text.
        m_form.trace = MilsField::Of(m_widths[static_cast<std::size_t>(index)].trace_w);
        LookUpVia();
    });
    // textEdited reports typing but not text set by the program, so a picked line needs the
    // separate handler above.
    connect(m_trace_box->lineEdit(), &QLineEdit::textEdited, this, &CDlgSetTraceWidths::LookUpVia);
}

void CDlgSetTraceWidths::BuildTraceGroup(QVBoxLayout* layout) {
    auto* group = new QGroupBox(tr("Trace width"), this);
    auto* grid = new QGridLayout(group);
    m_modify_trace = new QCheckBox(tr("Modify trace widths"), group);
    m_modify_trace->setObjectName("modifyTrace");
    m_trace_default = new QRadioButton(tr("Use project default"), group);
    m_trace_default->setObjectName("traceDefault");
    m_trace_typed = new QRadioButton(tr("Set width (mils)"), group);
    m_trace_typed->setObjectName("traceTyped");
    m_trace_box = new QComboBox(group);
    m_trace_box->setObjectName("traceWidth");
    m_trace_box->setEditable(true);
    // Typed text must not become a new entry: the index of an entry is used as an index into
    // m_widths, and the two lists have to stay in step.
    m_trace_box->setInsertPolicy(QComboBox::NoInsert);
    m_trace_box->setMinimumWidth(80);
    auto* choice = new QButtonGroup(group);
    choice->addButton(m_trace_default);
    choice->addButton(m_trace_typed);
    grid->addWidget(m_modify_trace, 0, 0, 1, 2);
    grid->addWidget(m_trace_default, 1, 0, 1, 2);
    grid->addWidget(m_trace_typed, 2, 0);
    grid->addWidget(m_trace_box, 2, 1);
    layout->addWidget(group);
}

void CDlgSetTraceWidths::BuildViaGroup(QVBoxLayout* layout) {
    auto* group = new QGroupBox(tr("Via width"), this);
    auto* grid = new QGridLayout(group);
    m_modify_via = new QCheckBox(tr("Modify via widths"), group);
    m_modify_via->setObjectName("modifyVia");
    m_via_default = new QRadioButton(tr("Use project default"), group);
    m_via_default->setObjectName("viaDefault");
    m_via_for_trace = new QRadioButton(tr("Use default via for the trace width above"), group);
    m_via_for_trace->setObjectName("viaForTrace");
    m_via_typed = new QRadioButton(tr("Set via widths (mils)"), group);
    m_via_typed->setObjectName("viaTyped");
    // The group makes the three buttons exclusive, so ShowChecks only has to check the chosen one
    // and the others clear themselves.
    auto* choice = new QButtonGroup(group);
    for (QRadioButton* button : {m_via_default, m_via_for_trace, m_via_typed})
        choice->addButton(button);
    m_via_pad = WidthBox("viaPad", group);
    m_via_hole = WidthBox("viaHole", group);
    grid->addWidget(m_modify_via, 0, 0, 1, 4);
    grid->addWidget(m_via_default, 1, 0, 1, 4);
    grid->addWidget(m_via_for_trace, 2, 0, 1, 4);
    grid->addWidget(m_via_typed, 3, 0, 1, 4);
    grid->addWidget(new QLabel(tr("pad"), group), 4, 0, Qt::AlignRight);
    grid->addWidget(WithStepButtons(m_via_pad, group), 4, 1);
    grid->addWidget(new QLabel(tr("hole"), group), 4, 2, Qt::AlignRight);
    grid->addWidget(WithStepButtons(m_via_hole, group), 4, 3);
    layout->addWidget(group);
}

void CDlgSetTraceWidths::Initialize(const std::vector<WidthMenuItem>& widths,
                                    const StartingWidths& start) {
    // The copy is kept for later lookups, and the entries are added in the same order, so entry i
    // of the box is m_widths[i].
    m_widths = widths;
    m_trace_box->clear();
    for (const WidthMenuItem& item : widths)
        m_trace_box->addItem(QString::fromStdString(MilsText(item.trace_w)));
    m_form = OpenSetTraceWidthsForm(start);
    // Adding the first entry to an empty box selects it, so the selection is cleared here. That
    // also blanks the edit line, which is why the starting width is written after it.
    m_trace_box->setCurrentIndex(-1);
    m_trace_box->setEditText(QString::fromStdString(m_form.trace.shown));
    ShowViaFields();
    ShowChecks();
}

void CDlgSetTraceWidths::ShowChecks() {
    const SetTraceWidthsChecks& checks = m_form.checks;
    m_modify_trace->setChecked(checks.modify_trace);
    (checks.trace == TraceWidthSource::ProjectDefault ? m_trace_default : m_trace_typed)
        ->setChecked(true);
    m_modify_via->setChecked(checks.modify_via);
    switch (checks.via) {
    case ViaWidthSource::ProjectDefault:
        m_via_default->setChecked(true);
        break;
    case ViaWidthSource::DefaultForTrace:
        m_via_for_trace->setChecked(true);
        break;
    case ViaWidthSource::Typed:
        m_via_typed->setChecked(true);
        break;
    }
    m_apply->setChecked(checks.apply_to_routed);
    // This expects settled checks. "Use project default" for the vias has no enable line because
    // it can be chosen in every state.
    const SetTraceWidthsEnabled enabled = EnabledControls(checks);
    m_trace_default->setEnabled(enabled.trace_default);
    m_trace_typed->setEnabled(enabled.trace_typed);
    m_trace_box->setEnabled(enabled.trace_box);
    m_via_for_trace->setEnabled(enabled.via_for_trace);
    m_via_typed->setEnabled(enabled.via_typed);
    for (QLineEdit* box : {m_via_pad, m_via_hole})
        box->parentWidget()->setEnabled(enabled.via_boxes);
}

void CDlgSetTraceWidths::FollowChecks() {
    SetTraceWidthsChecks checks;
    checks.modify_trace = m_modify_trace->isChecked();
    checks.trace =
        m_trace_default->isChecked() ? TraceWidthSource::ProjectDefault : TraceWidthSource::Typed;
    checks.modify_via = m_modify_via->isChecked();
    checks.via = m_via_default->isChecked()     ? ViaWidthSource::ProjectDefault
                 : m_via_for_trace->isChecked() ? ViaWidthSource::DefaultForTrace
                                                : ViaWidthSource::Typed;
    checks.apply_to_routed = m_apply->isChecked();
    // Settling can change the user's choice: clearing "Modify trace widths" while the vias follow
    // the trace moves them to the project default. ShowChecks then puts the result back on the
    // controls.
    m_form.checks = SettleChecks(checks);
    ShowChecks();
}

void CDlgSetTraceWidths::LookUpVia() {
    // The trace box calls this on every edit, whatever the via choice; typed via widths must not
    // be overwritten.
    if (!m_via_for_trace->isChecked())
        return;
    const std::optional<std::int64_t> w =
        TraceWidthToLookUp(m_form.trace, m_trace_box->currentText().toStdString());
    if (!w)
        return;
    // With no answer, as for an empty menu and a width above 0, the boxes keep what they show. A
    // width of 0 does get an answer, 0 and 0.
    if (const std::optional<ViaWidths> via = DefaultViaForTraceWidth(*w, m_widths)) {
        // Fields and boxes are updated together, since OK reads each box's text along with its
        // field.
        m_form.via_pad = MilsField::Of(via->pad);
        m_form.via_hole = MilsField::Of(via->hole);
        ShowViaFields();
    }
}

void CDlgSetTraceWidths::ShowViaFields() {
    m_via_pad->setText(QString::fromStdString(m_form.via_pad.shown));
    m_via_hole->setText(QString::fromStdString(m_form.via_hole.shown));
}

void CDlgSetTraceWidths::accept() {
    // Clicks on the "apply" box are connected to nothing, so this call is what brings its state
    // into m_form before reading.
    FollowChecks();
    const TraceWidthsReading reading = ReadSetTraceWidths(
        m_form, {m_trace_box->currentText().toStdString(), m_via_pad->text().toStdString(),
                 m_via_hole->text().toStdString()});
    if (!reading.choice) {
        m_prompter.Message(reading.message);
        // The order must match TraceWidthsBox (Trace 0, ViaPad 1, ViaHole 2), because the refused
        // box is used as the index.
        QWidget* boxes[] = {m_trace_box, m_via_pad, m_via_hole};
        boxes[static_cast<int>(reading.refused)]->setFocus();
        return;
    }
    // The choice is stored before the base class closes the dialog, so it is ready once exec
    // returns; a refusal leaves m_choice untouched.
    m_choice = *reading.choice;
    QDialog::accept();
}

std::optional<TraceWidthsChoice> RunSetTraceWidthsDialog(QWidget* parent, Prompter& prompter,
                                                         const std::vector<WidthMenuItem>& widths,
                                                         const StartingWidths& start) {
    CDlgSetTraceWidths dialog(parent, prompter);
    // Initialize has to come before exec, or the dialog would open with an empty menu and no
    // starting widths.
    dialog.Initialize(widths, start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Choice returns a reference into the local dialog; the optional being returned takes a copy
    // before the dialog is destroyed.
    return dialog.Choice();
}
