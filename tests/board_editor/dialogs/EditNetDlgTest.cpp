// The board view's Net/Edit Net opens the real Add/Edit Net dialog on the selected net: a
// rename keeps the net's metric widths and its traces, and reaches the saved file.

#include "board_editor/dialogs/EditNetDlg.h"
#include "board_editor/BoardCommandIds.h"
#include "board_editor/SelectionFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

TEST_F(SelectionTest, EditNetFromTheBoardViewRenamesTheNet) {
    ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/net_widths.cvp"));
    SelectSegment("N1", 0, 0);
    bool shown = false;
    WhenModal<CDlgEditNet>([&](CDlgEditNet* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("netName");
        shown = name->text() == "N1" &&
                dialog->findChild<QComboBox*>("traceWidth")->currentText() == "7";
        name->selectAll();
        QTest::keyClicks(name, "SIG");
        QTest::keyClick(name, Qt::Key_Return);
    });
    view->RunCommand(ID_NET_EDIT_NET);
    EXPECT_TRUE(shown);
    ASSERT_EQ(Net("N1"), nullptr);
    const cnet* sig = Net("SIG");
    ASSERT_NE(sig, nullptr);
    EXPECT_EQ(sig->def_w, 200000);
    EXPECT_EQ(sig->connect[0].seg[1].width, 200000);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_THAT(Saved(), HasSubstr("net: \"SIG\" 2 1 0 200000 700000 400000 1"));
}

} // namespace
