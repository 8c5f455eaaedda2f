/*
 * Lets the user choose a footprint library folder, a library in it, a page size and units, and
 * makes PDF catalogues from them. Initialize must come first, as it supplies the folder map that
 * Browse needs and the folder that a catalogue is made from. Both Initialize and OnBrowse end in
 * ShowFolder, which keeps m_folder and the library list in step. OnMakePdf then hands list
 * positions, not texts, to the rules functions.
 */
#include "app/LibraryManagerDlg.h"

#include "model/footprints/FootLib.h"
#include "ui/FolderChooser.h"
#include "ui/HelpButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace {

QString ToQString(std::string_view text) {
    // A string_view need not end in a null character, so its size is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Returns the widget in its own type, so that it can be created and named within the constructor's
// initializer list.
template <class T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Entries are added in array order, so an entry's index matches the enum value that the choice is
// later cast to.
template <std::size_t N>
QComboBox* ListBox(QWidget* parent, const char* name,
                   const std::array<std::string_view, N>& items) {
    auto* box = Named(new QComboBox(parent), name);
    // The view is copied into a std::string because translate needs null-terminated text.
    for (const std::string_view item : items)
        box->addItem(QCoreApplication::translate("CDlgLibraryManager", std::string(item).c_str()));
    return box;
}

} // namespace

CDlgLibraryManager::CDlgLibraryManager(QWidget* parent, LibraryManagerServices services)
    : QDialog(parent), m_services(std::move(services)),
      m_folder_box(Named(new QLineEdit(this), "folder")),
      m_library(Named(new QComboBox(this), "library")),
      m_page_size(ListBox(this, "pageSize", CATALOGUE_PAGE_SIZE_ITEMS)),
      m_units(ListBox(this, "units", CATALOGUE_UNITS_ITEMS)) {
    setWindowTitle(tr("Make PDF from Library File"));
    // Only Browse changes the folder: the box shows the folder whose libraries are listed.
    m_folder_box->setReadOnly(true);
    m_folder_box->setMinimumWidth(420);
    m_library->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The choices are held by reference, so these are the caller's values from the last use.
    m_page_size->setCurrentIndex(static_cast<int>(m_services.choices.page_size));
    m_units->setCurrentIndex(static_cast<int>(m_services.choices.units));

    auto* browse = Named(new QPushButton(tr("&Browse..."), this), "browse");
    connect(browse, &QPushButton::clicked, this, &CDlgLibraryManager::OnBrowse);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Library folder:"), this), 0, 0);
    grid->addWidget(m_folder_box, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(new QLabel(tr("Library file:"), this), 1, 0);
    grid->addWidget(m_library, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Page size:"), this), 2, 0);
    grid->addWidget(m_page_size, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Units:"), this), 3, 0);
    grid->addWidget(m_units, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    // A button with the action role does not emit accepted or rejected, so the dialog stays open
    // for further catalogues; Exit has the reject role and closes it.
    QPushButton* make = buttons->addButton(tr("Make PDF file"), QDialogButtonBox::ActionRole);
    make->setObjectName(QStringLiteral("makePdf"));
    make->setDefault(true);
    QPushButton* exit = buttons->addButton(tr("Exit"), QDialogButtonBox::RejectRole);
    exit->setObjectName(QStringLiteral("exit"));
    AddHelpButton(*buttons, UserGuide::Board);
    connect(make, &QPushButton::clicked, this, &CDlgLibraryManager::OnMakePdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void CDlgLibraryManager::Initialize(CFootLibFolderMap& folders) {
    m_folders = &folders;
    ShowFolder(OpenLastLibraryFolder(folders, m_services.log, m_services.prompter));
}

void CDlgLibraryManager::ShowFolder(CFootLibFolder& folder) {
    m_folder = &folder;
    m_folder_box->setText(ToQString(folder.GetPath()));
    // The list is refilled for each folder shown, so the entries of the previous one must go
    // first.
    m_library->clear();
    // The items are chosen by place; only the last, every library, has words to translate.
    for (const std::string& item : LibraryListItems(folder))
        m_library->addItem(item == ALL_LIBRARY_FILES_ITEM ? tr(item.c_str()) : ToQString(item));
    // In a folder without libraries, entry 0 is the one for all library files.
    m_library->setCurrentIndex(0);
}

void CDlgLibraryManager::OnBrowse() {
    // Without a map there is nothing to look a folder up in, so a press before Initialize does
    // nothing.
    if (!m_folders)
        return;
    CPathDialog chooser(tr("Open Folder"), tr("Select footprint library folder"),
                        m_folder_box->text().toStdString(), this, &m_services.prompter);
    // Cancel keeps the folder, its list and the chosen library unchanged.
    if (chooser.exec() != QDialog::Accepted)
        return;
    ShowFolder(ChooseLibraryFolder(*m_folders, chooser.GetPathName(), m_services.log,
                                   m_services.prompter));
}

void CDlgLibraryManager::OnMakePdf() {
    // Written through the reference to the caller's choices, and before the folder check, so they
    // are remembered even when no catalogue is made. Entries 1 and 2, for example, stand for A4
    // and mils.
    m_services.choices = ChoicesOfItems(m_page_size->currentIndex(), m_units->currentIndex());
    if (!m_folder)
        return;
    // The index can be passed on as it is because ShowFolder filled the list in the order of
    // LibraryListItems for this same folder.
    m_last_run = MakeChosenCatalogues(*m_folder, m_library->currentIndex(), m_services.choices,
                                      m_services.font, m_services.log, m_services.show_log);
}

void RunLibraryManagerDialog(QWidget* parent, LibraryManagerServices services,
                             CFootLibFolderMap& folders) {
    // Moving the services still leaves their choices referring to the caller's object, which is
    // how the last page size and units get back.
    CDlgLibraryManager dialog(parent, std::move(services));
    dialog.Initialize(folders);
    dialog.exec();
}
