// The word for a side's style.

#include "ui/SideStyleText.h"

#include <QCoreApplication>

namespace {

// Gives tr() its translation context without a QObject; renaming the context would lose the
// existing translations of these words.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(SideStyleText)
};

} // namespace

QString SideStyleText(SideStyle style) {
    switch (style) {
    case SideStyle::ARC_CW:
        return Words::tr("arc(cw)");
    case SideStyle::ARC_CCW:
        return Words::tr("arc(ccw)");
    default:
        return Words::tr("straight");
    }
}
