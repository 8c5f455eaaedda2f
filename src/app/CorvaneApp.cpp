/*
 * Owns the log, the document and the main window, and connects them: the document reaches dialogs
 * through hooks set here and reaches the application through the shell interface. Menu commands
 * arrive as On... methods, which go to the document, to the footprint view or to a dialog. The
 * board view lasts as long as the frame, whereas a footprint view is made by a factory for each
 * visit and deleted on the way back. m_view_mode follows a completed switch and decides where Undo
 * and Redo go.
 */
#include "app/CorvaneApp.h"

#include "app/AboutDlg.h"
#include "app/AddPartDlg.h"
#include "app/CamDlg.h"
#include "app/DrcDlg.h"
#include "app/GridToolBar.h"
#include "app/ImportOptionsDlg.h"
#include "app/IvexDlg.h"
#include "app/LayersDlg.h"
#include "app/LibraryManagerDlg.h"
#include "app/MainFrame.h"
#include "app/NetListDlg.h"
#include "app/NetlistFileDlg.h"
#include "app/PartListDlg.h"
#include "app/ProjectOptionsDlg.h"
#include "app/ReassignLayersDlg.h"
#include "app/ReportDlg.h"
#include "app/RouterDialogs.h"
#include "app/ShortcutsDlg.h"
#include "board_editor/BoardView.h"
#include "board_editor/dialogs/EditCornerDlg.h"
#include "board_editor/dialogs/MoveOriginDlg.h"
#include "board_editor/dialogs/NetCombineDlg.h"
#include "footprint_editor/FootprintDialogs.h"
#include "footprint_editor/FootprintView.h"
#include "footprint_editor/dialogs/SaveLibDlg.h"
#include "footprint_editor/dialogs/WizQuadDlg.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"
#include "platform/folders/UserFolders.h"
#include "project/CorvaneDoc.h"
#include "project/EditedFootprintSource.h"
#include "ui/DialogLayout.h"
#include "ui/HelpButton.h"
#include "ui/LogWindow.h"
#include "ui/QtPrompter.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

namespace {

/// The program's icon, built into the program.
constexpr const char* PROGRAM_ICON = ":/icons/corvane.svg";

// Lets callers append a file name directly: "a/b" becomes "a/b/", "a/b/" stays, and an empty text
// becomes "/".
std::string WithClosingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

// Members are initialised in the order the class declares them, so the settings and the log must
// be declared before m_values, and the own prompter before m_prompter and m_launcher. A prompter
// passed in stays the caller's and must outlive the application; QtPrompter is made only when none
// is given.
CCorvaneApp::CCorvaneApp(std::filesystem::path program_folder, std::unique_ptr<QSettings> settings,
                         Prompter* prompter)
    : m_program_folder(std::move(program_folder)), m_settings(std::move(settings)),
      m_log(std::make_unique<CDlgLog>()), m_values(ReadAppSettings(*m_settings, *m_log)),
      m_recent(*m_settings), m_own_prompter(prompter ? nullptr : std::make_unique<QtPrompter>()),
      m_prompter(prompter ? *prompter : *m_own_prompter), m_launcher(m_program_folder, m_prompter) {
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(PROGRAM_ICON)));
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        SizeDialogsToTheirTitles(*application);
    // The document comes before the frame, which is constructed with a reference to it, and knows
    // its shell before any view can call on it.
    m_doc = std::make_unique<CCorvaneDoc>(m_program_folder, m_prompter, *m_log);
    m_doc->SetShell(this);
    m_frame = std::make_unique<CMainFrame>(*this, *m_doc, *m_log, *m_settings);
    // The prompter had to exist before the window, so its parent is set afterwards. A prompter of
    // another kind passed in by the caller is left as it is.
    if (auto* boxes = dynamic_cast<QtPrompter*>(&m_prompter))
        boxes->SetParent(m_frame.get());
    m_frame->SetRecentFiles(m_recent.Entries());
    m_log->SetMainWindow(m_frame.get());
    ServeHelpButtons(*m_frame, m_launcher);
    ServeHelpButtons(*m_log, m_launcher);
    SetDialogHooks();
    // This has to follow the making of the frame, because setting the factory tells the frame that
    // an editor is available.
    InstallFootprintEditor();
}

// The explicit resets fix the order whatever order the members are declared in. The log is still
// there while both go, which matters because both were given a reference to it.
CCorvaneApp::~CCorvaneApp() {
    // The views go before the document they show.
    m_frame.reset();
    m_doc.reset();
}

// Each hook captures `this` and asks for the frame only when it runs, so the dialog gets the
// current main window as its parent. The hooks are valid only as long as the application lives,
// which holds because it owns the document that keeps them.
void CCorvaneApp::SetDialogHooks() {
    DialogHooks& dialogs = m_doc->Dialogs();
    dialogs.layers = [this](int layers_in_use, LayerTable& layers) {
        return RunLayersDialog(m_frame.get(), layers_in_use, layers);
    };
    dialogs.project_options = [this](NewProjectChoice& names, ProjectOptions& options) {
        return RunProjectOptionsDialog(m_frame.get(), false, names, options);
    };
    dialogs.reassign_layers = [this](int old_count, int new_count) {
        return RunReassignLayersDialog(m_frame.get(), old_count, new_count);
    };
    // The report marks the project modified and runs the rule check into its error list,
    // so the dialog works on the application's own document, the one the hook is given.
    dialogs.report = [this](const CCorvaneDoc&, int report_options) {
        return RunReportDialog(m_frame.get(), *m_doc, report_options);
    };
    dialogs.export_dsn = [this](DsnExportChoice& choice) {
        return RunExportDsnDialog(m_frame.get(), choice);
    };
    dialogs.import_ses = [this](SesImportChoice& choice) {
        return RunImportSesDialog(m_frame.get(), choice);
    };
    dialogs.convert_library = [this] { return RunIvexDialog(m_frame.get(), m_prompter); };
    dialogs.save_project_as_library = [this](const std::vector<const CShape*>& footprints,
                                             const std::string& folder) {
        return RunSaveLibDialog(m_frame.get(), m_prompter, footprints, folder);
    };
    dialogs.footprint_wizard = [this](FootprintCache& footprints, CFootLibFolderMap& libraries) {
        // The footprint memory is dereferenced when the hook runs, not when it is set: the
        // constructor creates it only after SetDialogHooks, in InstallFootprintEditor.
        LibraryContext context{footprints,
                               libraries,
                               m_footprint_memory->library,
                               m_add_part_memory.local_cache_expanded,
                               *m_log,
                               m_prompter,
                               m_doc->StrokeFont()};
        RunStandaloneWizard(m_frame.get(), context,
                            FootprintDialogs::Real(m_frame.get()).save_footprint);
    };
    dialogs.cam = [this](const CamJob& job, CamSettings& settings) {
        return RunCamDialog(
            m_frame.get(), *m_log, [this] { m_log->ShowLog(); }, job, settings);
    };
    dialogs.design_rule_check = [this](Units units, DesignRules& rules, CPartList& parts,
                                       CNetList& nets, DRErrorList& errors, int copper_layers,
                                       const std::vector<CPolyLine>& board_outlines,
                                       AnnularRings rings) {
        const DrcServices services{m_prompter, m_log.get(), [this] { m_log->ShowLog(); }};
        return RunDrcDialog(m_frame.get(), services, units, rules,
                            {parts, nets, errors, copper_layers, board_outlines}, rings);
    };
    dialogs.net_list = [this](std::vector<net_info>& nets, const CPartList& parts,
                              const std::vector<WidthMenuItem>& width_menu) {
        return RunNetListDialog(m_frame.get(), m_prompter, nets, parts, width_menu);
    };
    dialogs.combine_nets = [this](const CNetList& nets, const CPartList&) {
        return RunNetCombineDialog(m_frame.get(), m_prompter, nets);
    };
    dialogs.add_part = [this](std::vector<part_info>& parts, std::optional<int> index,
                              FootprintCache& footprints, CFootLibFolderMap& libraries,
                              Units units) {
        return RunAddPartDialog(m_frame.get(), PartDialogContext(), parts,
                                AddPartSetup{index, true, false, 0}, footprints, libraries, units);
    };
    dialogs.part_list = [this](std::vector<part_info>& parts, FootprintCache& footprints,
                               CFootLibFolderMap& libraries, Units units) {
        return RunPartListDialog(m_frame.get(), PartDialogContext(), parts, footprints, libraries,
                                 units);
    };
    dialogs.import_netlist_file = [this](const std::string& initial_path, int import_flags) {
        return RunImportNetlistFileDialog(m_frame.get(), initial_path, import_flags);
    };
    dialogs.import_options = [this](int import_flags) {
        return RunImportOptionsDialog(m_frame.get(), import_flags);
    };
    dialogs.export_netlist_file = [this](const std::string& initial_folder, int export_flags) {
        return RunExportNetlistFileDialog(m_frame.get(), initial_folder, export_flags);
    };
}

// The memory belongs to the application and not to a view, so it carries over from one footprint
// view to the next. It must be made before the factory is set, since MakeFootprintView
// dereferences it.
void CCorvaneApp::InstallFootprintEditor() {
    m_footprint_memory = std::make_unique<FootprintEditorMemory>();
    // The local cache branch of the trees opens and closes for the part dialog and the
    // footprint editor's alike.
    m_footprint_memory->cache_expanded = &m_add_part_memory.local_cache_expanded;
    SetFootprintEditorFactory([this](CCorvaneDoc& doc) { return MakeFootprintView(doc); });
}

// Makes a footprint view, fills in its dialogs, starts it with a footprint and only then connects
// it to the frame. The caller receives ownership and puts the view into the window; nothing here
// shows it or changes the view mode.
std::unique_ptr<QWidget> CCorvaneApp::MakeFootprintView(CCorvaneDoc& doc) {
    auto view = std::make_unique<CFootprintView>(doc, *m_footprint_memory);
    // The lambdas and connections below need a plain pointer, since the unique_ptr is given away
    // at the end while the object stays where it is.
    CFootprintView* fp_view = view.get();
    FootprintDialogs& dialogs = view->Dialogs();
    dialogs.corner_position = [fp_view](const QString& caption, Units units, Point point) {
        return RunEditCornerDialog(fp_view, CornerRequest{caption.toStdString(), units, point});
    };
    dialogs.move_origin = [fp_view](Units units,
                                    Prompter& prompter) -> std::optional<OriginChoice> {
        const std::optional<MoveOriginChoice> choice =
            RunMoveOriginDialog(fp_view, prompter, units);
        // A cancelled dialog gives no choice, and that is passed on as none rather than as an
        // origin at 0, 0.
        if (!choice)
            return std::nullopt;
        return OriginChoice{choice->drag, choice->x, choice->y};
    };
    dialogs.make_pdf = [this] { OnToolsMakePdf(); };
    // Deferred: the board view deletes this view, which is still handling the command.
    dialogs.return_to_board = [this] { OnViewPcbEditor(); };

    const CCorvaneView& board = m_frame->BoardView();
    const CShape* footprint = nullptr;
    // The selected part's shape is handed over only when the document asked for it to be edited;
    // otherwise the view starts with a null footprint, even if a part is selected.
    if (doc.m_edit_footprint && board.CursorMode() == CUR_PART_SELECTED && board.SelectedPart())
        footprint = board.SelectedPart()->shape;
    view->InitializeView(footprint);

    // Connected after the start: until the switch the board view is the active one.
    CMainFrame* frame = m_frame.get();
    QObject::connect(fp_view, &CFootprintView::statusTextChanged, frame,
                     &CMainFrame::SetStatusText);
    QObject::connect(fp_view, &CFootprintView::undoEnabled, frame,
                     &CMainFrame::SetFootprintUndoEnabled);
    QObject::connect(fp_view, &CFootprintView::redoEnabled, frame,
                     &CMainFrame::SetFootprintRedoEnabled);
    QObject::connect(fp_view, &CFootprintView::unitsChanged, frame,
                     [frame](Units units) { frame->GridToolBar().SetUnits(units); });
    // Signals sent during InitializeView came before the connections and did not reach the frame.
    // So Undo and Redo are set to disabled by hand, and the position, selection and layer are
    // shown again now that the frame listens.
    frame->SetFootprintUndoEnabled(false);
    frame->SetFootprintRedoEnabled(false);
    fp_view->ShowCursorPosition();
    fp_view->UpdateSelectionStatus();
    fp_view->ShowActiveLayer();
    return view;
}

AddPartContext CCorvaneApp::PartDialogContext() {
    return {
        m_prompter, *m_log, [this] { m_log->ShowLog(); }, m_doc->StrokeFont(), m_add_part_memory,
        {},         {}};
}

// The window is shown first and the project opened last, so messages from opening it appear over a
// visible window. The result of opening is not used: the program stays up with or without the
// project.
void CCorvaneApp::InitInstance(const std::optional<std::string>& project) {
    m_frame->ShowWithPlacement(ReadWindowPlacement(*m_settings, *m_log), m_values.show_cmd);
    // What start-up wrote (bad profile values) stays above the window that came up after it.
    if (!m_log->Text().isEmpty())
        m_log->ShowLog();
    if (project)
        OpenProjectFile(*project);
}

// Makes the path absolute against the current folder and removes "." and ".." by text alone,
// without following links: "../b/x" from "/home/a" becomes "/home/b/x". If the current folder
// can't be found, the path is tried as given.
bool CCorvaneApp::OpenProjectFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return m_doc->OpenRecentFile(error ? path : full.lexically_normal().string());
}

// --- Views -----------------------------------------------------------------------------------

bool CCorvaneApp::SwitchToView(ViewMode mode) {
    return mode == VIEW_MODE_BOARD ? SwitchToBoardView() : SwitchToFootprintView();
}

// Brings the board view back and retires the footprint view. The steps depend on their order: the
// edited footprint is copied while its view still exists, the view is then removed, the toolbar,
// grid, title and status are set for the board, and only then is the copy put into the selected
// part. If the board view is already active, nothing is changed.
bool CCorvaneApp::SwitchToBoardView() {
    CMainFrame& frame = *m_frame;
    CCorvaneView& view = frame.BoardView();
    if (frame.ActiveView() == &view)
        return true;
    frame.ShowView(&view, true);
    // The footprint the editor holds goes back to the part it was opened for.
    std::unique_ptr<CShape> edited;
    // A copy is taken only if the part is still selected and its footprint was the one to be
    // edited. A footprint view that does not implement EditedFootprintSource, or no view at all,
    // makes the cast null and leaves `edited` empty.
    if (view.CursorMode() == CUR_PART_SELECTED && m_doc->m_edit_footprint)
        if (const auto* source =
                dynamic_cast<const EditedFootprintSource*>(m_footprint_view.data()))
            edited = source->CopyEditedFootprint();
    if (m_footprint_view) {
        // Deleted later: the footprint view may be the caller (its close command).
        frame.RemoveView(m_footprint_view);
        // The pointer is cleared at once although the deletion waits for the event loop, so
        // ForwardToFootprintView no longer reaches a view that is on its way out.
        m_footprint_view->deleteLater();
        m_footprint_view = nullptr;
    }
    if (!m_doc->IsProjectOpen())
        m_doc->OnFileClose();
    frame.FillGridToolBarForBoard();
    const ProjectOptions& options = m_doc->Options();
    m_doc->BoardDisplayList().SetVisibleGrid(true, options.visible_grid.spacing);
    frame.setWindowTitle(QString::fromStdString(m_doc->WindowTitle()));
    view.UpdateSelectionStatus();
    view.ShowActiveLayer();
    // The cursor panes still hold the editor's last position, perhaps in other units.
    if (m_doc->IsProjectOpen())
        view.ShowCursorPosition();
    if (edited)
        view.ReplaceSelectedPartFootprint(*edited);
    // The request to edit the selected part's footprint counts for one visit. Left set, it would
    // make the next footprint view start with whatever part is selected then. It is cleared only
    // here because the copying step above still needs it.
    m_doc->m_edit_footprint = false;
    return true;
}

// Makes a new footprint view through the factory and shows it, unless one is already active.
// Without a factory, or when the factory returns null, it gives false before anything in the frame
// has changed, so the board view simply stays.
bool CCorvaneApp::SwitchToFootprintView() {
    CMainFrame& frame = *m_frame;
    if (m_footprint_view && frame.ActiveView() == m_footprint_view)
        return true;
    if (!m_footprint_factory)
        return false;
    std::unique_ptr<QWidget> made = m_footprint_factory(*m_doc);
    if (!made)
        return false;

    // The footprint of the selected part keeps its units when it is the one to be edited.
    Units units = MIL;
    const CCorvaneView& board = frame.BoardView();
    if (board.CursorMode() == CUR_PART_SELECTED && m_doc->m_edit_footprint &&
        board.SelectedPart() && board.SelectedPart()->shape)
        units = board.SelectedPart()->shape->units;

    // The unique_ptr lets go here. SwitchToBoardView later takes the view out of the frame and
    // deletes it with deleteLater.
    m_footprint_view = made.release();
    frame.AddView(m_footprint_view);
    frame.ShowView(m_footprint_view, false);
    const ProjectOptions& o = m_doc->Options();
    // The toolbar now works on the footprint editor's own grids and snap angle, the fp_ options;
    // FillGridToolBarForBoard brings the board's back on return.
    frame.GridToolBar().SetLists(o.fp_visible_grid.items, o.fp_placement_grid.items, nullptr,
                                 o.fp_visible_grid.spacing, o.fp_placement_grid.spacing, 0,
                                 o.fp_snap_angle, units);
    m_doc->FootprintDisplayList().SetVisibleGrid(true, o.fp_visible_grid.spacing);
    frame.GridToolBar().ShowBoardEditorBoxes(false);
    return true;
}

void CCorvaneApp::OnViewFootprintEditor() {
    // The mode follows only a switch that happened: the File commands go by it.
    if (SwitchToView(VIEW_MODE_FOOTPRINT))
        m_view_mode = VIEW_MODE_FOOTPRINT;
}

void CCorvaneApp::OnViewPcbEditor() {
    // During the switch IsFootprintEditorActive still answers for the footprint editor, because
    // the mode changes only afterwards. Code called from within SwitchToBoardView, such as the
    // document's OnFileClose, sees the old mode.
    if (SwitchToView(VIEW_MODE_BOARD))
        m_view_mode = VIEW_MODE_BOARD;
}

// An empty factory is allowed and marks the editor as unavailable in the frame.
void CCorvaneApp::SetFootprintEditorFactory(FootprintEditorFactory factory) {
    m_footprint_factory = std::move(factory);
    m_frame->SetFootprintEditorAvailable(static_cast<bool>(m_footprint_factory));
}

// Calls a slot of the footprint view by name, so the application needs no knowledge of the view's
// class. The result says whether the slot could be called, not what came of it: false means there
// is no view or it has no such slot. The view lives in the same thread, so the slot has finished
// when this returns.
bool CCorvaneApp::ForwardToFootprintView(const char* slot, std::optional<int> argument) {
    if (!m_footprint_view)
        return false;
    // The lookup needs the full signature: "OnEditUndo" becomes "OnEditUndo()", or
    // "OnEditUndo(int)" with an argument. Looking first lets a missing slot give a quiet false
    // instead of a Qt warning.
    const QByteArray signature = QByteArray(slot) + (argument ? "(int)" : "()");
    if (m_footprint_view->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    if (argument)
        return QMetaObject::invokeMethod(m_footprint_view, slot, Q_ARG(int, *argument));
    return QMetaObject::invokeMethod(m_footprint_view, slot);
}

void CCorvaneApp::OnFootprintFileClose() {
    // A footprint view with a close command of its own asks about its changes and comes back.
    if (!ForwardToFootprintView("OnFootprintFileClose"))
        OnViewPcbEditor();
}

// --- Commands --------------------------------------------------------------------------------

void CCorvaneApp::OnEditUndo() {
    // The mode decides, not the result of forwarding: while the footprint editor is active, an
    // Undo it can't take is dropped and never falls through to the board's document.
    if (IsFootprintEditorActive())
        ForwardToFootprintView("OnEditUndo");
    else
        m_doc->OnEditUndo();
}

void CCorvaneApp::OnEditRedo() {
    if (IsFootprintEditorActive())
        ForwardToFootprintView("OnEditRedo");
    else
        m_doc->OnEditRedo();
}

void CCorvaneApp::OnFileMruFile(int index) {
    // An index without an entry does nothing. The path is held as a copy, since opening a file can
    // lead to AddRecentFile, which changes the list.
    if (const std::optional<std::string> path = m_recent.Entry(index))
        m_doc->OpenRecentFile(*path);
}

void CCorvaneApp::OnAppAbout() {
    RunAboutDialog(m_frame.get());
}

void CCorvaneApp::OnHelpKeyboardShortcuts() {
    RunKeyboardShortcutsDialog(m_frame.get());
}

void CCorvaneApp::OnHelpWebsite() {
    LaunchUrl(QUrl(m_values.website_url));
}

void CCorvaneApp::OnHelpAutorouterWebsite() {
    LaunchUrl(QUrl(m_values.router_website_url));
}

void CCorvaneApp::OnHelpUserGuide() {
    m_launcher.OpenGuide(UserGuide::Board);
}

void CCorvaneApp::OnHelpRouterGuide() {
    m_launcher.OpenGuide(UserGuide::Router);
}

void CCorvaneApp::OnToolsAutorouter() {
    const std::filesystem::path launch = (m_program_folder / "freeroute.jnlp").lexically_normal();
    std::error_code error;
    // With the error code given, a file that can't be examined counts as missing instead of
    // throwing, and leads to the explanation below.
    if (std::filesystem::is_regular_file(launch, error)) {
        LaunchFile(launch);
        return;
    }
    // No router comes with the program: tell the way through the router tool instead.
    const QString text = QCoreApplication::translate(
        "CCorvaneApp",
        "The autorouter's launch file was not found:\n%1\n\n"
        "Corvane does not come with an autorouter. To route the board with one, go through "
        "CvpROUTE:\n"
        "1. File > Export .dsn file... writes the board as a Specctra design file.\n"
        "2. Open that file in an autorouter that reads Specctra design files, let it route "
        "the board and save its result as a session file (.ses) beside the project.\n"
        "3. File > Import .ses file... lays the session's wires and vias into a copy of the "
        "project, named like it with \"_routed\" added.\n\n"
        "The CvpROUTE User Guide in the Help menu explains each step.");
    m_prompter.Message(text.arg(QString::fromStdString(launch.string())).toStdString());
}

void CCorvaneApp::OnToolsMakePdf() {
    RunLibraryManagerDialog(m_frame.get(),
                            LibraryManagerServices{.prompter = m_prompter,
                                                   .log = *m_log,
                                                   .show_log = [this] { m_log->ShowLog(); },
                                                   .font = &m_doc->StrokeFont(),
                                                   .choices = m_catalogue_choices},
                            m_doc->LibraryFolders());
}

// --- Folders and the recent-file list --------------------------------------------------------

std::string CCorvaneApp::GetProgramFolder() const {
    return WithClosingSlash(m_program_folder.string());
}

std::string CCorvaneApp::NeighbourFolder(std::string_view name) const {
    return WithClosingSlash(UserFolder(m_program_folder, name).string());
}

std::string CCorvaneApp::GetDefaultProjectFolder() const {
    return NeighbourFolder(PROJECTS_FOLDER_NAME);
}

std::string CCorvaneApp::GetDefaultLibraryFolder() const {
    return NeighbourFolder(LIBRARY_FOLDER_NAME);
}

// A path from the settings wins and is returned just as it was read; only the default goes through
// WithClosingSlash.
std::string CCorvaneApp::GetProjectRootFolder() const {
    return m_values.project_root_path.empty() ? GetDefaultProjectFolder()
                                              : m_values.project_root_path;
}

std::string CCorvaneApp::GetLibraryRootFolder() const {
    return m_values.library_root_path.empty() ? GetDefaultLibraryFolder()
                                              : m_values.library_root_path;
}

// Gives an empty text for an empty list, whereas MostRecentFile gives none, so callers of that one
// can tell the cases apart.
std::string CCorvaneApp::GetMostRecentFile() const {
    return m_recent.Entry(0).value_or("");
}

void CCorvaneApp::AddRecentFile(const std::string& path) {
    m_recent.Add(path);
    // The menu is refreshed with each change because OnFileMruFile opens by position: its entries
    // must stand in the same order as the list.
    m_frame->SetRecentFiles(m_recent.Entries());
}

// --- ShellHooks --------------------------------------------------------------------------------

bool CCorvaneApp::IsFootprintEditorActive() const {
    return m_view_mode == VIEW_MODE_FOOTPRINT;
}

// The result is ignored, here and in the next two commands: with no footprint view, or one without
// the slot, nothing happens.
void CCorvaneApp::OnFootprintFileNew() {
    ForwardToFootprintView("OnFootprintFileNew");
}

void CCorvaneApp::OnFootprintFileImport() {
    ForwardToFootprintView("OnFootprintFileImport");
}

void CCorvaneApp::OnFootprintFileSaveAs() {
    ForwardToFootprintView("OnFootprintFileSaveAs");
}

bool CCorvaneApp::RunNewProjectDialog(NewProjectChoice& choice, ProjectOptions& options) {
    // The project_options hook runs the same dialog with false; here true is passed for a project
    // about to be made.
    return RunProjectOptionsDialog(m_frame.get(), true, choice, options);
}

void CCorvaneApp::AddToRecentFileList(const std::string& path) {
    AddRecentFile(path);
}

std::optional<std::string> CCorvaneApp::MostRecentFile() const {
    return m_recent.Entry(0);
}

std::string CCorvaneApp::ProjectRootFolder() const {
    return GetProjectRootFolder();
}

std::string CCorvaneApp::LibraryRootFolder() const {
    return GetLibraryRootFolder();
}

void CCorvaneApp::ShowLogWindow() {
    m_frame->GetLogWindow();
}
