// Painting of the left pane: layer rows, the selection mask and the legend.

#include "ui/LeftPane.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr int BOX_LEFT = 10;
constexpr int BOX_SIZE = 12;
constexpr int NAME_LEFT = 30;
constexpr int NAME_RIGHT = 142;
constexpr int NAME_HEIGHT = 17;
constexpr int HINT_LEFT = 87;
constexpr int MARKER_LEFT = 2;
constexpr int MARKER_RIGHT = 8;
/// The pane's font is never made smaller than this, pixels.
constexpr int MIN_FONT_PIXELS = 8;
/// The mask caption starts this far below the top of the last layer row, its rows further.
constexpr int CAPTION_BELOW_LAST_ROW = 28;
constexpr int CAPTION_HEIGHT = 17;
constexpr int MASK_BELOW_LAST_ROW = 45;
constexpr int LEGEND_BELOW_LAST_MASK_ROW = 28;
constexpr int TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
const QColor MASK_ON(0, 255, 0);
const QColor MASK_OFF(255, 0, 0);

/// The widest name of the rows that have a key hint beside them, pixels.
int WidestHintedName(const QFont& font, const LeftPaneContent& content) {
    // Rows without a hint are left out, since their names have nothing beside them to run into.
    // With no hints at all the result is 0 and the font stays as it is.
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const LeftPaneLayerRow& row : content.layers)
        if (!row.key_hint.isEmpty())
            widest = std::max(widest, metrics.horizontalAdvance(row.name));
    return widest;
}

/// The pane's font: the painter's own, made smaller where a layer name would run into the key
/// hint beside it (the pane's places are fixed in pixels, the system font is not).
QFont PaneFont(const QFont& base, const LeftPaneContent& content) {
    // 87 - 30 - 2 = 55 pixels, the 2 being a gap before the hint.
    constexpr int room = HINT_LEFT - NAME_LEFT - 2;
    QFont font = base;
    // QFontInfo gives the real pixel size, where a font set in points reports -1. The width is
    // measured before each step, so a font that fits is returned unchanged: from 13 pixels, a name
    // that first fits at 11 takes two steps, 12 and 11. At 8 the loop ends even if the name is
    // still too wide.
    for (int size = QFontInfo(base).pixelSize() - 1;
         size >= MIN_FONT_PIXELS && WidestHintedName(font, content) > room; --size)
        font.setPixelSize(size);
    return font;
}

// Row 0 starts at y 10, row 3 at 10 + 14 * 3 = 52.
int RowTop(int r) {
    return PANE_TOP + PANE_ROW_PITCH * r;
}

void PaintMarker(QPainter& painter, int r, bool active) {
    const int top = RowTop(r);
    const int bottom = top + BOX_SIZE;
    // An inactive row is painted white rather than skipped, so that the old triangle goes when the
    // active layer changes and the pane is painted without `clear`. The strip covers x 2 to 7,
    // which includes the tip.
    if (!active) {
        painter.fillRect(QRect(MARKER_LEFT, top, MARKER_RIGHT - MARKER_LEFT, BOX_SIZE), Qt::white);
        return;
    }
    const QPoint tip(7, (top + bottom) / 2);
    painter.setPen(Qt::black);
    painter.drawLine(QPoint(MARKER_LEFT, top + 1), tip);
    painter.drawLine(tip, QPoint(MARKER_LEFT, bottom - 1));
    painter.drawLine(QPoint(MARKER_LEFT, bottom - 1), QPoint(MARKER_LEFT, top + 1));
}

void PaintLayerRow(QPainter& painter, int r, const LeftPaneLayerRow& row, int pane_width) {
    const QRect box = LayerBoxRect(r);
    const QPalette palette = QGuiApplication::palette();
    if (row.visible) {
        const QBrush fill(row.color);
        qDrawShadePanel(&painter, box, palette, true, 1, &fill);
    } else {
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::black);
        // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height;
        // the smaller rectangle keeps the frame inside the 12-pixel box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
    }
    painter.setPen(Qt::black);
    painter.drawText(LayerNameRect(r, pane_width), TEXT_FLAGS, row.name);
    if (!row.key_hint.isEmpty())
        painter.drawText(QRect(HINT_LEFT, RowTop(r), NAME_RIGHT - HINT_LEFT, NAME_HEIGHT),
                         TEXT_FLAGS, row.key_hint);
    PaintMarker(painter, r, row.active);
}

} // namespace

QRect LayerBoxRect(int r) {
    return QRect(BOX_LEFT, RowTop(r), BOX_SIZE, BOX_SIZE);
}

QRect LayerNameRect(int r, int pane_width) {
    // The right edge is 142 or two pixels past the pane, whichever is less: a pane 140 wide gives
    // a width of 112, one 100 wide gives 72.
    return QRect(NAME_LEFT, RowTop(r), std::min(NAME_RIGHT, pane_width + 2) - NAME_LEFT,
                 NAME_HEIGHT);
}

QRect MaskRowRect(int layer_rows, int k, int pane_width) {
    // Counts from the top of the last layer row. With 3 layer rows that is 38, so mask row 0
    // starts at 83 and row 1 at 97; the caption fills 66 up to 83 in between.
    const int top = RowTop(layer_rows - 1) + MASK_BELOW_LAST_ROW + PANE_ROW_PITCH * k;
    return QRect(BOX_LEFT, top, std::min(NAME_RIGHT, pane_width + 2) - BOX_LEFT, BOX_SIZE);
}

void PaintLeftPane(QPainter& painter, const LeftPaneContent& content, int pane_height, bool clear) {
    // The font and pen changed below are the caller's again after the restore at the end.
    painter.save();
    painter.setFont(PaneFont(painter.font(), content));
    if (clear)
        painter.fillRect(QRect(0, 0, content.width, pane_height), Qt::white);
    const int rows = int(content.layers.size());
    for (int r = 0; r < rows; ++r)
        PaintLayerRow(painter, r, content.layers[std::size_t(r)], content.width);
    if (!content.mask_caption.isEmpty()) {
        // Without layers RowTop(-1) is -4, so the caption lands at y 24 and the mask rows start at
        // 41.
        const int last_top = RowTop(rows - 1);
        painter.setPen(Qt::black);
        painter.drawText(QRect(BOX_LEFT, last_top + CAPTION_BELOW_LAST_ROW, NAME_RIGHT - BOX_LEFT,
                               CAPTION_HEIGHT),
                         TEXT_FLAGS, content.mask_caption);
        const QPalette palette = QGuiApplication::palette();
        for (int k = 0; k < int(content.mask.size()); ++k) {
            const LeftPaneMaskRow& row = content.mask[std::size_t(k)];
            // Only the top is used for drawing; taking it from MaskRowRect keeps the painted row
            // in line with the rectangle clicks are tested against.
            const QRect r = MaskRowRect(rows, k, content.width);
            const QBrush fill(row.enabled ? MASK_ON : MASK_OFF);
            qDrawShadePanel(&painter, QRect(BOX_LEFT, r.top(), BOX_SIZE, BOX_SIZE), palette,
                            row.enabled, 1, &fill);
            painter.setPen(Qt::black);
            painter.drawText(QRect(NAME_LEFT, r.top(), NAME_RIGHT - NAME_LEFT, NAME_HEIGHT),
                             TEXT_FLAGS, row.name);
        }
    }
    const int mask_rows = int(content.mask.size());
    // With 3 layer rows and 2 mask rows the legend starts at 97 + 28 = 125; with no caption the
    // mask is not drawn and it starts at 52 + 28 = 80.
    int y = content.mask_caption.isEmpty() ? RowTop(rows) + LEGEND_BELOW_LAST_MASK_ROW
                                           : MaskRowRect(rows, mask_rows - 1, content.width).top() +
                                                 LEGEND_BELOW_LAST_MASK_ROW;
    if (content.legend_top)
        y = *content.legend_top;
    painter.setPen(Qt::black);
    for (const QString& line : content.legend) {
        painter.drawText(QRect(BOX_LEFT, y, NAME_RIGHT - BOX_LEFT, NAME_HEIGHT), TEXT_FLAGS, line);
        y += PANE_ROW_PITCH;
    }
    painter.restore();
}
