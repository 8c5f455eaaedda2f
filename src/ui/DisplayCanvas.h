#pragma once
// The drawing surface both editors are built on: a widget split into a left pane, a bottom
// pane and the drawing area, which shows a display list through a ViewMapping. The panes and
// the board without its highlight are kept in an image for as long as the board is the
// same: the display list's board revision, the mapping, the size and the editor's dimming.
// Every paint puts the highlight layer and the drag image over that image, so a change of
// what is selected or a move of the drag image costs only what they draw, and a change of the
// board paints it afresh: what is shown is never older than the model. Zooming and panning
// show the frame moved and scaled at once and paint the board afresh when the wheel or the
// keys have rested for a moment: a large board takes longer than a frame to paint. The editor
// above paints the panes and says what stays bright.

#include "foundation/display/DisplayList.h"
#include "ui/Viewport.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

class QPicture;

class DisplayCanvas : public QWidget {
    Q_OBJECT

public:
    DisplayCanvas(int left_pane_width, int bottom_pane_height, QWidget* parent = nullptr);
    ~DisplayCanvas() override;

    /// The display list shown; null shows nothing but the panes. Sets the mapping on it.
    void AttachDisplayList(CDisplayList* dlist);
    CDisplayList* DisplayList() const { return m_dlist; }

    int LeftPaneWidth() const { return m_left_pane_width; }
    int BottomPaneHeight() const { return m_bottom_pane_height; }
    /// The drawing area in client pixels: right of the left pane, above the bottom pane.
    QRect DrawingRect() const;
    QSize DrawingArea() const { return DrawingRect().size(); }

    const ViewMapping& Mapping() const { return m_mapping; }
    /// Takes the mapping, hands it to the display list and repaints.
    void SetViewMapping(const ViewMapping& mapping);
    /// The same for a zoom or pan step: the last frame is shown moved and scaled to the new
    /// mapping until PREVIEW_SETTLE_MS pass without a further step; then the board is painted
    /// afresh.
    void PreviewViewMapping(const ViewMapping& mapping);
    /// Whether the view shows such a moved image now.
    bool IsPreviewing() const { return m_preview; }
    /// Ends the preview at once: the next paint paints the board afresh.
    void FinishPreview();

    static constexpr int PREVIEW_SETTLE_MS = 120;

    /// Client pixel to board nanometres through the display list (0, 0 without one).
    Point WindowToPcb(QPoint client_point) const;

    /// The board changed (an edit, an undo, the layers, what the editor dims): the next paint
    /// paints the panes and the board afresh.
    void InvalidateView();
    /// Only the highlight changed (a selection made, changed or cleared): the next paint puts
    /// the highlight layer over the kept board image. A board that changed as well (its
    /// revision, the mapping or the dimming tell) is painted afresh all the same.
    void InvalidateHighlight();
    /// Only the panes changed (the function keys, the layer list, the mask): the next paint
    /// paints them afresh and keeps the board image.
    void InvalidatePanes();
    /// The drag image moved: the next paint puts it over the kept board image.
    void UpdateDragImage();
    /// Panes and board, painted now, as the screen would show them; for printing and for
    /// looking at the view without a screen.
    QImage GrabView();
    /// Panes and board recorded as drawing commands, to be replayed at any scale (printing).
    void RecordView(QPicture& picture);

    /// Milliseconds the last paint of the board under the highlight took (the display list
    /// alone).
    double LastBoardPaintMs() const { return m_last_board_ms; }
    /// How many times a paint of the screen has painted the board afresh.
    int BoardPaintCount() const { return m_board_paints; }

protected:
    /// How the editor dims the board's copper while a net is highlighted.
    struct BoardDimming {
        HighlightPredicate bright; ///< empty: nothing is dimmed
        bool highlight_box_checked = false;
        /// Stands for the answers of `bright`: the same key, the same answers.
        const void* key = nullptr;
    };

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /// Paints both panes; `clear` when they must be cleared first (after a size change or
    /// a full invalidation).
    virtual void PaintPanes(QPainter& painter, bool clear) = 0;
    /// What stays bright on the board (the default: nothing is dimmed).
    virtual BoardDimming Dimming() const { return {}; }
    /// Whether anything is shown in the drawing area at all (e.g. an open project).
    virtual bool ShowsBoard() const { return m_dlist != nullptr; }

private:
    /// What the kept board image was painted from; another key paints it afresh.
    struct BoardKey {
        bool shows_board = false;
        const CDisplayList* dlist = nullptr;
        std::uint64_t revision = 0;
        ViewMapping mapping;
        QSize pixels;
        const void* dimming = nullptr; ///< null while nothing is dimmed
        bool operator==(const BoardKey&) const = default;
    };

    void ApplyMapping();
    BoardKey CurrentBoardKey(const BoardDimming& dimming) const;
    void RenderBoardImage(const BoardDimming& dimming);
    void RenderPanes();
    /// Paints the board image afresh when its key changed, else the panes when they did.
    void UpdateBoardImage(const BoardDimming& dimming);
    /// The highlight and the drag image, clipped to the drawing area.
    void PaintOverBoard(QPainter& painter, const BoardDimming& dimming);
    /// The frame as shown now, kept in m_frame for a preview to move.
    void TakeFrame();
    void PaintFrame(QPainter& painter);
    void PaintAll(QPainter& painter);
    void PaintPreview(QPainter& painter);

    CDisplayList* m_dlist = nullptr;
    int m_left_pane_width;
    int m_bottom_pane_height;
    ViewMapping m_mapping;
    QImage m_board_image; ///< panes and the board under the highlight, at device pixels
    QImage m_frame;       ///< the board image with highlight and drag image: a drag or a preview
    ViewMapping m_frame_mapping;         ///< the mapping m_frame was painted with
    std::optional<BoardKey> m_board_key; ///< none: the board image is to be painted afresh
    bool m_preview = false;
    QTimer m_settle;
    bool m_panes_invalid = true;
    double m_last_board_ms = 0.0;
    int m_board_paints = 0;
};
