// Every board editor dialog that offers Help opens the user guide with it.

#include "board_editor/dialogs/AddTextDlg.h"
#include "board_editor/dialogs/DupFootprintNameDlg.h"
#include "board_editor/dialogs/EditNetDlg.h"
#include "board_editor/dialogs/FindPartDlg.h"
#include "board_editor/dialogs/MoveOriginDlg.h"
#include "board_editor/dialogs/NetCombineDlg.h"
#include "board_editor/dialogs/PartTextDlg.h"
#include "board_editor/dialogs/PasteGroupDlg.h"
#include "board_editor/dialogs/SetTraceWidthsDlg.h"
#include "support/GuideWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Pairs a label with a function that builds one dialog, so a single loop can put dialogs with
// different constructors through the same check. Each dialog is made on the guide window with that
// window's prompter, shown, and has its Help pressed; the addresses opened are then compared with
// the board guide's. The dialogs are only constructed, never filled with nets or parts, so Help
// has to work without them.
struct HelpCase {
    const char* dialog;
    std::function<std::unique_ptr<QDialog>(QWidget* parent, Prompter& prompter)> make;
};

TEST(HelpButtonsTest, EachBoardDialogsHelpOpensTheUserGuide) {
    GuideWindow guides;
    AddTextSetup text_setup;
    text_setup.new_text = true;
    text_setup.layer_count = 14;
    const PartTextValues part_text = InitialPartTextValues("R1", "10k", MIL, true, 1016000, 101600);
    // Some of the functions hold text_setup and part_text by reference, which is sound because
    // they are called only inside this test, while both are alive.
    const HelpCase cases[] = {
        {"free text",
         [&](QWidget* parent, Prompter& prompter) {
             return std::make_unique<CDlgAddText>(
                 text_setup, AddTextMemory{}, [](int layer) { return QString::number(layer); },
                 prompter, parent);
         }},
        {"reference text",
         [&](QWidget* parent, Prompter& prompter) {
             return std::make_unique<CDlgPartText>(PartTextKind::Reference, part_text, prompter,
                                                   parent);
         }},
        {"value text",
         [&](QWidget* parent, Prompter& prompter) {
             return std::make_unique<CDlgPartText>(PartTextKind::Value, part_text, prompter,
                                                   parent);
         }},
        {"find part",
         [](QWidget* parent, Prompter&) { return std::make_unique<CDlgFindPart>(parent); }},
        {"combine nets",
         [](QWidget* parent, Prompter& prompter) {
             // The callback that asks for the name is left out here, as Help never gets that far.
             return std::make_unique<CDlgNetCombine>(parent, prompter);
         }},
        {"combined net's name",
         [](QWidget* parent, Prompter&) { return std::make_unique<CDlgChooseNetName>(parent); }},
        {"move origin",
         [](QWidget* parent, Prompter& prompter) {
             return std::make_unique<CDlgMoveOrigin>(parent, prompter);
         }},
        {"paste group",
         [](QWidget* parent, Prompter& prompter) {
             return std::make_unique<CDlgGroupPaste>(parent, prompter);
         }},
        {"duplicate footprint name",
         [](QWidget* parent, Prompter& prompter) {
             return std::make_unique<CDlgDupFootprintName>(parent, prompter);
         }},
        {"set trace widths",
         [](QWidget* parent, Prompter& prompter) {
             return std::make_unique<CDlgSetTraceWidths>(parent, prompter);
         }},
        {"edit net",
         [](QWidget* parent, Prompter& prompter) {
             return std::make_unique<CDlgEditNet>(parent, prompter);
         }},
    };
    for (const HelpCase& c : cases) {
        // Names the dialog in any failure, since the loop's checks share the same lines.
        SCOPED_TRACE(c.dialog);
        // The dialog has a parent but is owned here. It is destroyed at the end of each pass,
        // which also takes it off the window's list of children, so the window does not delete it
        // again.
        std::unique_ptr<QDialog> dialog = c.make(guides.window.get(), guides.prompter);
        dialog->show();
        // Comparing the whole list means exactly one address per press: none, or the same one
        // twice, would fail.
        EXPECT_EQ(guides.PressHelp(*dialog), std::vector<QUrl>{guides.Url(UserGuide::Board)});
    }
    // Checked once after the loop, so a message from any of the dialogs counts.
    EXPECT_TRUE(guides.prompter.messages.empty());
}

} // namespace
