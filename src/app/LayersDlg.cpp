/*
 * Builds and runs a dialog with one row per board layer, holding a visibility box, a name, a
 * colour patch and an Edit button. Initialize copies the layer table into m_form and fills the
 * widgets from it. From then on colour changes go into m_form at once, while visibility lives in
 * the check boxes until Form gathers both. The caller's table is written only by RunLayersDialog,
 * after OK.
 */
#include "app/LayersDlg.h"

#include "ui/HelpButton.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Rows from this layer on are labelled by counting: layer 14 is "Inner 1" and layer 27 is "Inner
// 14".
constexpr int FIRST_INNER_LAYER = 14;

enum Column { VISIBLE_COLUMN, NAME_COLUMN, COLOR_COLUMN, EDIT_COLUMN };

QColor ToQColor(Rgb color) {
    return QColor(color.r, color.g, color.b);
}

std::optional<Rgb> SystemColorChooser(QWidget* parent, Rgb start) {
    const QColor chosen =
        QColorDialog::getColor(ToQColor(start), parent, CDlgLayers::tr("Layer Color"));
    // QColorDialog returns an invalid colour when the user cancels, which is passed on as no
    // choice.
    if (!chosen.isValid())
        return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
               static_cast<std::uint8_t>(chosen.blue())};
}

QString RowLabel(int layer) {
    if (layer >= FIRST_INNER_LAYER)
        return CDlgLayers::tr("Inner %1").arg(layer - FIRST_INNER_LAYER + 1);
    // The labels are marked for translation under "CDlgLayers" where they are defined, so the same
    // context is needed here.
    return QCoreApplication::translate("CDlgLayers", LayerRowLabel(layer).c_str());
}

} // namespace

CDlgLayers::CDlgLayers(QWidget* parent, ColorChooser choose_color)
    : QDialog(parent), m_choose_color(std::move(choose_color)) {
    setWindowTitle(tr("View/Edit Layers"));
    // An empty std::function would throw when called, so the system chooser takes its place.
    if (!m_choose_color)
        m_choose_color = SystemColorChooser;

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Visible"), this), 0, VISIBLE_COLUMN);
    grid->addWidget(new QLabel(tr("Layer Name"), this), 0, NAME_COLUMN);
    grid->addWidget(new QLabel(tr("Color"), this), 0, COLOR_COLUMN);
    grid->addWidget(new QLabel(tr("Edit"), this), 0, EDIT_COLUMN);
    for (int layer = 0; layer < NUM_LAYER_DIALOG_ROWS; ++layer) {
        // Grid row 0 holds the column headings, so each layer sits one row below its number.
        const int row = layer + 1;
        if (HasVisibilityBox(layer)) {
            m_visible[layer] = new QCheckBox(this);
            m_visible[layer]->setObjectName(QStringLiteral("visible%1").arg(layer));
            grid->addWidget(m_visible[layer], row, VISIBLE_COLUMN, Qt::AlignCenter);
        }
        grid->addWidget(new QLabel(RowLabel(layer), this), row, NAME_COLUMN);
        m_patch[layer] = new QFrame(this);
        m_patch[layer]->setObjectName(QStringLiteral("color%1").arg(layer));
        m_patch[layer]->setFrameShape(QFrame::Box);
        // The patch shows its colour through the palette's Window role, which Qt paints here only
        // with the background fill turned on.
        m_patch[layer]->setAutoFillBackground(true);
        m_patch[layer]->setMinimumSize(48, 14);
        grid->addWidget(m_patch[layer], row, COLOR_COLUMN);
        auto* edit = new QPushButton(tr("Edit"), this);
        edit->setObjectName(QStringLiteral("edit%1").arg(layer));
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter
        // could open a colour chooser instead of pressing OK.
        edit->setAutoDefault(false);
        grid->addWidget(edit, row, EDIT_COLUMN);
        // The layer is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        connect(edit, &QPushButton::clicked, this, [this, layer] { OnEditColor(layer); });
    }
    grid->setVerticalSpacing(2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AddHelpButton(*buttons, UserGuide::Board);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void CDlgLayers::Initialize(int layers_in_use, const LayerTable& layers) {
    m_form = OpenLayersForm(layers);
    for (int layer = 0; layer < NUM_LAYER_DIALOG_ROWS; ++layer) {
        // Layers 0 and 1 have no box and their pointers stay null, so they get only a colour.
        if (QCheckBox* box = m_visible[layer]) {
            box->setChecked(m_form.visible[layer]);
            box->setEnabled(IsVisibilityBoxEnabled(layer, layers_in_use));
        }
        ShowColor(layer);
    }
}

LayersForm CDlgLayers::Form() const {
    // Starting from m_form carries over the edited colours and the visibility of the two rows
    // without a box.
    LayersForm form = m_form;
    for (int layer = 0; layer < NUM_LAYER_DIALOG_ROWS; ++layer)
        if (const QCheckBox* box = m_visible[layer])
            form.visible[layer] = box->isChecked();
    return form;
}

void CDlgLayers::OnEditColor(int layer) {
    // A cancelled chooser leaves both the stored colour and the patch as they were.
    if (const std::optional<Rgb> color = m_choose_color(this, m_form.colors[layer])) {
        m_form.colors[layer] = *color;
        ShowColor(layer);
    }
}

void CDlgLayers::ShowColor(int layer) {
    QPalette palette = m_patch[layer]->palette();
    palette.setColor(QPalette::Window, ToQColor(m_form.colors[layer]));
    m_patch[layer]->setPalette(palette);
    m_patch[layer]->update();
}

bool RunLayersDialog(QWidget* parent, int layers_in_use, LayerTable& layers) {
    CDlgLayers dialog(parent);
    dialog.Initialize(layers_in_use, layers);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ApplyLayersForm(dialog.Form(), layers);
    return true;
}
