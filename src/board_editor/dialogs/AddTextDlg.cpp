// The free-text dialog's window.

#include "board_editor/dialogs/AddTextDlg.h"

#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Edits a board text's values in boxes whose lengths are shown in mil or mm. The constructor
// builds the controls, ShowValues() fills them from m_values, and only then are the change signals
// connected. A unit change or OK reads the boxes into a copy through ReadValues() and replaces
// m_values once that succeeds. Until then m_values.units is the unit the box texts are written in,
// which the reading depends on.
QString Box(Length length, Units units) {
    return QString::fromStdString(TextLengthBoxText(length, units));
}

} // namespace

CDlgAddText::CDlgAddText(const AddTextSetup& setup, const AddTextMemory& memory,
                         const std::function<QString(int)>& layer_names, Prompter& prompter,
                         QWidget* parent)
    : QDialog(parent), m_setup(setup), m_values(InitialAddTextValues(setup, memory)),
      m_prompter(prompter) {
    setWindowTitle(tr("Text string"));
    auto* form = new QFormLayout;
    m_text = new QLineEdit;
    m_text->setObjectName("text");
    form->addRow(tr("Text"), m_text);
    m_mirror = new QCheckBox(tr("Mi&rror image"));
    m_mirror->setObjectName("mirror");
    m_negative = new QCheckBox(tr("&Negative text (copper layers only)"));
    m_negative->setObjectName("negative");
    form->addRow(m_mirror);
    form->addRow(m_negative);
    m_units = new QComboBox;
    m_units->setObjectName("units");
    m_units->addItems({"MIL", "MM"});
    form->addRow(tr("Units"), m_units);
    m_height = new QLineEdit;
    m_height->setObjectName("height");
    form->addRow(tr("Height"), m_height);
    m_default_width = new QRadioButton(tr("Use default for height"));
    m_default_width->setObjectName("defaultWidth");
    m_set_width = new QRadioButton(tr("Set width"));
    m_set_width->setObjectName("setWidth");
    m_width = new QLineEdit;
    m_width->setObjectName("width");
    // Each pair is a choice of its own.
    auto* width_choice = new QButtonGroup(this);
    width_choice->addButton(m_default_width);
    width_choice->addButton(m_set_width);
    auto* width_row = new QHBoxLayout;
    width_row->addWidget(m_default_width);
    width_row->addWidget(m_set_width);
    width_row->addWidget(m_width);
    form->addRow(tr("Width"), width_row);
    m_layer = new QComboBox;
    m_layer->setObjectName("layer");
    // Rows are added until TextRowOfLayer() has no row for the next layer. m_layers grows together
    // with the combo box, so both use the same row numbers.
    for (int row = 0;; ++row) {
        const int layer = TextLayerOfRow(row);
        if (!TextRowOfLayer(layer, setup.layer_count))
            break;
        m_layers.push_back(layer);
        m_layer->addItem(layer_names(layer));
    }
    form->addRow(tr("Layer"), m_layer);
    m_set_position = new QRadioButton(tr("Set position and angle"));
    m_set_position->setObjectName("setPosition");
    m_drag = new QRadioButton(tr("Drag to position"));
    m_drag->setObjectName("drag");
    auto* position_choice = new QButtonGroup(this);
    position_choice->addButton(m_set_position);
    position_choice->addButton(m_drag);
    form->addRow(m_set_position);
    form->addRow(m_drag);
    m_x = new QLineEdit;
    m_x->setObjectName("x");
    m_y = new QLineEdit;
    m_y->setObjectName("y");
    form->addRow(tr("X"), m_x);
    form->addRow(tr("Y"), m_y);
    m_angle = new QComboBox;
    m_angle->setObjectName("angle");
    m_angle->addItems({"0", "90", "180", "270"});
    form->addRow(tr("Angle"), m_angle);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgAddText::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgAddText::reject);
    AddHelpButton(*buttons, UserGuide::Board);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Filled before the signals are connected, so that setting the first values does not run the
    // slots.
    ShowValues();
    // activated and textEdited fire only for the user's own input, so ShowValues() can set the
    // units and the height without re-entering these slots. currentIndexChanged also fires for
    // changes made in code, which is why ShowValues() blocks it.
    connect(m_units, &QComboBox::activated, this, &CDlgAddText::OnUnitsChanged);
    connect(m_layer, &QComboBox::currentIndexChanged, this, &CDlgAddText::OnLayerChanged);
    connect(m_height, &QLineEdit::textEdited, this, &CDlgAddText::UpdateDefaultWidth);
    // The two width buttons exclude each other, so this one toggles whichever of them is clicked.
    // The same holds for m_drag and the position pair.
    connect(m_default_width, &QRadioButton::toggled, this, [this] {
        UpdateDefaultWidth();
        UpdateEnabled();
    });
    connect(m_drag, &QRadioButton::toggled, this, &CDlgAddText::UpdateEnabled);
}

void CDlgAddText::ShowValues() {
    const AddTextValues& v = m_values;
    m_text->setText(QString::fromStdString(v.str));
    m_units->setCurrentIndex(TextDialogRowOfUnits(v.units));
    // The rows are quarter turns: 270 selects row 3, and ReadValues() turns row 3 back into 270.
    m_angle->setCurrentIndex(v.angle / 90);
    {
        // Without the blocker OnLayerChanged() would write to m_values, which v refers to, while
        // it is being shown. A layer without a row falls back to row 0 here and would be
        // overwritten.
        const QSignalBlocker quiet(m_layer);
        m_layer->setCurrentIndex(TextRowOfLayer(v.layer, m_setup.layer_count).value_or(0));
    }
    m_negative->setEnabled(TextLayerAllowsNegative(v.layer));
    m_negative->setChecked(v.negative && TextLayerAllowsNegative(v.layer));
    m_mirror->setChecked(v.mirror);
    m_height->setText(Box(v.height, v.units));
    m_width->setText(Box(v.width, v.units));
    m_x->setText(Box(v.x, v.units));
    m_y->setText(Box(v.y, v.units));
    (v.use_default_width ? m_default_width : m_set_width)->setChecked(true);
    (v.drag ? m_drag : m_set_position)->setChecked(true);
    // Both calls look at the radio buttons, so they come after the buttons are set.
    UpdateDefaultWidth();
    UpdateEnabled();
}

// Keeps the width box in step with the height while the default is chosen. It runs as the user
// types, so a height that cannot be read counts as 0 and brings up no message.
void CDlgAddText::UpdateDefaultWidth() {
    if (!m_default_width->isChecked())
        return;
    const Length height =
        ReadTextLengthBox(m_height->text().toStdString(), m_values.units).value_or(0);
    m_width->setText(Box(DefaultStrokeWidth(height), m_values.units));
}

void CDlgAddText::UpdateEnabled() {
    m_width->setEnabled(m_set_width->isChecked());
    const bool set_position = !m_drag->isChecked();
    m_x->setEnabled(set_position);
    m_y->setEnabled(set_position);
    m_angle->setEnabled(set_position);
}

// The negative box is unchecked as well as disabled, so going back to a copper layer does not
// bring the old check mark back.
void CDlgAddText::OnLayerChanged(int row) {
    m_values.layer = TextLayerOfRow(row);
    const bool copper = TextLayerAllowsNegative(m_values.layer);
    if (!copper)
        m_negative->setChecked(false);
    m_negative->setEnabled(copper);
}

// The boxes are still in the old units, so they are read with those before the new units are
// stored: 100 mil is read as a length and then shown as 2.54 mm. If the text or a box is refused,
// the units list goes back to the old row and the boxes stay as typed.
void CDlgAddText::OnUnitsChanged(int row) {
    AddTextValues read = m_values;
    if (!ReadValues(read)) {
        m_units->setCurrentIndex(TextDialogRowOfUnits(m_values.units));
        return;
    }
    m_values = read;
    m_values.units = TextDialogUnitsOfRow(row);
    ShowValues();
}

// The lengths are written into v one by one, so a refusal can leave it half filled; callers pass a
// copy of m_values. v.units must already hold the units of the box texts, as it is not read from
// the list here.
bool CDlgAddText::ReadValues(AddTextValues& v) {
    const std::string str = m_text->text().toStdString();
    if (const auto refusal = CheckTextString(str)) {
        m_prompter.Message(*refusal);
        m_text->setFocus();
        return false;
    }
    // Checked in this order; the first refused box gets the message and the focus.
    const std::pair<QLineEdit*, Length*> boxes[] = {
        {m_height, &v.height}, {m_width, &v.width}, {m_x, &v.x}, {m_y, &v.y}};
    for (const auto& [box, target] : boxes) {
        // x and y may be negative: they are read as their distance from the origin.
        std::string text = box->text().trimmed().toStdString();
        // For x, "-25" is read as "25" and the result negated. In the height and width boxes the
        // minus sign stays in the text passed to ReadTextLengthBox().
        const bool negative = (box == m_x || box == m_y) && text.starts_with('-');
        const auto length = ReadTextLengthBox(negative ? text.substr(1) : text, v.units);
        if (!length) {
            m_prompter.Message(
                tr("The value \"%1\" is out of range.").arg(box->text()).toStdString());
            box->setFocus();
            return false;
        }
        *target = negative ? -*length : *length;
    }
    v.str = str;
    v.layer = TextLayerOfRow(m_layer->currentIndex());
    v.mirror = m_mirror->isChecked();
    v.negative = m_negative->isChecked() && TextLayerAllowsNegative(v.layer);
    v.use_default_width = m_default_width->isChecked();
    // Replaces the width just read with one worked out from the height itself. The width box must
    // still hold a readable length, since it went through the loop above.
    if (v.use_default_width)
        v.width = DefaultStrokeWidth(v.height);
    v.angle = m_angle->currentIndex() * 90;
    v.drag = m_drag->isChecked();
    return true;
}

// Values() changes only when everything has passed; a refusal leaves m_values as it was. The fits
// test is optional and sees the new values before they are stored.
void CDlgAddText::accept() {
    AddTextValues read = m_values;
    if (!ReadValues(read))
        return;
    if (m_setup.fits && !m_setup.fits(read)) {
        m_prompter.Message(TextBeyondRangeMessage());
        m_height->setFocus();
        return;
    }
    m_values = read;
    QDialog::accept();
}
