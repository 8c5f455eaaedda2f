#pragma once
// The dialogs that the board view's commands open, as hooks: the view holds one of these,
// filled with the real dialogs, and tests replace members to answer without a screen. Each
// member shows its dialog and returns what the user chose, or nothing when they cancelled.

#include <functional>
#include <optional>

class QWidget;

struct BoardDialogs {
    /// The real dialogs, parented to `parent`.
    static BoardDialogs Real(QWidget* parent);
};
