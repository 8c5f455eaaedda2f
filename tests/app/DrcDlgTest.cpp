// The design rule check dialog: its rules without a screen, then the dialog driven over the
// small two-part board, whose errors under the rules set here are known.

#include "app/DrcDlg.h"
#include "app/DrcRules.h"

#include "model/drc/DRErrorList.h"
#include "model/nets/NetList.h"
#include "model/parts/PartList.h"
#include "project/DocumentFixture.h"
#include "support/QtTestApplication.h"
#include "ui/LengthField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Finds the box that edits a rule by comparing pointers to members, so the tests need not know the
// order of DRC_RULE_BOXES. A rule with no box gives DRC_RULE_BOX_COUNT, one past the last valid
// index, so the result must be checked before it is used on a form whose boxes are not yet known
// to exist.
std::size_t BoxOf(int DesignRules::*rule) {
    for (std::size_t i = 0; i < DRC_RULE_BOX_COUNT; ++i)
        if (DRC_RULE_BOXES[i].rule == rule)
            return i;
    return DRC_RULE_BOX_COUNT;
}

TEST(DrcRules, EveryDistanceHasOneBoxAndSurvivesAUnitsRoundTrip) {
    DesignRules rules;
    rules.bCheckUnrouted = 1;
    int DesignRules::*distances[] = {
        &DesignRules::trace_width,       &DesignRules::pad_pad,
        &DesignRules::pad_trace,         &DesignRules::trace_trace,
        &DesignRules::hole_copper,       &DesignRules::annular_ring_pins,
        &DesignRules::annular_ring_vias, &DesignRules::board_edge_copper,
        &DesignRules::board_edge_hole,   &DesignRules::hole_hole,
        &DesignRules::copper_copper};
    // Each distance gets its own multiple of 25400 nm, which is one mil: trace_width gets 50800,
    // or 2 mil, and copper_copper, the eleventh, 304800. As no two are alike, boxes swapped
    // between showing and reading would be noticed.
    int value = 25400;
    for (int DesignRules::*rule : distances) {
        ASSERT_LT(BoxOf(rule), DRC_RULE_BOX_COUNT);
        rules.*rule = (value += 25400);
    }
    rules.pad_pad = 123457; // not a whole number of either unit

    const DrcForm mil = ShowDrcForm(rules, MIL);
    EXPECT_TRUE(mil.check_unrouted);
    EXPECT_EQ(mil.distances[BoxOf(&DesignRules::trace_width)], "2");
    EXPECT_EQ(mil.distances[BoxOf(&DesignRules::pad_pad)], "4.8605");
    DesignRules read;
    ASSERT_EQ(ReadDrcForm(mil, MIL, read), std::nullopt);
    // The second trip starts from what the first one read, so rounding adds up: 123457 nm shows as
    // 4.8605 mil, and then as 0.1235 mm, which reads back as 123500.
    ASSERT_EQ(ReadDrcForm(ShowDrcForm(read, MM), MM, read), std::nullopt);
    // Four decimals of a mil, then of a millimetre, round the odd one; the others come back
    // exact.
    EXPECT_EQ(read.pad_pad, 123500);
    // The rounded distance is put back first, so that the comparison of the whole struct covers
    // the other distances and the unrouted flag, which read got only through the forms.
    read.pad_pad = rules.pad_pad;
    EXPECT_EQ(std::memcmp(&read, &rules, sizeof rules), 0);

    EXPECT_EQ(DrcUnitsOfText("MIL"), MIL);
    EXPECT_EQ(DrcUnitsOfText("MM"), MM);
}

TEST(DrcRules, TextThatIsNoNumberReadsAsZeroButTooLongIsRefused) {
    DesignRules rules;
    DrcForm form = ShowDrcForm(rules, MIL);
    form.distances[BoxOf(&DesignRules::hole_hole)] = "abc";
    DesignRules read = rules;
    ASSERT_EQ(ReadDrcForm(form, MIL, read), std::nullopt);
    EXPECT_EQ(read.hole_hole, 0);

    // 100000 mil would be 2540000000 nm, more than a 32-bit int can hold. The form still has "abc"
    // for hole_hole, so a reader that stored boxes as it went could leave a 0 there; read is reset
    // to the rules beforehand to make that visible.
    form.distances[BoxOf(&DesignRules::pad_trace)] = "100000";
    read = rules;
    EXPECT_EQ(ReadDrcForm(form, MIL, read),
              (DrcBoxProblem{BoxOf(&DesignRules::pad_trace), LengthRangeMessage(MIL)}));
    EXPECT_EQ(read.hole_hole, rules.hole_hole) << "a refused form changes nothing";
}

// Opens the two-part board for each test and supplies the rules, the model and the services that a
// check takes. The tests set rules above the board's real sizes, so that its traces and via are
// reported.
class DrcCheckTest : public DocumentTest, UsesQApplication {
protected:
    void SetUp() override {
        MakeDocument();
        ASSERT_TRUE(doc->FileOpen(CORVANE_TEST_DATA "/board_editor/two_parts.cvp"));
        // Drops whatever was said while the file was opened, as the tests compare the complete
        // list of messages.
        prompter.messages.clear();
        // The two trace segments are 254000 nm wide and the via's ring is 150000 nm.
        rules.trace_width = 300000;
        rules.annular_ring_vias = 200000;
    }

    DrcModel Model() {
        return {doc->PartList(), doc->NetList(), doc->DrcErrors(), doc->Options().num_copper_layers,
                doc->BoardOutlines()};
    }
    // The callback counts how often the log is shown instead of opening a window. It captures the
    // fixture, so the services must not be used after the test ends.
    DrcServices Services() {
        return {prompter, &log, [this] { ++logs_shown; }};
    }
    // Copies the texts out of the document's own error list, in list order, so a test sees what a
    // check left in the document and not just what it logged.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const auto& error : doc->DrcErrors().Errors())
            lines.push_back(error->str);
        return lines;
    }

    DesignRules rules;
    int logs_shown = 0;
};

TEST_F(DrcCheckTest, TheQuestionsComeOnlyWhenARuleExceedsTheCamRing) {
    struct Case {
        PromptAnswer answer;
        int questions;
        bool ran;
        AnnularRings rings_after;
    };
    // The vias' rule (200000) exceeds the CAM ring of 127000; the pins' rule does not.
    const AnnularRings cam{177800, 127000};
    const Case cases[] = {
        {PromptAnswer::No, 1, true, cam},
        {PromptAnswer::Yes, 1, true, {177800, 200000}},
        {PromptAnswer::Cancel, 1, false, cam},
    };
    // No runs the check with the CAM ring as it was, Yes raises the vias' ring from 127000 to the
    // rule's 200000 before running, and Cancel runs nothing and changes nothing.
    for (const Case& c : cases) {
        prompter.messages.clear();
        prompter.Script({c.answer});
        AnnularRings rings = cam;
        EXPECT_EQ(RunDrcCheck(Model(), rules, MIL, rings, Services()), c.ran);
        // This has to stop the test on a mismatch, since the next line indexes the first message.
        ASSERT_EQ(prompter.messages.size(), static_cast<std::size_t>(c.questions));
        EXPECT_EQ(prompter.messages[0], AnnularRingWarning(true));
        EXPECT_EQ(rings.for_vias, c.rings_after.for_vias);
        EXPECT_EQ(doc->NetList().GetViaAnnularRing(), c.rings_after.for_vias);
        // The net list belongs to the document and outlives the loop pass, so the 200000 left by
        // Yes would otherwise still be there when the Cancel case expects 127000.
        doc->NetList().SetViaAnnularRing(cam.for_vias);
    }

    // A pins' rule above its CAM ring is asked first; cancelling it asks nothing about vias.
    rules.annular_ring_pins = 300000;
    prompter.messages.clear();
    // One answer is enough: the vias' rule is still above its ring and would raise a second
    // question if the check went on after the cancel.
    prompter.Script({PromptAnswer::Cancel});
    AnnularRings rings = cam;
    EXPECT_FALSE(RunDrcCheck(Model(), rules, MIL, rings, Services()));
    EXPECT_THAT(prompter.messages, ElementsAre(AnnularRingWarning(false)));
    EXPECT_THAT(AnnularRingWarning(false),
                HasSubstr("for pins\nexceeds the default annular ring width in the CAM dialog.\n"
                          "This will probably create DRC errors.\n\nDo you want"));

    // Rules not above the CAM rings: no question, and without a log no check.
    rules = DesignRules{};
    prompter.messages.clear();
    // With no question asked, the false result can't come from a cancel; it comes from the null
    // log.
    EXPECT_FALSE(RunDrcCheck(Model(), rules, MIL, rings, {prompter, nullptr, {}}));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(DrcCheckTest, CheckFindsTheKnownErrorsAndCancelKeepsThemButNotTheRules) {
    // The vias' rule typed below, 7.874 mil, is about 200000 nm and exceeds the ring of 127000, so
    // the check asks one question, and No lets it run.
    prompter.Script({PromptAnswer::No});
    const DesignRules project_rules = doc->Options().drc;
    DesignRules target = project_rules;
    DlgDRC dialog(nullptr, Services());
    dialog.Initialize(MIL, target, Model(), {177800, 127000});
    dialog.show();
    auto* width = dialog.findChild<QLineEdit*>(QStringLiteral("rule1037"));
    auto* vias = dialog.findChild<QLineEdit*>(QStringLiteral("rule1032"));
    EXPECT_EQ(width->text(), QStringLiteral("10"));
    // 11.811 mil is about 300000 nm, above the 254000 nm (10 mil) of the board's two trace
    // segments.
    width->setText(QStringLiteral("11.811"));
    vias->setText(QStringLiteral("7.874"));
    // An old line is put in the log to show that a check starts its report afresh rather than
    // adding to it.
    log.AddLine("an older report\r\n");

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("check")), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(logs_shown, 1);
    EXPECT_THAT(log.Text(), ::testing::Not(HasSubstr("older")));
    // Sizes and positions are reported in mil, the units the dialog was opened with; the via's
    // ring of 150000 nm is 5.905 mil and appears as 5.9.
    EXPECT_THAT(Errors(),
                ElementsAre("1: \"N1\" trace width = 10 mil, x=606.3, y=393.7\r\n",
                            "2: \"N1\" trace width = 10 mil, x=968.5, y=393.7\r\n",
                            "3: \"N1\" via annular ring = 5.9 mil, x=787.4, y=393.7\r\n"));

    // Units switched: the same rules in mm.
    dialog.findChild<QComboBox*>(QStringLiteral("units"))->setCurrentIndex(1);
    EXPECT_EQ(width->text(), QStringLiteral("0.3"));

    // The check used the edited boxes without storing them in target, so rejecting the dialog
    // leaves the caller's rules byte for byte as they were. The three errors stay because they
    // live in the document.
    dialog.reject();
    EXPECT_EQ(std::memcmp(&target, &project_rules, sizeof target), 0);
    EXPECT_EQ(doc->DrcErrors().GetSize(), 3);
}

TEST_F(DrcCheckTest, DoneWritesTheRulesBackUnlessABoxIsRefused) {
    DesignRules target;
    DlgDRC dialog(nullptr, Services());
    dialog.Initialize(MM, target, Model(), {177800, 127000});
    dialog.show();
    auto* width = dialog.findChild<QLineEdit*>(QStringLiteral("rule1037"));
    QPushButton* done = dialog.findChild<QPushButton*>(QStringLiteral("done"));
    EXPECT_EQ(width->text(), QStringLiteral("0.254"));
    dialog.findChild<QCheckBox*>(QStringLiteral("checkUnrouted"))->setChecked(true);

    // 5000 mm is 5000000000 nm, beyond a 32-bit int. Done then shows the range message, keeps the
    // dialog open and leaves target alone, so the user can correct the box.
    width->setText(QStringLiteral("5000"));
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_THAT(prompter.messages, ElementsAre(LengthRangeMessage(MM)));
    EXPECT_EQ(target.trace_width, DesignRules{}.trace_width);

    // The same dialog is used again after the refusal: 0.5 mm is stored as 500000 nm, and the box
    // ticked before the failed attempt is still ticked and arrives as 1.
    width->setText(QStringLiteral("0.5"));
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(target.trace_width, 500000);
    EXPECT_EQ(target.bCheckUnrouted, 1);
    EXPECT_EQ(doc->DrcErrors().GetSize(), 0) << "Done runs no check";
}

} // namespace
