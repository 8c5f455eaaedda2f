#pragma once
// Where a click lands in the board view (a function-key button, a row of the left pane, the
// board) and which command a double click runs in each cursor mode: plain answers that the
// pointer handlers act on.

#include <QPoint>
#include <QSize>

#include <optional>

/// What a click in the view's client area hits.
struct PaneHit {
    enum class Kind { Nothing, FunctionKey, LayerBox, LayerName, MaskRow, Board };
    Kind kind = Kind::Nothing;
    int index = 0; ///< the key (0 for F1), the layer row or the mask row
    friend bool operator==(const PaneHit&, const PaneHit&) = default;
};

/// The target of a click at `p` in a view of `client` size whose left pane shows
/// `layer_rows` layer rows. Below the drawing area only the buttons count, left of it only
/// the boxes, names and mask rows; the gaps between them hit nothing.
PaneHit PaneHitAt(QPoint p, QSize client, int left_pane_width, int bottom_pane_height,
                  int layer_rows);

/// What the double click's command depends on besides the mode.
struct DoubleClickFacts {
    bool shift = false;
    bool pin_has_net = false;      ///< mode 8
    bool can_move_segment = false; ///< mode 9
};

/// The command (BoardCommandIds.h) a double click runs in `mode`; none in the other modes.
std::optional<int> DoubleClickCommand(int mode, const DoubleClickFacts& facts);
