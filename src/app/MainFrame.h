#pragma once
// The main window: the editors' views in turn as its central widget, the menu bar of the
// active editor, the basic and the grid toolbar, the status bar, the program's one timer
// (the autosave tick) and the log window. It passes the grid toolbar's choices to the active
// editor, hides the cursor over the board's drawing area while the board view asks for it,
// and keeps its toolbar layout and placement in the profile.

#include "app/CommandMenuBar.h"
#include "app/CommandTable.h"

#include <QCursor>
#include <QMainWindow>
#include <QRect>
#include <QTimer>

#include <array>
#include <optional>

class CCorvaneApp;
class CCorvaneDoc;
class CCorvaneView;
class CDlgLog;
class CMyToolBar;
class QLabel;
class QSettings;
class QStackedWidget;
class QToolBar;
struct WindowPlacement;

/// The status bar's panes: 0 prompts (stretching), then the four the views write.
inline constexpr int NUM_STATUS_PANES = 5;
/// Milliseconds between two autosave ticks.
inline constexpr int TIMER_PERIOD_MS = 10000;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    /// Builds the window around the document's board view (already its initial update),
    /// greys what needs a project, and restores the toolbar layout saved in `settings`.
    CMainFrame(CCorvaneApp& app, CCorvaneDoc& doc, CDlgLog& log, QSettings& settings);
    ~CMainFrame() override;

    CCorvaneView& BoardView() { return *m_board_view; }
    CMyToolBar& GridToolBar() { return *m_grid_toolbar; }
    QToolBar& BasicToolBar() { return *m_basic_toolbar; }
    CommandMenuBar& BoardMenus() { return m_board_menus; }
    CommandMenuBar& FootprintMenus() { return m_footprint_menus; }

    /// The log window, shown, repainted and brought to the top.
    CDlgLog* GetLogWindow();
    /// Sets one pane's text and repaints the bar at once; returns 0. Other panes are ignored.
    /// A text too long for its pane is shown cut with "..." and whole in the pane's tip.
    int SetStatusText(int pane, const QString& text);
    /// The whole text of the pane.
    QString StatusText(int pane) const;

    /// With `enable` and a rectangle (screen pixels), the cursor is blanked while it is over
    /// the board view inside the rectangle; `enable` false shows it again everywhere.
    void SetHideCursorRect(bool enable, const std::optional<QRect>& screen_rect);
    bool IsCursorHidden() const { return m_cursor_hidden; }

    // --- The active editor ---------------------------------------------------------------
    QWidget* ActiveView() const;
    /// Makes `view` (the board view or one added by AddView) the central widget and puts the
    /// board's or the footprint editor's menus into the menu bar.
    void ShowView(QWidget* view, bool board_menus);
    /// Takes a view (the frame owns it from now on, until RemoveView).
    void AddView(QWidget* view);
    void RemoveView(QWidget* view);
    /// Refills the grid toolbar with the board's lists and shows the board's check boxes.
    void FillGridToolBarForBoard();

    // --- The bars the View menu shows and hides ------------------------------------------
    /// Shows the basic toolbar (ID_VIEW_TOOLBAR), the status bar (ID_VIEW_STATUS_BAR) or the
    /// grid toolbar (ID_VIEW_GRID_TOOLBAR) when it is hidden, else hides it.
    void ToggleBar(int id);
    /// Whether the bar of that command is shown (not hidden), for its check mark.
    bool IsBarShown(int id) const;

    // --- Command states ------------------------------------------------------------------
    const CommandState& State() const { return m_state; }
    /// Applies the rules to both editors' menus after a change of the state.
    void RefreshCommands();
    void SetFootprintEditorAvailable(bool available);
    /// The footprint editor's Edit/Undo and Edit/Redo follow its snapshot stacks.
    void SetFootprintUndoEnabled(bool enabled);
    void SetFootprintRedoEnabled(bool enabled);
    void SetRecentFiles(const std::vector<std::string>& paths);

    /// Puts the window where the profile says and shows it (maximized for ShowCmd 3).
    void ShowWithPlacement(const WindowPlacement& placement, int show_cmd);
    /// The 10-second tick: the autosave counts while the board view is active and a project
    /// is open.
    void OnTimer();

protected:
    /// The close box and File/Exit: the footprint editor returns to the board instead; else
    /// the project is closed (Cancel keeps the window) and the layout and placement saved.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildStatusBar();
    void BuildBasicToolBar();
    void BuildGridToolBar();
    void ConnectDocument();
    void ConnectBoardView();
    /// The status bar as it is with no project: panes 1 and 2 at their first texts, 3 and 4
    /// as the board view shows them then.
    void ShowNoProjectStatus();
    /// The View menu's check marks from the bars as they are.
    void UpdateBarChecks();
    /// The bar that a View command shows and hides; null for other commands.
    QWidget* Bar(int id) const;
    /// Blanks the board view's cursor, or gives it its own back; at most one blanking.
    void SetCursorBlanked(bool blank);
    bool BoardViewActive() const;

    CCorvaneApp& m_app;
    CCorvaneDoc& m_doc;
    CDlgLog& m_log;
    QSettings& m_settings;
    QStackedWidget* m_views = nullptr;
    CCorvaneView* m_board_view = nullptr;
    QToolBar* m_basic_toolbar = nullptr;
    CMyToolBar* m_grid_toolbar = nullptr;
    std::array<QLabel*, NUM_STATUS_PANES> m_panes{};
    std::array<QString, NUM_STATUS_PANES> m_pane_texts;
    CommandMenuBar m_board_menus;
    CommandMenuBar m_footprint_menus;
    CommandState m_state;
    QTimer m_timer;

    bool m_hide_enabled = false;
    QRect m_hide_rect;
    bool m_cursor_hidden = false;
    QCursor m_view_cursor; ///< the board view's own cursor while it is blanked
};
