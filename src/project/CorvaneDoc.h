#pragma once
// The one project document: it owns the whole board (parts, nets, texts, outlines, solder-
// mask cutouts, the footprints in use), the two display lists drawn by the board view and
// the footprint editor, the project options, undo and redo, the clipboard, and the
// project's folder, file and modified state. The File commands, autosave, undo and redo and
// every change report enter here. It lives as long as the program: New, Open and Close
// empty and refill it.
//
// It links no widgets: it asks the user through the Prompter, writes progress to the Log,
// drives the board view and the shell through DocumentHooks.h, and tells the shell of its
// title and menu states by signal.
//
// The operations are spread over files by topic: CorvaneDoc.cpp (lifetime, change report,
// layer tables, footprint cache), Autosave.cpp (the timer and the numbered copies),
// DocumentFileCommands.cpp (New, Open, Close, Save, Save As, Exit), ProjectOptions.cpp
// (defaults and layer names), OptionsSection.cpp (the "[options]" section),
// GlobalConfiguration.cpp (setting up a new project and "default.cfg"), ProjectFile*.cpp
// (the project file and its own sections), BoardCommands.cpp (the project-wide commands and
// their dialogs) and DocumentChecks.cpp (the checks and the design rule check).

#include "foundation/display/DisplayList.h"
#include "foundation/font/StrokeFont.h"
#include "foundation/outlines/PolyLine.h"
#include "foundation/undo/UndoList.h"
#include "model/drc/DRErrorList.h"
#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"
#include "model/texts/TextList.h"
#include "platform/Prompter.h"
#include "project/DocumentHooks.h"
#include "project/DocumentUndo.h"
#include "project/ProjectOptions.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CFootLibFolderMap;
class CPartList;
class Log;
class TextFileReader;
class TextFileWriter;
struct KeyLine;
struct net_info;
struct part_info;
enum class NetlistReadResult : int;

/// What FileClose did.
enum class CloseResult : int { Closed = 1, Cancelled = 2 };

/// Each of the document's undo lists holds at most this many items.
inline constexpr int UNDO_LIST_MAX_ITEMS = 10000;
/// Nanometres per display-list unit of both display lists.
inline constexpr int PCBU_PER_WU = 2540;
/// The main window's title while no project is open.
inline constexpr std::string_view NO_PROJECT_TITLE = "Corvane - no project open";
/// How board outlines and solder-mask cutouts are drawn, nm: the same whether read from the
/// file or brought back by undo.
inline constexpr Length BOARD_OUTLINE_LINE_WIDTH = 1;
inline constexpr Length BOARD_OUTLINE_SELECTOR_SIZE = 508000;
inline constexpr Length SM_CUTOUT_LINE_WIDTH = 0;
inline constexpr Length SM_CUTOUT_SELECTOR_SIZE = 254000;
/// A footprint name holds at most this many characters in the project file.
inline constexpr std::size_t FOOTPRINT_CACHE_NAME_MAX = 59;

class CCorvaneDoc : public QObject {
    Q_OBJECT

public:
    /// Sets up the lists, the font (read from the program folder) and the options; no
    /// project is open until New or Open. Like start-up, it reads "default.cfg"; a bad one
    /// is shown and the defaults stand.
    CCorvaneDoc(std::filesystem::path program_folder, Prompter& prompter, Log& log,
                QObject* parent = nullptr);
    ~CCorvaneDoc() override;
    CCorvaneDoc(const CCorvaneDoc&) = delete;
    CCorvaneDoc& operator=(const CCorvaneDoc&) = delete;

    // --- The widgets above (may stay unset) -------------------------------------------
    void SetBoardView(BoardViewHooks* view) { m_view = view; }
    BoardViewHooks* FindBoardView() const { return m_view; }
    void SetShell(ShellHooks* shell) { m_shell = shell; }
    ShellHooks* Shell() const { return m_shell; }
    /// The dialogs of the project-wide commands; the shell fills in those it has.
    DialogHooks& Dialogs() { return m_dialogs; }
    const DialogHooks& Dialogs() const { return m_dialogs; }

    // --- Project-wide commands (BoardCommands.cpp) --------------------------------------
    // Each runs its dialog (Dialogs(); nothing at all when it is not set) and applies what
    // the dialog returns. Those that replace data wholesale empty undo and redo; adding and
    // editing a part record an undo event instead.
    void OnViewLayers();
    /// Options of the open project; fewer copper layers ask where the traces of the layers
    /// that go are moved to (Cancel keeps the count) and empty the clipboard either way.
    void OnProjectOptions();
    void OnProjectParts();
    void OnProjectNets();
    /// Joins the chosen nets into the kept one: their pins, traces, stubs and areas.
    void OnProjectCombineNets();
    /// Adds the part the dialog describes and selects it; with "Drag to position" the board
    /// view then moves it with the mouse.
    void OnAddPart();
    /// Edits the board view's selected part; nothing without one.
    void OnPartProperties();
    void OnToolsFootprintWizard();
    void OnFileConvertLibrary();
    /// File/Save project as library: the footprints the placed parts use, each once in the
    /// order of the part list, put into order in the dialog and written into a library file.
    void OnFileSaveProjectAsLibrary();
    /// Whether that command can run: a project with parts, and the dialog there.
    bool CanSaveProjectAsLibrary() const;
    /// Refused with a message without a board outline.
    void OnFileGenerateCamFiles();
    void OnFileGenerateReportFile();
    /// The board layer of a router layer name: "Top" 12, "Bottom" 13 (on a board of two or
    /// more copper layers), "Inner_N" 13 + N for a plain number N from 1 to the inner layer
    /// count; -1 for any other name.
    int LayerNumberFromName(std::string_view name) const;

    // --- Netlists (PadsNetlistCommands.cpp; the format in PadsNetlist.h) ----------------
    /// File/Import netlist: asks for the file and, when the project has parts or nets, the
    /// import options, then reads the file and applies its parts and nets to the board,
    /// logging every step. A file that is no netlist is refused with a message and changes
    /// nothing but the stored parts-and-nets choice.
    void OnFileImportNetlist();
    /// File/Export netlist: writes the project's parts and nets as a netlist beside the
    /// chosen file, then renames it over it; a failure is shown and leaves the file as it was.
    /// The project is not touched. True when the file was written.
    bool OnFileExportNetlist();
    /// Reads a netlist from the file's position into the lists (parts only with IMPORT_PARTS,
    /// nets only with IMPORT_NETS), footprints looked up through GetFootprintPtr, warnings
    /// to the log.
    NetlistReadResult ImportPADSPCBNetlist(TextFileReader& file, int flags,
                                           std::vector<part_info>* pl, std::vector<net_info>* nl);
    /// Appends the netlist of the lists to the file (NetlistExportFlags). Returns the log
    /// lines of the names left out, which the format cannot hold (empty when none was).
    /// Throws CorvaneError for a name the file's encoding cannot hold.
    std::string ExportPADSPCBNetlist(TextFileWriter& file, int flags,
                                     const std::vector<part_info>& pl,
                                     const std::vector<net_info>& nl) const;

    // --- The router exchange (RouterExchange.cpp, SpecctraSession.cpp) ------------------
    /// File/Export .dsn file: saves the project and has the router tool write a Specctra
    /// design file from it, its output in the log.
    void OnFileExportDsn();
    /// File/Import .ses file: has the router tool merge a session file into a copy of the
    /// project, opens that copy as the routed project and lays the session's wires and vias
    /// into it. The project's own file is never written by the import.
    void OnFileImportSes();
    /// Lays the wires and vias of a Specctra session file into the open project, replacing
    /// the traces of every net the session lists. What cannot be used is told in the log
    /// (or, without one, a file that cannot be read or is incomplete in a message). Returns
    /// whether the whole session was read: false for a file that cannot be read, holds no
    /// routes, ends before them, or has a line that ended the reading.
    bool ImportSessionFile(const std::string& path, Log* log, bool verbose);

    // --- Checks and the design rule check (DocumentChecks.cpp) -------------------------
    // Each check shows the log, empties it and writes its report there.
    void OnViewLog();
    void OnToolsCheckPartsAndNets();
    void OnToolsCheckTraces();
    void OnToolsCheckConnectivity();
    /// Clips and combines the copper areas of every net, as one undo event.
    void OnToolsCheckCopperAreas();
    /// The design rule check dialog, which may change the rules and runs the check.
    void OnToolsDrc();
    /// The design rule check with the stored rules, without the dialog.
    void OnToolsRepeatDrc();
    void OnToolsClearDrc();
    /// The errors of the last design rule check, drawn on the board's DRC error layer.
    DRErrorList& DrcErrors() { return *m_drelist; }
    const DRErrorList& DrcErrors() const { return *m_drelist; }

    // --- The change report (CorvaneDoc.cpp) --------------------------------------------
    /// Every edit calls (true, true) after the change: the project is marked modified and
    /// changed since the last autosave, its title gets a '*', the redo list is emptied.
    /// Undo and redo call (true, false), keeping the redo list. (false, ...) marks the
    /// project saved: both flags and the '*' go, both undo lists are emptied. Every call
    /// sends the title and the undo state.
    void ProjectModified(bool modified, bool clear_redo = true);
    /// Empties the undo and the redo list; commands that replace the model wholesale call it
    /// instead of recording undo.
    void ResetUndoState();

    // --- Undo and redo (DocumentUndo.cpp) ----------------------------------------------
    /// Edit/Undo: undoes the newest event unless a drag is under way, then marks the
    /// project modified keeping the redo list. Nothing at all with an empty undo list.
    void OnEditUndo();
    /// Edit/Redo: the same over the redo list.
    void OnEditRedo();
    /// Opens a new event on the undo list (the redo list when `on_redo_list`) recording
    /// everything in the scope as it stands now, closed by the scope record; undoing that
    /// event records the opposite event onto the other list first.
    void PushUndoEvent(const UndoScope& scope, bool on_redo_list = false);
    std::unique_ptr<undo_move_origin> CreateMoveOriginUndoRecord(Length dx, Length dy) const;
    std::unique_ptr<undo_outline> CreateBoardOutlineUndoRecord(const CPolyLine& outline) const;
    std::unique_ptr<undo_outline> CreateMaskCutoutUndoRecord(const CPolyLine& cutout) const;
    /// The undo list's callbacks of the document's records (UndoCallback, bound to this).
    void MoveOriginUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo);
    void BoardOutlineUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo);
    void MaskCutoutUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo);
    /// Moves board outlines, parts, nets, texts and solder-mask cutouts by (dx, dy) nm.
    void ShiftAllByOffset(Length dx, Length dy);

    // --- File commands (DocumentFileCommands.cpp) --------------------------------------
    /// Asks to save a modified project (Yes, No, Cancel) and closes it. A failed save counts
    /// as Cancel: nothing is closed.
    CloseResult FileClose();
    /// New project: closes the current one, runs the options dialog, asks before replacing
    /// an existing project file, writes the empty project at once. False when it stopped.
    bool OnFileNew();
    /// Closes the current project, asks for a file and opens it.
    bool OnFileOpen();
    void OnFileClose();
    /// Writes the project over its own file, keeping the old one as ".bak". On success the
    /// project is unchanged and undo is emptied; on failure both stay.
    bool OnFileSave();
    /// Asks for a file name and writes the project there; the project takes that name.
    bool OnFileSaveAs();
    /// Closes the project and, unless cancelled, sends exitRequested.
    void OnFileExit();
    /// Opens the project at `path` (recent files, the router's result).
    bool OpenRecentFile(const std::string& path);
    /// Whether Add Part, Net, Copper Area and Text are enabled: the board view is active
    /// and a project file has been written or read once.
    bool OnUpdateAddCommands() const;

    // --- Autosave (Autosave.cpp) ---------------------------------------------------------
    /// The main frame's 10-second tick, while the board view is active and a project is
    /// open. Counts only while there are changes not yet autosaved, and writes a copy at
    /// the first tick past the interval at which no drag is under way.
    void OnTimerTick();
    /// Writes the next numbered copy into the "Autosave" folder beside the project file.
    /// False when the folder could not be made (or an autosave is already running); true
    /// when it went as far as writing, even if the write then failed with its own message.
    bool AutoSave();

    // --- Footprints and libraries (CorvaneDoc.cpp) -------------------------------------
    /// Makes the folder the library index's default and registers it (not yet indexed).
    void SetLibraryFolder(const std::string& path);
    /// Deletes every cached footprint that no part of the board or the clipboard uses.
    void PurgeFootprintCache();
    /// The footprint of that name from the cache, else read from the default library folder
    /// into the cache (marking the project modified); null when found nowhere.
    CShape* GetFootprintPtr(std::string_view name);

    // --- The footprint editor's title (CorvaneDoc.cpp) ---------------------------------
    void SetFootprintEditorTitle(std::string_view name);
    void FootprintModified(bool modified);

    // --- Options (GlobalConfiguration.cpp, OptionsSection.cpp) ------------------------
    /// Every option to its default, then "default.cfg" when one is found (program folder,
    /// the user's configuration folder, the common one), then the full library folder.
    /// Throws CorvaneError when "default.cfg" holds bad text; what it set before stays.
    void InitializeNewProject();
    /// InitializeNewProject for the commands: a bad "default.cfg" is shown and the built-in
    /// defaults stand.
    void InitializeNewProjectOrDefaults();
    /// Reads the "[options]" section from the file's position on; leaves the file at the
    /// line that ends it. Throws CorvaneError on bad text.
    void ReadOptions(TextFileReader& file);
    /// Writes the whole "[options]" section. Throws CorvaneError.
    void WriteOptions(TextFileWriter& file) const;

    /// The board layer table; a layer outside 0 to 31 has colour 127, 127, 127 and is not
    /// visible, and setting it changes nothing (SetLayerColor then returns false).
    Rgb GetLayerColor(int layer) const;
    bool SetLayerColor(int layer, Rgb color);
    bool GetLayerVisible(int layer) const;
    void SetLayerVisible(int layer, bool visible);
    /// The same for the footprint editor's table.
    Rgb GetFootprintLayerColor(int layer) const;
    bool SetFootprintLayerColor(int layer, Rgb color);
    bool GetFootprintLayerVisible(int layer) const;
    void SetFootprintLayerVisible(int layer, bool visible);

    /// Sets the copper layer count in the options, the part list and the net list.
    void SetNumCopperLayers(int layers);
    /// Passes the default trace and via widths of the options to the net list.
    void ApplyDefaultWidths();
    /// Gives the board display list every board layer's colour and visibility.
    void ApplyLayersToDisplayList();

    // --- The project file (ProjectFile*.cpp) -------------------------------------------
    /// Writes the project to folder/file_name; when make_backup and the target is the
    /// current project file (current_folder/current_file_name), keeps the old one as
    /// ".bak". False when it could not be written whole (the message has been shown); the
    /// file and its ".bak" are then as they were.
    bool FileSave(const std::string& folder, const std::string& file_name,
                  const std::optional<std::string>& current_folder,
                  const std::optional<std::string>& current_file_name, bool make_backup);
    /// Closes the current project and reads the one at path; false when cancelled or it
    /// could not be read (the project is then not open).
    bool FileOpen(const std::string& path);
    /// Every section of the project file in its order, then the closing line: what a save
    /// writes. Throws CorvaneError when a section cannot be written.
    void WriteProject(TextFileWriter& file) const;
    /// "[footprints]" with every footprint of the map (null: the cache). False when a
    /// footprint could not be written.
    bool WriteFootprints(TextFileWriter& file, const FootprintCache* map = nullptr) const;
    void ReadFootprints(TextFileReader& file, FootprintCache* map = nullptr);
    /// "[board]" from or into the list (null: the board outlines). Throws CorvaneError.
    void WriteBoardOutline(TextFileWriter& file,
                           const std::vector<CPolyLine>* list = nullptr) const;
    void ReadBoardOutline(TextFileReader& file, std::vector<CPolyLine>* list = nullptr);
    /// "[solder_mask_cutouts]" likewise (null: the document's cutouts).
    void WriteSolderMaskCutouts(TextFileWriter& file,
                                const std::vector<CPolyLine>* list = nullptr) const;
    void ReadSolderMaskCutouts(TextFileReader& file, std::vector<CPolyLine>* list = nullptr);

    // --- State ---------------------------------------------------------------------------
    bool IsProjectOpen() const { return m_project_open; }
    bool IsProjectModified() const { return m_project_modified; }
    bool IsModifiedSinceAutosave() const { return m_project_modified_since_autosave; }
    /// True until a project file has been written or read once.
    bool IsPendingFirstSave() const { return m_pending_first_save; }
    const std::string& WindowTitle() const { return m_window_title; }
    const std::string& FootprintEditorTitle() const { return m_fp_window_title; }
    bool IsFootprintModified() const { return m_footprint_modified; }
    /// The footprint editor was opened for the selected part.
    bool m_edit_footprint = false;
    /// The footprint editor's footprint was saved into a library or imported since it opened.
    bool m_footprint_saved = false;

    const std::filesystem::path& ProgramFolder() const { return m_app_dir; }
    /// The project file's folder (no closing separator), its name and its full path.
    const std::string& ProjectFolder() const { return m_path_to_folder; }
    const std::string& ProjectFileName() const { return m_pcb_filename; }
    const std::string& ProjectFilePath() const { return m_pcb_full_path; }

    ProjectOptions& Options() { return m_options; }
    const ProjectOptions& Options() const { return m_options; }
    /// The version of the last options section read; the "[nets]" reader needs it.
    double ReadVersion() const { return m_read_version; }
    /// Entry i: the current layer that layer i of the file being read stands for.
    const FileLayerMap& FileLayers() const { return m_file_layer_map; }

    /// Seconds counted towards the next autosave.
    int m_auto_elapsed = 0;

    // --- The model -----------------------------------------------------------------------
    Prompter& GetPrompter() const { return m_prompter; }
    Log& GetLog() const { return m_log; }
    CDisplayList& BoardDisplayList() { return *m_dlist; }
    CDisplayList& FootprintDisplayList() { return *m_dlist_fp; }
    const CStrokeFont& StrokeFont() const { return *m_smfontutil; }
    CPartList& PartList() { return *m_plist; }
    const CPartList& PartList() const { return *m_plist; }
    CNetList& NetList() { return *m_nlist; }
    const CNetList& NetList() const { return *m_nlist; }
    CTextList& TextList() { return *m_tlist; }
    const CTextList& TextList() const { return *m_tlist; }
    FootprintCache& Footprints() { return m_footprint_cache; }
    const FootprintCache& Footprints() const { return m_footprint_cache; }
    CFootLibFolderMap& LibraryFolders() { return *m_footlibfoldermap; }
    std::vector<CPolyLine>& BoardOutlines() { return m_board_outline; }
    const std::vector<CPolyLine>& BoardOutlines() const { return m_board_outline; }
    std::vector<CPolyLine>& SolderMaskCutouts() { return m_sm_cutout; }
    const std::vector<CPolyLine>& SolderMaskCutouts() const { return m_sm_cutout; }
    CUndoList& UndoList() { return *m_undo_list; }
    CUndoList& RedoList() { return *m_redo_list; }

    /// The clipboard: lists drawn nowhere, filled by copy, cut and paste from a group file.
    struct Clipboard {
        std::unique_ptr<CPartList> parts;
        std::unique_ptr<CNetList> nets;
        std::unique_ptr<CTextList> texts;
        std::vector<CPolyLine> sm_cutouts;
        std::vector<CPolyLine> board_outlines;
    };
    Clipboard& GetClipboard() { return m_clip; }

    // --- Paste group from file (PasteGroupFile.cpp) ------------------------------------
    /// Edit/Paste group from file: asks for a group file (a project file holding a piece of
    /// a board), reads it into the clipboard, adds the footprints the project lacks to the
    /// cache and has the board view paste and drag the group. A file that is damaged, ends
    /// early or has more copper layers than the project is refused with a message and
    /// changes nothing: the clipboard, the cache, the board and undo stay as they were.
    void OnEditPasteFromFile();

    // --- Group files (GroupFileWrite.cpp) ----------------------------------------------
    /// The clipboard as a group file: the project's options, the footprints the clipboard
    /// parts use, the clipboard's outlines, cutouts, parts, nets and texts, and the closing
    /// line. Throws CorvaneError when a section cannot be written.
    void WriteGroupFile(TextFileWriter& file) const;
    /// The folder the question for a group file starts in.
    std::string GroupFileFolder() const { return InitialFileFolder(); }

signals:
    /// The main window's title changed (the project's, or the footprint editor's).
    void titleChanged(const QString& title);
    /// A project was opened or closed: the project menus and items follow.
    void projectStateChanged(bool project_open);
    /// Edit/Undo and Edit/Redo follow.
    void undoStateChanged(bool can_undo, bool can_redo);
    /// The grid lists, spacings, snap angle or units were read anew: the grid toolbar
    /// refills its lists.
    void gridListsChanged();
    /// File/Exit was not cancelled: the main window closes.
    void exitRequested();
    /// A group read from a file waits in the clipboard lists: the board view pastes a copy
    /// into the project, renaming parts and nets whose names clash, and starts dragging it.
    void groupReadyToPaste();

private:
    void SetWindowTitle(std::string title);
    /// Undoes one event of `list` (DocumentUndo.cpp).
    void UndoOneEvent(CUndoList& list);
    void PushNetRecords(CUndoList& list, const std::string& name);
    void PushOutlineRecords(CUndoList& list, const std::vector<CPolyLine>& outlines, bool cutouts);
    void ScopeUndoCallback(int type, std::unique_ptr<UndoData> data, bool undo);
    void SendUndoState();
    /// Opens the project menus and resets the view after New or Open.
    void ShowProjectOpened();
    /// Applies the side effects of the options on the model: layer counts, the SMT flag,
    /// default widths and annular rings.
    void ApplyOptionsToModel();
    /// One line of the "[options]" section: the keys that are more than a value.
    void ReadKeyLine(TextFileReader& file, const KeyLine& line);
    void ReadLayerInfo(const KeyLine& line);
    /// Writes the project over its own file (Save, and Yes to the close prompt).
    bool SaveProject();
    /// Every option to its default but those a new project keeps, passed on to the model
    /// and the display lists.
    void SetDefaultOptions();
    /// Where "default.cfg" is looked for, in order.
    std::vector<std::filesystem::path> GlobalConfigurationFolders() const;
    /// Absolute form of a folder given relative to the program folder, no closing separator.
    std::string AbsoluteFolder(const std::string& folder) const;
    /// The same, where the program folder's neighbour `name` ("lib", "projects") stands for
    /// the user's own folder of that name when the user may not write there.
    std::string UsersFolder(const std::string& folder, std::string_view name) const;
    /// The folder the Open and Save As questions start in.
    std::string InitialFileFolder() const;
    /// Empty clipboard lists, linked to each other and to the footprint cache.
    Clipboard MakeClipboard() const;
    /// Reads a whole group file (the one at `path`) into new clipboard lists; the footprints
    /// the cache lacks go into it and their names into `added`, and the parts and nets kept
    /// under another name are told in the log. Throws CorvaneError when the group is refused.
    Clipboard ReadGroupFile(TextFileReader& file, const std::string& path,
                            std::vector<std::string>& added);
    /// Empties every list of the clipboard.
    void ClearClipboard();
    /// Recalculates the ratlines of the visible nets unless the ratline layer is hidden or
    /// automatic ratlines are off.
    void RefreshRatlines();
    /// Shows the log window and empties the log.
    void ShowAndClearLog();
    /// Tells in the log window, by the line of the file at `path` where each stood, the parts
    /// and nets that the readers kept under another name; nothing when there are none.
    /// `file_kind` names the file ("project file", "group file").
    void LogRenamedRecords(std::string_view file_kind, const std::string& path,
                           const std::vector<RenamedRecord>& parts,
                           const std::vector<RenamedRecord>& nets);
    /// Empties the error list; a selected error is deselected first, so that the view holds
    /// no error that is gone.
    void ClearDrcErrors();
    void RequestViewRepaint();
    /// The copper layer count of the options dialog applied: layers added are shown, fewer
    /// layers move their traces where the user says or keep the count when cancelled.
    void ChangeCopperLayerCount(int new_count);

    Prompter& m_prompter;
    Log& m_log;
    BoardViewHooks* m_view = nullptr;
    ShellHooks* m_shell = nullptr;
    DialogHooks m_dialogs;

    bool m_pending_first_save = true;
    bool m_project_open = false;
    bool m_project_modified = false;
    bool m_project_modified_since_autosave = false;
    bool m_footprint_modified = false;
    /// The import dialog's verbose box as it was last left, for the rest of the run.
    bool m_ses_import_verbose = false;
    /// Set while an autosave runs: a tick inside one of its message boxes starts no other.
    bool m_autosave_running = false;
    /// The warning about obsolete header footprints at open; off for the rest of the run once
    /// the user ticks "Don't show this message again".
    MessageSwitch m_header_warning;

    std::filesystem::path m_app_dir;
    std::string m_path_to_folder;
    std::string m_window_title;
    std::string m_fp_window_title;
    std::string m_pcb_filename;
    std::string m_pcb_full_path;

    ProjectOptions m_options;
    double m_read_version = PROGRAM_VERSION;
    FileLayerMap m_file_layer_map = identity_layer_map();

    // Declared in the order of dependence: what refers to another member comes after it, so
    // it goes first. Parts refer to the footprints, nets to the parts, everything drawn to
    // the display lists, undo records and the clipboard to the lists.
    FootprintCache m_footprint_cache;
    std::unique_ptr<CStrokeFont> m_smfontutil;
    std::unique_ptr<CDisplayList> m_dlist;
    std::unique_ptr<CDisplayList> m_dlist_fp;
    std::unique_ptr<CFootLibFolderMap> m_footlibfoldermap;
    std::vector<CPolyLine> m_board_outline;
    std::vector<CPolyLine> m_sm_cutout;
    std::unique_ptr<CPartList> m_plist;
    std::unique_ptr<CNetList> m_nlist;
    std::unique_ptr<CTextList> m_tlist;
    std::unique_ptr<DRErrorList> m_drelist;
    std::unique_ptr<CUndoList> m_undo_list;
    std::unique_ptr<CUndoList> m_redo_list;
    Clipboard m_clip;
};
