// The Hole dialog's window.

#include "footprint_editor/dialogs/HoleDlg.h"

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

// The widgets come first, the connections after the layouts, and the first form last, because Show
// writes to all the boxes and radios.
CDlgHole::CDlgHole(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter),
      m_plated(Named(new QRadioButton(tr("&Plated hole"), this), "plated")),
      m_not_plated(Named(new QRadioButton(tr("&No plated hole"), this), "not_plated")),
      m_units(MakeUnitsBox(this)), m_diameter(MakeLengthEdit(this, "diameter")),
      m_set_position(Named(new QRadioButton(tr("Set"), this), "set_position")),
      m_drag(Named(new QRadioButton(tr("Drag to position"), this), "drag")),
      m_x(MakeLengthEdit(this, "x")), m_y(MakeLengthEdit(this, "y")) {
    setWindowTitle(tr("Hole"));
    // Plating and placement are separate exclusive choices. The plating radios stay direct
    // children of the dialog, so this group is what ties the two together explicitly; the
    // placement pair gets its own group below.
    auto* plating = new QButtonGroup(this);
    plating->addButton(m_plated);
    plating->addButton(m_not_plated);
    auto* fields = new QFormLayout;
    fields->addRow(tr("&Units"), m_units);
    fields->addRow(tr("&Diameter"), m_diameter);

    auto* position = new QGroupBox(tr("Position"), this);
    auto* position_layout = new QVBoxLayout(position);
    position_layout->addWidget(m_set_position);
    position_layout->addWidget(m_drag);
    auto* coordinates = new QFormLayout;
    coordinates->addRow(tr("&X"), m_x);
    coordinates->addRow(tr("&Y"), m_y);
    position_layout->addLayout(coordinates);
    auto* placement = new QButtonGroup(position);
    placement->addButton(m_set_position);
    placement->addButton(m_drag);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgHole::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgHole::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_plated);
    layout->addWidget(m_not_plated);
    layout->addLayout(fields);
    layout->addWidget(position);
    layout->addWidget(buttons);

    connect(m_units, &QComboBox::currentIndexChanged, this, &CDlgHole::UnitsChanged);
    // One handler serves all four radios, since the whole form is collected and shown again
    // whichever was clicked. `clicked` is not emitted by setChecked, so Show does not set it off.
    for (QRadioButton* radio : {m_plated, m_not_plated, m_set_position, m_drag})
        connect(radio, &QRadioButton::clicked, this, [this] { Show(RefreshHole(Collect())); });
    // Puts up a complete form at once, so the dialog can be shown even if the caller sets nothing.
    Initialize(MIL, 0, 0, 0);
}

void CDlgHole::Initialize(Units units, Length diameter, Length x, Length y) {
    // The flags are not named, so plated and drag take the defaults of HoleValues.
    Initialize(HoleValues{.diameter = diameter, .x = x, .y = y}, units);
}

void CDlgHole::Initialize(const HoleValues& start, Units units) {
    Show(OpenHole(start, units));
}

HoleForm CDlgHole::Collect() const {
    // The copy carries the units the boxes were last shown in. On a change of units the list
    // already shows the new row, and reading the units from there would take the old texts for
    // lengths in the new units.
    HoleForm now = m_form;
    now.plated = m_plated->isChecked();
    now.drag = m_drag->isChecked();
    now.diameter = CollectLengthBox(*m_diameter, m_form.diameter);
    now.x = CollectLengthBox(*m_x, m_form.x);
    now.y = CollectLengthBox(*m_y, m_form.y);
    return now;
}

// Sets every widget from the form and keeps the form for the next Collect, so the handlers change
// the dialog by passing a new form here instead of touching widgets themselves.
void CDlgHole::Show(const HoleForm& form) {
    m_form = form;
    (form.plated ? m_plated : m_not_plated)->setChecked(true);
    (form.drag ? m_drag : m_set_position)->setChecked(true);
    ShowUnits(*m_units, form.units);
    ShowLengthBox(*m_diameter, form.diameter);
    ShowLengthBox(*m_x, form.x);
    ShowLengthBox(*m_y, form.y);
    // A hole to be dragged disables X and Y, but their lengths remain shown and are still
    // collected.
    m_x->setEnabled(HolePositionEnabled(form));
    m_y->setEnabled(HolePositionEnabled(form));
}

void CDlgHole::UnitsChanged(int row) {
    // No units for the row means nothing is converted and the boxes keep their text.
    if (const std::optional<Units> units = UnitsOfRow(row))
        Show(SwitchHoleUnits(Collect(), *units));
}

void CDlgHole::accept() {
    const auto acceptance = AcceptHole(Collect());
    if (!acceptance.values) {
        // Diameter and X are matched by name, and Y is the remaining case. The early return leaves
        // the dialog open and m_result unchanged.
        QLineEdit* box = acceptance.bad_field == HoleField::Diameter ? m_diameter
                         : acceptance.bad_field == HoleField::X      ? m_x
                                                                     : m_y;
        RefuseLengthBox(*box, m_prompter, acceptance.message);
        return;
    }
    // Must come before QDialog::accept, which ends exec and lets the caller read Result.
    m_result = *acceptance.values;
    QDialog::accept();
}
