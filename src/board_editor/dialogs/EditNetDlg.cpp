// The Add/Edit Net dialog's window.

#include "board_editor/dialogs/EditNetDlg.h"

#include "board_editor/dialogs/SetTraceWidthsRules.h"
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
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string S(const QString& text) {
    return text.toStdString();
}

} // namespace

CDlgEditNet::CDlgEditNet(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter) {
    setWindowTitle(tr("Add/Edit Net"));
    auto* layout = new QVBoxLayout(this);

    auto* name_row = new QHBoxLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName("netName");
    m_name->setMinimumWidth(200);
    auto* name_label = new QLabel(tr("&Net name"), this);
    name_label->setBuddy(m_name);
    m_visible = new QCheckBox(tr("&Visible"), this);
    m_visible->setObjectName("visible");
    name_row->addWidget(name_label);
    name_row->addWidget(m_name, 1);
    name_row->addWidget(m_visible);
    layout->addLayout(name_row);

    BuildWidthGroup(layout);
    BuildPinGroup(layout);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QDialogButtonBox::Ok);
    m_ok->setObjectName("ok");
    buttons->addButton(QDialogButtonBox::Cancel);
    AddHelpButton(*buttons, UserGuide::Board);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Has to follow both the pin group and the OK button, because it sets flags on the buttons
    // they create.
    MakeAddPinDefault(false);
}

void CDlgEditNet::BuildWidthGroup(QVBoxLayout* layout) {
    auto* group = new QGroupBox(tr("Default trace and via widths"), this);
    auto* grid = new QGridLayout(group);
    m_trace = new QComboBox(group);
    m_trace->setObjectName("traceWidth");
    m_trace->setEditable(true);
    // Typed widths are not added to the list, so a list index keeps matching the same index in
    // m_widths.
    m_trace->setInsertPolicy(QComboBox::NoInsert);
    m_trace->setMinimumWidth(80);
    m_via_follow = new QRadioButton(tr("Use default via for this trace width"), group);
    m_via_follow->setObjectName("viaFollow");
    m_via_typed = new QRadioButton(tr("Set via widths"), group);
    m_via_typed->setObjectName("viaTyped");
    auto* choice = new QButtonGroup(group);
    choice->addButton(m_via_follow);
    choice->addButton(m_via_typed);
    m_via_pad = new QLineEdit(group);
    m_via_pad->setObjectName("viaPad");
    m_via_pad->setMaximumWidth(80);
    m_via_hole = new QLineEdit(group);
    m_via_hole->setObjectName("viaHole");
    m_via_hole->setMaximumWidth(80);
    m_apply = new QCheckBox(tr("Apply to already routed traces"), group);
    m_apply->setObjectName("applyToRouted");

    grid->addWidget(new QLabel(tr("Trace width"), group), 0, 0);
    grid->addWidget(m_trace, 0, 1);
    grid->addWidget(new QLabel(tr("(use \"0\" for project default)"), group), 0, 2, 1, 3);
    grid->addWidget(m_via_follow, 1, 0, 1, 5);
    grid->addWidget(m_via_typed, 2, 0, 1, 5);
    grid->addWidget(new QLabel(tr("pad"), group), 3, 0, Qt::AlignRight);
    grid->addWidget(m_via_pad, 3, 1);
    grid->addWidget(new QLabel(tr("hole"), group), 3, 2, Qt::AlignRight);
    grid->addWidget(m_via_hole, 3, 3);
    grid->setColumnStretch(4, 1);
    grid->addWidget(m_apply, 4, 0, 1, 5);
    layout->addWidget(group);

    // clicked comes from the user and not from setChecked(), which is why Initialize() calls
    // FollowViaChoice() itself.
    connect(m_via_follow, &QAbstractButton::clicked, this, &CDlgEditNet::FollowViaChoice);
    connect(m_via_typed, &QAbstractButton::clicked, this, &CDlgEditNet::FollowViaChoice);
    connect(m_trace, &QComboBox::activated, this, [this](int index) {
        // Guards the lookup below against an index that has no width behind it.
        if (index < 0 || index >= static_cast<int>(m_widths.size()))
            return;
        // The field is set from the menu's own width before LookUpVia() runs, because the lookup
        // is given this field together with the text in the box.
        m_form.trace = MilsField::Of(m_widths[static_cast<std::size_t>(index)].trace_w);
        LookUpVia();
    });
    // textEdited reports typing but not setEditText(), so filling the form in Initialize() does
    // not replace the net's own via widths with looked-up ones.
    connect(m_trace->lineEdit(), &QLineEdit::textEdited, this, &CDlgEditNet::LookUpVia);
}

void CDlgEditNet::BuildPinGroup(QVBoxLayout* layout) {
    auto* group = new QGroupBox(tr("Pin list"), this);
    auto* grid = new QGridLayout(group);
    m_pins = new QListWidget(group);
    m_pins->setObjectName("pins");
    m_pins->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pins->setMinimumHeight(120);
    auto* delete_pins = new QPushButton(tr("Delete Pin(s)"), group);
    delete_pins->setObjectName("deletePins");
    // Push buttons in a dialog are auto-default unless told otherwise; without this, the delete
    // button could become the one that Enter presses when it has the focus.
    delete_pins->setAutoDefault(false);
    m_pin_text = new QLineEdit(group);
    m_pin_text->setObjectName("pinText");
    m_add_pin = new QPushButton(tr("Add Pin"), group);
    m_add_pin->setObjectName("addPin");
    grid->addWidget(m_pins, 0, 0, 2, 1);
    grid->addWidget(delete_pins, 0, 1, Qt::AlignTop);
    grid->addWidget(m_pin_text, 2, 0);
    grid->addWidget(m_add_pin, 2, 1);
    layout->addWidget(group, 1);

    connect(delete_pins, &QPushButton::clicked, this, &CDlgEditNet::OnDeletePins);
    connect(m_add_pin, &QPushButton::clicked, this, &CDlgEditNet::OnAddPin);
    // Once the user types a pin, Enter means "Add Pin" instead of OK.
    connect(m_pin_text, &QLineEdit::textEdited, this, [this] { MakeAddPinDefault(true); });
}

// The records and the part list are kept as pointers and must outlive the dialog, while the width
// menu is copied. Until this has run, m_records is null, and both OnAddPin() and accept() do
// nothing.
void CDlgEditNet::Initialize(std::vector<net_info>& records, std::optional<int> index,
                             const CPartList& parts, bool visible,
                             const std::vector<WidthMenuItem>& widths) {
    m_form = OpenEditNetForm(records, index, visible);
    m_records = &records;
    m_index = index;
    m_parts = &parts;
    m_widths = widths;
    m_name->setText(Q(m_form.name));
    m_visible->setChecked(m_form.visible);
    m_trace->clear();
    for (const WidthMenuItem& item : widths)
        m_trace->addItem(Q(MilsText(item.trace_w)));
    // Filling the list selects its first entry. Clearing that selection also clears the edit text,
    // so the net's own width has to be written afterwards.
    m_trace->setCurrentIndex(-1);
    m_trace->setEditText(Q(m_form.trace.shown));
    m_via_pad->setText(Q(m_form.via_pad.shown));
    m_via_hole->setText(Q(m_form.via_hole.shown));
    m_via_follow->setChecked(m_form.vias_follow_trace);
    // Both calls are needed: in an exclusive group a checked button cannot be unchecked directly,
    // but checking the other one releases it. When vias are typed, this is the call that changes
    // the choice.
    m_via_typed->setChecked(!m_form.vias_follow_trace);
    m_apply->setChecked(m_form.apply_to_routed);
    // Reads the radio buttons, so it has to come after they are set.
    FollowViaChoice();
    ShowPins();
}

// Rebuilds the list so that row n is always m_form.pins[n], the match OnDeletePins() depends on.
// Clearing it also drops the selection.
void CDlgEditNet::ShowPins() {
    m_pins->clear();
    for (const std::string& item : m_form.pins)
        m_pins->addItem(Q(item));
}

// Disabling the via boxes leaves their texts in place, and accept() still passes those texts on.
void CDlgEditNet::FollowViaChoice() {
    m_form.vias_follow_trace = m_via_follow->isChecked();
    m_via_pad->setEnabled(!m_form.vias_follow_trace);
    m_via_hole->setEnabled(!m_form.vias_follow_trace);
}

// Fills the via boxes while vias follow the trace width. With typed vias, no width to look up, or
// no default for that width, the boxes keep what they show.
void CDlgEditNet::LookUpVia() {
    if (!m_via_follow->isChecked())
        return;
    const std::optional<std::int64_t> w =
        TraceWidthToLookUp(m_form.trace, S(m_trace->currentText()));
    if (!w)
        return;
    if (const std::optional<ViaWidths> via = DefaultViaForTraceWidth(*w, m_widths)) {
        // The form field and the box are updated together, so the text on screen is the one the
        // field holds as shown.
        m_form.via_pad = MilsField::Of(via->pad);
        m_form.via_hole = MilsField::Of(via->hole);
        m_via_pad->setText(Q(m_form.via_pad.shown));
        m_via_hole->setText(Q(m_form.via_hole.shown));
    }
}

// Moves the default between "Add Pin" and OK. The auto-default flag goes along with it, so that
// "Add Pin" does not take Enter back merely by getting the focus.
void CDlgEditNet::MakeAddPinDefault(bool add_pin) {
    m_add_pin->setDefault(add_pin);
    m_add_pin->setAutoDefault(add_pin);
    m_ok->setDefault(!add_pin);
}

void CDlgEditNet::OnAddPin() {
    if (!m_records)
        return;
    // The check receives the prompter for its own questions or messages. Without a result nothing
    // changes, and the typed text stays for correction.
    const std::optional<std::string> item =
        CheckPinToAdd(S(m_pin_text->text()), m_form, *m_records, m_index, *m_parts, m_prompter);
    if (!item)
        return;
    const int row = InsertPinItem(m_form, *item);
    ShowPins();
    // Set after ShowPins(), which rebuilt the list. NoUpdate makes the new row current without
    // selecting it, so a following "Delete Pin(s)" does not pick it up by accident.
    m_pins->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    MakeAddPinDefault(false);
    // clear() does not emit textEdited, so OK stays the default button set on the line above.
    m_pin_text->clear();
}

void CDlgEditNet::OnDeletePins() {
    // Rows are collected before anything is removed, as positions in m_form.pins. The selection
    // comes in no promised order, so neither do these rows.
    std::vector<int> rows;
    for (const QListWidgetItem* item : m_pins->selectedItems())
        rows.push_back(m_pins->row(item));
    DeletePinItems(m_form, std::move(rows));
    ShowPins();
}

// Closes the dialog once ApplyEditNet() returns no refusal; every other path leaves it open with
// the form still in place.
void CDlgEditNet::accept() {
    if (!m_records)
        return;
    // Accepting while the cursor is in a filled pin box adds that pin instead of closing. The
    // return holds even if the pin is refused, so a half-entered pin is not silently lost.
    if (m_pin_text->hasFocus() && !m_pin_text->text().isEmpty()) {
        OnAddPin();
        return;
    }
    // The two check boxes have no handlers that update the form, so their state is collected here,
    // before the form is applied.
    m_form.visible = m_visible->isChecked();
    m_form.apply_to_routed = m_apply->isChecked();
    const EditNetTexts texts{S(m_name->text()), S(m_trace->currentText()), S(m_via_pad->text()),
                             S(m_via_hole->text())};
    if (const std::optional<EditNetRefusal> refusal =
            ApplyEditNet(m_form, texts, *m_records, m_index)) {
        m_prompter.Message(refusal->message);
        // Indexed by the numeric value of the refusal's box, so this order must match that enum:
        // name, trace width, via pad, via hole.
        QWidget* boxes[] = {m_name, m_trace, m_via_pad, m_via_hole};
        boxes[static_cast<int>(refusal->box)]->setFocus();
        return;
    }
    QDialog::accept();
}

// Returns just whether OK went through; the edited net itself reaches the caller through
// `records`, which the dialog works on by reference.
bool RunEditNetDialog(QWidget* parent, Prompter& prompter, std::vector<net_info>& records,
                      std::optional<int> index, const CPartList& parts, bool visible,
                      const std::vector<WidthMenuItem>& widths) {
    CDlgEditNet dialog(parent, prompter);
    dialog.Initialize(records, index, parts, visible, widths);
    return dialog.exec() == QDialog::Accepted;
}
