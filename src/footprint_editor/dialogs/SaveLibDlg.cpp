/*
 * Shows footprints as rows the user reorders or strikes out, and on OK writes the remaining ones
 * into one library file. Between clicks the list widget holds the state: each button reads the
 * rows out of it, lets a function of SaveLibRules.h rearrange them and fills the widget anew. A
 * row carries the index of its footprint in m_footprints, and OK follows these indices to turn the
 * order of the list into the order of writing. Initialize sets up both the footprints and the
 * rows, so it comes before exec.
 */
#include "footprint_editor/dialogs/SaveLibDlg.h"

#include "model/footprints/LibraryWrite.h"
#include "model/footprints/Shape.h"
#include "platform/Prompter.h"
#include "ui/DialogLayout.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where a list item keeps its index into m_footprints. The text could not serve, since two
// footprints may have the same name.
constexpr int DATA_ROLE = Qt::UserRole;

} // namespace

CDlgSaveLib::CDlgSaveLib(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter) {
    setWindowTitle(tr("Save footprints to library"));
    m_list = Named(new QListWidget, "footprints");
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setMinimumSize(260, 300);

    const auto button = [this](const QString& text, const char* name, auto handler) {
        auto* b = Named(new QPushButton(text), name);
        // Qt makes buttons in a dialog auto-default, so Enter could press one of these instead of
        // OK.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    QGroupBox* moves = ColumnGroup(tr("Selected item(s)"),
                                   {button(tr("Top"), "top", &CDlgSaveLib::OnTop),
                                    button(tr("Up"), "up", &CDlgSaveLib::OnUp),
                                    button(tr("Down"), "down", &CDlgSaveLib::OnDown),
                                    button(tr("Bottom"), "bottom", &CDlgSaveLib::OnBottom),
                                    button(tr("Delete"), "delete", &CDlgSaveLib::OnDelete)});
    QPushButton* sort = button(tr("Sort..."), "sort", &CDlgSaveLib::OnSort);
    QPushButton* save_as = button(tr("Save As..."), "save_as", [this] { OnSaveAs(); });
    m_file_label = Named(new QLabel, "library_file");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Footprints will be saved in this order")), 0, 1,
                    Qt::AlignHCenter);
    auto* left = new QVBoxLayout;
    left->addWidget(moves);
    left->addStretch();
    left->addWidget(save_as);
    grid->addLayout(left, 1, 0);
    grid->addWidget(m_list, 1, 1);
    grid->addWidget(sort, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_file_label, 3, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgSaveLib::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgSaveLib::reject);
    // Widgets made above without a parent get the dialog as theirs once their layouts are added
    // here, and are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(buttons);
}

CDlgSaveLib::~CDlgSaveLib() = default;

void CDlgSaveLib::Initialize(std::vector<const CShape*> footprints, std::string folder) {
    // Nulls go before the rows are made, so that row indices and m_footprints agree: {A, null, B}
    // becomes A with index 0 and B with index 1.
    std::erase(footprints, nullptr);
    m_footprints = std::move(footprints);
    m_folder = std::move(folder);
    std::vector<std::string> names;
    for (const CShape* fp : m_footprints)
        names.push_back(fp->name);
    ShowRows(MakeSaveLibRows(names));
}

SaveLibRows CDlgSaveLib::Rows() const {
    SaveLibRows rows;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* item = m_list->item(i);
        rows.push_back(
            {item->text().toStdString(), item->data(DATA_ROLE).toInt(), item->isSelected()});
    }
    return rows;
}

void CDlgSaveLib::ShowRows(const SaveLibRows& rows) {
    m_list->clear();
    for (const SaveLibRow& row : rows) {
        // Constructing the item with the list as parent appends it and hands over ownership. This
        // must come before setSelected, which has no effect on an item outside a list.
        auto* item = new QListWidgetItem(QString::fromStdString(row.text), m_list);
        item->setData(DATA_ROLE, row.data);
        item->setSelected(row.selected);
    }
}

// Runs one move on a copy of the rows and shows the result. Deleting takes away rows but leaves
// m_footprints whole, so the indices of the remaining rows stay valid.
template <class Move> void CDlgSaveLib::Apply(Move move) {
    SaveLibRows rows = Rows();
    move(rows);
    ShowRows(rows);
}

void CDlgSaveLib::OnTop() {
    Apply(MoveSelectedToTop);
}
void CDlgSaveLib::OnUp() {
    Apply(MoveSelectedUp);
}
void CDlgSaveLib::OnDown() {
    Apply(MoveSelectedDown);
}
void CDlgSaveLib::OnBottom() {
    Apply(MoveSelectedToBottom);
}
void CDlgSaveLib::OnDelete() {
    Apply(DeleteSelected);
}
void CDlgSaveLib::OnSort() {
    Apply(SortByText);
}

bool CDlgSaveLib::OnSaveAs() {
    FileQuestion question;
    // A second call starts from the earlier choice: "lib/a.cvl" gives the folder "lib" and the
    // name "a.cvl".
    question.initial_folder =
        m_file ? std::filesystem::path(*m_file).parent_path().string() : m_folder;
    question.initial_name = m_file ? std::filesystem::path(*m_file).filename().string() : "*.cvl";
    question.default_extension = "cvl";
    question.filter = tr("Library files (*.cvl);;All Files (*)").toStdString();
    std::optional<std::string> chosen = m_prompter.ChooseSaveFile(question);
    // Returning before the assignment keeps a file chosen earlier when the user cancels this time.
    if (!chosen)
        return false;
    m_file = std::move(chosen);
    m_file_label->setText(QString::fromStdString(*m_file));
    return true;
}

void CDlgSaveLib::accept() {
    const SaveLibRows rows = Rows();
    // With all rows deleted the dialog closes as accepted, without asking for a file or writing
    // one.
    if (rows.empty()) {
        QDialog::accept();
        return;
    }
    // The chooser opens only while no file is set; cancelling it returns to the open dialog.
    if (!m_file && !OnSaveAs())
        return;
    std::vector<const CShape*> ordered;
    // Rows made by Initialize have indices within range; the test keeps a missing or foreign index
    // from reaching the vector.
    for (const SaveLibRow& row : rows)
        if (row.data >= 0 && static_cast<std::size_t>(row.data) < m_footprints.size())
            ordered.push_back(m_footprints[static_cast<std::size_t>(row.data)]);
    const LibraryWriteResult result = WriteLibraryFile(*m_file, ordered, m_prompter);
    if (!result.Written()) {
        // The last arg call takes both texts at once and fills the places in a single pass. With
        // two calls, a "%2" inside the path would be replaced by the reason.
        const QString message =
            result.status == LibraryWriteStatus::FootprintRefused
                ? tr("Unable to save footprint \"%1\": a name or text of it cannot be stored "
                     "in a library file")
                      .arg(QString::fromStdString(result.footprint))
                : tr("Unable to write library file %1\n%2\nNothing has been changed")
                      .arg(QString::fromStdString(*m_file), QString::fromStdString(result.reason));
        m_prompter.Message(message.toStdString());
        // Skipping QDialog::accept keeps the dialog open with its order and file, so the user can
        // choose another file and try again.
        return;
    }
    QDialog::accept();
}

std::optional<std::string> RunSaveLibDialog(QWidget* parent, Prompter& prompter,
                                            std::vector<const CShape*> footprints,
                                            std::string folder) {
    CDlgSaveLib dialog(parent, prompter);
    dialog.Initialize(std::move(footprints), std::move(folder));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // LibraryFile returns a reference into the dialog; the return by value copies it before the
    // dialog is destroyed.
    return dialog.LibraryFile();
}
