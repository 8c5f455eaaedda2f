#pragma once
// The application: it owns the profile, the log window, the document and the main window,
// switches the main window between the board editor and the footprint editor, serves the
// Help menu and the outside launches, and is the document's shell (the new-project dialog,
// the recent-file list, the root folders, the log).

#include "app/AddPartDlg.h"
#include "app/AppSettings.h"
#include "app/LibraryManagerRules.h"
#include "app/RecentFiles.h"
#include "project/DocumentHooks.h"
#include "ui/DesktopLauncher.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CCorvaneDoc;
class CDlgLog;
class CMainFrame;
class Prompter;
class QSettings;
struct FootprintEditorMemory;

/// Which editor the main window shows, with the values it has always had.
enum ViewMode : int { VIEW_MODE_BOARD = 1, VIEW_MODE_FOOTPRINT = 2 };

/// Makes the footprint editor's view for the document. The view may offer these slots, which
/// the shell calls while it is active: OnFootprintFileNew(), OnFootprintFileImport(),
/// OnFootprintFileSaveAs(), OnFootprintFileClose() (the close box; it returns to the board
/// through OnViewPcbEditor), OnEditUndo(), OnEditRedo(), and OnChangeVisibleGrid(int),
/// OnChangePlacementGrid(int), OnChangeSnapAngle(int), OnChangeUnits(int) for the grid
/// toolbar.
using FootprintEditorFactory = std::function<std::unique_ptr<QWidget>(CCorvaneDoc&)>;

class CCorvaneApp : public ShellHooks {
public:
    /// Makes the log window, reads the profile, makes the document (which reads
    /// "default.cfg") and the main window, not shown yet. Messages go through `prompter`, or,
    /// when none is given, through message boxes over the main window.
    CCorvaneApp(std::filesystem::path program_folder, std::unique_ptr<QSettings> settings,
                Prompter* prompter = nullptr);
    ~CCorvaneApp() override;
    CCorvaneApp(const CCorvaneApp&) = delete;
    CCorvaneApp& operator=(const CCorvaneApp&) = delete;

    /// Shows the main window where the profile says, then opens the project named on the
    /// command line, if any, as File/Open would.
    void InitInstance(const std::optional<std::string>& project);
    /// Opens a project file as File/Open would; a refused one leaves no project open.
    bool OpenProjectFile(const std::string& path);

    CCorvaneDoc& Document() { return *m_doc; }
    CMainFrame& MainFrame() { return *m_frame; }
    CDlgLog& LogWindow() { return *m_log; }
    QSettings& Settings() { return *m_settings; }
    const AppSettings& ProfileValues() const { return m_values; }
    RecentFileList& RecentFiles() { return m_recent; }

    // --- Views ---------------------------------------------------------------------------
    ViewMode GetViewMode() const { return m_view_mode; }
    /// Makes the editor of `mode` the main window's view, with its menus and its grid
    /// lists. True when it is the active one afterwards (also when it already was, which
    /// changes nothing); false when the footprint editor cannot be made.
    bool SwitchToView(ViewMode mode);
    /// Tools/Footprint Editor: the switch, and view mode 2 when it succeeded.
    void OnViewFootprintEditor();
    /// Back to the board editor, view mode 1.
    void OnViewPcbEditor();
    /// The footprint editor's issue sets it; until then no menu item leads there.
    void SetFootprintEditorFactory(FootprintEditorFactory factory);
    /// The footprint editor's view while it exists.
    QWidget* FootprintView() const { return m_footprint_view; }
    /// Calls a slot of the footprint view (with `argument` when given); false when there is
    /// no footprint view or it has no such slot.
    bool ForwardToFootprintView(const char* slot, std::optional<int> argument = std::nullopt);
    /// The close box and File/Return while the footprint editor is active.
    void OnFootprintFileClose();

    // --- Commands ------------------------------------------------------------------------
    /// Edit/Undo and Edit/Redo of the active editor.
    void OnEditUndo();
    void OnEditRedo();
    /// Opens entry `index` (0 to 3) of the recent-file list.
    void OnFileMruFile(int index);
    void OnAppAbout();
    void OnHelpKeyboardShortcuts();
    void OnHelpWebsite();
    void OnHelpAutorouterWebsite();
    void OnHelpUserGuide();
    void OnHelpRouterGuide();
    /// Tools/FreeRoute autorouter: the router's launch file "freeroute.jnlp" of the program
    /// folder, handed to the desktop. Nothing here supplies that file: when it is not there, a
    /// message tells how to route the board through the router tool instead.
    void OnToolsAutorouter();
    /// Tools/Make PDF from Library File: the library manager dialog over the document's
    /// library folders; its page size and units are kept for its next opening.
    void OnToolsMakePdf();
    /// Opens a file with the desktop's program for it; a file that is not there, or that no
    /// program opens, gets a message. True when it was handed on.
    bool LaunchFile(const std::filesystem::path& path) { return m_launcher.LaunchFile(path); }
    bool LaunchUrl(const QUrl& url) { return m_launcher.LaunchUrl(url); }
    /// What the launches, the Help menu and the dialogs' Help buttons hand their files and
    /// addresses to: the desktop's services unless a test sets its own.
    void SetUrlOpener(UrlOpener opener) { m_launcher.SetUrlOpener(std::move(opener)); }

    // --- Folders and the recent-file list ------------------------------------------------
    /// The program's folder, ending in '/'.
    std::string GetProgramFolder() const;
    /// The program folder's neighbours "projects" and "lib", ending in '/'; where the user may
    /// not write there, the folders of those names in the user's data folder.
    std::string GetDefaultProjectFolder() const;
    std::string GetDefaultLibraryFolder() const;
    /// "ProjectRootPath" (or "LibraryRootPath") of the profile, else the default folder.
    std::string GetProjectRootFolder() const;
    std::string GetLibraryRootFolder() const;
    /// Entry 0 of the recent-file list, or empty.
    std::string GetMostRecentFile() const;
    void AddRecentFile(const std::string& path);

    // --- ShellHooks ----------------------------------------------------------------------
    bool IsFootprintEditorActive() const override;
    void OnFootprintFileNew() override;
    void OnFootprintFileImport() override;
    void OnFootprintFileSaveAs() override;
    bool RunNewProjectDialog(NewProjectChoice& choice, ProjectOptions& options) override;
    void AddToRecentFileList(const std::string& path) override;
    std::optional<std::string> MostRecentFile() const override;
    std::string ProjectRootFolder() const override;
    std::string LibraryRootFolder() const override;
    void ShowLogWindow() override;
    void OpenFootprintEditor() override { OnViewFootprintEditor(); }

private:
    bool SwitchToBoardView();
    bool SwitchToFootprintView();
    void SetDialogHooks();
    /// Makes the footprint editor's view for each switch to it.
    void InstallFootprintEditor();
    /// The footprint editor's view, with the dialogs that this layer gives it, initialized
    /// for the selected part's footprint when the board asked to edit it.
    std::unique_ptr<QWidget> MakeFootprintView(CCorvaneDoc& doc);
    /// What the Add/Edit Part dialog uses, for the dialog over `parent`.
    AddPartContext PartDialogContext();
    std::string NeighbourFolder(std::string_view name) const;

    std::filesystem::path m_program_folder;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<CDlgLog> m_log;
    AppSettings m_values;
    RecentFileList m_recent;
    std::unique_ptr<Prompter> m_own_prompter;
    Prompter& m_prompter;
    /// Serves the Help menu and the Help buttons of every window of the program.
    DesktopLauncher m_launcher;
    std::unique_ptr<CCorvaneDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    FootprintEditorFactory m_footprint_factory;
    QPointer<QWidget> m_footprint_view; ///< owned by the main window's view stack
    ViewMode m_view_mode = VIEW_MODE_BOARD;
    LibraryManagerChoices m_catalogue_choices;
    /// What the Add/Edit Part dialog keeps from one opening to the next.
    AddPartMemory m_add_part_memory;
    /// What the footprint editor keeps from one session to the next.
    std::unique_ptr<FootprintEditorMemory> m_footprint_memory;
};
