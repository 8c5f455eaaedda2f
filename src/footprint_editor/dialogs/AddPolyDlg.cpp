// The Add Polyline dialog's window.

#include "footprint_editor/dialogs/AddPolyDlg.h"

#include "footprint_editor/dialogs/ItemDialogWidgets.h"
#include "ui/DialogLayout.h"
#include "ui/HelpButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Ties two radio buttons, a width box and a units list to form functions that know nothing of
// widgets. Show copies a form into the widgets and keeps it in m_form; Collect lays the widgets'
// state back over m_form, and a units change or OK hands the outcome to the rules. The opener
// calls Initialize, runs the dialog and reads Result after OK. Initialize also runs here, so the
// widgets and m_form agree from the start.
CDlgAddPoly::CDlgAddPoly(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter),
      m_open(Named(new QRadioButton(tr("Open"), this), "open")),
      m_closed(Named(new QRadioButton(tr("Closed (i.e. polygon)"), this), "closed")),
      m_width(MakeLengthEdit(this, "width")), m_units(MakeUnitsBox(this)) {
    setWindowTitle(tr("Add Polyline"));
    auto* kind = new QButtonGroup(this);
    kind->addButton(m_open);
    kind->addButton(m_closed);
    auto* fields = new QFormLayout;
    fields->addRow(tr("Line &width"), m_width);
    fields->addRow(tr("&Units"), m_units);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgAddPoly::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgAddPoly::reject);
    AddHelpButton(*buttons, UserGuide::Board);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_open);
    layout->addWidget(m_closed);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    connect(m_units, &QComboBox::currentIndexChanged, this, &CDlgAddPoly::UnitsChanged);
    Initialize(MIL);
}

void CDlgAddPoly::Initialize(Units units) {
    Show(OpenAddPoly(units));
}

// The units stay those of m_form, not of the list: during a units change the list already has its
// new row while the width text is still in the old units.
AddPolyForm CDlgAddPoly::Collect() const {
    AddPolyForm now = m_form;
    now.closed = m_closed->isChecked();
    now.width = CollectLengthBox(*m_width, m_form.width);
    return now;
}

void CDlgAddPoly::Show(const AddPolyForm& form) {
    m_form = form;
    (form.closed ? m_closed : m_open)->setChecked(true);
    ShowLengthBox(*m_width, form.width);
    ShowUnits(*m_units, form.units);
}

void CDlgAddPoly::UnitsChanged(int row) {
    if (const std::optional<Units> units = UnitsOfRow(row))
        Show(SwitchAddPolyUnits(Collect(), *units));
}

// Returning before QDialog::accept keeps the dialog open and m_result as it was. A width read as
// 1000 mil takes that path, being above the 999 mil limit.
void CDlgAddPoly::accept() {
    const AddPolyAcceptance acceptance = AcceptAddPoly(Collect());
    if (!acceptance.values) {
        RefuseLengthBox(*m_width, m_prompter, acceptance.message);
        return;
    }
    m_result = *acceptance.values;
    QDialog::accept();
}
