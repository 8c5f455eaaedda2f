// The footprint editor's own dialogs behind their hooks.

#include "footprint_editor/FootprintDialogs.h"

FootprintDialogs FootprintDialogs::Real(QWidget* parent) {
    FootprintDialogs dialogs;
    static_cast<void>(parent);
    return dialogs;
}
