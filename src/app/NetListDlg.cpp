// The net list dialog's window.

#include "app/NetListDlg.h"

#include "board_editor/dialogs/EditNetDlg.h"
#include "board_editor/dialogs/SetTraceWidthsDlg.h"
#include "model/nets/NetInfo.h"
#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace {

struct ColumnLayout {
    const char* title; ///< translated in the context "CDlgNetlist"
    int width;         ///< pixels, at least; widened to fit the title
};

constexpr std::array<ColumnLayout, NET_LIST_COLUMN_COUNT> COLUMNS{{
    {QT_TRANSLATE_NOOP("CDlgNetlist", "Vis"), 25},
    {QT_TRANSLATE_NOOP("CDlgNetlist", "Name"), 140},
    {QT_TRANSLATE_NOOP("CDlgNetlist", "Pins"), 40},
    {QT_TRANSLATE_NOOP("CDlgNetlist", "Width"), 40},
    {QT_TRANSLATE_NOOP("CDlgNetlist", "Via W"), 40},
    {QT_TRANSLATE_NOOP("CDlgNetlist", "Hole"), 40},
}};

constexpr int RECORD_ROLE = Qt::UserRole;

int RecordOf(const QTreeWidgetItem& item) {
    return item.data(0, RECORD_ROLE).toInt();
}

} // namespace

CDlgNetlist::CDlgNetlist(QWidget* parent, Prompter& prompter, NetListSubDialogs sub_dialogs)
    : QDialog(parent), m_prompter(prompter), m_sub_dialogs(std::move(sub_dialogs)),
      m_list(new QTreeWidget(this)) {
    setWindowTitle(tr("View/Edit Netlist"));
    m_list->setObjectName("nets");
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setColumnCount(NET_LIST_COLUMN_COUNT);
    QStringList titles;
    for (const ColumnLayout& column : COLUMNS)
        titles << tr(column.title);
    m_list->setHeaderLabels(titles);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionsClickable(true);
    // The visibility column holds a check box beside its (empty) text.
    const int check_box = style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          3 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    int total = 0;
    for (int i = 0; i < NET_LIST_COLUMN_COUNT; ++i) {
        const int fits = std::max(m_list->header()->sectionSizeHint(i), i == 0 ? check_box : 0);
        const int width = std::max(COLUMNS[static_cast<std::size_t>(i)].width, fits);
        m_list->setColumnWidth(i, width);
        total += width;
    }
    m_list->setMinimumSize(total + 30, 320);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(AddButton(tr("Select all"), "selectAll", &CDlgNetlist::OnSelectAll));
    buttons->addWidget(AddButton(tr("Make all visible/invisible"), "makeAllVisible",
                                 &CDlgNetlist::OnMakeAllVisible));
    buttons->addWidget(AddButton(tr("Add new net"), "addNewNet", &CDlgNetlist::OnAddNewNet));
    buttons->addWidget(AddButton(tr("Delete nets with no pins"), "deleteNetsWithNoPins",
                                 &CDlgNetlist::OnDeleteNetsWithNoPins));
    auto* single = new QGroupBox(tr("Single net selected"), this);
    auto* single_layout = new QVBoxLayout(single);
    m_edit = AddButton(tr("Edit"), "edit", &CDlgNetlist::OnEdit);
    m_delete_single = AddButton(tr("Delete"), "deleteSingle", &CDlgNetlist::OnDelete);
    single_layout->addWidget(m_edit);
    single_layout->addWidget(m_delete_single);
    buttons->addWidget(single);
    auto* multiple = new QGroupBox(tr("Multiple nets selected"), this);
    auto* multiple_layout = new QVBoxLayout(multiple);
    m_change_widths = AddButton(tr("Change widths"), "changeWidths", &CDlgNetlist::OnChangeWidths);
    m_delete_multiple = AddButton(tr("Delete"), "deleteMultiple", &CDlgNetlist::OnDelete);
    multiple_layout->addWidget(m_change_widths);
    multiple_layout->addWidget(m_delete_multiple);
    buttons->addWidget(multiple);
    buttons->addStretch(1);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    AddHelpButton(*box, UserGuide::Board);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->addWidget(box);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { SortByColumn(static_cast<NetListColumn>(section)); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CDlgNetlist::FollowSelection);
}

QPushButton* CDlgNetlist::AddButton(const QString& text, const char* name,
                                    void (CDlgNetlist::*handler)()) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void CDlgNetlist::Initialize(std::vector<net_info>& records, const CPartList& parts,
                             const std::vector<WidthMenuItem>& widths) {
    m_records = &records;
    if (!m_sub_dialogs.edit_net)
        m_sub_dialogs.edit_net = [this, &parts, widths](std::vector<net_info>& list,
                                                        std::optional<int> index, bool visible) {
            return RunEditNetDialog(this, m_prompter, list, index, parts, visible, widths);
        };
    if (!m_sub_dialogs.set_widths)
        m_sub_dialogs.set_widths = [this, widths](const StartingWidths& start) {
            return RunSetTraceWidthsDialog(this, m_prompter, widths, start);
        };
    m_sort_code = SORT_NAME_UP;
    m_next_visible = true;
    FillList();
}

void CDlgNetlist::FillList() {
    m_list->clear();
    std::vector<NetCombineRow> rows = NetListRows(*m_records);
    SortNetRows(rows, *m_records, m_sort_code);
    for (const NetCombineRow& row : rows) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(0, RECORD_ROLE, row.index);
        FillRow(*item, row);
    }
    FollowSelection();
}

void CDlgNetlist::FillRow(QTreeWidgetItem& item, const NetCombineRow& row) {
    item.setCheckState(0, row.visible ? Qt::Checked : Qt::Unchecked);
    item.setText(1, QString::fromStdString(row.name));
    item.setText(2, QString::number(row.pins));
    item.setText(3, QString::number(row.width_mils));
    item.setText(4, QString::number(row.via_width_mils));
    item.setText(5, QString::number(row.via_hole_mils));
}

void CDlgNetlist::SortByColumn(NetListColumn column) {
    const std::optional<int> code = NetListSortCode(column, m_sort_code);
    if (!code || !m_records)
        return;
    m_sort_code = *code;
    // The rows are made again from the records: the boxes the user changed go there first,
    // and the chosen rows stay chosen.
    TakeOverChecks();
    const std::vector<int> chosen = ChosenRecords();
    FillList();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        item->setSelected(std::ranges::find(chosen, RecordOf(*item)) != chosen.end());
    }
}

std::vector<std::string> CDlgNetlist::RowNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        names.push_back(m_list->topLevelItem(i)->text(1).toStdString());
    return names;
}

void CDlgNetlist::TakeOverChecks() {
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem& item = *m_list->topLevelItem(i);
        (*m_records)[static_cast<std::size_t>(RecordOf(item))].visible =
            item.checkState(0) == Qt::Checked;
    }
}

std::vector<int> CDlgNetlist::ChosenRecords() const {
    std::vector<int> chosen;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem& item = *m_list->topLevelItem(i); item.isSelected())
            chosen.push_back(RecordOf(item));
    return chosen;
}

void CDlgNetlist::FollowSelection() {
    const NetListButtons buttons =
        ButtonsForSelection(static_cast<int>(m_list->selectedItems().size()));
    m_edit->setEnabled(buttons.edit);
    m_delete_single->setEnabled(buttons.delete_single);
    m_change_widths->setEnabled(buttons.change_widths);
    m_delete_multiple->setEnabled(buttons.delete_multiple);
}

void CDlgNetlist::OnSelectAll() {
    m_list->selectAll();
}

void CDlgNetlist::OnMakeAllVisible() {
    if (!m_records)
        return;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setCheckState(0, m_next_visible ? Qt::Checked : Qt::Unchecked);
    SetAllVisible(*m_records, m_next_visible);
    m_next_visible = !m_next_visible;
}

void CDlgNetlist::OnEdit() {
    if (!m_records)
        return;
    const std::vector<int> chosen = ChosenRecords();
    if (const std::optional<std::string> problem =
            EditSelectionProblem(static_cast<int>(chosen.size()))) {
        m_prompter.Message(*problem);
        return;
    }
    TakeOverChecks();
    const int index = chosen.front();
    if (m_sub_dialogs.edit_net(*m_records, index,
                               (*m_records)[static_cast<std::size_t>(index)].visible))
        FillList();
}

void CDlgNetlist::OnAddNewNet() {
    if (!m_records)
        return;
    TakeOverChecks();
    if (m_sub_dialogs.edit_net(*m_records, std::nullopt, true))
        FillList();
}

void CDlgNetlist::RemoveChosenRows() {
    for (QTreeWidgetItem* item : m_list->selectedItems()) {
        (*m_records)[static_cast<std::size_t>(RecordOf(*item))].deleted = true;
        delete item;
    }
}

void CDlgNetlist::OnDelete() {
    if (!m_records)
        return;
    if (m_list->selectedItems().isEmpty()) {
        m_prompter.Message(NoNetsSelectedMessage());
        return;
    }
    RemoveChosenRows();
    FollowSelection();
}

void CDlgNetlist::OnChangeWidths() {
    if (!m_records)
        return;
    const std::vector<int> chosen = ChosenRecords();
    if (chosen.empty()) {
        m_prompter.Message(NoNetsSelectedMessage());
        return;
    }
    const std::optional<TraceWidthsChoice> choice =
        m_sub_dialogs.set_widths(StartingWidthsFor(*m_records, chosen));
    if (!choice)
        return;
    ApplyTraceWidthsChoice(*m_records, chosen, *choice);
    const std::vector<NetCombineRow> rows = NetCombineRows(*m_records);
    for (QTreeWidgetItem* item : m_list->selectedItems()) {
        const NetCombineRow& row = rows[static_cast<std::size_t>(RecordOf(*item))];
        item->setText(3, QString::number(row.width_mils));
        item->setText(4, QString::number(row.via_width_mils));
        item->setText(5, QString::number(row.via_hole_mils));
    }
}

void CDlgNetlist::OnDeleteNetsWithNoPins() {
    if (!m_records)
        return;
    for (int i = m_list->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (!DeleteNetsWithoutPins(*m_records, {RecordOf(*item)}).empty())
            delete item;
    }
    FollowSelection();
}

void CDlgNetlist::accept() {
    if (m_records)
        TakeOverChecks();
    QDialog::accept();
}

bool RunNetListDialog(QWidget* parent, Prompter& prompter, std::vector<net_info>& records,
                      const CPartList& parts, const std::vector<WidthMenuItem>& widths) {
    CDlgNetlist dialog(parent, prompter);
    dialog.Initialize(records, parts, widths);
    return dialog.exec() == QDialog::Accepted;
}
