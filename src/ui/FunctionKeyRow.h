#pragma once
// The row of function-key buttons at the bottom of both editors: each button shows its key
// name and a two-line label. The editors own the labels; this draws them and says which
// button a click hit.

#include <QRect>
#include <QString>

#include <optional>
#include <span>

class QFont;
class QPainter;

/// The width, pixels, that a label line has beside the key name inside a button.
int FunctionKeyLabelRoom();

/// The row's font: `base`, made smaller where a label line of the first `count` keys would
/// run into the edge of its button (the buttons are fixed in pixels, the system font is not).
QFont FunctionKeyFont(const QFont& base, std::span<const QString> labels, int count);

/// One button: key name in a small box at the top left, the two label lines beside it.
void DrawFunctionKeyBox(QPainter& painter, const QRect& rect, const QString& key_name,
                        const QString& line1, const QString& line2);

/// Button k (0 for F1) of a row whose client area ends at `client_bottom` (exclusive): 70
/// pixels wide, 36 high, 5 apart, with a wider gap after every `group` buttons.
QRect FunctionKeyRect(int k, int client_bottom, int group_gap = 25, int group = 4);

/// The button that holds `p`, if any, among the first `count`.
std::optional<int> FunctionKeyAt(QPoint p, int client_bottom, int count, int group_gap = 25,
                                 int group = 4);

/// Two label lines per key, key k at 2k and 2k + 1; draws the first `count` keys, "F1" on.
void DrawFunctionKeyRow(QPainter& painter, int client_bottom, std::span<const QString> labels,
                        int count, int group_gap = 25, int group = 4);
