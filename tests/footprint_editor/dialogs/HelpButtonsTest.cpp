// Every footprint editor dialog that offers Help opens the user guide with it.

#include "LibraryDialogFixture.h"

#include "footprint_editor/dialogs/AddPinDlg.h"
#include "footprint_editor/dialogs/AddPolyDlg.h"
#include "footprint_editor/dialogs/ImportFootprintDlg.h"
#include "footprint_editor/dialogs/SaveFootprintDlg.h"
#include "footprint_editor/dialogs/WizQuadDlg.h"
#include "support/GuideWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class HelpButtonsTest : public ::testing::Test, public LibraryDialogFixture {};

struct HelpCase {
    const char* dialog;
    std::function<std::unique_ptr<QDialog>(QWidget* parent)> make;
};

TEST_F(HelpButtonsTest, EachFootprintDialogsHelpOpensTheUserGuide) {
    GuideWindow guides;
    const HelpCase cases[] = {
        {"polyline",
         [&](QWidget* parent) { return std::make_unique<CDlgAddPoly>(parent, prompter); }},
        {"pin", [&](QWidget* parent) { return std::make_unique<CDlgAddPin>(parent, prompter); }},
        {"wizard",
         [&](QWidget* parent) { return std::make_unique<CDlgWizQuad>(parent, *fonts.font); }},
        {"import footprint",
         [&](QWidget* parent) { return std::make_unique<CDlgImportFootprint>(parent, context); }},
        {"save footprint",
         [&](QWidget* parent) { return std::make_unique<CDlgSaveFootprint>(parent, context); }},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        std::unique_ptr<QDialog> dialog = c.make(guides.window.get());
        dialog->show();
        EXPECT_EQ(guides.PressHelp(*dialog), std::vector<QUrl>{guides.Url(UserGuide::Board)});
    }
    EXPECT_TRUE(guides.prompter.messages.empty());
}

} // namespace
