// Every dialog of the shell that offers Help opens the guide that fits it: the router's for
// the router exchange, the user guide for the others.

#include "app/AddPartDlg.h"
#include "app/DrcDlg.h"
#include "app/ImportOptionsDlg.h"
#include "app/IvexDlg.h"
#include "app/LayersDlg.h"
#include "app/LibraryManagerDlg.h"
#include "app/NetListDlg.h"
#include "app/PartListDlg.h"
#include "app/ProjectOptionsDlg.h"
#include "app/RouterDialogs.h"
#include "platform/Log.h"
#include "support/GuideWindow.h"
#include "support/TestFontFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One row of the table: make builds the dialog only when its turn comes, under the parent it is
// given, and the dialog text names the row in a failure.
struct HelpCase {
    const char* dialog;
    UserGuide guide;
    std::function<std::unique_ptr<QDialog>(QWidget* parent)> make;
};

TEST(HelpButtonsTest, EachShellDialogsHelpOpensItsGuide) {
    GuideWindow guides;
    // The dialogs that take a prompter share the one of guides, so a message from any of them
    // shows up in the check at the end.
    Prompter& prompter = guides.prompter;
    StringLog log;
    TestFontFiles font_files{{}, {}};
    AddPartMemory memory;
    LibraryManagerChoices choices;
    // Builds a fresh context on each call, as both the add part and the part list dialog need one.
    const auto part_context = [&] {
        return AddPartContext{prompter, log, {}, *font_files.font, memory, {}, {}};
    };
    // The lambdas refer to the locals above and must not outlive this test. The last four capture
    // nothing because their dialogs need only a parent.
    const HelpCase cases[] = {
        {"design rule check", UserGuide::Board,
         [&](QWidget* parent) {
             return std::make_unique<DlgDRC>(parent, DrcServices{prompter, &log, {}});
         }},
        {"add part", UserGuide::Board,
         [&](QWidget* parent) { return std::make_unique<CDlgAddPart>(parent, part_context()); }},
        {"part list", UserGuide::Board,
         [&](QWidget* parent) { return std::make_unique<CDlgPartlist>(parent, part_context()); }},
        {"net list", UserGuide::Board,
         [&](QWidget* parent) { return std::make_unique<CDlgNetlist>(parent, prompter); }},
        {"library catalogue", UserGuide::Board,
         [&](QWidget* parent) {
             return std::make_unique<CDlgLibraryManager>(
                 parent, LibraryManagerServices{prompter, log, {}, nullptr, choices});
         }},
        {"library conversion", UserGuide::Board,
         [&](QWidget* parent) { return std::make_unique<CivexDlg>(parent, prompter); }},
        {"project options", UserGuide::Board,
         [&](QWidget* parent) { return std::make_unique<CDlgProjectOptions>(parent, prompter); }},
        {"trace width menu item", UserGuide::Board,
         [&](QWidget* parent) { return std::make_unique<CDlgAddWidth>(parent, prompter); }},
        {"layers", UserGuide::Board,
         [](QWidget* parent) { return std::make_unique<CDlgLayers>(parent); }},
        {"import options", UserGuide::Board,
         [](QWidget* parent) { return std::make_unique<CDlgImportOptions>(parent); }},
        {"router export", UserGuide::Router,
         [](QWidget* parent) { return std::make_unique<CDlgExportDsn>(parent); }},
        {"router import", UserGuide::Router,
         [](QWidget* parent) { return std::make_unique<CDlgImportSes>(parent); }},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The dialog has a parent and a unique_ptr; it is destroyed at the end of each round,
        // which also takes it off the parent's list of children, so the window does not delete it
        // again.
        std::unique_ptr<QDialog> dialog = c.make(guides.window.get());
        // Shown with show, not exec, so that the loop goes on and can press Help itself.
        dialog->show();
        // Comparing with a list of one address also fails when Help opens nothing or opens a guide
        // twice.
        EXPECT_EQ(guides.PressHelp(*dialog), std::vector<QUrl>{guides.Url(c.guide)});
    }
    EXPECT_TRUE(guides.prompter.messages.empty());
}

} // namespace
