// The footprint editor's file and tool commands through the real view: saving into a library
// (a failed write keeps the footprint as it was, modified), the save questions before New,
// Import, the wizard and the return to the board (going on only after No or a save that
// succeeded), what an import and the wizard leave behind, the selection rectangle that the
// return to the board computes, and the drag that every such command, and the end of the
// view, ends first.

#include "FootprintViewFixture.h"

#include "footprint_editor/FootprintCommandIds.h"

#include <functional>
#include <optional>

namespace {

class FootprintFileCommandsTest : public FootprintViewTest {
protected:
    FootprintFileCommandsTest() { OpenSmallWithHooks(); }

    /// The small footprint; no real dialog behind any hook, the save dialog writes when
    /// `save_succeeds` and names the footprint "SAVED".
    void OpenSmallWithHooks() {
        OpenSmall();
        FootprintDialogs& d = view->Dialogs();
        d = FootprintDialogs{};
        d.save_footprint = [this](const SaveFootprintRequest& request, CShape& fp,
                                  LibraryContext&) {
            ++saves;
            save_request = request;
            if (save_succeeds)
                fp.name = "SAVED";
            return save_succeeds;
        };
        d.return_to_board = [this] { ++returns; };
        d.wizard = [this](CShape& fp, LibraryContext&) {
            ++wizards;
            MakeSmallFootprint(fp);
            fp.name = "WIZ";
            return std::optional(WizardResult{MM});
        };
    }

    /// An edit that leaves the footprint modified with one snapshot.
    void Edit() { view->RunCommand(ID_FP_CENTROID_ROTATE_AXIS); }

    bool Starred() const { return doc->FootprintEditorTitle().ends_with('*'); }

    int saves = 0;
    bool save_succeeds = true;
    SaveFootprintRequest save_request;
    int returns = 0;
    int wizards = 0;
};

TEST_F(FootprintFileCommandsTest, SaveAsStartsAfreshAndAFailedWriteKeepsTheFootprintModified) {
    Edit();
    Edit();
    save_succeeds = false;
    view->RunCommand(ID_FP_FILE_SAVE_AS);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(save_request.name, "SMALL");
    EXPECT_EQ(save_request.units, MIL);
    EXPECT_TRUE(doc->IsFootprintModified());
    EXPECT_TRUE(Starred());
    EXPECT_EQ(view->UndoCount(), 2);
    EXPECT_FALSE(doc->m_footprint_saved);
    EXPECT_EQ(Fp().centroid.angle, 180);

    save_succeeds = true;
    view->OnEditUndo(); // something to redo, which the save empties too
    view->RunCommand(ID_FP_FILE_SAVE_AS);
    EXPECT_FALSE(doc->IsFootprintModified());
    EXPECT_EQ(doc->FootprintEditorTitle(), "Footprint Editor - SAVED");
    EXPECT_TRUE(doc->m_footprint_saved);
    EXPECT_EQ(view->UndoCount(), 0);
    EXPECT_EQ(view->RedoCount(), 0);
    EXPECT_FALSE(undo_enabled);
    EXPECT_FALSE(redo_enabled);
}

TEST_F(FootprintFileCommandsTest, SaveAsOfAnEmptyFootprintOpensNoDialog) {
    Open(nullptr);
    FootprintDialogs& d = view->Dialogs();
    d = FootprintDialogs{};
    d.save_footprint = [this](const SaveFootprintRequest&, CShape&, LibraryContext&) {
        ++saves;
        return true;
    };
    Fp().adhesive_spots.push_back({}); // a spot alone is nothing to save
    view->RunCommand(ID_FP_FILE_SAVE_AS);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Unable to save: empty footprint"});
}

TEST_F(FootprintFileCommandsTest, ASaveQuestionGoesOnOnlyAfterNoOrASaveThatSucceeded) {
    const struct {
        const char* name;
        int command;
        const char* question;
        std::function<bool()> went_on;
    } commands[] = {
        {"new", ID_FP_FILE_NEW, "Save footprint ?", [&] { return Fp().name == EMPTY_SHAPE_NAME; }},
        {"return", ID_FP_NONE_RETURN_TO_PCB, "Save footprint before exiting ?",
         [&] { return returns == 1; }},
        {"wizard", ID_FP_TOOLS_FOOTPRINT_WIZARD, "Save footprint before launching Wizard ?",
         [&] { return wizards == 1; }},
        {"import", ID_FP_FILE_IMPORT, "Save footprint ?", [&] { return Fp().name == "IMPORTED"; }},
    };
    const struct {
        const char* name;
        PromptAnswer answer;
        bool save_succeeds;
        bool goes_on;
    } answers[] = {
        {"cancel", PromptAnswer::Cancel, true, false},
        {"yes, the write fails", PromptAnswer::Yes, false, false},
        {"yes, saved", PromptAnswer::Yes, true, true},
        {"no", PromptAnswer::No, true, true},
    };
    for (const auto& command : commands)
        for (const auto& a : answers) {
            SCOPED_TRACE(testing::Message() << command.name << ", " << a.name);
            OpenSmallWithHooks();
            saves = returns = wizards = 0;
            save_succeeds = a.save_succeeds;
            view->Dialogs().import_footprint = [](LibraryContext&) {
                auto fp = std::make_unique<CShape>();
                MakeSmallFootprint(*fp);
                fp->name = "IMPORTED";
                return fp;
            };
            Edit();
            prompter.Script({a.answer});
            view->RunCommand(command.command);
            ASSERT_FALSE(prompter.messages.empty());
            EXPECT_EQ(prompter.messages[0], command.question);
            EXPECT_EQ(saves, a.answer == PromptAnswer::Yes ? 1 : 0);
            EXPECT_EQ(command.went_on(), a.goes_on);
            if (!a.goes_on) {
                EXPECT_TRUE(doc->IsFootprintModified());
                EXPECT_EQ(Fp().centroid.angle, 90);
                EXPECT_EQ(view->UndoCount(), 1);
            }
        }
}

TEST_F(FootprintFileCommandsTest, ANewFootprintIsEmptyUnmodifiedAndWithoutSnapshots) {
    Edit();
    view->OnEditUndo();
    prompter.Script({PromptAnswer::No});
    view->RunCommand(ID_FP_FILE_NEW);
    EXPECT_EQ(Fp().GetNumPins(), 0);
    EXPECT_TRUE(Fp().outlines.empty());
    EXPECT_EQ(doc->FootprintEditorTitle(), "Footprint Editor - EMPTY_SHAPE");
    EXPECT_FALSE(doc->IsFootprintModified());
    EXPECT_EQ(view->UndoCount() + view->RedoCount(), 0);
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);
    // The view shows the empty footprint's square, 0,0 to 100,100 mil, as Home would.
    const ViewMapping shown = view->Mapping();
    view->OnViewEntireFootprint();
    EXPECT_EQ(view->Mapping(), shown);
    EXPECT_NEAR(view->WindowToPcb(QPoint(110 + 445, 350)).x, Mil(50), 2 * shown.nm_per_pixel);
}

TEST_F(FootprintFileCommandsTest, AnImportIsShownUnmodifiedInItsUnitsAfterTheToolbarFollows) {
    // The grid toolbar reports the new units back, as in the main window.
    QObject::connect(view.get(), &CFootprintView::unitsChanged,
                     [this](Units units) { view->OnChangeUnits(units == MIL ? 0 : 1); });
    CShape chosen;
    MakeSmallFootprint(chosen);
    chosen.name = "IMPORTED";
    chosen.units = NM;
    chosen.pins[0].x = Mil(-50);
    int imports = 0;
    view->Dialogs().import_footprint = [&](LibraryContext&) -> std::unique_ptr<CShape> {
        ++imports;
        if (imports == 1)
            return nullptr; // cancelled, or nothing that could be read
        auto fp = std::make_unique<CShape>();
        fp->Copy(chosen);
        return fp;
    };
    Edit();
    prompter.Script({PromptAnswer::No, PromptAnswer::No});
    view->RunCommand(ID_FP_FILE_IMPORT);
    EXPECT_EQ(Fp().name, "SMALL");
    EXPECT_EQ(view->UndoCount(), 1);
    EXPECT_TRUE(doc->IsFootprintModified());

    view->RunCommand(ID_FP_FILE_IMPORT);
    EXPECT_EQ(imports, 2);
    EXPECT_EQ(Written(), Written(chosen));
    EXPECT_EQ(view->EditorUnits(), MM);
    EXPECT_FALSE(doc->IsFootprintModified());
    EXPECT_EQ(doc->FootprintEditorTitle(), "Footprint Editor - IMPORTED");
    EXPECT_TRUE(doc->m_footprint_saved);
    EXPECT_EQ(view->UndoCount() + view->RedoCount(), 0);
    EXPECT_EQ(prompter.messages.size(), 2u); // asked before each import

    // Nothing modified: nothing to ask.
    prompter.messages.clear();
    view->RunCommand(ID_FP_FILE_IMPORT);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(FootprintFileCommandsTest, TheWizardsFootprintIsEditedModifiedInTheWizardsUnits) {
    Edit();
    prompter.Script({PromptAnswer::No});
    view->RunCommand(ID_FP_TOOLS_FOOTPRINT_WIZARD);
    EXPECT_EQ(Fp().name, "WIZ");
    EXPECT_EQ(Fp().centroid.angle, 0);
    EXPECT_EQ(view->EditorUnits(), MM);
    EXPECT_TRUE(doc->IsFootprintModified());
    EXPECT_EQ(doc->FootprintEditorTitle(), "Footprint Editor - WIZ*");
    EXPECT_EQ(view->UndoCount() + view->RedoCount(), 0);
    EXPECT_TRUE(Fp().IsDrawn());
}

TEST_F(FootprintFileCommandsTest, ReturnToTheBoardAsksNothingOfAnUnchangedFootprint) {
    view->RunCommand(ID_FP_FILE_CLOSE);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(returns, 1);
    // The pads and the outline (grown by half its width), 10 mil around.
    EXPECT_EQ(Fp().sel_rect, (Rect{Mil(-163.5), Mil(113.5), Mil(413.5), Mil(-113.5)}));
    EXPECT_EQ(Fp().units, MIL);

    // The editor's units go with the footprint.
    OpenSmallWithHooks();
    returns = 0;
    view->OnChangeUnits(1);
    prompter.Script({PromptAnswer::No});
    view->RunCommand(ID_FP_FILE_RETURN);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(Fp().units, MM);
    EXPECT_EQ(view->UndoCount() + view->RedoCount(), 0);
}

TEST_F(FootprintFileCommandsTest, AFootprintOfTextsAloneIsPickedByTheBoxOfItsTexts) {
    small.pins.clear();
    small.outlines.clear();
    OpenSmallWithHooks();
    view->RunCommand(ID_FP_FILE_CLOSE);
    const Rect r = Fp().sel_rect;
    ASSERT_TRUE(Fp().GenerateSelectionRectangle());
    EXPECT_EQ(r, Fp().sel_rect);
    EXPECT_LT(r.left, Mil(100)); // about the text "T1" at (100, 300) mil
    EXPECT_GT(r.right, Mil(100));
    EXPECT_LT(r.bottom, Mil(300));
    EXPECT_GT(r.top, Mil(300));
}

TEST_F(FootprintFileCommandsTest, MakePdfOpensTheCatalogueDialog) {
    int opened = 0;
    view->Dialogs().make_pdf = [&] { ++opened; };
    view->RunCommand(ID_FP_TOOLS_MAKE_PDF);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Written(), Written(small));
}

/// Moving the outline's first corner (its rubber band and cross-hair) or the second pin.
void StartDrag(CFootprintView& view, bool corner) {
    view.CancelSelection();
    if (corner) {
        view.State().m_selId = id(ID_PART, EDIT_OUTLINE, 0, ID_SEL_CORNER, 0);
        view.EnterCursorMode(FP_CORNER_SELECTED);
        view.RunCommand(ID_FP_CORNER_MOVE);
    } else {
        view.State().m_selId = id(ID_PART, EDIT_PIN_SEL, 1);
        view.EnterCursorMode(FP_PAD_SELECTED);
        view.RunCommand(ID_FP_PAD_MOVE);
    }
}

TEST_F(FootprintFileCommandsTest, AFileAddOrToolsCommandEndsTheDragUnderWayFirst) {
    const int commands[] = {ID_FP_FILE_NEW,   ID_FP_FILE_IMPORT,  ID_FP_FILE_SAVE_AS,
                            ID_FP_FILE_CLOSE, ID_FP_FILE_RETURN,  ID_FP_TOOLS_FOOTPRINT_WIZARD,
                            ID_FP_ADD_PIN,    ID_FP_ADD_POLYLINE, ID_FP_TOOLS_MOVE_ORIGIN};
    for (const bool corner : {true, false})
        for (const int command : commands) {
            SCOPED_TRACE(::testing::Message() << command << (corner ? " corner" : " pin"));
            OpenSmallWithHooks();
            returns = 0;
            FootprintDialogs& d = view->Dialogs();
            d.import_footprint = [](LibraryContext&) { return nullptr; };
            d.add_pin = [](CEditShape&, const AddPinRequest&, Prompter&) { return std::nullopt; };
            d.add_poly = [](Units, Prompter&) { return std::nullopt; };
            d.move_origin = [](Units, Prompter&) { return std::nullopt; };
            d.wizard = [](CShape&, LibraryContext&) { return std::nullopt; };
            StartDrag(*view, corner);
            ASSERT_TRUE(view->IsDragMode());
            ASSERT_TRUE(Dlist().HasDragImage());
            view->RunCommand(command);
            EXPECT_FALSE(view->IsDragMode());
            EXPECT_FALSE(Dlist().HasDragImage());
            // Nothing was asked: the cancelled drag left the footprint as it was.
            EXPECT_TRUE(prompter.messages.empty());
            if (command == ID_FP_FILE_CLOSE || command == ID_FP_FILE_RETURN) {
                EXPECT_EQ(returns, 1);
            } else if (command != ID_FP_FILE_NEW && command != ID_FP_FILE_SAVE_AS) {
                EXPECT_EQ(Written(), Written(small));
            }
        }

    // Zooming to the footprint keeps the drag.
    OpenSmallWithHooks();
    StartDrag(*view, true);
    view->RunCommand(ID_FP_VIEW_ENTIRE_FOOTPRINT);
    EXPECT_EQ(Mode(), FP_DRAG_CORNER);
    EXPECT_TRUE(Dlist().HasDragImage());
}

TEST_F(FootprintFileCommandsTest, AViewThatStartsAnewOrGoesLeavesNoDragImage) {
    StartDrag(*view, true);
    view->InitializeView(&small);
    EXPECT_FALSE(Dlist().HasDragImage());
    EXPECT_EQ(Mode(), FP_NONE_SELECTED);

    StartDrag(*view, true);
    ASSERT_TRUE(Dlist().HasDragImage());
    view.reset();
    EXPECT_FALSE(Dlist().HasDragImage());
}

} // namespace
