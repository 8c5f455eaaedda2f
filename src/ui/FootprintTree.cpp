/*
 * Shows the footprint cache and the libraries of a folder as a two-level tree and reports the
 * chosen footprint. Fill stores an encoded library and position in each footprint item, and
 * OnSelectionChanged decodes it for the signal. The order of the top-level items, cache first, is
 * what StoreExpandedStates relies on to find each library again.
 */
#include "ui/FootprintTree.h"

#include "model/footprints/FootLib.h"

namespace {

constexpr int DATA_ROLE = Qt::UserRole;

QTreeWidgetItem* Node(const std::string& label, std::int64_t data) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(label)});
    item->setData(0, DATA_ROLE, QVariant::fromValue<qlonglong>(data));
    return item;
}

} // namespace

FootprintTree::FootprintTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &FootprintTree::OnSelectionChanged);
}

void FootprintTree::Fill(const FootprintCache& cache, const CFootLibFolder* folder,
                         bool cache_expanded) {
    // Listeners hear nothing of the selection that clear() drops.
    const QSignalBlocker quiet(this);
    clear();
    QTreeWidgetItem* local = Node(tr("local cache").toStdString(), FOLDER_ITEM_DATA);
    addTopLevelItem(local);
    int position = 0;
    for (const auto& [name, shape] : cache)
        local->addChild(Node(name, EncodeFootprintItem({0, position++})));
    local->setExpanded(cache_expanded);
    if (!folder)
        return;
    // Library numbers are shifted by one because 0 is the cache: footprint 5 of library index 2 is
    // stored as (3 << 24) | 5 = 50331653.
    for (int lib = 0; lib < folder->GetNumLibs(); ++lib) {
        QTreeWidgetItem* file = Node(folder->GetLibFileName(lib), FOLDER_ITEM_DATA);
        addTopLevelItem(file);
        for (int fp = 0; fp < folder->GetNumFootprints(lib); ++fp)
            file->addChild(
                Node(folder->GetFootprintName(lib, fp), EncodeFootprintItem({lib + 1, fp})));
        file->setExpanded(folder->IsLibExpanded(lib));
    }
}

bool FootprintTree::StoreExpandedStates(CFootLibFolder* folder) const {
    const int count = topLevelItemCount();
    // Top-level item i belongs to library i - 1. The loop stops at the shorter of the two lists,
    // and a null folder skips it.
    for (int i = 1; folder && i < count && i - 1 < folder->GetNumLibs(); ++i)
        folder->SetLibExpanded(i - 1, topLevelItem(i)->isExpanded());
    return count > 0 && topLevelItem(0)->isExpanded();
}

void FootprintTree::OnSelectionChanged() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    const std::int64_t data = selected.front()->data(0, DATA_ROLE).toLongLong();
    // This test must precede decoding, which would turn -1 into library -1, footprint 16777215.
    if (data == FOLDER_ITEM_DATA)
        return;
    emit footprintSelected(DecodeFootprintItem(data), selected.front()->text(0));
}
