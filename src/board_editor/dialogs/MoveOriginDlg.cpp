/*
 * Runs the dialog that sets a new origin, either by dragging or from typed coordinates. m_choice
 * holds the last values read successfully, along with the units in which the boxes show them. Each
 * click on a radio button or change of units goes through Refresh, which reads the boxes into
 * m_choice and then lets ShowChoice rewrite them. OK reads the boxes once more, and a refusal
 * keeps the dialog open.
 */
#include "board_editor/dialogs/MoveOriginDlg.h"

#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// These must match the order in which the constructor adds the items to the units box.
constexpr int UNITS_MIL_INDEX = 0;
constexpr int UNITS_MM_INDEX = 1;

QLineEdit* CoordinateBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumWidth(120);
    return box;
}

} // namespace

CDlgMoveOrigin::CDlgMoveOrigin(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter),
      m_drag(new QRadioButton(tr("&Drag to new position"), this)),
      m_set(new QRadioButton(tr("&Set position"), this)), m_units(new QComboBox(this)),
      m_x(CoordinateBox(this, "x")), m_y(CoordinateBox(this, "y")) {
    setWindowTitle(tr("Set New Origin"));
    m_drag->setObjectName(QStringLiteral("drag"));
    m_set->setObjectName(QStringLiteral("set"));
    m_units->setObjectName(QStringLiteral("units"));
    m_units->addItem(QStringLiteral("MIL"));
    m_units->addItem(QStringLiteral("MM"));

    auto* units_label = new QLabel(tr("&Units"), this);
    units_label->setBuddy(m_units);
    auto* fields = new QFormLayout;
    fields->addRow(units_label, m_units);
    fields->addRow(tr("X"), m_x);
    fields->addRow(tr("Y"), m_y);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    AddHelpButton(*buttons, UserGuide::Board);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_drag);
    layout->addWidget(m_set);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgMoveOrigin::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgMoveOrigin::reject);
    // clicked, unlike toggled, is not emitted by setChecked(), so the code can switch the buttons
    // without running Refresh.
    connect(m_drag, &QRadioButton::clicked, this, &CDlgMoveOrigin::Refresh);
    connect(m_set, &QRadioButton::clicked, this, &CDlgMoveOrigin::Refresh);
    connect(m_units, &QComboBox::currentIndexChanged, this, &CDlgMoveOrigin::Refresh);
    Initialize(MIL);
}

void CDlgMoveOrigin::Initialize(Units) {
    m_choice = MoveOriginChoice{};
    // A change of index would otherwise run Refresh, which reads the boxes before ShowChoice has
    // filled them for the reset choice.
    const QSignalBlocker block(m_units);
    m_units->setCurrentIndex(UNITS_MIL_INDEX);
    m_drag->setChecked(true);
    ShowChoice();
}

MoveOriginForm CDlgMoveOrigin::Form() const {
    return {m_drag->isChecked(), m_x->text().toStdString(), m_y->text().toStdString()};
}

bool CDlgMoveOrigin::ReadBoxes() {
    // The texts are read in m_choice.units, not in the units box's current entry: after a switch
    // from MIL to MM the boxes still hold mils until ShowChoice rewrites them.
    const MoveOriginReading reading = ReadMoveOriginForm(Form(), m_choice.units);
    if (reading.refused) {
        m_prompter.Message(reading.message);
        QLineEdit* box = *reading.refused == MoveOriginBox::X ? m_x : m_y;
        box->setFocus();
        box->selectAll();
        return false;
    }
    // Reached only when nothing was refused, so a bad text leaves the earlier choice intact.
    m_choice = reading.choice;
    return true;
}

void CDlgMoveOrigin::Refresh() {
    if (!ReadBoxes()) {
        // Putting the units back would emit currentIndexChanged, run Refresh again on the same bad
        // text and repeat the message.
        const QSignalBlocker block(m_units);
        m_units->setCurrentIndex(m_choice.units == MIL ? UNITS_MIL_INDEX : UNITS_MM_INDEX);
        // A refused box keeps the focus, so it must stay usable.
        m_set->setChecked(true);
        m_units->setEnabled(true);
        m_x->setEnabled(true);
        m_y->setEnabled(true);
        return;
    }
    ShowChoice();
}

void CDlgMoveOrigin::ShowChoice() {
    // The new units are adopted only now, after the old texts have been read, so the same position
    // is shown again in the new units.
    m_choice.units = MoveOriginUnits(m_units->currentIndex());
    // Dragging uses no typed position, so the coordinates return to 0 and the boxes are disabled
    // below.
    if (m_choice.drag)
        m_choice.x = m_choice.y = 0;
    const MoveOriginForm form = ShowMoveOriginForm(m_choice);
    m_units->setEnabled(!form.drag);
    m_x->setEnabled(!form.drag);
    m_y->setEnabled(!form.drag);
    m_x->setText(QString::fromStdString(form.x));
    m_y->setText(QString::fromStdString(form.y));
}

void CDlgMoveOrigin::accept() {
    if (!ReadBoxes())
        return;
    QDialog::accept();
}

std::optional<MoveOriginChoice> RunMoveOriginDialog(QWidget* parent, Prompter& prompter,
                                                    Units units) {
    CDlgMoveOrigin dialog(parent, prompter);
    dialog.Initialize(units);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}
