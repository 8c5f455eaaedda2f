/*
 * Decides whether a pad may join a net by asking NetPinProblem, where an empty answer means yes.
 * On a problem the user gets a message with the limit if the identifier is too long, and a beep
 * otherwise. Neither the part nor the nets are changed.
 */
#include "board_editor/NetPinCheck.h"

#include "board_editor/BoardView.h"
#include "model/nets/NetPinRule.h"
#include "model/nets/NetTypes.h"
#include "model/parts/PartList.h"
#include "project/CorvaneDoc.h"

#include <QCoreApplication>

namespace {

struct NetPinText {
    Q_DECLARE_TR_FUNCTIONS(NetPinCheck)
};

QString Q(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool PinCanJoinANet(CCorvaneView& view, const cpart& part, std::string_view pin_name) {
    CCorvaneDoc& doc = view.Doc();
    if (!NetPinProblem(&doc.PartList(), part.ref_des, pin_name))
        return true;
    if (PinIdentifierTooLong(part.ref_des, pin_name))
        doc.GetPrompter().Message(NetPinText::tr("Pin \"%1.%2\" is longer than %3 characters")
                                      .arg(Q(part.ref_des), Q(pin_name))
                                      .arg(NET_NAME_MAX)
                                      .toStdString());
    else
        view.Beep(); // a name with a separator in it, which only a file can give
    return false;
}
