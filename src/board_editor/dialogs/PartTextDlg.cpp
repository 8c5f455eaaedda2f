// The window of the reference and value text dialogs.

#include "board_editor/dialogs/PartTextDlg.h"

#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

// m_values holds the last values read successfully, and its units are those the boxes are showing;
// the boxes themselves hold only text. The constructor builds the controls, fills them from
// m_values and only then connects the signals that react to editing.
CDlgPartText::CDlgPartText(PartTextKind kind, const PartTextValues& start, Prompter& prompter,
                           QWidget* parent, PartTextFits fits)
    : QDialog(parent), m_values(start), m_prompter(prompter), m_fits(std::move(fits)) {
    setWindowTitle(kind == PartTextKind::Reference ? tr("Reference Text Properties")
                                                   : tr("Value Text Properties"));
    auto* form = new QFormLayout;
    auto* ref = new QLineEdit(QString::fromStdString(start.ref_des));
    ref->setObjectName("reference");
    ref->setEnabled(false);
    form->addRow(tr("Part"), ref);
    // Only the value dialog has this row; like the part name it is shown for reference and cannot
    // be edited.
    if (kind == PartTextKind::Value) {
        auto* value = new QLineEdit(QString::fromStdString(start.value));
        value->setObjectName("value");
        value->setEnabled(false);
        form->addRow(tr("Value"), value);
    }
    m_visible = new QCheckBox(tr("&Visible"));
    m_visible->setObjectName("visible");
    form->addRow(m_visible);
    m_units = new QComboBox;
    m_units->setObjectName("units");
    // The row order has to agree with TextDialogRowOfUnits and TextDialogUnitsOfRow, which
    // translate between rows and units.
    m_units->addItems({"MIL", "MM"});
    form->addRow(tr("Units"), m_units);
    m_height = new QLineEdit;
    m_height->setObjectName("height");
    form->addRow(tr("Character height"), m_height);
    m_set = new QRadioButton(tr("Set"));
    m_set->setObjectName("setWidth");
    m_width = new QLineEdit;
    m_width->setObjectName("width");
    m_default = new QRadioButton(tr("Use default for height = "));
    m_default->setObjectName("defaultWidth");
    m_default_width = new QLineEdit;
    m_default_width->setObjectName("defaultWidthValue");
    m_default_width->setEnabled(false);
    auto* set_row = new QHBoxLayout;
    set_row->addWidget(m_set);
    set_row->addWidget(m_width);
    auto* default_row = new QHBoxLayout;
    default_row->addWidget(m_default);
    default_row->addWidget(m_default_width);
    form->addRow(tr("Stroke width"), set_row);
    form->addRow(QString(), default_row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgPartText::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgPartText::reject);
    AddHelpButton(*buttons, UserGuide::Board);
    // The controls were made without parents; installing the layout makes the dialog their parent
    // and owner. It also gives the two radio buttons a common parent, which makes them exclude
    // each other.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Comes before the toggled connection below, so ShowValues enables or disables the width box
    // itself.
    ShowValues();
    // textEdited is sent for typing but not for setText, so filling the boxes does not trigger it.
    connect(m_height, &QLineEdit::textEdited, this, &CDlgPartText::UpdateDefaultWidth);
    connect(m_set, &QRadioButton::toggled, m_width, &QLineEdit::setEnabled);
    // activated is sent only for the user's own choice, so setting the index in code does not call
    // this again. The boxes still show the old units here: "100" typed in MIL is read as 2,540,000
    // nm and then shown as that length in MM.
    connect(m_units, &QComboBox::activated, this, [this](int row) {
        PartTextValues read = m_values;
        if (!ReadValues(read)) {
            // The box already shows the new units, so it is put back to match the texts, which
            // were not converted.
            m_units->setCurrentIndex(TextDialogRowOfUnits(m_values.units));
            return;
        }
        m_values = read;
        // The units change only after the reading, since ReadValues interprets the texts in the
        // units it is given.
        m_values.units = TextDialogUnitsOfRow(row);
        ShowValues();
    });
}

void CDlgPartText::ShowValues() {
    const PartTextValues& v = m_values;
    m_visible->setChecked(v.visible);
    m_units->setCurrentIndex(TextDialogRowOfUnits(v.units));
    m_height->setText(QString::fromStdString(TextLengthBoxText(v.height, v.units)));
    m_width->setText(QString::fromStdString(TextLengthBoxText(v.width, v.units)));
    (v.set_width ? m_set : m_default)->setChecked(true);
    m_width->setEnabled(v.set_width);
    UpdateDefaultWidth();
}

void CDlgPartText::UpdateDefaultWidth() {
    // A height that cannot be read yet counts as 0, so half-typed text brings up no message.
    const Length height =
        ReadTextLengthBox(m_height->text().toStdString(), m_values.units).value_or(0);
    const Length width = DefaultStrokeWidth(height);
    m_default_width->setText(
        QString::fromStdString(m_values.units == MIL ? TextWholeUnitsBoxText(width, MIL)
                                                     : TextLengthBoxText(width, m_values.units)));
}

// Reads in the units already in `v`. On failure `v` may hold a new height beside the old width, so
// callers pass a copy and keep it only on success.
bool CDlgPartText::ReadValues(PartTextValues& v) {
    // The height is checked first, and the width is checked even while the default is chosen.
    for (QLineEdit* box : {m_height, m_width}) {
        const auto length = ReadTextLengthBox(box->text().toStdString(), v.units);
        if (!length) {
            m_prompter.Message(
                tr("The value \"%1\" is out of range.").arg(box->text()).toStdString());
            box->setFocus();
            return false;
        }
        (box == m_height ? v.height : v.width) = *length;
    }
    v.visible = m_visible->isChecked();
    v.set_width = m_set->isChecked();
    // Comes last because the choice of width works from the height, typed width and flag just
    // stored.
    v.width = ChosenPartTextWidth(v);
    return true;
}

void CDlgPartText::accept() {
    PartTextValues read = m_values;
    if (!ReadValues(read))
        return;
    // An empty m_fits means no further check; otherwise it judges the complete new values before
    // any are kept.
    if (m_fits && !m_fits(read)) {
        m_prompter.Message(TextBeyondRangeMessage());
        m_height->setFocus();
        return;
    }
    // Stored before the dialog closes, so a refusal above leaves the earlier values in place.
    m_values = read;
    QDialog::accept();
}
