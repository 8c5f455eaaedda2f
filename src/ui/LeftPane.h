#pragma once
// The left pane of the editors: one row per layer (colour box or crossed box, name, key hint,
// the marker of the active layer), and below it the board editor's selection mask and its
// legend. The editor fills a LeftPaneContent; the pane draws it and says where its rows are,
// so that clicks are tested against the same rectangles.

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

struct LeftPaneLayerRow {
    QColor color;
    bool visible = true;
    QString name;
    QString key_hint; ///< empty for none
    bool active = false;
};

struct LeftPaneMaskRow {
    QString name;
    bool enabled = true; ///< green when set, red when clear
};

struct LeftPaneContent {
    int width = 140;
    std::vector<LeftPaneLayerRow> layers;
    QString mask_caption; ///< empty: no mask section
    std::vector<LeftPaneMaskRow> mask;
    std::vector<QString> legend;
    /// Where the legend starts, pixels from the top; none: below the last row.
    std::optional<int> legend_top;
};

/// Rows are this many pixels apart, starting this far from the top.
inline constexpr int PANE_ROW_PITCH = 14;
inline constexpr int PANE_TOP = 10;

/// The colour box of layer row r; names start at x 30.
QRect LayerBoxRect(int r);
QRect LayerNameRect(int r, int pane_width);
/// The selection-mask box row k below `layer_rows` layer rows (the clickable rectangle).
QRect MaskRowRect(int layer_rows, int k, int pane_width);

/// Paints the pane; `clear` first fills the pane white (after the panes were invalidated).
void PaintLeftPane(QPainter& painter, const LeftPaneContent& content, int pane_height, bool clear);
