// The Text string dialog's window.

#include "footprint_editor/dialogs/FpTextDlg.h"

#include "footprint_editor/dialogs/ItemDialogWidgets.h"
#include "platform/Prompter.h"
#include "ui/DialogLayout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

// Edits one text string with its height, line width and placement, as a cycle between widgets and
// a form. A user action makes Collect gather the widgets into a copy of m_form, passes it through
// the matching rules function and gives the outcome to Show, which stores it and sets which
// controls are enabled. Initialize builds the first form from the setup and the shared memory. OK
// validates the form, keeps the values for Result and updates that memory, so a refused or
// cancelled dialog does not write to it.
CDlgFpText::CDlgFpText(QWidget* parent, Prompter& prompter, FpTextMemory& memory)
    : QDialog(parent), m_prompter(prompter), m_memory(memory),
      m_text(Named(new QLineEdit(this), "text")), m_units(MakeUnitsBox(this)),
      m_height(MakeLengthEdit(this, "height")),
      m_use_default(
          Named(new QRadioButton(tr("Use default for height"), this), "use_default_width")),
      m_set_width(Named(new QRadioButton(tr("Set width"), this), "set_width")),
      m_width(MakeLengthEdit(this, "width")),
      m_drag(Named(new QRadioButton(tr("Drag to position"), this), "drag")),
      m_set_position(Named(new QRadioButton(tr("Set position and angle"), this), "set_position")),
      m_x(MakeLengthEdit(this, "x")), m_y(MakeLengthEdit(this, "y")),
      m_angle(Named(new QListWidget(this), "angle")) {
    setWindowTitle(tr("Text string"));
    auto* fields = new QFormLayout;
    fields->addRow(tr("Text:"), m_text);
    fields->addRow(tr("Units"), m_units);
    fields->addRow(tr("Uppercase height"), m_height);

    auto* width = new QGroupBox(tr("Line width"), this);
    auto* width_layout = new QGridLayout(width);
    width_layout->addWidget(m_use_default, 0, 0, 1, 2);
    width_layout->addWidget(m_set_width, 1, 0);
    width_layout->addWidget(m_width, 1, 1);
    // Line width and placement each get their own group, so that choosing a drag does not clear
    // the line width choice, and the reverse.
    auto* width_choice = new QButtonGroup(width);
    width_choice->addButton(m_use_default);
    width_choice->addButton(m_set_width);

    for (const char* angle : {"0", "90", "180", "270"})
        m_angle->addItem(QString::fromLatin1(angle));
    // The entries must already be there, since row 0 supplies the height. With rows of 16 pixels
    // the list is held to 80, enough for its four angles.
    m_angle->setMaximumHeight(m_angle->sizeHintForRow(0) * 5);
    auto* position = new QGroupBox(tr("Position"), this);
    auto* position_layout = new QGridLayout(position);
    position_layout->addWidget(m_drag, 0, 0, 1, 2);
    position_layout->addWidget(m_set_position, 1, 0, 1, 2);
    position_layout->addWidget(new QLabel(tr("X"), position), 2, 0);
    position_layout->addWidget(m_x, 2, 1);
    position_layout->addWidget(new QLabel(tr("Y"), position), 3, 0);
    position_layout->addWidget(m_y, 3, 1);
    position_layout->addWidget(new QLabel(tr("Angle"), position), 4, 0);
    position_layout->addWidget(m_angle, 4, 1);
    auto* position_choice = new QButtonGroup(position);
    position_choice->addButton(m_drag);
    position_choice->addButton(m_set_position);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgFpText::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgFpText::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(width);
    layout->addWidget(position);
    layout->addWidget(buttons);

    connect(m_units, &QComboBox::currentIndexChanged, this, &CDlgFpText::UnitsChanged);
    // Listens to the user's edits only; the text that Show sets does not come back through
    // textEdited. The radio handlers below rely on clicked in the same way, as setChecked does not
    // emit it.
    connect(m_height, &QLineEdit::textEdited, this, [this] { Show(TypeFpTextHeight(Collect())); });
    connect(m_use_default, &QRadioButton::clicked, this,
            [this] { Show(ChooseFpTextWidth(Collect(), true)); });
    connect(m_set_width, &QRadioButton::clicked, this,
            [this] { Show(ChooseFpTextWidth(Collect(), false)); });
    connect(m_drag, &QRadioButton::clicked, this,
            [this] { Show(ChooseFpTextPlacement(Collect(), true)); });
    connect(m_set_position, &QRadioButton::clicked, this,
            [this] { Show(ChooseFpTextPlacement(Collect(), false)); });
    // Needs m_memory bound and the widgets made, and gives Collect a form to start from before the
    // opener calls Initialize with the real setup.
    Initialize(FpTextSetup{});
}

void CDlgFpText::Initialize(const FpTextSetup& setup) {
    Show(OpenFpText(setup, m_memory));
}

// The units and both radio choices come from m_form. The handlers hand a new choice or new units
// to the rules as an argument, so the form seen there still describes the state before the change.
// The angle row is -1 if the list has no current row.
FpTextForm CDlgFpText::Collect() const {
    FpTextForm now = m_form;
    now.text = m_text->text().toStdString();
    now.height = CollectLengthBox(*m_height, m_form.height);
    now.width = CollectLengthBox(*m_width, m_form.width);
    now.x = CollectLengthBox(*m_x, m_form.x);
    now.y = CollectLengthBox(*m_y, m_form.y);
    now.angle_row = m_angle->currentRow();
    return now;
}

void CDlgFpText::Show(const FpTextForm& form) {
    m_form = form;
    const QString text = QString::fromStdString(form.text);
    // Setting a line edit's text moves the cursor to the end and drops the undo history, so equal
    // text is left alone. Without this test, a Show caused by another control would disturb the
    // string box.
    if (m_text->text() != text)
        m_text->setText(text);
    ShowUnits(*m_units, form.units);
    ShowLengthBox(*m_height, form.height);
    ShowLengthBox(*m_width, form.width);
    ShowLengthBox(*m_x, form.x);
    ShowLengthBox(*m_y, form.y);
    m_angle->setCurrentRow(form.angle_row);
    (form.use_default ? m_use_default : m_set_width)->setChecked(true);
    (form.drag ? m_drag : m_set_position)->setChecked(true);
    // Derived from the form just shown rather than from the widgets, so the enabled state depends
    // on the rules alone and not on the order of the calls above.
    const FpTextControls enabled = EnabledFpTextControls(form);
    m_text->setEnabled(enabled.text);
    m_width->setEnabled(enabled.width);
    // The casts give the braced list a single element type, which cannot be deduced from a mix of
    // QLineEdit and QListWidget pointers. X, Y and the angle are enabled or disabled together.
    for (QWidget* control :
         {static_cast<QWidget*>(m_x), static_cast<QWidget*>(m_y), static_cast<QWidget*>(m_angle)})
        control->setEnabled(enabled.position);
}

// The list's new row arrives as the argument while Collect still carries the old units. A row
// without units changes nothing.
void CDlgFpText::UnitsChanged(int row) {
    if (const std::optional<Units> units = UnitsOfRow(row))
        Show(SwitchFpTextUnits(Collect(), *units));
}

// Maps a refused field to the box to point at. There is no default case, so a compiler can warn
// when a new field is not handled; Y leaves the switch to reach the final return, which gives
// every path a box.
QLineEdit* CDlgFpText::BoxOf(FpTextField field) const {
    switch (field) {
    case FpTextField::Text:
        return m_text;
    case FpTextField::Height:
        return m_height;
    case FpTextField::Width:
        return m_width;
    case FpTextField::X:
        return m_x;
    case FpTextField::Y:
        break;
    }
    return m_y;
}

void CDlgFpText::accept() {
    // Collected once and kept, so the form that is remembered is the very one that was checked.
    const FpTextForm now = Collect();
    const auto acceptance = AcceptFpText(now);
    if (!acceptance.values) {
        RefuseLengthBox(*BoxOf(acceptance.bad_field), m_prompter, acceptance.message);
        return;
    }
    m_result = *acceptance.values;
    // Comes after the refusal test, so only accepted choices reach the memory, and before
    // QDialog::accept, so they are stored by the time the opener learns of the OK.
    RememberFpText(m_memory, now, m_result);
    QDialog::accept();
}
