/*
 * Lets the user pick a footprint from a library folder, with a preview and its texts, and hands
 * the picked shape over to the caller. Initialize must run before the dialog is shown: it opens
 * the last used folder and fills the tree. A pick in the tree goes through SelectImportFootprint
 * into m_selection, from which the preview and the text boxes are drawn; an empty name there means
 * nothing is chosen. The last folder, the expanded branches and the last file are kept in the
 * LibraryContext, so they outlive the dialog.
 */
#include "footprint_editor/dialogs/ImportFootprintDlg.h"

#include "footprint_editor/FootprintDialogs.h"
#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "ui/DialogLayout.h"
#include "ui/FootprintPreview.h"
#include "ui/FootprintTree.h"
#include "ui/HelpButton.h"
#include "ui/LibraryFolderRow.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QLineEdit* ReadOnlyBox(const char* name) {
    auto* box = Named(new QLineEdit, name);
    box->setReadOnly(true);
    return box;
}

} // namespace

// Builds the widgets only; the tree has no contents until Initialize. Most widgets are made
// without a parent and get the dialog as theirs when the outer layout, installed on it at the end,
// takes in the nested ones.
CDlgImportFootprint::CDlgImportFootprint(QWidget* parent, LibraryContext& context)
    : QDialog(parent), m_context(context) {
    setWindowTitle(tr("Import Footprint from library file"));
    const LibraryFolderRow folder = MakeLibraryFolderRow(tr("Browse..."));
    m_folder_path = folder.path;
    connect(folder.browse, &QPushButton::clicked, this, &CDlgImportFootprint::OnBrowse);
    m_tree = Named(new FootprintTree, "footprint_tree");
    m_tree->setMinimumSize(240, 280);
    connect(m_tree, &FootprintTree::footprintSelected, this,
            &CDlgImportFootprint::OnFootprintSelected);
    auto* library = new QGridLayout;
    library->addWidget(m_folder_path, 0, 0);
    library->addWidget(folder.browse, 0, 1);
    library->addWidget(m_tree, 1, 0, 1, 2);

    m_preview = Named(new FootprintPreview(context.font), "preview");
    m_preview->setMinimumSize(240, 200);
    m_author = ReadOnlyBox("author");
    m_source = ReadOnlyBox("source");
    m_description = ReadOnlyBox("description");
    auto* texts = new QFormLayout;
    texts->addRow(tr("Author"), m_author);
    texts->addRow(tr("Source"), m_source);
    texts->addRow(tr("Description"), m_description);
    auto* shown = new QVBoxLayout;
    shown->addWidget(m_preview, 1);
    shown->addLayout(texts);

    auto* columns = new QHBoxLayout;
    columns->addLayout(library, 1);
    columns->addLayout(shown, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgImportFootprint::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgImportFootprint::reject);
    AddHelpButton(*buttons, UserGuide::Board);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
}

// Defined where Shape.h is included, so the shape owned by m_selection is a complete type when it
// is destroyed.
CDlgImportFootprint::~CDlgImportFootprint() = default;

void CDlgImportFootprint::Initialize() {
    const std::string& folder = m_context.folders.GetLastFolder();
    // With no last folder m_folder is null, which FillTree shows as an empty path.
    m_folder = folder.empty()
                   ? nullptr
                   : &m_context.folders.GetFolder(folder, m_context.log, m_context.prompter);
    m_selection = {};
    FillTree();
    ShowSelection();
}

std::unique_ptr<CShape> CDlgImportFootprint::TakeFootprint() {
    // Without a name there is nothing to hand over. Otherwise ownership moves to the caller, so a
    // second call returns null.
    if (m_selection.name.empty())
        return nullptr;
    return std::move(m_selection.footprint);
}

void CDlgImportFootprint::FillTree() {
    m_folder_path->setText(m_folder ? Q(m_folder->GetPath()) : QString());
    m_tree->Fill(m_context.cache, m_folder, m_context.cache_expanded);
}

void CDlgImportFootprint::OnFootprintSelected(const FootprintTreeItem& item, const QString& name) {
    std::optional<ImportSelection> selection = SelectImportFootprint(
        m_context.cache, m_folder, item, name.toStdString(), m_context.prompter);
    // No selection at all keeps the previous one and its preview. That differs from a selection
    // with an empty name, which replaces the old one and blanks the display.
    if (!selection)
        return;
    m_selection = std::move(*selection);
    if (m_selection.name.empty()) {
        // Nothing that could not be read stays chosen, in the tree either.
        const QSignalBlocker quiet(m_tree);
        // With its signals blocked, the tree cannot call this handler again while the selection is
        // being cleared.
        m_tree->clearSelection();
    }
    ShowSelection();
}

void CDlgImportFootprint::ShowSelection() {
    // The name decides: without one the preview gets null and the three texts go blank, even if a
    // shape is held.
    const CShape* fp = m_selection.name.empty() ? nullptr : m_selection.footprint.get();
    m_preview->ShowFootprint(fp);
    m_author->setText(fp ? Q(fp->author) : QString());
    m_source->setText(fp ? Q(fp->source) : QString());
    m_description->setText(fp ? Q(fp->description) : QString());
}

void CDlgImportFootprint::OnBrowse() {
    const std::string start = m_folder ? m_folder->GetPath() : m_context.folders.GetLastFolder();
    const std::optional<std::string> chosen = AskLibraryFolder(this, m_ask_folder, start);
    if (!chosen)
        return;
    // Must come before m_folder changes, because the tree still shows the old folder and its
    // branches are stored against m_folder. FillTree then uses the stored states.
    StoreExpandedStates();
    m_folder = &m_context.folders.GetFolder(*chosen, m_context.log, m_context.prompter);
    FillTree();
    // Replaces the path FillTree has just shown with the folder as the user chose it.
    m_folder_path->setText(Q(*chosen));
    m_context.folders.SetLastFolder(*chosen);
}

void CDlgImportFootprint::StoreExpandedStates() {
    m_context.cache_expanded = m_tree->StoreExpandedStates(m_folder);
}

void CDlgImportFootprint::accept() {
    StoreExpandedStates();
    // The last file is remembered on OK alone, while the expanded branches are stored on Cancel
    // too. OK with nothing chosen also closes the dialog, and TakeFootprint then returns null.
    m_context.memory.last_file = m_selection.library_file;
    QDialog::accept();
}

void CDlgImportFootprint::reject() {
    StoreExpandedStates();
    QDialog::reject();
}

std::unique_ptr<CShape> RunImportFootprintDialog(QWidget* parent, LibraryContext& context) {
    CDlgImportFootprint dialog(parent, context);
    dialog.Initialize();
    // Null stands for both a cancelled dialog and an OK without a choice. The shape has to be
    // moved out here, since the dialog that owns it ends with this function.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return dialog.TakeFootprint();
}
