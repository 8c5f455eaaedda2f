#pragma once
// A board view on a document of its own: the program folder (font and an empty
// "default.cfg") and the configuration folders lie in a temporary folder, and the status
// texts the view sends are kept by pane.

#include "board_editor/BoardView.h"
#include "platform/Log.h"
#include "project/CorvaneDoc.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/TestProgramFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

class BoardViewTest : public ::testing::Test {
protected:
    BoardViewTest() {
        TestApplication();
        doc = std::make_unique<CCorvaneDoc>(MakeTestProgramFolder(temp.Path()), prompter, log);
        view = std::make_unique<CCorvaneView>(*doc);
        view->resize(1000, 644); // a drawing area of 860 x 600 pixels
        QObject::connect(view.get(), &CCorvaneView::statusTextChanged,
                         [this](int pane, const QString& text) {
                             status[pane] = text;
                             ++status_count;
                         });
        view->OnInitialUpdate();
        prompter.messages.clear();
    }

    /// Opens the small board: outline 0,0 to 50,30 mm, R1 and R2 joined by net N1 with one
    /// routed connection through a via, a text on the top silk.
    void OpenTwoParts() {
        ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/two_parts.cvp"));
        ASSERT_TRUE(doc->IsProjectOpen());
        prompter.messages.clear();
    }

    QImage Grab() { return view->GrabView(); }

    TempFolder temp;
    ScriptedPrompter prompter;
    StringLog log;
    std::unique_ptr<CCorvaneDoc> doc;
    std::unique_ptr<CCorvaneView> view;
    std::map<int, QString> status;
    int status_count = 0;
};
