// F4 and the no-selection menu's Add Part run the document's Add Part through the add-part
// dialog hook; without the hook the command beeps.

#include "BoardViewFixture.h"

#include "board_editor/BoardCommandIds.h"
#include "board_editor/CursorModes.h"

#include <QTest>

namespace {

class AddPartCommandTest : public BoardViewTest {};

TEST_F(AddPartCommandTest, F4AndTheMenuAskTheDialogOrBeepWithoutIt) {
    OpenTwoParts();
    ASSERT_EQ(view->CursorMode(), CUR_NONE_SELECTED);
    doc->Dialogs().add_part = nullptr;
    QTest::keyClick(view.get(), Qt::Key_F4);
    view->RunCommand(ID_NONE_ADD_PART);
    EXPECT_EQ(prompter.beeps, 2);

    int asked = 0;
    doc->Dialogs().add_part = [&asked](auto&&...) -> std::optional<AddPartAnswer> {
        ++asked;
        return std::nullopt;
    };
    QTest::keyClick(view.get(), Qt::Key_F4);
    view->RunCommand(ID_NONE_ADD_PART);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(prompter.beeps, 2);
}

} // namespace
