/*
 * Lists the nets in a sortable tree, takes the selected rows on OK, asks which of their names to
 * keep and hands back both answers. Initialize must run before the dialog is shown: it fills
 * m_nets with records and m_rows with display rows that point into them by index. Each sort
 * reorders only m_rows, after which the tree is rebuilt from them. The name question goes through
 * a replaceable function, so the second dialog is just its default.
 */
#include "board_editor/dialogs/NetCombineDlg.h"

#include "model/nets/NetInfo.h"
#include "model/nets/NetList.h"
#include "platform/Prompter.h"
#include "ui/HelpButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <set>

namespace {

struct ColumnLayout {
    const char* title; ///< translated in the context "CDlgNetCombine"
    int width;         ///< pixels, at least what the title needs
};

// The order must match NetColumn and the column numbers in ShowRows, since a header section's
// number is cast straight to NetColumn. The macro only marks the titles for translation; tr looks
// them up when the dialog is built.
constexpr std::array<ColumnLayout, NET_COLUMN_COUNT> COLUMNS{{
    {QT_TRANSLATE_NOOP("CDlgNetCombine", "Name"), 140},
    {QT_TRANSLATE_NOOP("CDlgNetCombine", "Pins"), 50},
    {QT_TRANSLATE_NOOP("CDlgNetCombine", "Width"), 55},
    {QT_TRANSLATE_NOOP("CDlgNetCombine", "Via W"), 55},
    {QT_TRANSLATE_NOOP("CDlgNetCombine", "Hole"), 50},
}};

// The default NameChooser. Cancel becomes nullopt, which the calling accept takes as a reason to
// stay open.
std::optional<std::string> ChooseNameByDialog(QWidget* parent,
                                              const std::vector<std::string>& names) {
    CDlgChooseNetName dialog(parent);
    dialog.Initialize(names);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ChosenName();
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // QDialog::accept is virtual, so the connection reaches the accept override of whichever
    // dialog is passed in.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    AddHelpButton(*buttons, UserGuide::Board);
    return buttons;
}

} // namespace

// --- Choose net name ----------------------------------------------------------------------

CDlgChooseNetName::CDlgChooseNetName(QWidget* parent)
    : QDialog(parent), m_names(new QComboBox(this)) {
    setWindowTitle(tr("Choose net name"));
    m_names->setObjectName(QStringLiteral("names"));
    m_names->setMinimumWidth(200);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select name for combined net"), this));
    layout->addWidget(m_names);
    layout->addWidget(OkCancel(this));
}

void CDlgChooseNetName::Initialize(const std::vector<std::string>& names) {
    // A copy is sorted, so the caller's list keeps its order. The sort goes by bytes, which puts
    // "VCC" before "gnd".
    std::vector<std::string> sorted = names;
    std::ranges::sort(sorted);
    m_names->clear();
    for (const std::string& name : sorted)
        m_names->addItem(QString::fromStdString(name));
    // With no names the index is -1 and the current text is empty, so OK would then give an empty
    // name.
    m_names->setCurrentIndex(sorted.empty() ? -1 : 0);
}

void CDlgChooseNetName::accept() {
    // The name is taken only on OK; until then ChosenName returns an empty string.
    m_name = m_names->currentText().toStdString();
    QDialog::accept();
}

// --- Combine nets -------------------------------------------------------------------------

CDlgNetCombine::CDlgNetCombine(QWidget* parent, Prompter& prompter, NameChooser choose_name)
    : QDialog(parent), m_prompter(prompter),
      m_choose_name(choose_name ? std::move(choose_name) : ChooseNameByDialog),
      m_list(new QTreeWidget(this)) {
    setWindowTitle(tr("Combine Nets"));
    m_list->setObjectName(QStringLiteral("nets"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setColumnCount(NET_COLUMN_COUNT);
    QStringList titles;
    int width = 0;
    for (const ColumnLayout& column : COLUMNS) {
        // tr uses this class's name as its context, which is why the table marks its titles with
        // "CDlgNetCombine".
        titles << tr(column.title);
        width += column.width;
    }
    m_list->setHeaderLabels(titles);
    for (int i = 0; i < NET_COLUMN_COUNT; ++i)
        m_list->setColumnWidth(i, COLUMNS[static_cast<std::size_t>(i)].width);
    // sectionClicked is sent only for clickable sections. The tree's own sorting stays off, so
    // rows remain in the order ShowRows adds them.
    m_list->header()->setSectionsClickable(true);
    m_list->header()->setStretchLastSection(false);
    // The column widths add up to 350, so the list is at least 380 pixels wide, with 30 to spare
    // beside the columns.
    m_list->setMinimumSize(width + 30, 300);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select nets to combine, then click \"OK\""), this));
    layout->addWidget(m_list, 1);
    layout->addWidget(OkCancel(this));
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { SortByColumn(static_cast<NetColumn>(section)); });
}

void CDlgNetCombine::Initialize(const CNetList& nets) {
    // The records come first because the rows store positions in m_nets. That vector must not be
    // reordered or refilled without rebuilding m_rows, or the rows would compare and select by the
    // wrong nets.
    nets.FillNetInfoList(m_nets);
    m_rows = NetCombineRows(m_nets);
    m_sort_code = SORT_NAME_UP;
    SortNetRows(m_rows, m_nets, m_sort_code);
    ShowRows();
}

void CDlgNetCombine::SortByColumn(NetColumn column) {
    // The next code depends on the current one, so it is worked out before sorting: from the name
    // order, a first click on Pins gives 2 and a second gives 3.
    m_sort_code = NextNetSortCode(column, m_sort_code);
    SortNetRows(m_rows, m_nets, m_sort_code);
    ShowRows();
}

void CDlgNetCombine::ShowRows() {
    // The chosen rows stay chosen through a re-sort.
    std::set<int> chosen;
    // The selection has to be read before clear() deletes the items. It is remembered by record
    // index, which a sort leaves alone, whereas row positions change.
    for (const QTreeWidgetItem* item : m_list->selectedItems())
        chosen.insert(item->data(0, Qt::UserRole).toInt());
    m_list->clear();
    for (const NetCombineRow& row : m_rows) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, QString::fromStdString(row.name));
        item->setText(1, QString::number(row.pins));
        item->setText(2, QString::number(row.width_mils));
        item->setText(3, QString::number(row.via_width_mils));
        item->setText(4, QString::number(row.via_hole_mils));
        // The box shows whether the net is visible; the user does not change it here.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(0, row.visible ? Qt::Checked : Qt::Unchecked);
        // The record index travels with the item so that the next rebuild can find the selected
        // nets again.
        item->setData(0, Qt::UserRole, row.index);
        item->setSelected(chosen.contains(row.index));
    }
}

// Reads the tree rather than m_rows, so it reports what is really shown.
std::vector<std::string> CDlgNetCombine::RowNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        names.push_back(m_list->topLevelItem(i)->text(0).toStdString());
    return names;
}

void CDlgNetCombine::accept() {
    std::vector<std::string> texts;
    // Walking the rows from the top gives the names in list order; selectedItems() promises no
    // order.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* item = m_list->topLevelItem(i); item->isSelected())
            texts.push_back(item->text(0).toStdString());
    if (texts.empty()) {
        m_prompter.Message(tr("No nets selected").toStdString());
        return;
    }
    // The names are cut before the question is asked, so the name to keep is picked from the same
    // texts that go into the choice.
    std::vector<std::string> names = ChosenNetNames(texts);
    const std::optional<std::string> keep = m_choose_name(this, names);
    if (!keep)
        return;
    // Stored only once both answers are known, so a cancelled question leaves m_choice as it was.
    // The names are moved last because the chooser needed them first.
    m_choice = NetCombineChoice{*keep, std::move(names)};
    QDialog::accept();
}

std::optional<NetCombineChoice> RunNetCombineDialog(QWidget* parent, Prompter& prompter,
                                                    const CNetList& nets) {
    CDlgNetCombine dialog(parent, prompter);
    dialog.Initialize(nets);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Choice returns a reference into the local dialog; the optional takes a copy before the
    // dialog is destroyed.
    return dialog.Choice();
}
