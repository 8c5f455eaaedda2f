/*
 * Joins Help buttons to a launcher without handing it to the dialogs. ServeHelpButtons hangs a
 * link object on a window; a click climbs from the button through its parents until one has such a
 * link among its children. The search runs at each click, so a button may be made before its
 * window is served.
 */
#include "ui/HelpButton.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QObject>
#include <QPushButton>

namespace {

/// Hung on a served window; it goes with the window.
class LauncherLink : public QObject {
public:
    LauncherLink(DesktopLauncher& launcher, QObject* window)
        : QObject(window), m_launcher(launcher) {}
    DesktopLauncher& Launcher() const { return m_launcher; }

private:
    DesktopLauncher& m_launcher;
};

void OpenGuideFor(const QWidget& button, UserGuide guide) {
    if (DesktopLauncher* launcher = ServingLauncher(button))
        launcher->OpenGuide(guide);
    else
        QApplication::beep();
}

} // namespace

void ServeHelpButtons(QWidget& window, DesktopLauncher& launcher) {
    new LauncherLink(launcher, &window);
}

DesktopLauncher* ServingLauncher(const QWidget& widget) {
    // The nearest served ancestor wins; on one window the first link found does.
    for (const QObject* object = &widget; object; object = object->parent())
        for (QObject* child : object->children())
            if (const auto* link = dynamic_cast<const LauncherLink*>(child))
                return &link->Launcher();
    return nullptr;
}

QPushButton* AddHelpButton(QDialogButtonBox& buttons, UserGuide guide) {
    QPushButton* help = buttons.addButton(QDialogButtonBox::Help);
    help->setObjectName(QStringLiteral("help"));
    // With the button itself as context, the connection ends with it and the captured pointer
    // cannot dangle.
    QObject::connect(help, &QPushButton::clicked, help,
                     [help, guide] { OpenGuideFor(*help, guide); });
    return help;
}

QPushButton* MakeHelpButton(QWidget& parent, UserGuide guide) {
    auto* help = new QPushButton(QApplication::translate("HelpButton", "&Help"), &parent);
    help->setObjectName(QStringLiteral("help"));
    // Push buttons in a dialog are auto-default otherwise, and Enter could then open the guide.
    help->setAutoDefault(false);
    QObject::connect(help, &QPushButton::clicked, help,
                     [help, guide] { OpenGuideFor(*help, guide); });
    return help;
}
