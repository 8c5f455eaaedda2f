/*
 * Shows one footprint with editable texts and a choice of library folder and file, and stays open
 * until the footprint is written. Initialize must run before the dialog is shown, as it supplies
 * the footprint, the units and the folder. OK gathers the widgets' texts into a form and passes it
 * to SaveFootprint, which asks the questions and writes; its outcome then decides whether the
 * dialog closes, which folder it works on and where the focus goes. The library context carries
 * the last folder and file from one dialog to the next.
 */
#include "footprint_editor/dialogs/SaveFootprintDlg.h"

#include "footprint_editor/FootprintDialogs.h"
#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "ui/DialogLayout.h"
#include "ui/FootprintPreview.h"
#include "ui/HelpButton.h"
#include "ui/LibraryFolderRow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CDlgSaveFootprint::CDlgSaveFootprint(QWidget* parent, LibraryContext& context)
    : QDialog(parent), m_context(context) {
    setWindowTitle(tr("Save Footprint to Library"));
    // The widgets are made without a parent; the dialog becomes their owner when their layouts are
    // joined to its own layout at the end.
    m_preview = Named(new FootprintPreview(context.font), "preview");
    m_preview->setMinimumSize(260, 200);
    m_units_label = Named(new QLabel, "units");
    auto* preview = new QVBoxLayout;
    preview->addWidget(m_preview, 1);
    preview->addWidget(m_units_label, 0, Qt::AlignRight);

    m_name = Named(new QLineEdit, "name");
    m_author = Named(new QLineEdit, "author");
    m_source = Named(new QLineEdit, "source");
    m_description = Named(new QLineEdit, "description");
    auto* texts = new QFormLayout;
    texts->addRow(tr("Name"), m_name);
    texts->addRow(tr("Author"), m_author);
    texts->addRow(tr("Source"), m_source);
    texts->addRow(tr("Description"), m_description);

    const LibraryFolderRow folder = MakeLibraryFolderRow(tr("&Browse..."));
    m_folder_path = folder.path;
    connect(folder.browse, &QPushButton::clicked, this, &CDlgSaveFootprint::OnBrowse);
    m_file = Named(new QComboBox, "library_file");
    // Editable, so that a file that does not exist yet can be named. NoInsert keeps Enter from
    // adding the typed text to the list, which holds only what FillFileCombo offers.
    m_file->setEditable(true);
    m_file->setInsertPolicy(QComboBox::NoInsert);
    auto* library = new QGridLayout;
    library->addWidget(new QLabel(tr("Library folder")), 0, 0);
    library->addWidget(m_folder_path, 0, 1);
    library->addWidget(folder.browse, 0, 2);
    library->addWidget(new QLabel(tr("Library file")), 1, 0);
    library->addWidget(m_file, 1, 1, 1, 2);

    auto* fields = new QVBoxLayout;
    fields->addLayout(texts);
    fields->addLayout(library);
    fields->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(preview, 1);
    columns->addLayout(fields, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgSaveFootprint::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgSaveFootprint::reject);
    AddHelpButton(*buttons, UserGuide::Board);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
}

CDlgSaveFootprint::~CDlgSaveFootprint() = default;

void CDlgSaveFootprint::Initialize(const std::string& name, CShape& fp, Units units) {
    // Only the pointer is kept: saving writes the form's texts and the units into the caller's own
    // footprint.
    m_fp = &fp;
    m_units = units;
    m_preview->ShowFootprint(&fp);
    m_units_label->setText(units == MM ? tr(" mm") : tr(" mil"));
    m_name->setText(Q(name));
    m_author->setText(Q(fp.author));
    m_source->setText(Q(fp.source));
    m_description->setText(Q(fp.description));
    const std::string& folder = m_context.folders.GetLastFolder();
    // Without a last folder there is no index to list, and the file box offers just the remembered
    // file and the default one.
    m_folder = folder.empty()
                   ? nullptr
                   : &m_context.folders.GetFolder(folder, m_context.log, m_context.prompter);
    m_folder_path->setText(Q(folder));
    FillFileCombo();
}

void CDlgSaveFootprint::FillFileCombo() {
    // The leading :: is needed, as the member of the same name hides the free function that works
    // out the entries.
    const FileComboEntries combo = ::FillFileCombo(m_folder, m_context.memory.last_file);
    m_file->clear();
    for (const std::string& entry : combo.entries)
        m_file->addItem(Q(entry));
    // Selecting an entry also sets the edit text, so whatever was typed in the box is replaced;
    // accept puts it back where that matters.
    m_file->setCurrentIndex(combo.selected);
}

void CDlgSaveFootprint::OnBrowse() {
    // The chooser starts at the indexed folder, or at the path shown when there is none.
    const std::string start = m_folder ? m_folder->GetPath() : m_folder_path->text().toStdString();
    const std::optional<std::string> chosen = AskLibraryFolder(this, m_ask_folder, start);
    if (!chosen)
        return;
    m_folder_path->setText(Q(*chosen));
    m_folder = &m_context.folders.GetFolder(*chosen, m_context.log, m_context.prompter);
    // Remembered at once, so the next dialog opens here even when this one is cancelled.
    m_context.folders.SetLastFolder(*chosen);
    FillFileCombo();
}

SaveFootprintForm CDlgSaveFootprint::Form() const {
    // The values are matched by position and are all strings, so the compiler would not notice two
    // of them swapped.
    return {m_name->text().toStdString(),        m_author->text().toStdString(),
            m_source->text().toStdString(),      m_description->text().toStdString(),
            m_folder_path->text().toStdString(), m_file->currentText().toStdString()};
}

void CDlgSaveFootprint::accept() {
    // Before Initialize there is no footprint to save, and OK does nothing.
    if (!m_fp)
        return;
    const SaveFootprintForm form = Form();
    const SaveFootprintOutcome outcome = SaveFootprint(form, m_units, *m_fp, m_context);
    if (outcome.saved) {
        QDialog::accept();
        return;
    }
    if (outcome.folder && outcome.folder != m_folder) {
        // A folder just made is indexed now: its files are offered, the typed one kept.
        m_folder = outcome.folder;
        FillFileCombo();
        m_file->setCurrentText(Q(form.file));
    }
    // SaveFootprint may have put the new name, texts and units into the footprint before it
    // stopped, so the preview is given it again.
    m_preview->ShowFootprint(m_fp);
    // The casts give both branches one type, since a line edit and a combo box pointer do not
    // convert to each other. An outcome naming neither field leaves the focus where it is.
    QWidget* field = outcome.focus == SaveFootprintField::Name   ? static_cast<QWidget*>(m_name)
                     : outcome.focus == SaveFootprintField::File ? static_cast<QWidget*>(m_file)
                                                                 : nullptr;
    if (field)
        field->setFocus();
    if (outcome.focus == SaveFootprintField::Name)
        m_name->selectAll();
}

bool RunSaveFootprintDialog(QWidget* parent, LibraryContext& context, const std::string& name,
                            CShape& fp, Units units) {
    CDlgSaveFootprint dialog(parent, context);
    dialog.Initialize(name, fp, units);
    // Accepted comes only from accept after a successful write; Cancel or closing the window gives
    // false.
    return dialog.exec() == QDialog::Accepted;
}
