// The whole-mil width boxes and the rules of the set trace widths dialog: the via looked up
// for a trace width, the enabling of the controls, and what OK reads, exact nanometres kept
// where a box was not touched and out-of-range values refused.

#include "board_editor/dialogs/SetTraceWidthsRules.h"
#include "board_editor/dialogs/MilsField.h"

#include <gtest/gtest.h>

namespace {

/// Trace widths 6, 8 and 10 mil with vias of their own.
const std::vector<WidthMenuItem> MENU{
    {152400, 600000, 300000}, {203200, 700000, 350000}, {254000, 800000, 400000}};

TEST(MilsField, KeepsTheWidthBehindAnUntouchedText) {
    const MilsField field = MilsField::Of(200000); // 0.2 mm shows as 7 mil
    EXPECT_EQ(field.shown, "7");
    struct Case {
        const char* text;
        std::optional<Length> nm;
        const char* message;
    };
    const Case cases[] = {
        {"7", 200000, ""},
        {" 7", 177800, ""}, // typed over: whole mils from now on
        {"8", 203200, ""},
        {"+8", 203200, ""},
        {"0", 0, ""},
        {"84546", 84546 * 25400, ""},
        {"84547", std::nullopt, "Please enter an integer between 0 and 84546."},
        {"99999999999", std::nullopt, "Please enter an integer between 0 and 84546."},
        {"-1", std::nullopt, "negative"},
        {"7.5", std::nullopt, "Please enter an integer."},
        {"", std::nullopt, "Please enter an integer."},
        {"8x", std::nullopt, "Please enter an integer."},
    };
    for (const Case& c : cases) {
        const MilsReading reading = ReadMilsField(field, c.text, "negative");
        EXPECT_EQ(reading.nm, c.nm) << c.text;
        EXPECT_EQ(reading.message, c.message) << c.text;
    }
    // A box that shows nothing has no width behind it.
    EXPECT_EQ(ReadMilsField({}, "", "negative").message, "Please enter an integer.");
}

TEST(MilsField, TraceWidthToLookUpReadsTheLeadingNumberIn64Bits) {
    const MilsField field = MilsField::Of(200000);
    EXPECT_EQ(TraceWidthToLookUp(field, "7"), 200000);
    EXPECT_EQ(TraceWidthToLookUp(field, "12abc"), 12 * 25400);
    EXPECT_EQ(TraceWidthToLookUp(field, "abc"), 0);
    EXPECT_EQ(TraceWidthToLookUp(field, "2000000000"), std::int64_t{2000000000} * 25400);
    EXPECT_EQ(TraceWidthToLookUp(field, "99999999999"), std::nullopt);
}

TEST(SetTraceWidthsRules, DefaultViaForTraceWidth) {
    struct Case {
        std::int64_t w;
        std::optional<ViaWidths> via;
    };
    const Case cases[] = {
        {-1, std::nullopt},
        {0, ViaWidths{0, 0}},
        {5 * 25400, ViaWidths{600000, 300000}},  // below the menu: the first
        {152400, ViaWidths{600000, 300000}},     // on the first
        {7 * 25400, ViaWidths{700000, 350000}},  // between: the next one up
        {203200, ViaWidths{700000, 350000}},     // on an entry: that one
        {12 * 25400, ViaWidths{800000, 400000}}, // above: the last
        {std::int64_t{2000000000} * 25400, ViaWidths{800000, 400000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultViaForTraceWidth(c.w, MENU), c.via) << c.w;

    // An empty menu has nothing to look up, but 0 is still the project default.
    EXPECT_EQ(DefaultViaForTraceWidth(152400, {}), std::nullopt);
    EXPECT_EQ(DefaultViaForTraceWidth(0, {}), (ViaWidths{0, 0}));
}

TEST(SetTraceWidthsRules, EnablingFollowsTheChecks) {
    using T = TraceWidthSource;
    using V = ViaWidthSource;
    struct Case {
        SetTraceWidthsChecks checks;
        V settled_via;
        SetTraceWidthsEnabled enabled;
    };
    const Case cases[] = {
        {{true, T::Typed, true, V::Typed, true}, V::Typed, {true, true, true, true, true, true}},
        {{true, T::ProjectDefault, true, V::DefaultForTrace, true},
         V::DefaultForTrace,
         {true, true, false, true, true, false}},
        // The vias cannot follow a trace width that stays: they go to the project default.
        {{false, T::Typed, true, V::DefaultForTrace, true},
         V::ProjectDefault,
         {false, false, false, false, true, false}},
        {{true, T::Typed, false, V::Typed, true},
         V::Typed,
         {true, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        const SetTraceWidthsChecks settled = SettleChecks(c.checks);
        EXPECT_EQ(settled.via, c.settled_via);
        EXPECT_EQ(EnabledControls(settled), c.enabled);
    }
}

TEST(SetTraceWidthsRules, OpeningShowsTheStartingWidths) {
    const SetTraceWidthsForm none = OpenSetTraceWidthsForm({});
    EXPECT_EQ(none.checks, (SetTraceWidthsChecks{true, TraceWidthSource::Typed, true,
                                                 ViaWidthSource::DefaultForTrace, true}));
    EXPECT_EQ(none.trace.shown, "");

    // 15 mil with no vias: the via widths are typed, and their boxes start empty.
    const SetTraceWidthsForm traced = OpenSetTraceWidthsForm({381000, 0, 0});
    EXPECT_EQ(traced.checks.via, ViaWidthSource::Typed);
    EXPECT_EQ(traced.trace.shown, "15");
    EXPECT_EQ(traced.via_pad.shown, "");
    EXPECT_EQ(traced.via_hole.shown, "");

    const SetTraceWidthsForm all = OpenSetTraceWidthsForm({200000, 700000, 400000});
    EXPECT_EQ(all.via_pad.shown, "27");
    EXPECT_EQ(all.via_hole.nm, 400000);
}

TEST(SetTraceWidthsRules, OkReadsTheBoxesInUse) {
    SetTraceWidthsForm form = OpenSetTraceWidthsForm({200000, 700000, 400000});
    // Untouched boxes keep their exact widths.
    TraceWidthsReading reading = ReadSetTraceWidths(form, {"7", "27", "15"});
    ASSERT_TRUE(reading.choice);
    EXPECT_EQ(*reading.choice, (TraceWidthsChoice{200000, ViaWidths{700000, 400000}, true, true}));

    // Nothing modified: both left alone, and nothing applied, whatever "Apply" says; the
    // boxes are not read at all.
    form.checks.modify_trace = false;
    form.checks.modify_via = false;
    reading = ReadSetTraceWidths(form, {"x", "x", "x"});
    ASSERT_TRUE(reading.choice);
    EXPECT_EQ(*reading.choice, (TraceWidthsChoice{std::nullopt, std::nullopt, false, false}));

    form.checks = {true, TraceWidthSource::ProjectDefault, true, ViaWidthSource::ProjectDefault,
                   false};
    reading = ReadSetTraceWidths(form, {"x", "x", "x"});
    ASSERT_TRUE(reading.choice);
    EXPECT_EQ(*reading.choice, (TraceWidthsChoice{0, ViaWidths{0, 0}, false, false}));

    struct Refusal {
        TraceWidthsTexts texts;
        TraceWidthsBox box;
        const char* message;
    };
    form.checks = {};
    const Refusal refusals[] = {
        {{"-3", "27", "15"}, TraceWidthsBox::Trace, "illegal trace width"},
        {{"90000", "27", "15"},
         TraceWidthsBox::Trace,
         "Please enter an integer between 0 and 84546."},
        {{"7", "-1", "15"}, TraceWidthsBox::ViaPad, "illegal via width"},
        {{"7", "27", "1e3"}, TraceWidthsBox::ViaHole, "Please enter an integer."},
        {{"7", "27", "-2"}, TraceWidthsBox::ViaHole, "illegal via hole width"},
    };
    for (const Refusal& r : refusals) {
        reading = ReadSetTraceWidths(form, r.texts);
        EXPECT_FALSE(reading.choice) << r.message;
        EXPECT_EQ(reading.refused, r.box) << r.message;
        EXPECT_EQ(reading.message, r.message);
    }
}

} // namespace
