/*
 * Shows one row for each of the MAX_COPPER_LAYERS possible copper layers and turns the user's
 * selections into a vector of new layer indices. The constructor makes the widgets but leaves the
 * lists empty; Initialize must run before Result, since it fills them and records the two counts
 * that Result passes on. What a list opens on and what its selection means is decided by
 * OpenReassignLists and ReassignResult, so this code only carries values between them and the
 * combo boxes.
 */
#include "app/ReassignLayersDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

/// The name a board layer is shown by.
QString LayerDisplayName(int layer) {
    const std::string name(GetPcbLayerName(layer));
    return QCoreApplication::translate("LayerNames", name.c_str());
}

// The two outer layers use the literals that OldCopperLayerLabel marks for translation under this
// same context. Inner labels are formed here instead, because the catalogue can hold the pattern
// "Inner %1" but not each finished text; layer 2 gives "Inner 1".
QString OldLayerLabel(int copper_layer) {
    if (copper_layer < 2)
        return QCoreApplication::translate("CDlgReassignLayers",
                                           OldCopperLayerLabel(copper_layer).c_str());
    return CDlgReassignLayers::tr("Inner %1").arg(copper_layer - 1);
}

} // namespace

CDlgReassignLayers::CDlgReassignLayers(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Reassign Copper Layers"));
    auto* old_group = new QGroupBox(tr("Old layers"), this);
    auto* new_group = new QGroupBox(tr("New layers"), this);
    auto* old_column = new QVBoxLayout(old_group);
    auto* new_column = new QVBoxLayout(new_group);
    for (int layer = 0; layer < MAX_COPPER_LAYERS; ++layer) {
        m_lists[layer] = new QComboBox(new_group);
        m_lists[layer]->setObjectName(QStringLiteral("layer%1").arg(layer));
        auto* label = new QLabel(OldLayerLabel(layer), old_group);
        // Each label stands level with its list.
        label->setMinimumHeight(m_lists[layer]->sizeHint().height());
        old_column->addWidget(label);
        new_column->addWidget(m_lists[layer]);
    }
    // Made without a parent: addLayout below hands it to the dialog's layout.
    auto* columns = new QHBoxLayout;
    columns->addWidget(old_group);
    columns->addWidget(new_group, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

void CDlgReassignLayers::Initialize(int old_count, int new_count) {
    m_old_count = old_count;
    m_new_count = new_count;
    const ReassignLists lists = OpenReassignLists(old_count, new_count);
    for (int layer = 0; layer < MAX_COPPER_LAYERS; ++layer) {
        QComboBox* list = m_lists[layer];
        // Clearing first lets Initialize run again without piling up items. A list that is then
        // disabled stays empty, and its current index is -1.
        list->clear();
        if (lists[layer].enabled) {
            for (int target = 0; target < new_count; ++target)
                list->addItem(LayerDisplayName(NUM_FIXED_BOARD_LAYERS + target));
            // Added after the new_count targets, so its index is new_count, the value the rules
            // use for deletion. With two new layers the items are 0, 1 and "delete" at 2.
            list->addItem(tr("delete"));
            list->setCurrentIndex(lists[layer].selected);
        }
        list->setEnabled(lists[layer].enabled);
    }
}

std::vector<int> CDlgReassignLayers::Result() const {
    ReassignLists lists{};
    for (int layer = 0; layer < MAX_COPPER_LAYERS; ++layer)
        lists[layer] = {m_lists[layer]->isEnabled(), m_lists[layer]->currentIndex()};
    return ReassignResult(lists, m_old_count, m_new_count);
}

std::optional<std::vector<int>> RunReassignLayersDialog(QWidget* parent, int old_count,
                                                        int new_count) {
    CDlgReassignLayers dialog(parent);
    dialog.Initialize(old_count, new_count);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result();
}
