// The Routed Slot dialog's window.

#include "footprint_editor/dialogs/SlotDlg.h"

#include "footprint_editor/dialogs/ItemDialogWidgets.h"
#include "ui/DialogLayout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds and connects the controls, then fills them through Initialize, so that form and widgets
// agree even before the caller sets its own values. The length boxes get no connection here:
// Collect reads them when a radio, the units box or OK calls for it.
CDlgSlot::CDlgSlot(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter),
      m_plated(Named(new QRadioButton(tr("&Plated"), this), "plated")),
      m_not_plated(Named(new QRadioButton(tr("&No plated"), this), "not_plated")),
      m_units(MakeUnitsBox(this)), m_tool_diameter(MakeLengthEdit(this, "tool_diameter")),
      m_direction(Named(new QComboBox(this), "direction")),
      m_travel(MakeLengthEdit(this, "travel")),
      m_set_position(Named(new QRadioButton(tr("Set"), this), "set_position")),
      m_drag(Named(new QRadioButton(tr("Drag to position"), this), "drag")),
      m_x(MakeLengthEdit(this, "x")), m_y(MakeLengthEdit(this, "y")) {
    setWindowTitle(tr("Routed Slot"));
    // Each pair of radios has its own group, so choosing the plating never unchecks a choice of
    // the start position.
    auto* plating = new QButtonGroup(this);
    plating->addButton(m_plated);
    plating->addButton(m_not_plated);
    // In the order of SLOT_DIRECTIONS.
    m_direction->addItem(tr("RIGHT"));
    m_direction->addItem(tr("DOWN"));
    m_direction->addItem(tr("LEFT"));
    m_direction->addItem(tr("UP"));
    auto* fields = new QFormLayout;
    fields->addRow(tr("&Units"), m_units);
    fields->addRow(tr("Tool &diameter"), m_tool_diameter);
    fields->addRow(tr("Direction"), m_direction);
    fields->addRow(tr("&Travel"), m_travel);

    auto* start = new QGroupBox(tr("Start position"), this);
    auto* start_layout = new QVBoxLayout(start);
    start_layout->addWidget(m_set_position);
    start_layout->addWidget(m_drag);
    auto* coordinates = new QFormLayout;
    coordinates->addRow(tr("&X"), m_x);
    coordinates->addRow(tr("&Y"), m_y);
    start_layout->addLayout(coordinates);
    auto* placement = new QButtonGroup(start);
    placement->addButton(m_set_position);
    placement->addButton(m_drag);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgSlot::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgSlot::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_plated);
    layout->addWidget(m_not_plated);
    layout->addLayout(fields);
    layout->addWidget(start);
    layout->addWidget(buttons);

    connect(m_units, &QComboBox::currentIndexChanged, this, &CDlgSlot::UnitsChanged);
    // clicked comes from the user's action and not from setChecked, so Show can set the radios
    // without calling itself again through this handler.
    for (QRadioButton* radio : {m_plated, m_not_plated, m_set_position, m_drag})
        connect(radio, &QRadioButton::clicked, this, [this] { Show(RefreshSlot(Collect())); });
    Initialize(MIL, 0, 0, 0, 0, 0, false, true);
}

void CDlgSlot::Initialize(Units units, Length tool_diameter, Length travel, int direction, Length x,
                          Length y, bool plated, bool drag) {
    // The values are listed by position in the order of SlotValues, which differs from the order
    // of the parameters; a change to that struct must be followed here.
    Show(OpenSlot(SlotValues{plated, drag, direction, tool_diameter, travel, x, y}, units));
}

// Reads the widgets into a copy of m_form. The units are left as m_form has them, since the texts
// are still written in those, even when the units box already shows the user's new choice.
SlotForm CDlgSlot::Collect() const {
    SlotForm now = m_form;
    now.plated = m_plated->isChecked();
    now.drag = m_drag->isChecked();
    now.direction_row = m_direction->currentIndex();
    now.tool_diameter = CollectLengthBox(*m_tool_diameter, m_form.tool_diameter);
    now.travel = CollectLengthBox(*m_travel, m_form.travel);
    now.x = CollectLengthBox(*m_x, m_form.x);
    now.y = CollectLengthBox(*m_y, m_form.y);
    return now;
}

void CDlgSlot::Show(const SlotForm& form) {
    // Kept as the state the next Collect starts from.
    m_form = form;
    (form.plated ? m_plated : m_not_plated)->setChecked(true);
    (form.drag ? m_drag : m_set_position)->setChecked(true);
    ShowUnits(*m_units, form.units);
    m_direction->setCurrentIndex(form.direction_row);
    ShowLengthBox(*m_tool_diameter, form.tool_diameter);
    ShowLengthBox(*m_travel, form.travel);
    ShowLengthBox(*m_x, form.x);
    ShowLengthBox(*m_y, form.y);
    // X and Y are usable only while the position is set rather than dragged.
    m_x->setEnabled(SlotPositionEnabled(form));
    m_y->setEnabled(SlotPositionEnabled(form));
}

void CDlgSlot::UnitsChanged(int row) {
    // Collect reads the texts under the old units before the switch to the new ones. A row that
    // stands for no units changes nothing.
    if (const std::optional<Units> units = UnitsOfRow(row))
        Show(SwitchSlotUnits(Collect(), *units));
}

QLineEdit* CDlgSlot::BoxOf(SlotField field) const {
    switch (field) {
    case SlotField::ToolDiameter:
        return m_tool_diameter;
    case SlotField::Travel:
        return m_travel;
    case SlotField::X:
        return m_x;
    // Y leaves the switch for the return below, so each path gives a box, and without a default
    // the compiler can warn about a SlotField left out.
    case SlotField::Y:
        break;
    }
    return m_y;
}

void CDlgSlot::accept() {
    const auto acceptance = AcceptSlot(Collect());
    // A refused value leaves m_result untouched and the dialog open, with the message given for
    // the box that caused it.
    if (!acceptance.values) {
        RefuseLengthBox(*BoxOf(acceptance.bad_field), m_prompter, acceptance.message);
        return;
    }
    // Stored before closing, so that Result is ready when exec returns.
    m_result = *acceptance.values;
    QDialog::accept();
}
