/*
 * Turns a click on a dialog's Help button into an event the application object handles before the
 * click returns.
 */
#include "ui/DialogHelp.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

void RequestHelp(QWidget* from) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        HelpRequestEvent event(from);
        QCoreApplication::sendEvent(app, &event);
    }
}

void AddHelpButton(QDialogButtonBox& buttons, QWidget* dialog) {
    QPushButton* help = buttons.addButton(QDialogButtonBox::Help);
    help->setText(QCoreApplication::translate("DialogHelp", "&Help"));
    // The dialog as context ends the connection with it, so the captured pointer stays valid.
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog] { RequestHelp(dialog); });
}
