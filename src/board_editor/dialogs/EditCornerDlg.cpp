// The corner position dialog's window.

#include "board_editor/dialogs/EditCornerDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

/// The units box's entries in order.
constexpr Units UNITS_OF_ENTRY[] = {MIL, MM};

} // namespace

DlgEditBoardCorner::DlgEditBoardCorner(QWidget* parent)
    : QDialog(parent), m_problem(new QLabel(this)), m_units_box(new QComboBox(this)),
      m_x(new QLineEdit(this)), m_y(new QLineEdit(this)) {
    setWindowTitle(tr("Edit Corner"));
    m_units_box->addItem(tr("MIL"));
    m_units_box->addItem(tr("MM"));
    auto* units = new QFormLayout;
    units->addRow(tr("&Units:"), m_units_box);
    auto* box = new QGroupBox(tr("Corner position"), this);
    auto* position = new QFormLayout(box);
    position->addRow(tr("&X:"), m_x);
    position->addRow(tr("&Y:"), m_y);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(units);
    layout->addWidget(box);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    m_problem->setWordWrap(true);
    m_problem->hide();
    // Connected last: adding the first entry to an empty combo box moves its index from -1 to 0,
    // which would otherwise run UnitsChanged() during construction.
    connect(m_units_box, &QComboBox::currentIndexChanged, this, &DlgEditBoardCorner::UnitsChanged);
}

void DlgEditBoardCorner::Initialize(const CornerRequest& request) {
    // An empty caption keeps the title set by the constructor.
    if (!request.caption.empty())
        setWindowTitle(QString::fromStdString(request.caption));
    ShowForm(OpenCornerForm(request.units, request.point));
}

void DlgEditBoardCorner::ShowForm(const CornerForm& form) {
    // m_units records the units the two texts are written in, which is not the same as what the
    // units box shows while a switch is being handled.
    m_units = form.units;
    // Keeps setCurrentIndex() from calling UnitsChanged() while the text boxes still hold the
    // previous form.
    const QSignalBlocker quiet(m_units_box);
    m_units_box->setCurrentIndex(form.units == MIL ? 0 : 1);
    m_x->setText(QString::fromStdString(form.x_text));
    m_y->setText(QString::fromStdString(form.y_text));
}

CornerForm DlgEditBoardCorner::Form() const {
    return {m_units, m_x->text().toStdString(), m_y->text().toStdString()};
}

void DlgEditBoardCorner::UnitsChanged(int entry) {
    // A combo box reports -1 when it has no current entry, so the index is checked before it
    // selects from the table.
    if (entry < 0 || entry >= int(std::size(UNITS_OF_ENTRY)))
        return;
    // The box already shows the new units, but Form() still returns the old m_units, which is how
    // the texts get read correctly. Switching "100" from MIL to MM reads 2540000 nm and shows
    // 2.54.
    ShowForm(SwitchCornerUnits(Form(), UNITS_OF_ENTRY[entry]));
}

void DlgEditBoardCorner::accept() {
    const CornerReading reading = ReadCornerForm(Form());
    if (!reading.point) {
        m_problem->setText(QString::fromStdString(reading.message));
        m_problem->show();
        // bad_field has a meaning here because the reading holds no point; selecting the text lets
        // the user type over it at once.
        QLineEdit* box = reading.bad_field == CornerField::X ? m_x : m_y;
        box->setFocus();
        box->selectAll();
        return;
    }
    m_result = *reading.point;
    QDialog::accept();
}

QString DlgEditBoardCorner::Problem() const {
    // isHidden() tests the label's own flag, so the message can be read even when the dialog
    // itself is not on screen.
    return m_problem->isHidden() ? QString() : m_problem->text();
}

std::optional<Point> RunEditCornerDialog(QWidget* parent, const CornerRequest& request) {
    DlgEditBoardCorner dialog(parent);
    dialog.Initialize(request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result();
}
