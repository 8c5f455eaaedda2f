// The rules of the footprint item dialogs without a screen: how their boxes show and read
// lengths, and what each dialog opens with, allows and returns.

#include "footprint_editor/dialogs/AddPolyRules.h"
#include "footprint_editor/dialogs/CentroidRules.h"
#include "footprint_editor/dialogs/FpRefTextRules.h"
#include "footprint_editor/dialogs/FpTextRules.h"
#include "footprint_editor/dialogs/GlueRules.h"
#include "footprint_editor/dialogs/HoleRules.h"
#include "footprint_editor/dialogs/SlotRules.h"

#include <gtest/gtest.h>

namespace {

LengthBox Typed(std::string text) {
    return LengthBox{0, {}, std::move(text)};
}

template <class Form> Form WithText(Form form, LengthBox Form::*box, std::string text) {
    (form.*box).text = std::move(text);
    return form;
}

} // namespace

TEST(ItemLengthRules, TypedLengthsAreRoundedToTheNanometreAndRefusedBeyondALength) {
    struct Case {
        const char* text;
        Units units;
        LengthStyle style;
        std::optional<Length> nm;
    };
    const Case cases[] = {
        {"1.001", MM, LengthStyle::Number, 1001000}, // not 1000999
        {"0.0254", MM, LengthStyle::Number, 25400},
        {"10", MIL, LengthStyle::WholeMils, 254000},
        {"0.5", MIL, LengthStyle::WholeMils, 12700},
        {"-2.54", MM, LengthStyle::Number, -2540000},
        {"abc", MIL, LengthStyle::Number, 0},
        {"12abc", MM, LengthStyle::Number, 12000000},
        {"84546", MIL, LengthStyle::Number, 2147468400},
        {"84547", MIL, LengthStyle::Number, std::nullopt},
        {"-2147.5", MM, LengthStyle::Number, std::nullopt},
        {"1e300", MM, LengthStyle::Number, std::nullopt},
        {"1.23456", MM, LengthStyle::Length, 1234560},
        {"0.000006", MM, LengthStyle::Length, 10},
        {"0.000004", MM, LengthStyle::Length, 0},
        {"10MM", MIL, LengthStyle::Length, 10000000},
        {"2MIL", MM, LengthStyle::Length, 50800},
        {"120NM", MIL, LengthStyle::Length, 120},
        {"abc", MM, LengthStyle::Length, 0},
        {"3000", MM, LengthStyle::Length, std::nullopt},
        {"85000MIL", MM, LengthStyle::Length, std::nullopt},
        {"1e300", MIL, LengthStyle::Length, std::nullopt},
    };
    for (const Case& c : cases) {
        const LengthBoxReading reading = ReadLengthBox(Typed(c.text), c.units, c.style, "Travel");
        EXPECT_EQ(reading.length, c.nm) << c.text;
        if (!c.nm) {
            EXPECT_NE(reading.message.find("Travel"), std::string::npos) << reading.message;
        }
    }
}

TEST(ItemLengthRules, ABoxLeftAloneKeepsItsNanometresThroughEveryUnitsSwitch) {
    struct Case {
        Length nm;
        Units units;
        LengthStyle style;
        const char* shown;
    };
    const Case cases[] = {
        {200000, MIL, LengthStyle::WholeMils, "7"}, // 0.2 mm: 7.874 mil
        {200000, MM, LengthStyle::WholeMils, "0.2"}, {123456, MIL, LengthStyle::Length, "4.86"},
        {123456, MM, LengthStyle::Length, "0.123"},  {100001, MM, LengthStyle::Number, "0.1"},
        {-25400, MIL, LengthStyle::Number, "-1"},
    };
    for (const Case& c : cases) {
        const LengthBox box = OpenLengthBox(c.nm, c.units, c.style);
        EXPECT_EQ(box.text, c.shown) << c.nm;
        EXPECT_EQ(ReadLengthBox(box, c.units, c.style, {}).length, c.nm);
        const Units other = c.units == MIL ? MM : MIL;
        const LengthBox back =
            SwitchLengthBox(SwitchLengthBox(box, c.units, other, c.style), other, c.units, c.style);
        EXPECT_EQ(back, box) << c.nm;
    }
    // Typing the same digits again reads them as typed.
    LengthBox retyped = OpenLengthBox(200000, MIL, LengthStyle::WholeMils);
    retyped.shown.clear();
    EXPECT_EQ(ReadLengthBox(retyped, MIL, LengthStyle::WholeMils, {}).length, 177800);
    // A box that does not read keeps its text through a switch.
    const LengthBox wrong = Typed("99999");
    EXPECT_EQ(SwitchLengthBox(wrong, MM, MIL, LengthStyle::Length), wrong);
}

TEST(AddPolyRules, TheWidthMustLieFromOneTo999Mils) {
    struct Case {
        const char* text;
        Units units;
        std::optional<Length> width;
    };
    const Case cases[] = {
        {"1", MIL, 25400},           {"999", MIL, 25374600},
        {"0.99", MIL, std::nullopt}, {"999.01", MIL, std::nullopt},
        {"0.0254", MM, 25400},       {"25.3746", MM, 25374600},
        {"0", MIL, std::nullopt},    {"1e12", MM, std::nullopt},
        {"-5", MIL, std::nullopt},
    };
    for (const Case& c : cases) {
        AddPolyForm form = WithText(OpenAddPoly(c.units), &AddPolyForm::width, c.text);
        form.closed = true;
        const AddPolyAcceptance accepted = AcceptAddPoly(form);
        if (c.width) {
            ASSERT_TRUE(accepted.values) << c.text;
            EXPECT_EQ(*accepted.values, (AddPolyValues{true, *c.width})) << c.text;
        } else {
            EXPECT_FALSE(accepted.values) << c.text;
            EXPECT_EQ(accepted.message, "Width out of range (1 to 999 mils)") << c.text;
        }
    }
}

TEST(AddPolyRules, OpensOpenAtTenMilsInTheEditorsUnits) {
    EXPECT_EQ(OpenAddPoly(MIL).width.text, "10");
    const AddPolyForm mm = OpenAddPoly(NM);
    EXPECT_EQ(mm.units, MM);
    EXPECT_EQ(mm.width.text, "0.254");
    EXPECT_FALSE(mm.closed);
    const AddPolyForm back = SwitchAddPolyUnits(SwitchAddPolyUnits(OpenAddPoly(MIL), MM), MIL);
    EXPECT_EQ(AcceptAddPoly(back).values, (AddPolyValues{false, 254000}));
}

TEST(FpRefTextRules, AnUntouchedWidthIsKeptAndTheDefaultFollowsTheHeight) {
    const RefTextForm form = OpenRefText(RefTextValues{1000000, 200000}, MIL);
    EXPECT_EQ(form.height.text, "39");
    EXPECT_EQ(form.width.text, "7");
    EXPECT_EQ(form.default_width, "3");
    EXPECT_FALSE(form.use_default);
    // OK without a change gives back exactly what it was opened with, not whole mils.
    EXPECT_EQ(AcceptRefText(form).values, (RefTextValues{1000000, 200000}));
    EXPECT_EQ(AcceptRefText(SwitchRefTextUnits(form, MM)).values, (RefTextValues{1000000, 200000}));

    struct Case {
        const char* height;
        const char* default_shown;
        Length default_width;
    };
    const Case cases[] = {
        {"50", "5", 127000}, {"5", "1", 25400}, {"0", "1", 25400}, {"100", "10", 254000}};
    for (const Case& c : cases) {
        RefTextForm typed = TypeRefTextHeight(WithText(form, &RefTextForm::height, c.height));
        EXPECT_EQ(typed.default_width, c.default_shown) << c.height;
        typed.use_default = true;
        const auto accepted = AcceptRefText(typed);
        ASSERT_TRUE(accepted.values) << c.height;
        EXPECT_EQ(accepted.values->width, c.default_width) << c.height;
    }
    const auto refused = AcceptRefText(WithText(form, &RefTextForm::width, "90000"));
    EXPECT_EQ(refused.bad_field, RefTextField::Width);
    EXPECT_NE(refused.message.find("Stroke width"), std::string::npos);
}

TEST(FpTextRules, ANewFreeTextStartsFromTheLastNewOne) {
    FpTextMemory memory;
    const FpTextSetup new_text{.is_new = true, .units = MIL};
    FpTextForm first = OpenFpText(new_text, memory);
    EXPECT_EQ(first.height.text, "100");
    EXPECT_EQ(first.width.text, "10");
    EXPECT_TRUE(first.drag);
    EXPECT_TRUE(first.use_default);
    EXPECT_EQ(EnabledFpTextControls(first), (FpTextControls{true, false, false}));

    first.text = "REV";
    first = ChooseFpTextWidth(WithText(first, &FpTextForm::height, "50"), false);
    first = WithText(first, &FpTextForm::width, "7.5");
    const auto accepted = AcceptFpText(first);
    ASSERT_TRUE(accepted.values);
    RememberFpText(memory, first, *accepted.values);
    EXPECT_EQ(memory, (FpTextMemory{1270000, 190500, false}));

    // The next new text opens with them, the default width chosen again.
    const FpTextForm second = OpenFpText(new_text, memory);
    EXPECT_EQ(second.height.text, "50");
    EXPECT_EQ(second.width.text, "7.5");
    EXPECT_TRUE(second.use_default);

    // Edited texts and the value text are not remembered, but show the remembered choice.
    FpTextSetup edit{.is_new = false,
                     .has_string = true,
                     .text = "OLD",
                     .units = MM,
                     .angle = 45,
                     .height = 1000000,
                     .width = 100000,
                     .x = 2000000,
                     .y = -500000};
    const FpTextForm edited = OpenFpText(edit, memory);
    EXPECT_EQ(edited.text, "OLD");
    EXPECT_EQ(edited.height.text, "1");
    EXPECT_EQ(edited.x.text, "2");
    EXPECT_FALSE(edited.drag);
    EXPECT_FALSE(edited.use_default);
    EXPECT_EQ(edited.angle_row, 3); // anything but 0, 90 and 180 shows 270
    EXPECT_EQ(EnabledFpTextControls(edited), (FpTextControls{true, true, true}));
    const auto edited_values = AcceptFpText(edited);
    ASSERT_TRUE(edited_values.values);
    EXPECT_EQ(*edited_values.values,
              (FpTextValues{false, 2000000, -500000, 100000, 1000000, 270, "OLD"}));
    RememberFpText(memory, edited, *edited_values.values);
    EXPECT_EQ(memory, (FpTextMemory{1270000, 190500, false}));
}

TEST(FpTextRules, TheDefaultWidthIsATenthOfTheHeightAndAtLeastOneMil) {
    const FpTextForm form = OpenFpText(FpTextSetup{.is_new = true, .units = MIL}, FpTextMemory{});
    struct Case {
        const char* height;
        const char* width_shown;
        Length width;
    };
    const Case cases[] = {{"5", "1", 25400}, {"50", "5", 127000}, {"55", "5", 139700}};
    for (const Case& c : cases) {
        FpTextForm typed = TypeFpTextHeight(WithText(form, &FpTextForm::height, c.height));
        EXPECT_EQ(typed.width.text, c.width_shown) << c.height;
        typed.text = "T";
        const auto accepted = AcceptFpText(typed);
        ASSERT_TRUE(accepted.values) << c.height;
        EXPECT_EQ(accepted.values->width, c.width) << c.height; // exact, not the mils shown
    }
    // With "Set width" typing the height leaves the width alone; choosing the default again
    // sets it from the height.
    FpTextForm set = ChooseFpTextWidth(form, false);
    set = TypeFpTextHeight(WithText(set, &FpTextForm::height, "30"));
    EXPECT_EQ(set.width.text, "10");
    EXPECT_EQ(ChooseFpTextWidth(set, true).width.text, "3");
}

TEST(FpTextRules, TheStringMustBeThereAndHoldNoDoubleQuote) {
    FpTextForm form = OpenFpText(FpTextSetup{}, FpTextMemory{});
    struct Case {
        const char* text;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"", "Invalid text string."},
        {"A\"B", "Text string can't contain double quotation mark (\")."},
        {"A'B", std::nullopt},
    };
    for (const Case& c : cases) {
        form.text = c.text;
        const auto accepted = AcceptFpText(form);
        EXPECT_EQ(accepted.values.has_value(), !c.message) << c.text;
        if (c.message) {
            EXPECT_EQ(accepted.message, *c.message);
            EXPECT_EQ(accepted.bad_field, FpTextField::Text);
        }
    }
    form.text = "T";
    const auto refused = AcceptFpText(WithText(form, &FpTextForm::y, "1e99"));
    EXPECT_EQ(refused.bad_field, FpTextField::Y);
}

TEST(FpTextRules, TheValueTextKeepsItsStringAndShowsTheDragItWillGet) {
    const FpTextSetup new_value{
        .is_new = true, .is_value = true, .has_string = true, .text = "VALUE", .units = MIL};
    const FpTextForm form = OpenFpText(new_value, FpTextMemory{});
    EXPECT_FALSE(form.new_free_text);
    EXPECT_EQ(form.text, "VALUE");
    // A new value text is dragged into place: the position boxes say so.
    EXPECT_TRUE(form.drag);
    EXPECT_EQ(EnabledFpTextControls(form), (FpTextControls{false, false, false}));
    const FpTextForm placed = ChooseFpTextPlacement(form, false);
    EXPECT_TRUE(EnabledFpTextControls(placed).position);
    const auto accepted = AcceptFpText(placed);
    ASSERT_TRUE(accepted.values);
    EXPECT_FALSE(accepted.values->drag);
    EXPECT_EQ(accepted.values->text, "VALUE");
}

TEST(CentroidRules, SwitchingUnitsKeepsThePositionAndSetEnablesIt) {
    const CentroidValues start{1, 123456, -2540000, 180};
    const CentroidForm mil = OpenCentroid(start, MIL);
    EXPECT_EQ(mil.x.text, "4.86");
    EXPECT_EQ(mil.y.text, "-100");
    EXPECT_EQ(mil.angle_row, 2);
    EXPECT_TRUE(CentroidPositionEnabled(mil));
    const CentroidForm mm = SwitchCentroidUnits(mil, MM);
    EXPECT_EQ(mm.x.text, "0.123");
    EXPECT_EQ(mm.y.text, "-2.54");
    EXPECT_EQ(AcceptCentroid(mm).values, start);

    const CentroidForm by_default = ChooseCentroidPosition(mm, false);
    EXPECT_FALSE(CentroidPositionEnabled(by_default));
    EXPECT_EQ(AcceptCentroid(by_default).values, (CentroidValues{0, 123456, -2540000, 180}));

    CentroidForm typed = WithText(mm, &CentroidForm::x, "1.5");
    typed.angle_row = 1;
    EXPECT_EQ(AcceptCentroid(typed).values, (CentroidValues{1, 1500000, -2540000, 90}));
    EXPECT_EQ(AcceptCentroid(WithText(mm, &CentroidForm::y, "5000")).bad_field, CentroidField::Y);
}

TEST(GlueRules, SizeAndPositionChoices) {
    const GlueForm centroid = OpenGlue(GlueValues{0, 0, 100000, 200000, true}, MM);
    EXPECT_TRUE(centroid.use_default);
    EXPECT_EQ(centroid.place, GluePlace::Centroid); // drag is never chosen at first
    EXPECT_EQ(EnabledGlueControls(centroid), (GlueControls{false, false}));

    struct Case {
        bool use_default;
        GluePlace place;
        GlueControls enabled;
        GlueValues values;
    };
    const Case cases[] = {
        {true, GluePlace::Centroid, {false, false}, {0, 0, 100000, 200000, false}},
        {false, GluePlace::Set, {true, true}, {1, 500000, 100000, 200000, false}},
        {false, GluePlace::Drag, {true, false}, {1, 500000, 100000, 200000, true}},
        {true, GluePlace::Drag, {false, false}, {1, 0, 100000, 200000, true}},
    };
    for (const Case& c : cases) {
        GlueForm form = WithText(centroid, &GlueForm::width, "0.5");
        form.use_default = c.use_default;
        form.place = c.place;
        form = RefreshGlue(form);
        EXPECT_EQ(EnabledGlueControls(form), c.enabled);
        EXPECT_EQ(form.width.text, c.use_default ? "0" : "0.5");
        EXPECT_EQ(AcceptGlue(form).values, c.values);
    }
    const GlueForm set = OpenGlue(GlueValues{1, 254000, 0, 0, false}, MIL);
    EXPECT_FALSE(set.use_default);
    EXPECT_EQ(set.width.text, "10");
    EXPECT_EQ(SwitchGlueUnits(set, MM).width.text, "0.254");
}

TEST(HoleAndSlotRules, TheyOpenWithTheirValuesAndReturnThemRead) {
    const HoleForm hole = OpenHole(HoleValues{.diameter = 800000, .x = 1000000, .y = 0}, MIL);
    EXPECT_TRUE(hole.plated);
    EXPECT_TRUE(hole.drag);
    EXPECT_FALSE(HolePositionEnabled(hole));
    EXPECT_EQ(hole.diameter.text, "31.496");
    HoleForm placed = hole;
    placed.drag = false;
    placed.plated = false;
    placed = RefreshHole(WithText(placed, &HoleForm::x, "20"));
    EXPECT_TRUE(HolePositionEnabled(placed));
    EXPECT_EQ(AcceptHole(SwitchHoleUnits(placed, MM)).values,
              (HoleValues{false, false, 800000, 508000, 0}));
    EXPECT_EQ(AcceptHole(WithText(hole, &HoleForm::diameter, "99999")).bad_field,
              HoleField::Diameter);

    const SlotValues start{true, false, 180, 1000000, 5000000, 0, 254000};
    const SlotForm slot = OpenSlot(start, MM);
    EXPECT_EQ(slot.direction_row, 2);
    EXPECT_TRUE(SlotPositionEnabled(slot));
    EXPECT_EQ(slot.y.text, "0.254");
    EXPECT_EQ(AcceptSlot(SwitchSlotUnits(slot, MIL)).values, start);
    SlotForm up = WithText(slot, &SlotForm::travel, "2.5MIL");
    up.direction_row = 3;
    const auto read = AcceptSlot(up);
    ASSERT_TRUE(read.values);
    EXPECT_EQ(read.values->direction, 270);
    EXPECT_EQ(read.values->travel, 63500);
    EXPECT_EQ(AcceptSlot(WithText(slot, &SlotForm::x, "1e40")).bad_field, SlotField::X);
}
