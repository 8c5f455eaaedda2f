#pragma once
// The drawing surface both editors are built on: a widget split into a left pane, a bottom
// pane and the drawing area, which shows a display list through a ViewMapping. The painted
// board is kept in an image; a move of the drag image repaints only the drag image over a
// copy of that image, everything else paints the board afresh, so what is shown is never
// older than the model. Zooming and panning show the kept image moved and scaled at once and
// paint the board afresh when the wheel or the keys have rested for a moment: a large board
// takes longer than a frame to paint. The editor above paints the panes and says what stays
// bright.

#include "foundation/display/DisplayList.h"
#include "ui/Viewport.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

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
    /// The same for a zoom or pan step: the kept image is shown moved and scaled to the new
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

    /// Paints everything afresh on the next paint.
    void InvalidateView();
    /// The drag image moved: the next paint puts it over the kept board image.
    void UpdateDragImage();
    /// Panes and board, painted now, as the screen would show them; for printing and for
    /// looking at the view without a screen.
    QImage GrabView();
    /// Panes and board recorded as drawing commands, to be replayed at any scale (printing).
    void RecordView(QPicture& picture);

    /// Milliseconds the last full paint of the board took (the display list alone).
    double LastBoardPaintMs() const { return m_last_board_ms; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /// Paints both panes; `clear` when they must be cleared first (after a size change or
    /// a full invalidation).
    virtual void PaintPanes(QPainter& painter, bool clear) = 0;
    /// Paints the board through the display list (the default: nothing highlighted).
    virtual void PaintBoard(QPainter& painter, const QRect& client);
    /// Whether anything is shown in the drawing area at all (e.g. an open project).
    virtual bool ShowsBoard() const { return m_dlist != nullptr; }

    /// The panes are painted afresh, cleared, on the next paint.
    void InvalidatePanes() { m_panes_invalid = true; }

private:
    void ApplyMapping();
    void RenderBoardImage();
    void PaintAll(QPainter& painter, bool to_screen);
    void PaintPreview(QPainter& painter);

    CDisplayList* m_dlist = nullptr;
    int m_left_pane_width;
    int m_bottom_pane_height;
    ViewMapping m_mapping;
    QImage m_board_image;        ///< the client area with the board painted, at device pixels
    ViewMapping m_image_mapping; ///< the mapping m_board_image was painted with
    bool m_preview = false;
    QTimer m_settle;
    bool m_drag_only = false;
    bool m_panes_invalid = true;
    double m_last_board_ms = 0.0;
};
