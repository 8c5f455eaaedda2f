/*
 * Clicks the Help button of a log dialog and checks that a help request naming that dialog reaches
 * the application object.
 */
#include "ui/DialogHelp.h"

#include "support/QtTestApplication.h"
#include "ui/LogWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

/// Stands in for the application's help: records who asked.
class HelpCatcher : public QObject {
public:
    // A filter on the application sees the events of other objects too, hence the test of watched;
    // returning false lets each event go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == HelpRequestEvent::TYPE)
            asked_by = static_cast<HelpRequestEvent*>(event)->From();
        return false;
    }
    QWidget* asked_by = nullptr;
};

TEST(DialogHelpTest, TheHelpButtonAsksTheApplicationForHelpOnItsDialog) {
    TestApplication();
    HelpCatcher catcher;
    qApp->installEventFilter(&catcher);
    CDlgLog log;
    // No event loop runs here, so the request has to arrive before click returns.
    log.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
    qApp->removeEventFilter(&catcher);
    EXPECT_EQ(catcher.asked_by, &log);
}

} // namespace
