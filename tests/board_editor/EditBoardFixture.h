#pragma once
// A board view on a copy of a small routed board (tests/data/board_editor/edit_board.cvp:
// U1, R1, R2, R3 (glued, on no net), C1, C2 and J1, six nets with traces, vias and a copper
// area, three texts), with the selections the commands work on and the project as a save
// writes it, for comparing undo and redo byte for byte.

#include "BoardViewFixture.h"

#include "board_editor/CursorModes.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "model/texts/TextList.h"

#include <string>

class EditBoardTest : public BoardViewTest {
public:
    using BoardViewTest::doc;
    using BoardViewTest::prompter;
    using BoardViewTest::view;

    void OpenEditBoard() {
        ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/edit_board.cvp"));
        ASSERT_TRUE(doc->IsProjectOpen());
        prompter.messages.clear();
    }

    /// The project file a save would write now.
    std::string Saved() const {
        TextFileWriter file(temp.Path() / "unused.cvp");
        doc->WriteProject(file);
        return file.Bytes();
    }

    cpart& Part(const std::string& ref) {
        cpart* part = doc->PartList().FindPart(ref);
        EXPECT_NE(part, nullptr) << ref;
        return *part;
    }

    void SelectPart(const std::string& ref) { view->SelectPart(&Part(ref)); }

    /// The part's reference text (`value` false) or value text selected, as a click does.
    void SelectPartText(const std::string& ref, bool value) {
        view->ClearSelection();
        BoardViewState& s = view->State();
        s.m_selPart = &Part(ref);
        s.m_selId = id(ID_PART, value ? PART_SEL_VALUE : PART_SEL_REF);
        view->EnterCursorMode(value ? CUR_VALUE_SELECTED : CUR_REF_SELECTED);
    }

    void SelectPad(const std::string& ref, int pin) {
        view->ClearSelection();
        BoardViewState& s = view->State();
        s.m_selPart = &Part(ref);
        s.m_selId = id(ID_PART, PART_SEL_PAD, pin);
        view->EnterCursorMode(CUR_PAD_SELECTED);
    }

    void SelectText(std::size_t index) {
        view->ClearSelection();
        BoardViewState& s = view->State();
        s.m_selText = &doc->TextList().GetText(index);
        s.m_selId = id(ID_TEXT, 0, static_cast<int>(index));
        view->EnterCursorMode(CUR_TEXT_SELECTED);
    }
};
