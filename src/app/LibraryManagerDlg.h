#pragma once
// The library manager dialog: the user picks a footprint library folder, one of its library
// files (or all of them), a page size and units, and presses "Make PDF file" as often as
// wanted; each catalogue goes beside its library and the log window shows the progress.
// "Exit" closes it. The rules are in LibraryManagerRules.h.

#include "app/LibraryManagerRules.h"

#include <QDialog>

#include <functional>

class CFootLibFolder;
class CFootLibFolderMap;
class CStrokeFont;
class Log;
class Prompter;
class QComboBox;
class QLineEdit;

/// What the dialog talks to besides its widgets.
struct LibraryManagerServices {
    Prompter& prompter;
    /// The log window: indexing and the catalogues report into it.
    Log& log;
    /// Brings the log window to the top before a catalogue is made; may be empty.
    std::function<void()> show_log;
    /// Draws the footprints' texts; none leaves them out.
    const CStrokeFont* font = nullptr;
    /// The page size and units last used; the dialog shows them and keeps the new ones here.
    LibraryManagerChoices& choices;
};

class CDlgLibraryManager : public QDialog {
    Q_OBJECT

public:
    CDlgLibraryManager(QWidget* parent, LibraryManagerServices services);

    /// Takes the document's folder map (it must outlive the dialog) and shows its last folder,
    /// indexing it first when needed, with entry 0 of its libraries chosen.
    void Initialize(CFootLibFolderMap& folders);

    /// "&Browse...": the folder chooser, starting in the folder shown; a chosen folder is
    /// shown with its libraries, entry 0 chosen, and becomes the map's last folder.
    void OnBrowse();
    /// "Make PDF file": remembers the page size and units and makes the catalogue of the
    /// chosen library, or of all. The dialog stays open.
    void OnMakePdf();

    /// The folder shown; none before Initialize.
    const CFootLibFolder* Folder() const { return m_folder; }
    /// What the last "Make PDF file" made.
    const CatalogueRun& LastRun() const { return m_last_run; }

private:
    void ShowFolder(CFootLibFolder& folder);

    LibraryManagerServices m_services;
    CFootLibFolderMap* m_folders = nullptr;
    CFootLibFolder* m_folder = nullptr;
    CatalogueRun m_last_run;
    QLineEdit* m_folder_box;
    QComboBox* m_library;
    QComboBox* m_page_size;
    QComboBox* m_units;
};

/// Runs the dialog modally over the folder map; nothing is taken back but the choices.
void RunLibraryManagerDialog(QWidget* parent, LibraryManagerServices services,
                             CFootLibFolderMap& folders);
