/*
 * Shows the part records as a sortable list and lets the user add, edit, delete and change the
 * value visibility of parts. Each row stores the index of its record, so rows can be sorted and
 * rebuilt while the records keep their places. The check boxes are ahead of the records until
 * TakeCheckBoxes copies them over, so a handler that rebuilds the list must call it before
 * ShowRows. Initialize must run before the dialog is used, because the handlers work through the
 * pointers it sets. Changes go straight into the caller's records, even before OK.
 */
#include "app/PartListDlg.h"

#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"
#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column 0 holds the record index under this role; it is the one link from a row back to its
// record.
constexpr int RECORD_ROLE = Qt::UserRole;

// A column's heading, still untranslated, and its preferred width in pixels.
struct ColumnRow {
    const char* heading;
    int width;
};
// The order must match PartColumn, since a clicked column number is cast to it, and also the order
// of the texts in ShowRows. QT_TRANSLATE_NOOP only marks a heading for translation; the
// constructor translates it with tr().
constexpr ColumnRow COLUMNS[] = {
    {QT_TRANSLATE_NOOP("CDlgPartlist", "Value Vis"), 60},
    {QT_TRANSLATE_NOOP("CDlgPartlist", "Reference"), 70},
    {QT_TRANSLATE_NOOP("CDlgPartlist", "Package"), 150},
    {QT_TRANSLATE_NOOP("CDlgPartlist", "Footprint"), 150},
    {QT_TRANSLATE_NOOP("CDlgPartlist", "Value"), 200},
};

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press one
    // of these instead of OK.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CDlgPartlist::CDlgPartlist(QWidget* parent, AddPartContext context)
    : QDialog(parent), m_context(std::move(context)) {
    setWindowTitle(tr("View/Edit Part List"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName("parts");
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setColumnCount(static_cast<int>(std::size(COLUMNS)));
    QStringList headings;
    for (const ColumnRow& column : COLUMNS)
        headings << tr(column.heading);
    m_list->setHeaderLabels(headings);
    // A column is never narrower than its heading, whatever the language.
    for (int i = 0; i < static_cast<int>(std::size(COLUMNS)); ++i)
        m_list->setColumnWidth(i, std::max(COLUMNS[i].width, m_list->header()->sectionSizeHint(i)));
    // The header reports sectionClicked only for clickable sections, and the sorting depends on
    // that signal.
    m_list->header()->setSectionsClickable(true);
    m_list->setMinimumSize(660, 320);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &CDlgPartlist::OnHeaderClicked);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CDlgPartlist::OnSelectionChanged);

    auto* add = Button(tr("Add New Part"), "add", this);
    connect(add, &QPushButton::clicked, this, &CDlgPartlist::OnAdd);
    auto* group = new QGroupBox(tr("For selected part(s)"), this);
    auto* edit = Button(tr("Edit"), "edit", group);
    connect(edit, &QPushButton::clicked, this, &CDlgPartlist::OnEdit);
    m_footprint = new QCheckBox(tr("Footprint"), group);
    m_footprint->setObjectName("multi_footprint");
    m_package = new QCheckBox(tr("Package"), group);
    m_package->setObjectName("multi_package");
    m_value = new QCheckBox(tr("Value"), group);
    m_value->setObjectName("multi_value");
    auto* remove = Button(tr("Delete"), "delete", group);
    connect(remove, &QPushButton::clicked, this, &CDlgPartlist::OnDelete);
    auto* visible = Button(tr("Value visible"), "value_visible", group);
    // clicked carries a bool of its own, the button's checked state, which would arrive as
    // `visible` if connected directly. The lambdas pass the intended value instead.
    connect(visible, &QPushButton::clicked, this, [this] { OnValueVisible(true); });
    auto* invisible = Button(tr("Value invisible"), "value_invisible", group);
    connect(invisible, &QPushButton::clicked, this, [this] { OnValueVisible(false); });
    auto* group_layout = new QVBoxLayout(group);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, m_footprint, m_package, m_value, remove,
                                                      visible, invisible})
        group_layout->addWidget(w);

    auto* side = new QVBoxLayout;
    side->addWidget(add);
    side->addWidget(group);
    side->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    AddHelpButton(*buttons, UserGuide::Board);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgPartlist::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgPartlist::reject);
    side->addWidget(buttons);
    buttons->setOrientation(Qt::Vertical);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(side);
}

void CDlgPartlist::Initialize(std::vector<part_info>& records, FootprintCache& cache,
                              CFootLibFolderMap& folders, Units units) {
    // Only pointers are kept, so the records, cache and folders must outlive the dialog.
    m_records = &records;
    m_cache = &cache;
    m_folders = &folders;
    m_units = units;
    m_sort_code = SORT_REF_UP;
    // Marks left from an earlier run are cleared, so after OK they describe this run alone.
    for (part_info& record : records)
        record.deleted = record.shape_changed = false;
    ShowRows({});
    for (QCheckBox* box : {m_footprint, m_package, m_value})
        box->setEnabled(false);
}

// Gives record indices from the top row to the bottom, in the order of the current sort.
std::vector<int> CDlgPartlist::RowRecords() const {
    std::vector<int> rows;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        rows.push_back(m_list->topLevelItem(i)->data(0, RECORD_ROLE).toInt());
    return rows;
}

// Walking the rows gives the selection in display order, which selectedItems() does not promise.
// OnEdit relies on this, as it edits the first one.
std::vector<int> CDlgPartlist::SelectedRecords() const {
    std::vector<int> selected;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->isSelected())
            selected.push_back(m_list->topLevelItem(i)->data(0, RECORD_ROLE).toInt());
    return selected;
}

// Writes only to records that have a row; the others keep their value_vis.
void CDlgPartlist::TakeCheckBoxes() {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        (*m_records)[static_cast<std::size_t>(item->data(0, RECORD_ROLE).toInt())].value_vis =
            item->checkState(0) == Qt::Checked;
    }
}

// Rebuilds the rows from the records and selects those whose record index is in `selected`. The
// old items are destroyed, so callers pass indices, not item pointers, and box changes not yet
// taken over are lost.
void CDlgPartlist::ShowRows(const std::vector<int>& selected) {
    // Clearing and reselecting would otherwise report selection changes while the list is half
    // built. With the signals held back, OnSelectionChanged has to be called by hand at the end.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const int index : SortedPartRows(*m_records, m_sort_code)) {
        const part_info& record = (*m_records)[static_cast<std::size_t>(index)];
        auto* item = new QTreeWidgetItem(
            QStringList{QString(), QString::fromStdString(record.ref_des),
                        QString::fromStdString(record.package),
                        record.shape ? QString::fromStdString(record.shape->name) : QString(),
                        QString::fromStdString(record.value)});
        item->setData(0, RECORD_ROLE, index);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, record.value_vis ? Qt::Checked : Qt::Unchecked);
        m_list->addTopLevelItem(item);
        // An item can be selected only once it belongs to a tree, so this must follow
        // addTopLevelItem.
        item->setSelected(std::ranges::find(selected, index) != selected.end());
    }
    OnSelectionChanged();
}

void CDlgPartlist::OnHeaderClicked(int column) {
    const int code = NextPartSortCode(m_sort_code, static_cast<PartColumn>(column));
    // The visibility column leaves the list alone when the sort code stays the same. Any other
    // column goes on to rebuild the list.
    if (code == m_sort_code && column == static_cast<int>(PartColumn::ValueVisible))
        return;
    TakeCheckBoxes();
    m_sort_code = code;
    // The selection is collected while the old rows still exist, so it survives the new order.
    ShowRows(SelectedRecords());
}

// The three boxes choose the fields to copy across several parts, so they are enabled from two
// selected rows up.
void CDlgPartlist::OnSelectionChanged() {
    const bool several = m_list->selectedItems().size() > 1;
    for (QCheckBox* box : {m_footprint, m_package, m_value})
        box->setEnabled(several);
}

void CDlgPartlist::OnAdd() {
    const std::vector<int> selected = SelectedRecords();
    // The part dialog works on the same records, so they must hold the current boxes before it
    // opens.
    TakeCheckBoxes();
    // Without a record index the part dialog adds a new part.
    const AddPartSetup setup{std::nullopt, false, false, 0};
    // On Cancel the rows stay as they are; after OK a rebuild is needed to show the new part.
    if (RunAddPartDialog(this, m_context, *m_records, setup, *m_cache, *m_folders, m_units))
        ShowRows(selected);
}

void CDlgPartlist::OnEdit() {
    const std::vector<int> selected = SelectedRecords();
    TakeCheckBoxes();
    const int count = static_cast<int>(selected.size());
    const bool several = count > 1;
    // The mask counts only for several rows. A disabled box can still be checked, so its state is
    // ignored for a single row.
    const int mask = several ? MultiEditMask(m_footprint->isChecked(), m_package->isChecked(),
                                             m_value->isChecked())
                             : 0;
    // A single row has no mask, so a nonzero value is passed to keep an empty mask from being the
    // reason for a refusal.
    const std::string refusal = EditRefusal(count, several ? mask : 1);
    if (!refusal.empty()) {
        m_context.prompter.Message(refusal);
        return;
    }
    // front() needs at least one row, so the refusal of an empty selection must come first. With
    // several rows the topmost is the one opened.
    const int edited = selected.front();
    const AddPartSetup setup{edited, false, several, mask};
    if (!RunAddPartDialog(this, m_context, *m_records, setup, *m_cache, *m_folders, m_units))
        return;
    // The dialog changed only the opened record; the masked fields are now copied from it to the
    // rest of the selection. This must precede ShowRows, or the rows would show old values.
    if (several)
        CopyEditedFields(*m_records, edited, selected, mask);
    ShowRows(selected);
}

void CDlgPartlist::OnDelete() {
    // The list is a copy, so deleting items in the loop below does not disturb it.
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        m_context.prompter.Message(EditRefusal(0, 0));
        return;
    }
    // Records are marked, not erased, because erasing would shift the indices stored in the
    // remaining rows. Deleting an item also takes it out of the tree, so no rebuild is needed and
    // boxes in the other rows keep their state.
    for (QTreeWidgetItem* item : selected) {
        (*m_records)[static_cast<std::size_t>(item->data(0, RECORD_ROLE).toInt())].deleted = true;
        delete item;
    }
    OnSelectionChanged();
}

void CDlgPartlist::OnValueVisible(bool visible) {
    const std::vector<int> selected = SelectedRecords();
    // Taking the boxes first keeps changes in unselected rows. Done after the loop, it would
    // overwrite the new values with the old boxes.
    TakeCheckBoxes();
    for (const int index : selected)
        (*m_records)[static_cast<std::size_t>(index)].value_vis = visible;
    ShowRows(selected);
}

// Box changes made since the last rebuild are not in the records yet, so they are taken over
// before closing.
void CDlgPartlist::accept() {
    TakeCheckBoxes();
    QDialog::accept();
}

bool RunPartListDialog(QWidget* parent, const AddPartContext& context,
                       std::vector<part_info>& records, FootprintCache& cache,
                       CFootLibFolderMap& folders, Units units) {
    CDlgPartlist dialog(parent, context);
    dialog.Initialize(records, cache, folders, units);
    // A false result does not mean untouched records: sorting, editing and deleting write to them
    // at once, and Cancel undoes nothing. The caller should use them only on true.
    return dialog.exec() == QDialog::Accepted;
}
