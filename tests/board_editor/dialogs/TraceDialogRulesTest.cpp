// The rules of the trace width, via, change-layer and assign-net dialogs, without a screen:
// what each shows first and which typed values OK accepts or refuses.

#include "board_editor/dialogs/AssignNetRules.h"
#include "board_editor/dialogs/ChangeLayerRules.h"
#include "board_editor/dialogs/SegmentWidthRules.h"
#include "board_editor/dialogs/ViaRules.h"
#include "foundation/display/DisplayList.h"

#include <gtest/gtest.h>

namespace {

// Lengths here are whole nanometres, and 25400 of them make one mil, so a 10 mil trace is 254000.
constexpr Length MIL_NM = 25400;

// Each line holds a trace width, its via pad and its via hole. The lines rise in width, and the
// lookup cases below count on that order, since a search for the first line that is wide enough
// depends on it.
const std::vector<WidthMenuItem> MENU = {
    {10 * MIL_NM, 24 * MIL_NM, 12 * MIL_NM},
    {15 * MIL_NM, 30 * MIL_NM, 15 * MIL_NM},
    {20 * MIL_NM, 40 * MIL_NM, 20 * MIL_NM},
};

} // namespace

TEST(SegmentWidthRulesTest, ATypedWidthPicksTheViasOfTheFirstMenuLineAtLeastAsWide) {
    struct Case {
        const char* typed;
        std::optional<Length> via;
    };
    // A typed "12" has no line of its own, so the 15 mil line answers with its 30 mil pad. "25" is
    // wider than the whole menu and falls back to the last line, with 40. Zero, negative and
    // unreadable text give no line at all.
    const Case cases[] = {
        {"12", 30 * MIL_NM}, {"5", 24 * MIL_NM},   {"25", 40 * MIL_NM}, {"15", 30 * MIL_NM},
        {"0", std::nullopt}, {"-3", std::nullopt}, {"x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<WidthMenuItem> item = ViasForTypedWidth(MENU, c.typed);
        // This has to stop the test on a mismatch, because an item found where none is expected
        // would make the next check dereference an empty optional.
        ASSERT_EQ(item.has_value(), c.via.has_value());
        if (item)
            EXPECT_EQ(item->via_w, *c.via);
    }
    // An empty menu has nothing to look up, and a huge width does not overflow.
    EXPECT_FALSE(ViasForTypedWidth({}, "12"));
    // 2000000000 mil would be 5.08e13 nm, and it still ends at the last menu line, just as 25
    // does.
    EXPECT_EQ(ViasForTypedWidth(MENU, "2000000000")->via_w, 40 * MIL_NM);
}

TEST(SegmentWidthRulesTest, OkRefusesWidthsOutOfRangeAndAcceptsWhatTheChoiceNeeds) {
    struct Case {
        const char* name;
        SegmentWidthForm form;
        std::optional<WidthProblem> problem;
    };
    // Builds a form from the fields as typed. The scope is fixed to Net because these cases are
    // about the widths alone.
    auto form = [](WidthModify m, const char* trace, bool set_vias, const char* pad,
                   const char* hole) {
        SegmentWidthForm f;
        f.modify = m;
        f.trace = trace;
        f.set_via_widths = set_vias;
        f.via_pad = pad;
        f.via_hole = hole;
        f.scope = WidthScope::Net;
        return f;
    };
    using M = WidthModify;
    // The modify choice and the set-vias flag decide which fields count. An empty trace passes
    // under ViasOnly, empty via fields pass when the flag is off, and TraceOnly accepts even a 5
    // mil hole in a 1 mil pad. A length too long to hold is refused as a bad trace width instead
    // of wrapping round to a plausible one.
    const Case cases[] = {
        {"good", form(M::TraceAndVias, "10", true, "30", "15"), std::nullopt},
        {"negative trace", form(M::TraceAndVias, "-10", false, "", ""), WidthProblem::TraceWidth},
        {"no trace", form(M::TraceOnly, "", false, "", ""), WidthProblem::TraceWidth},
        {"vias only, no trace", form(M::ViasOnly, "", false, "30", "15"), std::nullopt},
        {"via 0", form(M::TraceAndVias, "10", true, "0", "15"), WidthProblem::ViaWidth},
        {"hole missing", form(M::ViasOnly, "", true, "30", ""), WidthProblem::HoleWidth},
        {"hole larger than pad", form(M::ViasOnly, "", true, "20", "25"),
         WidthProblem::HoleTooLarge},
        {"default vias are not checked", form(M::TraceAndVias, "10", false, "", ""), std::nullopt},
        {"trace only ignores the vias", form(M::TraceOnly, "10", true, "1", "5"), std::nullopt},
        {"too long a length", form(M::TraceOnly, "99999999999", false, "", ""),
         WidthProblem::TraceWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ReadSegmentWidthForm(c.form);
        // If the form was accepted by mistake, std::get throws, so the case still fails.
        if (c.problem)
            EXPECT_EQ(std::get<WidthProblem>(result), *c.problem);
        else
            EXPECT_TRUE(std::holds_alternative<SegmentWidthChoice>(result));
    }
    // A unit typed after the number overrides the default of mils: 0.5MM is read as 500000 nm,
    // while a bare "10" means 10 mil.
    const auto mm = ReadSegmentWidthForm(form(M::TraceAndVias, "0.5MM", true, "1MM", "0.4MM"));
    EXPECT_EQ(std::get<SegmentWidthChoice>(mm).trace_w, 500000);
}

TEST(SegmentWidthRulesTest, TheModifyChoiceDecidesWhatIsApplied) {
    const SegmentWidthChoice both{
        WidthModify::TraceAndVias, 254000, 762000, 381000, false, WidthScope::Net};
    // The choice keeps the three widths whatever is being modified. The filtering happens in
    // WidthsToApply, which returns 0 for a width that the modify choice leaves out.
    EXPECT_EQ(WidthsToApply(both), (WidthChange{254000, 762000, 381000}));
    SegmentWidthChoice trace_only = both;
    trace_only.modify = WidthModify::TraceOnly;
    EXPECT_EQ(WidthsToApply(trace_only), (WidthChange{254000, 0, 0}));
    SegmentWidthChoice vias_only = both;
    vias_only.modify = WidthModify::ViasOnly;
    EXPECT_EQ(WidthsToApply(vias_only), (WidthChange{0, 762000, 381000}));
}

TEST(SegmentWidthRulesTest, TheTargetChoosesTheScopeAndTheNetDefault) {
    // The three lengths are the trace width, the via pad and the via hole. 254000 nm opens as "10"
    // and 355600 nm as "14", while the pad of 0 is shown as an empty field rather than "0".
    SegmentWidthInput input{WidthTarget::Segment, MENU, 254000, 0, 355600};
    SegmentWidthForm form = OpenSegmentWidthForm(input);
    EXPECT_EQ(form.scope, WidthScope::Segment);
    EXPECT_EQ(form.trace, "10");
    EXPECT_EQ(form.via_pad, "");
    EXPECT_EQ(form.via_hole, "14");
    input.target = WidthTarget::Net;
    form = OpenSegmentWidthForm(input);
    EXPECT_EQ(form.scope, WidthScope::Net);
    EXPECT_TRUE(form.set_net_default);
}

TEST(ViaRulesTest, OkRefusesSizesOutOfRange) {
    struct Case {
        ViaForm form;
        std::optional<ViaProblem> problem;
    };
    // The hole must be strictly smaller than the pad: 28 in 28 is refused. Both sizes must also be
    // above zero, and an empty field counts as a bad size.
    const Case cases[] = {
        {{"28", "14"}, std::nullopt},
        {{"0", "14"}, ViaProblem::PadWidth},
        {{"-28", "14"}, ViaProblem::PadWidth},
        {{"28", ""}, ViaProblem::HoleWidth},
        {{"28", "28"}, ViaProblem::HoleTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.pad + "/" + c.form.hole);
        const auto result = ReadViaForm(c.form);
        // Just one case is accepted, which is why the expected size can be a constant of 28 and 14
        // mil.
        if (c.problem)
            EXPECT_EQ(std::get<ViaProblem>(result), *c.problem);
        else
            EXPECT_EQ(std::get<ViaSize>(result), (ViaSize{28 * MIL_NM, 14 * MIL_NM}));
    }
    EXPECT_EQ(OpenViaForm({711200, 355600}).pad, "28");
}

TEST(ChangeLayerRulesTest, OnlyTheBoardsCopperLayersAndTheOfferedScopesAreAccepted) {
    // Copper layers are numbered from 12, so a board with four of them offers 12 to 15.
    EXPECT_EQ(ChangeLayerChoices(4), (std::vector<int>{12, 13, 14, 15}));
    // The result is an index into that list, not a layer number. Layer 14 is entry 2; the rat-line
    // layer and layer 17 are not in the list of a four-layer board, so both start at entry 0.
    EXPECT_EQ(InitialLayerEntry({LayerScope::Segment, LAY_RAT_LINE, 4}), 0);
    EXPECT_EQ(InitialLayerEntry({LayerScope::Segment, 14, 4}), 2);
    EXPECT_EQ(InitialLayerEntry({LayerScope::Segment, 17, 4}), 0);
    // With two copper layers only 12 and 13 are valid, which rules out 14. Starting from a trace,
    // the scope may widen to the net but not narrow to a segment.
    const ChangeLayerInput trace{LayerScope::Trace, 0, 2};
    EXPECT_TRUE(IsChangeLayerChoiceValid(trace, {13, LayerScope::Net}));
    EXPECT_FALSE(IsChangeLayerChoiceValid(trace, {14, LayerScope::Trace}));
    EXPECT_FALSE(IsChangeLayerChoiceValid(trace, {LAY_RAT_LINE, LayerScope::Trace}));
    EXPECT_FALSE(IsChangeLayerChoiceValid(trace, {12, LayerScope::Segment}));
}

TEST(AssignNetRulesTest, NamesAreGeneratedFreeAndCheckedBeforeANetIsMade) {
    const NetNames names{"GND", "N00001", "N00002"};
    EXPECT_EQ(GenerateNetName(names), "N00003");
    struct Case {
        std::string name;
        AssignNetCheck check;
    };
    // The third argument of the check is the name the dialog generated itself. That name is
    // created without asking, while another unknown name such as "VCC" needs a confirmation. A
    // name may have 39 characters but not 40, and a double quote is illegal.
    const Case cases[] = {
        {"GND", AssignNetCheck::Existing},
        {"N00003", AssignNetCheck::Create},
        {"VCC", AssignNetCheck::AskCreate},
        {"", AssignNetCheck::Empty},
        {std::string(39, 'A'), AssignNetCheck::AskCreate},
        {std::string(40, 'A'), AssignNetCheck::TooLong},
        {"A\"B", AssignNetCheck::Illegal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckAssignNetName(c.name, names, "N00003"), c.check);
    }
}
