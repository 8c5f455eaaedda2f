#include "app/MainFrame.h"

#include "app/AppSettings.h"
#include "app/BoardCommandTable.h"
#include "app/CorvaneApp.h"
#include "app/GridToolBar.h"
#include "board_editor/BoardView.h"
#include "project/CorvaneDoc.h"
#include "ui/LogWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

/// Each pane is as wide as its sample text in the bar's font; its first text.
struct PaneRow {
    const char* sample; ///< none for the stretching pane
    const char* initial;
};
constexpr std::array<PaneRow, NUM_STATUS_PANES> PANES{{
    {nullptr, QT_TRANSLATE_NOOP("CMainFrame", "Ready")},
    {"X: -9999999", "X: 0"},
    {"Y: -9999999", "Y: 0"},
    {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "hello"},
    {"BottomXXX", "hello"},
}};
constexpr int STRETCH_PANE_MIN_WIDTH = 100;
/// Room for the frame a status-bar pane draws around its text, pixels.
constexpr int PANE_MARGIN = 8;

/// The style's icons of the basic toolbar's buttons; a command without one shows its text.
QIcon ToolbarIcon(int id, const QStyle& style) {
    switch (id) {
    case ID_FILE_NEW:
        return style.standardIcon(QStyle::SP_FileIcon);
    case ID_FILE_OPEN:
        return style.standardIcon(QStyle::SP_DialogOpenButton);
    case ID_FILE_SAVE:
        return style.standardIcon(QStyle::SP_DialogSaveButton);
    case ID_APP_ABOUT:
        return style.standardIcon(QStyle::SP_MessageBoxInformation);
    default:
        return QIcon::fromTheme(QStringLiteral("document-print"));
    }
}

/// `text` cut at the end to `room` pixels and marked by three full stops.
QString Elided(const QString& text, const QFontMetrics& metrics, int room) {
    const QString mark = QStringLiteral("...");
    // The longest start of the text that fits with the mark.
    qsizetype fits = 0;
    qsizetype too_long = text.size() + 1;
    while (too_long - fits > 1) {
        const qsizetype middle = (fits + too_long) / 2;
        if (metrics.horizontalAdvance(text.left(middle) + mark) <= room)
            fits = middle;
        else
            too_long = middle;
    }
    return text.left(fits) + mark;
}

} // namespace

CMainFrame::CMainFrame(CCorvaneApp& app, CCorvaneDoc& doc, CDlgLog& log, QSettings& settings)
    : m_app(app), m_doc(doc), m_log(log), m_settings(settings),
      m_board_menus(BoardCommandTable(), app), m_footprint_menus(FootprintCommandTable(), app) {
    setWindowTitle(QString::fromStdString(doc.WindowTitle()));
    m_views = new QStackedWidget(this);
    setCentralWidget(m_views);
    m_board_view = new CCorvaneView(doc);
    m_views->addWidget(m_board_view);
    m_board_view->installEventFilter(this);

    BuildStatusBar();
    BuildBasicToolBar();
    BuildGridToolBar();
    ConnectBoardView();
    ConnectDocument();
    m_board_view->OnInitialUpdate();
    FillGridToolBarForBoard();

    m_board_menus.Install(*menuBar());
    m_state.project_open = doc.IsProjectOpen();
    m_state.add_part_dialog = static_cast<bool>(doc.Dialogs().add_part);
    m_state.can_save_as_library = doc.CanSaveProjectAsLibrary();
    // Parts come and go without a signal; the File menu looks again each time it opens.
    if (QMenu* file = m_board_menus.Menu(MenuName::File))
        connect(file, &QMenu::aboutToShow, this, [this] {
            m_state.can_save_as_library = m_doc.CanSaveProjectAsLibrary();
            RefreshCommands();
        });
    // An autosave may end a new project's pending first save without a signal.
    if (QMenu* add = m_board_menus.Menu(MenuName::Add))
        connect(add, &QMenu::aboutToShow, this, &CMainFrame::RefreshCommands);
    RefreshCommands();
    restoreState(m_settings.value(DOCK_STATE_KEY).toByteArray());
    for (QToolBar* bar : {m_basic_toolbar, static_cast<QToolBar*>(m_grid_toolbar)})
        connect(bar, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateBarChecks);
    UpdateBarChecks();

    m_timer.setInterval(TIMER_PERIOD_MS);
    connect(&m_timer, &QTimer::timeout, this, &CMainFrame::OnTimer);
    m_timer.start();
}

CMainFrame::~CMainFrame() {
    m_board_view->removeEventFilter(this);
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    for (int i = 0; i < NUM_STATUS_PANES; ++i) {
        const PaneRow& row = PANES[static_cast<std::size_t>(i)];
        const QString initial = i == 0 ? tr(row.initial) : QString::fromLatin1(row.initial);
        auto* label = new QLabel(initial);
        m_panes[static_cast<std::size_t>(i)] = label;
        m_pane_texts[static_cast<std::size_t>(i)] = initial;
        if (!row.sample) {
            label->setMinimumWidth(STRETCH_PANE_MIN_WIDTH);
            bar->addWidget(label, 1);
            continue;
        }
        label->setFixedWidth(
            label->fontMetrics().horizontalAdvance(QString::fromLatin1(row.sample)) + PANE_MARGIN);
        bar->addPermanentWidget(label);
    }
}

void CMainFrame::BuildBasicToolBar() {
    m_basic_toolbar = addToolBar(tr("Basic Toolbar"));
    m_basic_toolbar->setObjectName(QStringLiteral("basicToolBar"));
    for (int id : BASIC_TOOLBAR_COMMANDS) {
        QAction* action = m_board_menus.Action(id);
        const QIcon icon = ToolbarIcon(id, *style());
        if (!icon.isNull())
            action->setIcon(icon);
        m_basic_toolbar->addAction(action);
    }
}

void CMainFrame::BuildGridToolBar() {
    // The Add commands come with their dialogs; until then the toolbar has no buttons for them.
    m_grid_toolbar = new CMyToolBar(this, nullptr, nullptr, nullptr, nullptr);
    addToolBar(m_grid_toolbar);
    // Each choice goes to the active editor: the board view checks the index itself.
    const auto forward = [this](void (CCorvaneView::*board)(int), const char* footprint) {
        return [this, board, footprint](int index) {
            if (BoardViewActive())
                (m_board_view->*board)(index);
            else
                m_app.ForwardToFootprintView(footprint, index);
        };
    };
    connect(m_grid_toolbar, &CMyToolBar::visibleGridChosen, this,
            forward(&CCorvaneView::OnChangeVisibleGrid, "OnChangeVisibleGrid"));
    connect(m_grid_toolbar, &CMyToolBar::placementGridChosen, this,
            forward(&CCorvaneView::OnChangePlacementGrid, "OnChangePlacementGrid"));
    connect(m_grid_toolbar, &CMyToolBar::routingGridChosen, this, [this](int index) {
        if (BoardViewActive())
            m_board_view->OnChangeRoutingGrid(index);
    });
    connect(m_grid_toolbar, &CMyToolBar::snapAngleChosen, this,
            forward(&CCorvaneView::OnChangeSnapAngle, "OnChangeSnapAngle"));
    connect(m_grid_toolbar, &CMyToolBar::unitsChosen, this,
            forward(&CCorvaneView::OnChangeUnits, "OnChangeUnits"));
    connect(m_grid_toolbar, &CMyToolBar::highlightToggled, m_board_view,
            &CCorvaneView::SetHighlightBoxChecked);
    connect(m_grid_toolbar, &CMyToolBar::keepTraceToggled, m_board_view,
            &CCorvaneView::SetKeepTraceChecked);
}

void CMainFrame::ConnectBoardView() {
    // A command that switches to the footprint editor ends in the board view, which then
    // still reports its selection: only the active view's texts reach the status bar.
    connect(m_board_view, &CCorvaneView::statusTextChanged, this,
            [this](int pane, const QString& text) {
                if (BoardViewActive())
                    SetStatusText(pane, text);
            });
    connect(m_board_view, &CCorvaneView::mainMenuChanged, this, [this](bool full_menu) {
        m_state.dragging = !full_menu;
        RefreshCommands();
    });
    connect(m_board_view, &CCorvaneView::groupCommandsEnabled, this, [this](bool enabled) {
        m_state.group_selected = enabled;
        RefreshCommands();
    });
    connect(m_board_view, &CCorvaneView::clipboardFilled, this, [this](bool filled) {
        m_state.clipboard_filled = filled;
        RefreshCommands();
    });
}

void CMainFrame::ConnectDocument() {
    connect(&m_doc, &CCorvaneDoc::titleChanged, this, &QWidget::setWindowTitle);
    connect(&m_doc, &CCorvaneDoc::projectStateChanged, this, [this](bool open) {
        m_state.project_open = open;
        m_state.add_part_dialog = static_cast<bool>(m_doc.Dialogs().add_part);
        m_state.can_save_as_library = m_doc.CanSaveProjectAsLibrary();
        if (!open)
            ShowNoProjectStatus();
        RefreshCommands();
    });
    connect(&m_doc, &CCorvaneDoc::undoStateChanged, this, [this](bool can_undo, bool can_redo) {
        m_state.can_undo = can_undo;
        m_state.can_redo = can_redo;
        RefreshCommands();
    });
    connect(&m_doc, &CCorvaneDoc::gridListsChanged, this, [this] {
        if (BoardViewActive())
            FillGridToolBarForBoard();
    });
    connect(&m_doc, &CCorvaneDoc::exitRequested, this, &QWidget::close);
}

void CMainFrame::RefreshCommands() {
    m_state.add_commands = m_doc.OnUpdateAddCommands();
    m_board_menus.Apply(m_state);
    m_footprint_menus.Apply(m_state);
    // The footprint editor works without a project; the board editor has nothing to grid.
    m_grid_toolbar->SetControlsEnabled(m_state.project_open || !BoardViewActive());
}

void CMainFrame::ShowNoProjectStatus() {
    for (int pane : {STATUS_X, STATUS_Y})
        SetStatusText(pane, QString::fromLatin1(PANES[static_cast<std::size_t>(pane)].initial));
    m_board_view->ShowNoProject();
}

void CMainFrame::SetFootprintEditorAvailable(bool available) {
    m_state.footprint_editor = available;
    RefreshCommands();
}

void CMainFrame::SetFootprintUndoEnabled(bool enabled) {
    m_state.footprint_can_undo = enabled;
    RefreshCommands();
}

void CMainFrame::SetFootprintRedoEnabled(bool enabled) {
    m_state.footprint_can_redo = enabled;
    RefreshCommands();
}

void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths) {
    m_state.recent_files = static_cast<int>(paths.size());
    m_board_menus.SetRecentFiles(paths);
    RefreshCommands();
}

// --- The bars the View menu shows and hides ----------------------------------------------

QWidget* CMainFrame::Bar(int id) const {
    switch (id) {
    case ID_VIEW_TOOLBAR:
        return m_basic_toolbar;
    case ID_VIEW_GRID_TOOLBAR:
        return m_grid_toolbar;
    case ID_VIEW_STATUS_BAR:
        return statusBar();
    default:
        return nullptr;
    }
}

void CMainFrame::ToggleBar(int id) {
    // A toolbar's own toggle action (its right-click menu entry) follows its show and hide.
    if (QWidget* bar = Bar(id))
        bar->setVisible(!bar->isVisibleTo(this));
    UpdateBarChecks();
}

bool CMainFrame::IsBarShown(int id) const {
    // Asked of the window too before it is first shown: what showing it would show.
    const QWidget* bar = Bar(id);
    return bar && bar->isVisibleTo(this);
}

void CMainFrame::UpdateBarChecks() {
    for (int id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_GRID_TOOLBAR})
        if (QAction* action = m_board_menus.Action(id))
            action->setChecked(IsBarShown(id));
}

// --- Log window and status bar -----------------------------------------------------------

CDlgLog* CMainFrame::GetLogWindow() {
    m_log.ShowLog();
    return &m_log;
}

int CMainFrame::SetStatusText(int pane, const QString& text) {
    if (pane < 0 || pane >= NUM_STATUS_PANES)
        return 0;
    const auto i = static_cast<std::size_t>(pane);
    QLabel* label = m_panes[i];
    m_pane_texts[i] = text;
    // The panes beside the stretching one keep their width: a long text must not run on.
    const int room = label->width() - PANE_MARGIN;
    const bool fits = !PANES[i].sample || label->fontMetrics().horizontalAdvance(text) <= room;
    label->setText(fits ? text : Elided(text, label->fontMetrics(), room));
    label->setToolTip(fits ? QString() : text);
    label->repaint();
    return 0;
}

QString CMainFrame::StatusText(int pane) const {
    if (pane < 0 || pane >= NUM_STATUS_PANES)
        return {};
    return m_pane_texts[static_cast<std::size_t>(pane)];
}

// --- Views -------------------------------------------------------------------------------

QWidget* CMainFrame::ActiveView() const {
    return m_views->currentWidget();
}

bool CMainFrame::BoardViewActive() const {
    return ActiveView() == m_board_view;
}

void CMainFrame::AddView(QWidget* view) {
    m_views->addWidget(view);
}

void CMainFrame::RemoveView(QWidget* view) {
    m_views->removeWidget(view);
}

void CMainFrame::ShowView(QWidget* view, bool board_menus) {
    (board_menus ? m_board_menus : m_footprint_menus).Install(*menuBar());
    // The basic toolbar keeps the board's File actions in the window: the keys they share
    // with the footprint editor (Ctrl+N, Ctrl+S, Ctrl+P) are its own while its menus are in.
    m_board_menus.YieldShortcutsTo(board_menus ? nullptr : &m_footprint_menus);
    m_views->setCurrentWidget(view);
    m_board_view->SetActiveView(view == m_board_view);
    view->setFocus();
    RefreshCommands();
}

void CMainFrame::FillGridToolBarForBoard() {
    const ProjectOptions& o = m_doc.Options();
    m_grid_toolbar->SetLists(o.visible_grid.items, o.placement_grid.items, &o.routing_grid.items,
                             o.visible_grid.spacing, o.placement_grid.spacing,
                             o.routing_grid.spacing, o.snap_angle, o.units);
    m_grid_toolbar->ShowBoardEditorBoxes(true);
}

// --- Timer, close, placement -------------------------------------------------------------

void CMainFrame::OnTimer() {
    if (BoardViewActive() && m_doc.IsProjectOpen())
        m_doc.OnTimerTick();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!BoardViewActive()) {
        event->ignore();
        m_app.OnFootprintFileClose();
        return;
    }
    if (m_doc.FileClose() == CloseResult::Cancelled) {
        event->ignore();
        return;
    }
    m_settings.setValue(DOCK_STATE_KEY, saveState());
    WriteWindowPlacement(m_settings, normalGeometry(), saveGeometry(), isMaximized());
    m_log.hide();
    event->accept();
}

void CMainFrame::ShowWithPlacement(const WindowPlacement& placement, int show_cmd) {
    if (placement.geometry.isEmpty() || !restoreGeometry(placement.geometry)) {
        if (placement.normal)
            setGeometry(*placement.normal);
        else
            resize(1280, 860);
    }
    if (show_cmd == SHOW_CMD_MAXIMIZED)
        showMaximized();
    else
        showNormal();
}

// --- Cursor hiding -----------------------------------------------------------------------

void CMainFrame::SetHideCursorRect(bool enable, const std::optional<QRect>& screen_rect) {
    if (enable && screen_rect)
        m_hide_rect = *screen_rect;
    m_hide_enabled = enable;
    SetCursorBlanked(m_hide_enabled && m_hide_rect.contains(QCursor::pos()));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_board_view) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            SetCursorBlanked(m_hide_enabled && m_hide_rect.contains(global));
        } else if (event->type() == QEvent::Leave) {
            SetCursorBlanked(false);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::SetCursorBlanked(bool blank) {
    if (blank == m_cursor_hidden)
        return;
    if (blank) {
        m_view_cursor = m_board_view->cursor();
        m_board_view->setCursor(Qt::BlankCursor);
    } else {
        m_board_view->setCursor(m_view_cursor);
    }
    m_cursor_hidden = blank;
}
