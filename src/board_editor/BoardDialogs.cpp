// The board view's real dialogs.

#include "board_editor/BoardDialogs.h"

BoardDialogs BoardDialogs::Real(QWidget*) {
    BoardDialogs dialogs;
    return dialogs;
}
