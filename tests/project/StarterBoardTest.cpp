// The example board that a new user opens first: it opens without a message, holds what it
// shows, is routed through and passes the design rule check with the project's own rules.

#include "ProjectFixture.h"

#include "model/drc/DRErrorList.h"

#include <gmock/gmock.h>

namespace {

const fs::path STARTER_BOARD = fs::path(CORVANE_EXAMPLES_FOLDER) / "starter_board.cvp";

class StarterBoardTest : public ProjectFileTest {
protected:
    StarterBoardTest() {
        // Each test opens its own copy, so the document never has the example itself open.
        // copy_file throws if the target already exists, which ends the test before FileOpen.
        const fs::path copy = folder / "starter_board.cvp";
        fs::copy_file(STARTER_BOARD, copy);
        // The result is kept for the tests to assert, because GoogleTest's ASSERT macros return
        // from the function and cannot be used in a constructor.
        opened = doc.FileOpen(copy.string());
    }

    bool opened = false;
};

TEST_F(StarterBoardTest, OpensWithoutMessagesAndHoldsAWholeSmallBoard) {
    ASSERT_TRUE(opened) << Messages();
    EXPECT_THAT(prompter.messages, ::testing::IsEmpty());
    EXPECT_EQ(doc.PartList().GetNumParts(), 6);
    EXPECT_EQ(doc.NetList().Nets().size(), 6u);
    EXPECT_EQ(doc.BoardOutlines().size(), 1u);
    EXPECT_EQ(doc.TextList().GetNumTexts(), 1u);
    for (const cpart& part : doc.PartList().Parts())
        EXPECT_NE(part.shape, nullptr) << part.ref_des;

    int top = 0, bottom = 0, ratlines = 0, vias = 0, areas = 0;
    for (const auto& [name, net] : doc.NetList().Nets()) {
        areas += static_cast<int>(net->area.size());
        for (const cconnect& c : net->connect) {
            for (const cseg& s : c.seg) {
                // Each comparison adds 0 or 1, so one pass sorts the segments by layer; segments
                // on other layers are not counted.
                top += s.layer == LAY_TOP_COPPER;
                bottom += s.layer == LAY_BOTTOM_COPPER;
                ratlines += s.layer == LAY_RAT_LINE;
            }
            // A vertex counts as a via when its via width is not zero.
            for (const cvertex& v : c.vtx)
                vias += v.via_w != 0;
        }
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
    EXPECT_EQ(ratlines, 0) << "every connection is routed, or joined by the ground area";
    EXPECT_GE(vias, 1);
    // With one area on the whole board, finding one on GND below proves that no other net has any.
    ASSERT_EQ(areas, 1);
    EXPECT_EQ(doc.NetList().FindNet("GND")->area.size(), 1u);
}

TEST_F(StarterBoardTest, PassesTheDesignRuleCheckWithTheProjectsRules) {
    ASSERT_TRUE(opened) << Messages();
    // A copy, so that turning on the unrouted check leaves the document's own options unchanged.
    DesignRules rules = doc.Options().drc;
    rules.bCheckUnrouted = 1;
    DRErrorList errors;
    StringLog drc_log;
    doc.PartList().RunDesignRuleCheck(&drc_log, doc.Options().num_copper_layers,
                                      doc.Options().units, true, doc.BoardOutlines(), rules,
                                      errors);
    EXPECT_THAT(errors.Errors(), ::testing::IsEmpty()) << drc_log.Text();
}

} // namespace
