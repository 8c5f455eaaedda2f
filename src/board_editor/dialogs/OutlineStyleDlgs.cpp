// The small outline dialogs' windows.

#include "board_editor/dialogs/OutlineStyleDlgs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString ChoiceText(const OutlineChoice& choice) {
    // The tables hold untranslated text, so it is looked up each time a dialog is built, in the
    // context the tables were marked with.
    return QCoreApplication::translate("OutlineDialogs", choice.text);
}

/// A box of radio buttons, one per choice, the button ids being the choices' values.
template <std::size_t N>
QGroupBox* RadioBox(QDialog* dialog, const QString& title,
                    const std::array<OutlineChoice, N>& choices, QButtonGroup*& group) {
    auto* box = new QGroupBox(title, dialog);
    auto* layout = new QVBoxLayout(box);
    // The group is handed back through the reference so that the dialog can ask it for the checked
    // id later. The dialog is its parent and deletes it.
    group = new QButtonGroup(dialog);
    for (const OutlineChoice& choice : choices) {
        auto* button = new QRadioButton(ChoiceText(choice), box);
        // Using the value as the id lets checkedId() return the choice directly. Values must
        // differ within a table and must not be -1, for which Qt assigns an id of its own.
        group->addButton(button, choice.value);
        layout->addWidget(button);
    }
    // The group is exclusive, so with one button checked from the start the user cannot leave none
    // checked, and checkedId() does not return -1. The table must hold at least one choice.
    group->buttons().front()->setChecked(true);
    return box;
}

/// Puts the widget above OK and Cancel.
void Finish(QDialog* dialog, QWidget* content) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // A dialog that already has a vertical layout gets the widget added below its contents; one
    // without gets a new layout.
    auto* layout = qobject_cast<QVBoxLayout*>(dialog->layout());
    if (!layout)
        layout = new QVBoxLayout(dialog);
    layout->addWidget(content);
    layout->addWidget(buttons);
}

void Check(QButtonGroup* group, int value) {
    // A value that no button has changes nothing, so the first choice stays checked in a fresh
    // dialog.
    if (QAbstractButton* button = group->button(value))
        button->setChecked(true);
}

} // namespace

CDlgAddMaskCutout::CDlgAddMaskCutout(QWidget* parent)
    : QDialog(parent), m_layer(new QComboBox(this)) {
    setWindowTitle(tr("Add Cutout to Solder Mask"));
    // Each entry carries its layer value as item data, so the result does not depend on the row
    // number.
    for (const OutlineChoice& choice : MASK_LAYER_CHOICES)
        m_layer->addItem(ChoiceText(choice), choice.value);
    m_layer->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_layer);
    // The layer box must be in the layout by now, because Finish appends the hatch box and buttons
    // beneath it.
    Finish(this, RadioBox(this, tr("Hatch pattern"), HATCH_CHOICES, m_hatch));
}

MaskCutoutChoice CDlgAddMaskCutout::Choice() const {
    return {m_layer->currentData().toInt(), m_hatch->checkedId()};
}

CDlgSideStyle::CDlgSideStyle(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Set Polyline Side Style"));
    // RadioBox also sets m_style, which Initialize and Style rely on.
    Finish(this, RadioBox(this, tr("Side style"), SIDE_STYLE_CHOICES, m_style));
}

void CDlgSideStyle::Initialize(int style) {
    Check(m_style, style);
}

int CDlgSideStyle::Style() const {
    return m_style->checkedId();
}

CDlgSetAreaHatch::CDlgSetAreaHatch(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Set Hatch Style"));
    // As in the side style dialog, this call sets the group that Initialize and Hatch use.
    Finish(this, RadioBox(this, tr("Hatch pattern"), HATCH_CHOICES, m_hatch));
}

void CDlgSetAreaHatch::Initialize(int hatch) {
    Check(m_hatch, hatch);
}

int CDlgSetAreaHatch::Hatch() const {
    return m_hatch->checkedId();
}

// Takes no starting values: each run begins at the first entry of both tables.
std::optional<MaskCutoutChoice> RunAddMaskCutoutDialog(QWidget* parent) {
    CDlgAddMaskCutout dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

std::optional<int> RunSideStyleDialog(QWidget* parent, int style) {
    CDlgSideStyle dialog(parent);
    // Runs before exec so that the dialog opens on the side's present style.
    dialog.Initialize(style);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Style();
}

std::optional<int> RunAreaHatchDialog(QWidget* parent, int hatch) {
    CDlgSetAreaHatch dialog(parent);
    // An unknown hatch opens the dialog on the first choice, and OK then returns that one.
    dialog.Initialize(hatch);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Hatch();
}
