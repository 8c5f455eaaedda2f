// The Reference Text Properties dialog's window.

#include "footprint_editor/dialogs/FpRefTextDlg.h"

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

// Edits a character height and a stroke width, where the width is either typed or follows from the
// height. The widgets hold no rules: Collect reads them into a copy of m_form, the rules compute
// the next form, and Show displays and stores it. Typing in the height box goes through this cycle
// at each edit, which keeps the default width beside it up to date. OK checks the collected form
// and leaves the outcome in m_result for the opener.
CDlgFpRefText::CDlgFpRefText(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter), m_height(MakeLengthEdit(this, "height")),
      m_units(MakeUnitsBox(this)), m_set(Named(new QRadioButton(tr("Set"), this), "set_width")),
      m_width(MakeLengthEdit(this, "width")),
      m_use_default(
          Named(new QRadioButton(tr("Use default for height = "), this), "use_default_width")),
      m_default_width(MakeLengthEdit(this, "default_width")) {
    setWindowTitle(tr("Reference Text Properties"));
    auto* fields = new QFormLayout;
    fields->addRow(tr("&Character height"), m_height);
    fields->addRow(tr("&Units"), m_units);

    auto* stroke = new QGroupBox(tr("Stroke &width"), this);
    auto* grid = new QGridLayout(stroke);
    grid->addWidget(m_set, 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(m_use_default, 1, 0);
    grid->addWidget(m_default_width, 1, 1);
    // The group makes the two choices exclusive, so checking one in Show is enough to clear the
    // other.
    auto* choice = new QButtonGroup(stroke);
    choice->addButton(m_set);
    choice->addButton(m_use_default);
    // Only shows the default; it is never typed in.
    m_default_width->setEnabled(false);
    m_default_width->setReadOnly(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgFpRefText::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgFpRefText::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(stroke);
    layout->addWidget(buttons);

    connect(m_units, &QComboBox::currentIndexChanged, this, &CDlgFpRefText::UnitsChanged);
    // textEdited reports only the user's typing, unlike textChanged, which setText would also
    // trigger. Show can therefore write to the height box without calling this handler again.
    connect(m_height, &QLineEdit::textEdited, this, [this] { Show(TypeRefTextHeight(Collect())); });
    // Neither radio needs a rule of its own: Collect picks up the new choice and Show enables or
    // disables the width box to match.
    connect(m_set, &QRadioButton::clicked, this, [this] { Show(Collect()); });
    connect(m_use_default, &QRadioButton::clicked, this, [this] { Show(Collect()); });
    Initialize(0, 0, MIL);
}

// Starts over from the given text, dropping whatever was typed before; the constructor uses it
// with zero lengths until the opener supplies real ones.
void CDlgFpRefText::Initialize(Length height, Length stroke_width, Units units) {
    Show(OpenRefText(RefTextValues{height, stroke_width}, units));
}

// The default width is carried over from m_form, since its box is only an output. The units are
// carried over too, because the texts are still in the old units when the list changes.
RefTextForm CDlgFpRefText::Collect() const {
    RefTextForm now = m_form;
    now.height = CollectLengthBox(*m_height, m_form.height);
    now.width = CollectLengthBox(*m_width, m_form.width);
    now.use_default = m_use_default->isChecked();
    return now;
}

void CDlgFpRefText::Show(const RefTextForm& form) {
    m_form = form;
    ShowLengthBox(*m_height, form.height);
    ShowLengthBox(*m_width, form.width);
    m_default_width->setText(QString::fromStdString(form.default_width));
    ShowUnits(*m_units, form.units);
    (form.use_default ? m_use_default : m_set)->setChecked(true);
    // A typed width stays visible but locked while the default is chosen, and can be edited again
    // after a return to "Set".
    m_width->setEnabled(!form.use_default);
}

// By the time this runs the list has moved on, but Collect still reports the old units, so the
// rules know both sides of the conversion.
void CDlgFpRefText::UnitsChanged(int row) {
    if (const std::optional<Units> units = UnitsOfRow(row))
        Show(SwitchRefTextUnits(Collect(), *units));
}

// Closing happens only at the end, after m_result is filled. A refusal returns early with the
// dialog still open and points at the box that failed.
void CDlgFpRefText::accept() {
    const auto acceptance = AcceptRefText(Collect());
    if (!acceptance.values) {
        QLineEdit* box = acceptance.bad_field == RefTextField::Height ? m_height : m_width;
        RefuseLengthBox(*box, m_prompter, acceptance.message);
        return;
    }
    m_result = *acceptance.values;
    QDialog::accept();
}
