#pragma once
// The grid toolbar: the main window's second toolbar, with Add Part, Add Net, Copper Area and
// Add Text, the units, the visible, placement and routing grids and the snap angle of the
// active editor, and the board editor's "Keep Trace" and "Highlight" boxes. Every choice
// the user confirms leaves as a signal, which the main window passes to the active editor.

#include "foundation/text/Units.h"

#include <QToolBar>

#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;

/// The text of one grid list entry: a length in nm, metric (shown in mm) when negative.
/// -1000000 gives "1 mm", 254000 gives "10", 635 gives "0.025".
std::string GridEntryText(double entry);

/// What SetLists shows: the texts of one list and the entry selected (none: no entry equals
/// the spacing).
struct GridListView {
    std::vector<std::string> texts;
    std::optional<int> selected;
};
/// The texts of a grid list and the last entry whose absolute value equals `spacing`.
GridListView MakeGridListView(const std::vector<double>& entries, double spacing);

/// The toolbar is named "gridToolBar" for the saved window layout; its lists are named "units",
/// "visibleGrid", "placementGrid", "routingGrid" and "angle", its boxes "keepTrace" and
/// "highlight".
class CMyToolBar : public QToolBar {
    Q_OBJECT

public:
    /// The four tool buttons trigger these actions of the caller's command table; a null
    /// action gets no button.
    CMyToolBar(QWidget* parent, QAction* add_part, QAction* add_net, QAction* add_area,
               QAction* add_text);

    /// Refills the four lists and selects the current values; without a routing list the
    /// routing box shows the single item "---". Units 0 or 1 select "mm", others "mil".
    void SetLists(const std::vector<double>& visible, const std::vector<double>& placement,
                  const std::vector<double>* routing, double visible_spacing,
                  double placement_spacing, double routing_spacing, int snap_angle, int units);
    /// Selects "mil" for MIL and "mm" for any other code, and reports the choice as if the
    /// user had made it.
    void SetUnits(int units);
    bool GetKeepTrace() const;
    bool GetHighlight() const;
    /// Shows "Keep Trace" and "Highlight" for the board editor, hides them otherwise.
    void ShowBoardEditorBoxes(bool show);
    /// Greys the lists and the boxes, or gives them back: they need an editor with a board
    /// or a footprint to work on.
    void SetControlsEnabled(bool enabled);

    QComboBox& UnitsBox() { return *m_units; }
    QComboBox& VisibleGridBox() { return *m_visible; }
    QComboBox& PlacementGridBox() { return *m_placement; }
    QComboBox& RoutingGridBox() { return *m_routing; }
    QComboBox& AngleBox() { return *m_angle; }

signals:
    /// The index chosen in the list (angle: 0 = 45, 1 = 90, 2 = off; units: 0 = mil, 1 = mm).
    void visibleGridChosen(int index);
    void placementGridChosen(int index);
    void routingGridChosen(int index);
    void snapAngleChosen(int index);
    void unitsChosen(int index);
    /// "Highlight" was clicked: the active view repaints with or without the dimming.
    void highlightToggled(bool on);
    /// "Keep Trace" was ticked or cleared: a part dropped afterwards keeps its traces routed.
    void keepTraceToggled(bool on);

private:
    QComboBox* m_units = nullptr;
    QComboBox* m_visible = nullptr;
    QComboBox* m_placement = nullptr;
    QComboBox* m_routing = nullptr;
    QComboBox* m_angle = nullptr;
    QCheckBox* m_keep_trace = nullptr;
    QCheckBox* m_highlight = nullptr;
    QAction* m_keep_trace_action = nullptr;
    QAction* m_highlight_action = nullptr;
};
