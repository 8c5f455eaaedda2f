// The board view's keys: the function keys and Delete by cursor mode, and the keyboard.

#include "board_editor/BoardView.h"

void CCorvaneView::DoKeyCommand(int) {}
