// The rules of the Add/Edit Net dialog: what it shows of a record, which typed pins it adds
// (with the messages of those it refuses), and what OK writes into the records: the name
// checked, the exact widths kept where the boxes were not touched, pins moved between nets.

#include "board_editor/dialogs/EditNetRules.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetInfo.h"
#include "model/parts/PartList.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using ::testing::ElementsAre;

namespace {

net_info Net(std::string name, std::vector<NetInfoPin> pins, Length w = 0, Length v_w = 0,
             Length v_h_w = 0) {
    net_info net;
    net.name = std::move(name);
    net.pins = std::move(pins);
    net.w = w;
    net.v_w = v_w;
    net.v_h_w = v_h_w;
    return net;
}

class EditNetRulesTest : public ::testing::Test {
protected:
    EditNetRulesTest() : parts(nullptr, nullptr, prompter) {
        shape.name = "SO8";
        for (const char* pin : {"1", "2", "3", "12", "A1"})
            shape.pins.push_back(padstack{pin});
        parts.AddPart(&shape, "U1", "SO8", 0, 0, 0, 0, true, false);
        parts.AddPart(&shape, "U3", "SO8", 0, 0, 0, 0, true, false);
        parts.AddPart(nullptr, "U9", "", 0, 0, 0, 0, true, false);
        parts.AddPart(&shape, LONG_REF, "SO8", 0, 0, 0, 0, true, false);
        parts.AddPart(&shape, "U 5", "SO8", 0, 0, 0, 0, true, false); // as a file may name it
        records = {Net("A", {{"U3", "2"}}, 200000, 700000, 400000),
                   Net("B", {{"U1", "12"}}, 190500, 0, 0), Net("OLD", {{"U1", "3"}})};
        records[2].deleted = true;
    }

    /// Typed into Add Pin on the form of net B; the item added or none, with the messages.
    std::optional<std::string> Add(std::string_view typed) {
        prompter.messages.clear();
        return CheckPinToAdd(typed, form, records, 1, parts, prompter);
    }

    /// 37 characters: its pin "1" fits the project file's 39, its pin "12" does not.
    const std::string LONG_REF = std::string(36, 'Q') + "1";

    ScriptedPrompter prompter;
    CShape shape;
    CPartList parts;
    std::vector<net_info> records;
    EditNetForm form;
};

TEST_F(EditNetRulesTest, OpensOnTheRecordOrANewNet) {
    form = OpenEditNetForm(records, 1, false);
    EXPECT_EQ(form.name, "B");
    EXPECT_FALSE(form.visible);
    EXPECT_EQ(form.trace.shown, "7"); // 7.5 mil
    EXPECT_EQ(form.trace.nm, 190500);
    EXPECT_TRUE(form.vias_follow_trace);
    EXPECT_TRUE(form.apply_to_routed);
    EXPECT_THAT(form.pins, ElementsAre("U1.12"));

    const EditNetForm added = OpenEditNetForm(records, std::nullopt, true);
    EXPECT_EQ(added.name, "");
    EXPECT_EQ(added.trace.shown, "0");
    EXPECT_TRUE(added.pins.empty());

    EXPECT_THROW(OpenEditNetForm(records, 3, true), std::out_of_range);
    EXPECT_THROW(OpenEditNetForm(records, -1, true), std::out_of_range);
}

TEST_F(EditNetRulesTest, AddPinRefusesWithThePartsMessages) {
    form = OpenEditNetForm(records, 1, true);
    const std::string pin_name_message = "Pin name must consist of zero or more letters\n"
                                         "Followed by zero or more numbers\n"
                                         "For example: 1, 23, A12, SOURCE are legal\n"
                                         "while 1A, A2B3 are not\n";
    struct Case {
        std::string typed;
        std::optional<std::string> item;
        std::string message; ///< empty: none
    };
    const Case cases[] = {
        {"  U1.1 ", "U1.1", ""}, // beside U1.12, and trimmed
        {"U1.A1", "U1.A1", ""},
        {"U1", std::nullopt, "Illegal pin"},
        {"u1.12", std::nullopt, "Pin already in this net"}, // the list, ignoring case
        {"R.1", std::nullopt, ""},                          // a reference of one character
        {"U10", std::nullopt, ""},                          // no dot
        {"U1.", std::nullopt, ""},                          // nothing after it
        {"U7.1", std::nullopt, "Part \"U7\" does not exist"},
        {"u3.1", std::nullopt, "Part \"u3\" does not exist"}, // references are exact
        {"U9.1", std::nullopt, "Part \"U9\" does not have a footprint"},
        {"U1.A1B", std::nullopt, pin_name_message},
        {"U1.7", std::nullopt, "Pin \"7\" not found in footprint \"SO8\""},
        {"U1.3", "U1.3", ""}, // only a deleted record lists it: no question
        // What the project file could not read back.
        {LONG_REF + ".1", LONG_REF + ".1", ""},
        {LONG_REF + ".12", std::nullopt,
         "Pin \"" + LONG_REF + ".12\" is longer than 39 characters"},
        {"U 5.1", std::nullopt, "Illegal pin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Add(c.typed), c.item) << c.typed;
        if (c.message.empty())
            EXPECT_TRUE(prompter.messages.empty()) << c.typed;
        else
            EXPECT_THAT(prompter.messages, ElementsAre(c.message)) << c.typed;
    }
}

TEST_F(EditNetRulesTest, AddPinAsksBeforeTakingAPinFromAnotherNet) {
    form = OpenEditNetForm(records, 1, true);
    prompter.Script({PromptAnswer::Cancel, PromptAnswer::Ok});
    EXPECT_EQ(Add("U3.2"), std::nullopt);
    EXPECT_THAT(prompter.messages,
                ElementsAre("Pin U3.2 is assigned to net \"A\"\nRemove it from \"A\"? "));
    EXPECT_EQ(Add("U3.2"), "U3.2");

    // A pin deleted from the list but still in the record is in this net until OK.
    DeletePinItems(form, {0});
    EXPECT_TRUE(form.pins.empty());
    EXPECT_EQ(Add("U1.12"), std::nullopt);
    EXPECT_THAT(prompter.messages, ElementsAre("Pin already in this net"));
}

TEST_F(EditNetRulesTest, PinsAddedLaterGoInAlphabeticalOrder) {
    form.pins = {"U1.12", "U3.2", "R1.1"}; // the record's order stays
    EXPECT_EQ(InsertPinItem(form, "U2.1"), 1);
    EXPECT_EQ(InsertPinItem(form, "U9.9"), 4);
    EXPECT_THAT(form.pins, ElementsAre("U1.12", "U2.1", "U3.2", "R1.1", "U9.9"));
    EXPECT_TRUE(form.pins_changed);
    DeletePinItems(form, {4, 0, 4});
    EXPECT_THAT(form.pins, ElementsAre("U2.1", "U3.2", "R1.1"));
}

TEST_F(EditNetRulesTest, OkKeepsTheExactWidthsOfUntouchedBoxes) {
    // Net A is 0.2 mm, shown as 7 mil: adding a pin must not make it 7 mil.
    form = OpenEditNetForm(records, 0, true);
    InsertPinItem(form, "U1.12");
    std::optional<int> index = 0;
    ASSERT_EQ(ApplyEditNet(form, {"A", "7", "27", "15"}, records, index), std::nullopt);
    const net_info& a = records[0];
    EXPECT_EQ(a.w, 200000);
    EXPECT_EQ(a.v_w, 700000);
    EXPECT_EQ(a.v_h_w, 400000);
    EXPECT_TRUE(a.apply_trace_width);
    EXPECT_TRUE(a.apply_via_width);
    EXPECT_TRUE(a.modified);
    EXPECT_EQ(a.pins, (std::vector<NetInfoPin>{{"U1", "12"}, {"U3", "2"}}));
    // The pin left net B, which is marked; the deleted record is left alone.
    EXPECT_TRUE(records[1].pins.empty());
    EXPECT_TRUE(records[1].modified);
    EXPECT_FALSE(records[2].modified);

    // A box typed over takes whole mils.
    form = OpenEditNetForm(records, 1, true);
    ASSERT_EQ(ApplyEditNet(form, {"B", "8", "0", "0"}, records, index = 1), std::nullopt);
    EXPECT_EQ(records[1].w, 203200);
}

TEST_F(EditNetRulesTest, OkRefusesWithThePartsMessagesAndWritesNothing) {
    form = OpenEditNetForm(records, 1, true);
    const std::string name39(39, 'n');
    struct Case {
        EditNetTexts texts;
        EditNetBox box;
        const char* message;
    };
    const Case cases[] = {
        {{"", "7", "0", "0"}, EditNetBox::Name, "Illegal net name."},
        {{"   ", "7", "0", "0"}, EditNetBox::Name, "Illegal net name."},
        {{"a\"b", "7", "0", "0"}, EditNetBox::Name, "Illegal net name."},
        {{"\xe2\x82\xac", "7", "0", "0"}, EditNetBox::Name, "Illegal net name."}, // not Latin-1
        {{name39 + "n", "7", "0", "0"},
         EditNetBox::Name,
         "Max length of net name is 39 characters"},
        {{"B", "-1", "0", "0"}, EditNetBox::Trace, "illegal trace width"},
        {{"B", "7", "-1", "0"}, EditNetBox::ViaPad, "illegal via width"},
        {{"B", "7", "0", "-1"}, EditNetBox::ViaHole, "illegal via hole width"},
        {{"B", "100000", "0", "0"},
         EditNetBox::Trace,
         "Please enter an integer between 0 and 84546."},
        {{"B", "7", "x", "0"}, EditNetBox::ViaPad, "Please enter an integer."},
        {{"A", "7", "0", "0"}, EditNetBox::Name, "duplicate net name"},
    };
    const std::vector<net_info> before = records;
    for (const Case& c : cases) {
        std::optional<int> index = 1;
        const std::optional<EditNetRefusal> refusal = ApplyEditNet(form, c.texts, records, index);
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_EQ(refusal->box, c.box) << c.message;
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(records.size(), before.size());
        EXPECT_EQ(records[1].name, "B");
    }

    // 39 characters are taken, the name of a deleted net too, and blanks at the ends go.
    std::optional<int> index = 1;
    EXPECT_EQ(ApplyEditNet(form, {name39, "7", "0", "0"}, records, index), std::nullopt);
    EXPECT_EQ(ApplyEditNet(form, {" OLD ", "7", "0", "0"}, records, index), std::nullopt);
    EXPECT_EQ(records[1].name, "OLD");
}

TEST_F(EditNetRulesTest, ANewNetIsAppended) {
    form = OpenEditNetForm(records, std::nullopt, true);
    form.visible = false;
    form.apply_to_routed = false;
    std::optional<int> index;
    ASSERT_EQ(ApplyEditNet(form, {"C", "0", "0", "0"}, records, index), std::nullopt);
    ASSERT_EQ(index, 3);
    const net_info& c = records[3];
    EXPECT_EQ(c.name, "C");
    EXPECT_EQ(c.net, nullptr);
    EXPECT_FALSE(c.visible);
    EXPECT_EQ(c.w, 0);
    EXPECT_FALSE(c.apply_trace_width);
    EXPECT_TRUE(c.pins.empty());
}

} // namespace
