// The Adhesive spot dialog's window.

#include "footprint_editor/dialogs/GlueDlg.h"

#include "footprint_editor/dialogs/ItemDialogWidgets.h"
#include "ui/DialogLayout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Creates the widgets, then the layouts and connections, and shows a first form last, when
// everything Show touches exists. The initialisers run in the order the members are declared in
// the class.
CDlgGlue::CDlgGlue(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter), m_units(MakeUnitsBox(this)),
      m_default_size(Named(new QRadioButton(tr("Use project default"), this), "default_size")),
      m_set_size(Named(new QRadioButton(tr("Set diameter"), this), "set_size")),
      m_diameter(MakeLengthEdit(this, "diameter")),
      m_at_centroid(Named(new QRadioButton(tr("Centroid of footprint"), this), "at_centroid")),
      m_set_position(Named(new QRadioButton(tr("Set"), this), "set_position")),
      m_drag(Named(new QRadioButton(tr("Drag to position"), this), "drag")),
      m_x(MakeLengthEdit(this, "x")), m_y(MakeLengthEdit(this, "y")) {
    setWindowTitle(tr("Adhesive spot"));
    auto* units = new QFormLayout;
    units->addRow(tr("&Units"), m_units);

    auto* size = new QGroupBox(tr("Size"), this);
    auto* size_layout = new QGridLayout(size);
    // Adding a widget to the layout of a group box makes that box its parent in place of the
    // dialog.
    size_layout->addWidget(m_default_size, 0, 0, 1, 2);
    size_layout->addWidget(m_set_size, 1, 0);
    size_layout->addWidget(m_diameter, 1, 1);
    // The size radios and the position radios have a group of their own, so choosing a size leaves
    // the chosen position alone. The group belongs to its box and goes with it.
    auto* size_choice = new QButtonGroup(size);
    size_choice->addButton(m_default_size);
    size_choice->addButton(m_set_size);

    auto* position = new QGroupBox(tr("Position"), this);
    auto* position_layout = new QVBoxLayout(position);
    position_layout->addWidget(m_at_centroid);
    position_layout->addWidget(m_set_position);
    position_layout->addWidget(m_drag);
    auto* coordinates = new QFormLayout;
    coordinates->addRow(tr("&X"), m_x);
    coordinates->addRow(tr("&Y"), m_y);
    position_layout->addLayout(coordinates);
    auto* position_choice = new QButtonGroup(position);
    for (QRadioButton* radio : {m_at_centroid, m_set_position, m_drag})
        position_choice->addButton(radio);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgGlue::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgGlue::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(units);
    layout->addWidget(size);
    layout->addWidget(position);
    layout->addWidget(buttons);

    connect(m_units, &QComboBox::currentIndexChanged, this, &CDlgGlue::UnitsChanged);
    // `clicked` comes from the user and not from setChecked, so the radios that Show sets do not
    // call back into this handler.
    for (QRadioButton* radio : {m_default_size, m_set_size, m_at_centroid, m_set_position, m_drag})
        connect(radio, &QRadioButton::clicked, this, [this] { Show(RefreshGlue(Collect())); });
    // Gives the dialog a complete form even before a caller sets one: width 0 selects the project
    // default and position type 0 the centroid.
    Initialize(0, MIL, 0, 0, 0);
}

void CDlgGlue::Initialize(int position_type, Units units, Length width, Length x, Length y) {
    Show(OpenGlue(GlueValues{position_type, width, x, y, false}, units));
}

// Starts from m_form because the units are not read from their list. They stay those the boxes
// were last shown in, which UnitsChanged depends on: by then the list already stands on the new
// row, while the typed texts are still in the old units.
GlueForm CDlgGlue::Collect() const {
    GlueForm now = m_form;
    now.use_default = m_default_size->isChecked();
    // The three radios are exclusive, so with neither of the first two checked the choice is Drag.
    now.place = m_at_centroid->isChecked()    ? GluePlace::Centroid
                : m_set_position->isChecked() ? GluePlace::Set
                                              : GluePlace::Drag;
    // The box as last shown goes in beside the edit, so m_form must still match what Show put up.
    now.width = CollectLengthBox(*m_diameter, m_form.width);
    now.x = CollectLengthBox(*m_x, m_form.x);
    now.y = CollectLengthBox(*m_y, m_form.y);
    return now;
}

void CDlgGlue::Show(const GlueForm& form) {
    // Replaced before the widgets are touched, so a Collect from here on builds on the new form.
    m_form = form;
    ShowUnits(*m_units, form.units);
    (form.use_default ? m_default_size : m_set_size)->setChecked(true);
    switch (form.place) {
    case GluePlace::Centroid:
        m_at_centroid->setChecked(true);
        break;
    case GluePlace::Set:
        m_set_position->setChecked(true);
        break;
    case GluePlace::Drag:
        m_drag->setChecked(true);
        break;
    }
    ShowLengthBox(*m_diameter, form.width);
    ShowLengthBox(*m_x, form.x);
    ShowLengthBox(*m_y, form.y);
    // Worked out again at every Show, so a handler that changes a choice has no enabling of its
    // own to do.
    const GlueControls enabled = EnabledGlueControls(form);
    m_diameter->setEnabled(enabled.width);
    m_x->setEnabled(enabled.position);
    m_y->setEnabled(enabled.position);
}

void CDlgGlue::UnitsChanged(int row) {
    // A row that stands for no units leaves the form and the boxes as they are.
    if (const std::optional<Units> units = UnitsOfRow(row))
        Show(SwitchGlueUnits(Collect(), *units));
}

void CDlgGlue::accept() {
    const auto acceptance = AcceptGlue(Collect());
    if (!acceptance.values) {
        // Width and X are tested by name; Y is what remains. Returning without QDialog::accept
        // keeps the dialog open for a correction.
        QLineEdit* box = acceptance.bad_field == GlueField::Width ? m_diameter
                         : acceptance.bad_field == GlueField::X   ? m_x
                                                                  : m_y;
        RefuseLengthBox(*box, m_prompter, acceptance.message);
        return;
    }
    // Stored before the dialog closes, so Result is ready once exec returns. A cancelled dialog
    // does not get here and leaves m_result alone.
    m_result = *acceptance.values;
    QDialog::accept();
}
