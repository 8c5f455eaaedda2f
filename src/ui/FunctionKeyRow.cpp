// The function-key buttons: raised boxes with the key name at the top left and two embossed
// blue label lines.

#include "ui/FunctionKeyRow.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace {

constexpr int KEY_WIDTH = 70;
// Distance between the left edges of neighbouring keys, which leaves a gap of 5 pixels within a
// group.
constexpr int KEY_PITCH = 75;
constexpr int KEY_LEFT = 4;
// With a height of 36, a key whose top is 40 above the client bottom leaves 4 pixels free below
// it.
constexpr int KEY_TOP_ABOVE_BOTTOM = 40;
constexpr int KEY_HEIGHT = 36;
/// The key name sits in a box this wide at the top left.
constexpr int KEY_NAME_BOX = 16;
constexpr int EDGE = 2;
const QColor LABEL_BLUE(0, 0, 255);
constexpr int MIN_FONT_PIXELS = 7;
/// The embossing draws each line one pixel to the right as well.
constexpr int EMBOSS = 1;

// Measures only the two labels of each drawn key; a list shorter than that is measured to its end.
int WidestLabel(const QFont& font, std::span<const QString> labels, int count) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (std::size_t i = 0; i < labels.size() && i < 2 * std::size_t(count); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(labels[i]));
    return widest;
}

void DrawEmbossedText(QPainter& painter, const QRect& rect, const QString& text,
                      const QPalette& palette) {
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // The light copy goes up and left, the dark one down and right. The blue text comes last so
    // that it lies over both.
    painter.setPen(palette.color(QPalette::Light));
    painter.drawText(rect.translated(-1, -1), flags, text);
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(LABEL_BLUE);
    painter.drawText(rect, flags, text);
}

} // namespace

int FunctionKeyLabelRoom() {
    // 70 - 2 * 2 - 16 - 1 - 1 = 48 pixels for a label line.
    return KEY_WIDTH - 2 * EDGE - KEY_NAME_BOX - 1 - EMBOSS;
}

QFont FunctionKeyFont(const QFont& base, std::span<const QString> labels, int count) {
    QFont font = base;
    // The base font is tried unchanged first, then one pixel less each time until the widest label
    // fits. QFontInfo gives a pixel size even when the base font was set in points. At 7 pixels
    // the search ends, so a very long label can still be too wide.
    for (int size = QFontInfo(base).pixelSize() - 1;
         size >= MIN_FONT_PIXELS && WidestLabel(font, labels, count) > FunctionKeyLabelRoom();
         --size)
        font.setPixelSize(size);
    return font;
}

void DrawFunctionKeyBox(QPainter& painter, const QRect& rect, const QString& key_name,
                        const QString& line1, const QString& line2) {
    const QPalette palette = QGuiApplication::palette();
    painter.save();
    const QBrush face = palette.brush(QPalette::Button);
    qDrawShadePanel(&painter, rect, palette, false, EDGE, &face);
    QRect r = rect.adjusted(EDGE, EDGE, -EDGE, -EDGE);
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(r.left() + KEY_NAME_BOX, r.top(), r.left() + KEY_NAME_BOX, r.top() + 19);
    painter.drawLine(r.left(), r.top() + 18, r.left() + KEY_NAME_BOX, r.top() + 18);
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(r.translated(2, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     key_name);
    // Moves the left edge past the name box and its dividing line. For a 70 by 36 key at (0, 0), r
    // starts at (2, 2) and is 32 high, so the labels begin at x = 19, the first at y = 2 and the
    // second at y = 2 + 16 = 18.
    r.setLeft(r.left() + KEY_NAME_BOX + 1);
    DrawEmbossedText(painter, r, line1, palette);
    r.setTop(r.top() + r.height() / 2);
    DrawEmbossedText(painter, r, line2, palette);
    painter.restore();
}

QRect FunctionKeyRect(int k, int client_bottom, int group_gap, int group) {
    // What a group gap adds to the normal gap of 5. With a gap of 15 and groups of 4, extra is 10:
    // key 3 covers x 229 to 298 and key 4 starts at 4 + 300 + 10 = 314. `group` must not be zero,
    // as k is divided by it.
    const int extra = group_gap - (KEY_PITCH - KEY_WIDTH);
    const int left = KEY_LEFT + KEY_PITCH * k + extra * (k / group);
    return QRect(left, client_bottom - KEY_TOP_ABOVE_BOTTOM, KEY_WIDTH, KEY_HEIGHT);
}

std::optional<int> FunctionKeyAt(QPoint p, int client_bottom, int count, int group_gap, int group) {
    // Tests the same rectangles that the row is drawn with, so callers must pass the same gap and
    // group to both. A point between two keys hits none.
    for (int k = 0; k < count; ++k)
        if (FunctionKeyRect(k, client_bottom, group_gap, group).contains(p))
            return k;
    return std::nullopt;
}

void DrawFunctionKeyRow(QPainter& painter, int client_bottom, std::span<const QString> labels,
                        int count, int group_gap, int group) {
    painter.save();
    // One size is chosen for the whole row, so a single long label shrinks the text of every key,
    // the key names included.
    painter.setFont(FunctionKeyFont(painter.font(), labels, count));
    for (int k = 0; k < count; ++k) {
        // Key k takes labels 2k and 2k + 1, so F3 (k = 2) shows labels 4 and 5; labels missing at
        // the end of the list are drawn empty.
        const auto line = [&](std::size_t i) { return i < labels.size() ? labels[i] : QString(); };
        DrawFunctionKeyBox(painter, FunctionKeyRect(k, client_bottom, group_gap, group),
                           QStringLiteral("F%1").arg(k + 1), line(2 * std::size_t(k)),
                           line(2 * std::size_t(k) + 1));
    }
    painter.restore();
}
