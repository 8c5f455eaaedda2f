// The Centroid dialog's window.

#include "footprint_editor/dialogs/CentroidDlg.h"

#include "footprint_editor/dialogs/ItemDialogWidgets.h"
#include "ui/DialogLayout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Lets the user pick a default or a set position and one of four axis angles, with the current
// state held as a form in m_form. User actions run one cycle: Collect merges the widgets into a
// copy of m_form, a rules function turns that into the next form, and Show writes it back and
// stores it. OK ends the cycle by checking the form and filling m_result, which Result hands to
// the opener. Initialize must come before the dialog is shown to put the footprint's own values
// in.
CDlgCentroid::CDlgCentroid(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter),
      m_default(Named(new QRadioButton(tr("Default (center of pads)"), this), "default_position")),
      m_set(Named(new QRadioButton(tr("Set"), this), "set_position")), m_units(MakeUnitsBox(this)),
      m_x(MakeLengthEdit(this, "x")), m_y(MakeLengthEdit(this, "y")),
      m_angle(Named(new QComboBox(this), "angle")) {
    setWindowTitle(tr("Centroid"));
    auto* about =
        new QLabel(tr("The centroid is a point that is used to define the") + QLatin1Char('\n') +
                       tr("position of a part, mainly for pick-and-place machines."),
                   this);
    auto* choice = new QButtonGroup(this);
    choice->addButton(m_default);
    choice->addButton(m_set);
    auto* position = new QFormLayout;
    position->addRow(tr("Units"), m_units);
    position->addRow(tr("X"), m_x);
    position->addRow(tr("Y"), m_y);

    // Only the row number goes into the form, so this order must match CENTROID_ANGLES: row 2
    // shows 180 here and is accepted as CENTROID_ANGLES[2], also 180.
    for (const char* angle : {"0", "90", "180", "270"})
        m_angle->addItem(QString::fromLatin1(angle));
    auto* axis = new QGroupBox(tr("Axis"), this);
    auto* axis_layout = new QFormLayout(axis);
    axis_layout->addRow(new QLabel(tr("The axis of the footprint is used to") + QLatin1Char('\n') +
                                       tr("define the angle of a part on the PCB"),
                                   axis));
    axis_layout->addRow(tr("Degrees (ccw)"), m_angle);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgCentroid::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgCentroid::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(m_default);
    layout->addWidget(m_set);
    layout->addLayout(position);
    layout->addWidget(axis);
    layout->addWidget(buttons);

    connect(m_units, &QComboBox::currentIndexChanged, this, &CDlgCentroid::UnitsChanged);
    // Qt emits clicked for the user's clicks but not for setChecked, so the setChecked in Show
    // does not start another round of these handlers.
    connect(m_default, &QRadioButton::clicked, this,
            [this] { Show(ChooseCentroidPosition(Collect(), false)); });
    connect(m_set, &QRadioButton::clicked, this,
            [this] { Show(ChooseCentroidPosition(Collect(), true)); });
    Initialize(0, MIL, 0, 0, 0);
}

void CDlgCentroid::Initialize(int position_type, Units units, Length x, Length y, int angle) {
    Show(OpenCentroid(CentroidValues{position_type, x, y, angle}, units));
}

// Neither the radio choice nor the units are read from the widgets. The click handlers pass the
// choice to ChooseCentroidPosition, and the units must remain the old ones until
// SwitchCentroidUnits has read the boxes with them.
CentroidForm CDlgCentroid::Collect() const {
    CentroidForm now = m_form;
    now.x = CollectLengthBox(*m_x, m_form.x);
    now.y = CollectLengthBox(*m_y, m_form.y);
    now.angle_row = m_angle->currentIndex();
    return now;
}

// The form is stored first because the next Collect starts from it and compares notes with the
// boxes it last showed. The controls are then enabled from the same form, so a default position
// greys out the units list along with X and Y.
void CDlgCentroid::Show(const CentroidForm& form) {
    m_form = form;
    (form.set ? m_set : m_default)->setChecked(true);
    ShowUnits(*m_units, form.units);
    ShowLengthBox(*m_x, form.x);
    ShowLengthBox(*m_y, form.y);
    m_angle->setCurrentIndex(form.angle_row);
    const bool enabled = CentroidPositionEnabled(form);
    m_units->setEnabled(enabled);
    m_x->setEnabled(enabled);
    m_y->setEnabled(enabled);
}

// A row that stands for no units is ignored and the form stays as it is.
void CDlgCentroid::UnitsChanged(int row) {
    if (const std::optional<Units> units = UnitsOfRow(row))
        Show(SwitchCentroidUnits(Collect(), *units));
}

// A refusal names X or Y as the field at fault, which picks the box to pass on; m_result is
// written only once both lengths have been read.
void CDlgCentroid::accept() {
    const auto acceptance = AcceptCentroid(Collect());
    if (!acceptance.values) {
        RefuseLengthBox(acceptance.bad_field == CentroidField::X ? *m_x : *m_y, m_prompter,
                        acceptance.message);
        return;
    }
    m_result = *acceptance.values;
    QDialog::accept();
}
