// The footprint wizard's rules without a window: the counts and distances that follow from
// what is typed, the units, each refusal with its message, the description string and the
// footprints built from it or pin by pin.

#include "footprint_editor/dialogs/WizardRules.h"

#include "model/footprints/Shape.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Tests the wizard's rules on a plain WizardForm, with no dialog. Typed replays a Typing through
// the same edit functions in a fixed order, so derived counts and distances arise as they would
// from typing. Tests then read the form directly, ask EnabledWizardControls which boxes are open,
// or pass the form to MakeWizardFootprint, which either fills the CShape or leaves one message
// with the ScriptedPrompter. Lengths are compared in nanometres, and this factor turns the mil
// values of the tables into them.
constexpr Length MIL_NM = NM_PER_MIL;

/// A form as the user would leave it: units and type chosen, then the boxes typed in order.
struct Typing {
    Units units = MIL;
    WizardType type = WizardType::Sip;
    WizardPadShape shape = WizardPadShape::Rectangular;
    std::string total;
    std::string per_row; ///< typed only when not empty
    // Typed in list order, so a later entry for the same box replaces an earlier one.
    std::vector<std::pair<WizardLength, std::string>> lengths;
};

WizardForm Typed(const Typing& t) {
    WizardForm form = OpeningWizardForm();
    form.name = "FP";
    // Units go first because they decide how the length texts below are read. Type and shape
    // follow, since choosing them can change counts and lengths that were typed earlier.
    ChooseWizardUnits(form, t.units);
    ChooseWizardType(form, t.type);
    ChooseWizardShape(form, t.shape);
    EditPinCount(form, PinCountBox::Total, t.total);
    // Left empty, the row count stays as the chosen type derives it from the total.
    if (!t.per_row.empty())
        EditPinCount(form, PinCountBox::PerHorizontalRow, t.per_row);
    for (const auto& [box, text] : t.lengths)
        EditWizardLength(form, box, text);
    return form;
}

using L = WizardLength;

/// A SIP of 8 rectangular pads that every rule accepts.
Typing GoodSip() {
    // The base that the refusal table spoils one step at a time. Its values matter there: a width
    // of 60, a length of 80 and a hole of 35 are what a case keeps when it changes something else.
    return {MIL,
            WizardType::Sip,
            WizardPadShape::Rectangular,
            "8",
            "",
            {{L::E, "100"}, {L::X, "60"}, {L::Y, "80"}, {L::Hole, "35"}}};
}

TEST(WizardRules, PinCountsFollowTheTypeAndTheRows) {
    struct Case {
        const char* name;
        WizardType type;
        const char* total;
        const char* per_row;
        std::int64_t per_horizontal_row;
        std::int64_t per_vertical_row;
    };
    // DIP halves the total, 14 / 2 = 7. QUAD gives the vertical sides half of what the two
    // horizontal rows leave, (44 - 2 x 12) / 2 = 10. EDGE divides whole numbers, so 9 pins give 4
    // per side, and text that is no number counts as 0.
    const Case cases[] = {
        {"SIP: one row of all", WizardType::Sip, "8", "", 8, 0},
        {"DIP: half per row", WizardType::Dip, "14", "", 7, 0},
        {"QUAD 44 by 11", WizardType::Quad, "44", "11", 11, 11},
        {"QUAD 44 by 12", WizardType::Quad, "44", "12", 12, 10},
        {"HEADER 10 by 5", WizardType::Header, "10", "5", 5, 2},
        {"HEADER chosen: two rows", WizardType::Header, "10", "", 5, 2},
        {"PGA 16 by 4", WizardType::GridArray, "16", "4", 4, 4},
        {"EDGE: two sides", WizardType::Edge, "9", "", 4, 2},
        {"unreadable total", WizardType::Dip, "x12", "", 0, 0},
    };
    for (const Case& c : cases) {
        WizardForm form = OpeningWizardForm();
        // The total is typed before the type is chosen, so choosing the type must itself work out
        // the rows again from the total already there.
        EditPinCount(form, PinCountBox::Total, c.total);
        ChooseWizardType(form, c.type);
        if (*c.per_row)
            EditPinCount(form, PinCountBox::PerHorizontalRow, c.per_row);
        EXPECT_EQ(form.per_horizontal_row, c.per_horizontal_row) << c.name;
        EXPECT_EQ(form.per_vertical_row, c.per_vertical_row) << c.name;
        EXPECT_EQ(form.per_vertical_row_text, std::to_string(c.per_vertical_row)) << c.name;
    }
    // A QUAD with more pins per row than the total leaves the negative count unshown.
    WizardForm quad = OpeningWizardForm();
    ChooseWizardType(quad, WizardType::Quad);
    EditPinCount(quad, PinCountBox::Total, "8");
    // This first edit leaves a showable count behind: (8 - 2 x 3) / 2 = 1.
    EditPinCount(quad, PinCountBox::PerHorizontalRow, "3");
    EditPinCount(quad, PinCountBox::PerHorizontalRow, "5");
    // (8 - 2 x 5) / 2 = -1 is kept as the value, so that building can refuse it, while the box
    // goes on showing the 1 of the edit before.
    EXPECT_EQ(quad.per_vertical_row, -1);
    EXPECT_EQ(quad.per_vertical_row_text, "1");
}

TEST(WizardRules, RowDistancesFollowTheTypedOneAndThePadLength) {
    struct Case {
        RowDistance typed;
        L box;
        Length g, c, z; // mil
    };
    // The three distances differ by the pad length of 80: g is c - 80 and z is c + 80. An inner
    // distance of 300 therefore gives 380 and 460, and an outer one of 300 gives 220 and 140.
    const Case cases[] = {
        {RowDistance::Centre, L::C1, 220, 300, 380},
        {RowDistance::Inner, L::G1, 300, 380, 460},
        {RowDistance::Outer, L::Z1, 140, 220, 300},
    };
    for (const Case& c : cases) {
        WizardForm form = Typed({MIL, WizardType::Dip, WizardPadShape::Rectangular, "8"});
        // Chooses which of the three distances is held fixed; the two others are derived from it.
        ChooseRowDistance(form, RowPair::TopBottom, c.typed);
        EditWizardLength(form, c.box, "300");
        // The pad length is typed after the distance, so this edit must move the two derived
        // values and leave the typed 300 alone.
        EditWizardLength(form, L::Y, "80");
        EXPECT_EQ(form.Value(L::G1), c.g * MIL_NM);
        EXPECT_EQ(form.Value(L::C1), c.c * MIL_NM);
        EXPECT_EQ(form.Value(L::Z1), c.z * MIL_NM);
        EXPECT_EQ(EnabledWizardControls(form).lengths[static_cast<int>(c.box)], true);
        // A DIP has a single pair of rows, so the boxes of the second pair stay closed.
        EXPECT_EQ(EnabledWizardControls(form).lengths[static_cast<int>(L::C2)], false);
    }
    // Round pads are as long as they are wide, so the distances follow X.
    WizardForm quad = Typed({MIL, WizardType::Quad, WizardPadShape::Round, "44", "11"});
    EditWizardLength(quad, L::C2, "500");
    EditWizardLength(quad, L::X, "50");
    // The length box follows the width in its text as well as in its value. With 50 as the length,
    // 500 becomes 450 inside and 550 outside.
    EXPECT_EQ(quad.lengths[static_cast<int>(L::Y)].text, "50");
    EXPECT_EQ(quad.Value(L::G2), 450 * MIL_NM);
    EXPECT_EQ(quad.Value(L::Z2), 550 * MIL_NM);
}

TEST(WizardRules, ShapesDecideWhichPadBoxesCount) {
    WizardForm form = Typed({MIL,
                             WizardType::Sip,
                             WizardPadShape::RoundedRect,
                             "4",
                             "",
                             {{L::X, "40"}, {L::Y, "70"}, {L::R, "10"}}});
    WizardControls c = EnabledWizardControls(form);
    EXPECT_TRUE(c.lengths[static_cast<int>(L::R)] && c.lengths[static_cast<int>(L::Y)]);

    ChooseWizardShape(form, WizardPadShape::Octagon);
    // An octagon is as long as it is wide, so the typed 70 gives way to the width of 40.
    EXPECT_EQ(form.Value(L::Y), 40 * MIL_NM);
    c = EnabledWizardControls(form);
    EXPECT_FALSE(c.lengths[static_cast<int>(L::Y)] || c.lengths[static_cast<int>(L::R)]);

    ChooseWizardShape(form, WizardPadShape::Oval);
    // The radius of 10 was typed for a rounded rectangle and must read as 0 under a shape without
    // one.
    EXPECT_EQ(form.Value(L::R), 0);

    ChooseWizardShape(form, WizardPadShape::None);
    // With no pad, width and length both read as 0 although 40 was typed before.
    EXPECT_EQ(form.Value(L::X), 0);
    EXPECT_EQ(form.Value(L::Y), 0);
    EXPECT_FALSE(EnabledWizardControls(form).lengths[static_cast<int>(L::X)]);

    // An edge connector takes oval pads and no hole.
    WizardForm edge = Typed(
        {MIL, WizardType::Sip, WizardPadShape::Round, "8", "", {{L::Hole, "30"}, {L::X, "50"}}});
    // The type is chosen last on purpose: it has to replace a round shape and a hole that are
    // already in the form.
    ChooseWizardType(edge, WizardType::Edge);
    EXPECT_EQ(edge.shape, WizardPadShape::Oval);
    EXPECT_EQ(edge.Value(L::Hole), 0);
    // The box is emptied too, so the user does not see a hole that no longer counts.
    EXPECT_EQ(edge.lengths[static_cast<int>(L::Hole)].text, "");
    EXPECT_FALSE(EnabledWizardControls(edge).lengths[static_cast<int>(L::Hole)]);
}

TEST(WizardRules, UnitsShowLengthsAndKeepWhatWasNotRetyped) {
    WizardForm form = Typed({MM,
                             WizardType::Sip,
                             WizardPadShape::Rectangular,
                             "4",
                             "",
                             {{L::E, "1.27"}, {L::X, "1.001"}, {L::Y, "0.0004"}}});
    // Typed text is rounded to the nearest nanometre, not cut.
    EXPECT_EQ(form.Value(L::X), 1001000);
    // 0.0004 mm is 400 nm, less than the three decimals shown in mm can express.
    EXPECT_EQ(form.Value(L::Y), 400);

    ChooseWizardUnits(form, MIL);
    EXPECT_EQ(form.lengths[static_cast<int>(L::E)].text, "50");
    // 1.001 mm is about 39.4 mil and is shown as 39.
    EXPECT_EQ(form.lengths[static_cast<int>(L::X)].text, "39");
    // Shown as whole mils, the lengths themselves stay as they were, through both switches.
    ChooseWizardUnits(form, MM);
    // Lengths in mm are shown with three decimals and, here, a leading blank, so the expected text
    // differs from the typed 1.27.
    EXPECT_EQ(form.lengths[static_cast<int>(L::E)].text, " 1.270");
    // Reading the value back from the shown 39 mil would have given 990600 nm instead.
    EXPECT_EQ(form.Value(L::X), 1001000);
    EXPECT_EQ(form.Value(L::Y), 400);
    // Retyped text is read in the units shown.
    EditWizardLength(form, L::X, "2");
    // Now that the box has been edited, its new text replaces the kept length: 2 mm is 2000000 nm.
    EXPECT_EQ(form.Value(L::X), 2000000);
}

struct Refusal {
    const char* name;
    // Applied to a fresh copy of the good SIP, so what a case does not touch stays valid.
    std::function<void(WizardForm&)> change;
    const char* message; ///< empty: accepted
};

TEST(WizardRules, RefusalsComeInOrderWithTheirMessages) {
    const auto type = [](WizardType t, const char* total, const char* per_row = "") {
        // Captures by value because the returned function runs after this helper's parameters are
        // gone. The texts are string literals, so copying their pointers is enough.
        return [=](WizardForm& f) {
            ChooseWizardType(f, t);
            EditPinCount(f, PinCountBox::Total, total);
            if (*per_row)
                EditPinCount(f, PinCountBox::PerHorizontalRow, per_row);
        };
    };
    const auto length = [](L box, const char* text) {
        return [=](WizardForm& f) { EditWizardLength(f, box, text); };
    };
    // Width 40 and length 60 put the limit at half the narrower side: a radius of 20 is accepted
    // and 21 is refused.
    const auto rounded = [](const char* r) {
        return [=](WizardForm& f) {
            ChooseWizardShape(f, WizardPadShape::RoundedRect);
            EditWizardLength(f, L::X, "40");
            EditWizardLength(f, L::Y, "60");
            EditWizardLength(f, L::R, r);
        };
    };
    // Several cases sit right beside a limit: 3601 pins against a most of 3600, 61 grid rows
    // against 60, and a header of 10 pins that cannot be filled by rows of 3.
    const Refusal cases[] = {
        {"accepted", [](WizardForm&) {}, ""},
        {"blank name", [](WizardForm& f) { f.name = "   "; }, "Illegal name"},
        {"no pins", type(WizardType::Sip, "0"), "Illegal number of pins"},
        {"too many", type(WizardType::Sip, "3601"), "Too many pins"},
        {"header 10 by 3", type(WizardType::Header, "10", "3"), "Illegal number of pins"},
        {"quad row too long", type(WizardType::Quad, "8", "9"),
         "Illegal number of pins per horizontal row"},
        {"quad rows left negative", type(WizardType::Quad, "8", "5"),
         "Illegal number of pins per vertical row"},
        {"61 grid rows", type(WizardType::GridArray, "61", "1"), "Too many rows"},
        {"no width", length(L::X, "0"), "Illegal pad width (X)"},
        {"no length", length(L::Y, "-1"), "Illegal pad length (Y)"},
        {"no radius", rounded("0"), "Illegal pad corner radius"},
        {"radius half the width", rounded("20"), ""},
        {"radius above half", rounded("21"), "Pad corner radius too large"},
        {"negative hole", length(L::Hole, "-3"), "Illegal hole diameter"},
        {"no pads, no hole",
         [](WizardForm& f) {
             ChooseWizardShape(f, WizardPadShape::None);
             // The base form brings a hole of 35, which would make a shape without pads
             // acceptable, so it is set to 0.
             EditWizardLength(f, L::Hole, "0");
         },
         "Pad shape \"None\" requires a non-zero hole width"},
        {"no spacing", length(L::E, "0"), "Illegal pad spacing (E)"},
        {"single pin needs no spacing",
         [&](WizardForm& f) {
             type(WizardType::Sip, "1")(f);
             // A lone pin has no neighbour, so an empty spacing passes where "0" was refused for
             // eight pins.
             EditWizardLength(f, L::E, "");
         },
         ""},
        {"dip rows touching",
         [&](WizardForm& f) {
             type(WizardType::Dip, "8")(f);
             // The pads are 80 long, so centres 80 apart leave an inner distance of 0, and that is
             // already refused.
             EditWizardLength(f, L::C1, "80");
         },
         "Illegal distance between top and bottom rows"},
        {"quad sides touching",
         [&](WizardForm& f) {
             type(WizardType::Quad, "8", "2")(f);
             // The top and bottom rows get a valid distance, so the check reaches the second pair,
             // where 20 - 80 leaves -60 between the pads.
             EditWizardLength(f, L::C1, "300");
             EditWizardLength(f, L::C2, "20");
         },
         "Illegal distance between left and right rows"},
        {"round edge fingers",
         [&](WizardForm& f) {
             type(WizardType::Edge, "8")(f);
             // Must follow the type: choosing Edge turns the shape into one it accepts, and this
             // step then picks a refused shape again.
             ChooseWizardShape(f, WizardPadShape::Round);
             EditWizardLength(f, L::X, "60");
         },
         "Illegal pad shape for edge connector\nUse rectangle, rounded-rect or oval"},
        {"width beyond any length", length(L::X, "1e9"),
         "Please enter a length between -84546.6003 and 84546.6002 MIL."},
    };
    for (const Refusal& c : cases) {
        WizardForm form = Typed(GoodSip());
        c.change(form);
        ScriptedPrompter prompter;
        CShape fp;
        const bool built = MakeWizardFootprint(form, fp, prompter);
        // An empty message marks a case that must be built.
        if (*c.message == 0) {
            EXPECT_TRUE(built) << c.name;
            // Reading messages[0] needs a message to exist; gtest evaluates the streamed part just
            // when the check fails, which here means the list is not empty.
            EXPECT_TRUE(prompter.messages.empty()) << c.name << ": " << prompter.messages[0];
        } else {
            EXPECT_FALSE(built) << c.name;
            // Exactly one message is expected, so building must stop at the first rule that is
            // broken.
            EXPECT_THAT(prompter.messages, ElementsAre(c.message)) << c.name;
            // A refused form must not leave a half-made footprint behind.
            EXPECT_EQ(fp.GetNumPins(), 0) << c.name;
        }
    }
}

TEST(WizardRules, DescriptionsNameEveryChoice) {
    struct Case {
        Typing typing;
        const char* description;
    };
    // A SIP's length of 80 is written as two halves, PE40 and PI40. The QUAD's RL and RB are what
    // its centre distances leave beyond the pins, halved: (13.2 - 11 x 0.8) / 2 = 2.2 from C2 with
    // 12 pins, and (12 - 9 x 0.8) / 2 = 2.4 from C1 with 10.
    const Case cases[] = {
        {GoodSip(), "SIP_8_H8_UMIL_RECT_PH100MIL_PW60MIL_PE40MIL_PI40MIL_HW35MIL"},
        {{MIL,
          WizardType::Dip,
          WizardPadShape::PinOneSquare,
          "8",
          "",
          {{L::E, "100"}, {L::X, "60"}, {L::C1, "300"}, {L::Hole, "32"}}},
         "DIP_8_H4_RT300MIL_UMIL_RNDSQ1_PH100MIL_PW60MIL_HW32MIL"},
        {{MM,
          WizardType::Quad,
          WizardPadShape::RoundedRect,
          "44",
          "12",
          {{L::E, "0.8"},
           {L::X, "0.45"},
           {L::Y, "1.5"},
           {L::R, "0.1"},
           {L::C1, "12"},
           {L::C2, "13.2"}}},
         "QFP_44_H12_P1BL_RL2.2MM_RB2.4MM_UMM_RNDRECT_PH0.8MM_PW0.45MM_PE0.75MM_PI0.75MM_PR0.1MM_"
         "HW0MM"},
        {{MIL,
          WizardType::Header,
          WizardPadShape::Octagon,
          "10",
          "5",
          {{L::E, "100"}, {L::X, "62"}}},
         "HDR_10_H5_BTLR_PV100MIL_UMIL_OCTAGON_PH100MIL_PW62MIL_HW0MIL"},
        {{MM,
          WizardType::GridArray,
          WizardPadShape::None,
          "4",
          "2",
          {{L::E, "2.54"}, {L::Hole, "1"}}},
         "HDR_4_H2_LRBT_PV2.54MM_UMM_NONE_PH2.54MM_PW0MM_HW1MM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WizardDescription(Typed(c.typing)), c.description);
}

TEST(WizardRules, AGeneratorRefusalIsToldWithTheDescription) {
    Typing sip = GoodSip();
    sip.total = "3600";
    // Replaces the pitch of 100 from the base form, because the list is typed in order and this
    // entry comes last.
    sip.lengths.push_back({L::E, "10000"}); // 36 m of pins
    const WizardForm form = Typed(sip);
    ScriptedPrompter prompter;
    CShape fp;
    // The form passes the wizard's own rules; it is the generator that turns down the description,
    // so the user is told the description itself.
    EXPECT_FALSE(MakeWizardFootprint(form, fp, prompter));
    EXPECT_THAT(prompter.messages,
                ElementsAre("CShape::MakeFromString() failed to make footprint from:\n\n" +
                            WizardDescription(form)));
    EXPECT_EQ(fp.GetNumPins(), 0);
}

TEST(WizardRules, GridRowsAreLetteredWithoutConfusableLetters) {
    const std::vector<std::pair<int, std::string>> rows = {
        {0, "A"}, {7, "H"}, {8, "J"}, {19, "Y"}, {20, "AA"}, {39, "AY"}, {40, "BA"}, {59, "BY"}};
    for (const auto& [row, letters] : rows)
        EXPECT_EQ(GridRowLetters(row), letters) << row;
    // Row 59 is the last that can be named, in line with the limit of 60 rows when a form is
    // built.
    EXPECT_THROW(GridRowLetters(60), std::out_of_range);
    EXPECT_THROW(GridRowLetters(-1), std::out_of_range);
}

TEST(WizardRules, AGridArrayIsNamedFromTheTopWithA1Square) {
    const WizardForm form = Typed({MIL,
                                   WizardType::GridArray,
                                   WizardPadShape::PinOneSquare,
                                   "16",
                                   "4",
                                   {{L::E, "50"}, {L::X, "25"}}});
    ScriptedPrompter prompter;
    CShape fp;
    ASSERT_TRUE(MakeWizardFootprint(form, fp, prompter));
    std::vector<std::string> names;
    for (const padstack& pin : fp.pins)
        names.push_back(pin.name);
    // Pins are made from the bottom row up while the letters run from the top down, so D1 comes
    // first and A1 is the thirteenth pin.
    EXPECT_THAT(names, ElementsAre("D1", "D2", "D3", "D4", "C1", "C2", "C3", "C4", "B1", "B2", "B3",
                                   "B4", "A1", "A2", "A3", "A4"));
    const padstack& a1 = fp.pins[*fp.GetPinIndexByName("A1")];
    const padstack& a4 = fp.pins[*fp.GetPinIndexByName("A4")];
    const padstack& d1 = fp.pins[*fp.GetPinIndexByName("D1")];
    EXPECT_EQ(a1.x, d1.x);
    EXPECT_GT(a1.y, d1.y); // A is the top row
    EXPECT_LT(a1.x, a4.x);
    EXPECT_EQ(a1.top.shape, PadShape::SQUARE);
    EXPECT_EQ(d1.top.shape, PadShape::ROUND);
    for (const padstack& pin : fp.pins)
        EXPECT_EQ(pin.bottom.shape, PadShape::NONE) << pin.name << ": a surface pin";

    // The outline's corner beside A1 is cut by one pitch, and the box grows by half a pitch.
    CShape plain;
    // Built straight from the same description, without the changes the wizard makes afterwards,
    // this gives the outline to compare with.
    ASSERT_EQ(plain.MakeFromString("FP", WizardDescription(form)), DescriptionResult::Built);
    const CPolyLine& before = plain.outlines.at(0);
    const CPolyLine& after = fp.outlines.at(0);
    // With a pitch of 50 mil the corner is cut by e = 50 and the sides move out by d = 25.
    const Length e = 50 * MIL_NM, d = e / 2;
    ASSERT_EQ(before.CountCorners(), 4);
    ASSERT_EQ(after.CountCorners(), 5);
    // Corner 3 is the top left one. After growing it stands at (left - d, top + d); one pitch
    // along each side from there gives the two corners that replace it, hence five instead of
    // four.
    const Length left = before.GetCornerX(3), top = before.GetCornerY(3);
    const std::vector<Point> expected = {{before.GetCornerX(0) - d, before.GetCornerY(0) - d},
                                         {before.GetCornerX(1) + d, before.GetCornerY(1) - d},
                                         {before.GetCornerX(2) + d, before.GetCornerY(2) + d},
                                         {left + e - d, top + d},
                                         {left - d, top - e + d}};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ((Point{after.GetCornerX(k), after.GetCornerY(k)}), expected[k]) << k;
    // The selection rectangle grows by the same half pitch. The y axis points up, so top gains d
    // and bottom loses it.
    EXPECT_EQ(fp.sel_rect, (Rect{plain.sel_rect.left - d, plain.sel_rect.top + d,
                                 plain.sel_rect.right + d, plain.sel_rect.bottom - d}));
}

TEST(WizardRules, EdgeConnectorsAreBuiltPinByPin) {
    for (const WizardType type : {WizardType::Edge, WizardType::Edge2}) {
        const WizardForm form = Typed({MIL,
                                       type,
                                       WizardPadShape::Rectangular,
                                       "8",
                                       "",
                                       {{L::E, "100"}, {L::X, "60"}, {L::Y, "300"}}});
        ScriptedPrompter prompter;
        CShape fp;
        ASSERT_TRUE(MakeWizardFootprint(form, fp, prompter));
        std::vector<std::string> top, bottom;
        // Visits the four finger positions from left to right and sorts their pins by side, so the
        // name lists show the numbering order across the connector and not the order in which pins
        // were made.
        for (int x = 0; x < 4; ++x)
            for (const padstack& pin : fp.pins)
                if (pin.x == x * 100 * MIL_NM)
                    (pin.top.shape != PadShape::NONE ? top : bottom).push_back(pin.name);
        EXPECT_THAT(top, ElementsAre("1", "2", "3", "4"));
        // EDGE numbers the bottom from left to right, starting under pin 1; EDGE2 runs back from
        // right to left, so 8 lies under 1.
        if (type == WizardType::Edge)
            EXPECT_THAT(bottom, ElementsAre("5", "6", "7", "8"));
        else
            EXPECT_THAT(bottom, ElementsAre("8", "7", "6", "5"));
        // The sixth pin lies on the bottom side for both types, so one set of checks serves the
        // two.
        const padstack& pin = fp.pins[5];
        // The pad's length is given along its own axis as 150 each way, half of 300, and the 90
        // degree turn stands it upright in the row.
        EXPECT_EQ(pin.angle, 90);
        EXPECT_EQ(pin.hole, 0);
        EXPECT_EQ(pin.top.shape, PadShape::NONE);
        EXPECT_EQ(pin.bottom, (pad{.shape = PadShape::RECT,
                                   .left_extent = 150 * MIL_NM,
                                   .right_extent = 150 * MIL_NM,
                                   .width = 60 * MIL_NM}));
        EXPECT_EQ(fp.name, "FP");
        // The pins are centred at 0 to 300 mil and the rectangle reaches 60 mil further at either
        // end. Up and down it takes half the finger length plus 254000 nm, the same height as the
        // text below.
        EXPECT_EQ(fp.sel_rect, (Rect{-60 * MIL_NM, 150 * MIL_NM + 254000, 360 * MIL_NM,
                                     -150 * MIL_NM - 254000}));
        EXPECT_EQ(fp.ref_text, (TextPlacement{1270000, 0, 150 * MIL_NM + 254000, 0, 177800}));
        // Halfway between the first pin at 0 and the last at 300 mil.
        EXPECT_EQ(fp.centroid.x, 150 * MIL_NM);
    }
    // Fingers that reach beyond what a footprint can hold are refused, not wrapped round.
    Typing wide = {MIL,
                   WizardType::Edge2,
                   WizardPadShape::Oval,
                   "3600",
                   "",
                   {{L::E, "10000"}, {L::X, "60"}, {L::Y, "300"}}};
    ScriptedPrompter prompter;
    CShape fp;
    // Two sides of 1800 fingers span 1799 x 10000 mil, far beyond the roughly 84546 mil that a
    // length can hold.
    EXPECT_FALSE(MakeWizardFootprint(Typed(wide), fp, prompter));
    // Edge connectors do not go through a description, so this refusal names the spacing box and
    // not a description string.
    EXPECT_THAT(prompter.messages, ElementsAre("Illegal pad spacing (E)"));
}

} // namespace
