// The Add/Edit Pin dialog's rules without a window: the form it opens with, what can be used,
// every refusal of OK, and what OK does to the footprint's pins.

#include "footprint_editor/dialogs/AddPinRules.h"

#include "model/footprints/EditShape.h"
#include "support/ScriptedPrompter.h"
#include "ui/LengthField.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr Length MILS = NM_PER_MIL;

/// An SMT pin on top with a rectangular pad `length` long and `width` wide.
padstack SmtPin(const std::string& name, Length x, Length width = 20 * MILS,
                Length length = 60 * MILS) {
    padstack ps;
    ps.name = name;
    ps.x = x;
    // The length is split evenly around the pin's origin, 30 mil to each side for the default 60.
    // Bottom pads and hole keep their defaults, which makes this a top-side SMT pin.
    ps.top = pad{.shape = PadShape::RECT,
                 .left_extent = length / 2,
                 .right_extent = length / 2,
                 .width = width};
    return ps;
}

/// The same pad on the bottom.
padstack BottomPin(const std::string& name, Length x) {
    padstack ps = SmtPin(name, x);
    // The swap leaves the default pad on the top, so the copper is on the bottom alone.
    std::swap(ps.top, ps.bottom);
    return ps;
}

// Fills the form as the controls would: a list index and texts, with nothing converted or checked
// until the form is read. Leaving out length or radius writes "0" over what the box held, so a pad
// that needs a length must be given one again.
void SetPad(PinForm& form, PinPadLayer layer, int shape_index, const std::string& width,
            const std::string& length = "0", const std::string& radius = "0") {
    form.shape_index[layer] = shape_index;
    form.boxes[PadBox(layer, PadDimension::Width)] = width;
    form.boxes[PadBox(layer, PadDimension::Length)] = length;
    form.boxes[PadBox(layer, PadDimension::Radius)] = radius;
}

// Positions in the copper shape lists, where 0 is "none". They are not values of PadShape.
constexpr int ROUND = 1, RECT = 3, RRECT = 4;
/// Mask and paste lists start with "<default>".
constexpr int MASK_RRECT = RRECT + 1;

// Each test gets a new fixture and so an empty footprint. Tests that loop over cases share one
// fixture and have to reset the pins and messages themselves.
struct AddPinRules : ::testing::Test {
    CEditShape fp;
    ScriptedPrompter prompter;

    /// Pins "1" to "8" 100 mil apart; pin 1's pad is 30 mil wide, the others 20.
    void EightPins(bool reversed = false) {
        for (int i = 1; i <= 8; ++i)
            fp.pins.push_back(
                SmtPin(std::to_string(i), i * 100 * MILS, i == 1 ? 30 * MILS : 20 * MILS));
        // Puts pin "1" at index 7, so a test can tell the first pin by name from the first by
        // index.
        if (reversed)
            std::reverse(fp.pins.begin(), fp.pins.end());
    }

    // In Add mode the pin argument has no effect: the state's pin becomes the index after the last
    // pin, even though 0 is passed here.
    PinDialogState Open(AddPinMode mode = AddPinMode::Add, int pin = 0, Units units = MIL) {
        return OpenPinDialog(fp, AddPinRequest{mode, pin, units});
    }

    /// Add mode with a pad stack of its own: "Same as pin name" off, SMT top, a rect 60 by
    /// 20 mil, placed at X = Y = 0 with centre and middle. `state` takes the shown form.
    PinForm OwnPin(PinDialogState& state, const std::string& name) {
        state = Open();
        PinForm form = state.form;
        // Copying is turned off and the kind chosen before the refresh, so that the state
        // describes a form with its own pad stack. The boxes are filled afterwards and differ from
        // the state, just like text typed since the form was last shown.
        form.same_as = false;
        form.kind = PinKind::SmtTop;
        state = RefreshPinDialog(state, form, fp);
        form = state.form;
        form.name = name;
        SetPad(form, PIN_TOP_COPPER, RECT, "20", "60");
        form.drag = false;
        form.boxes[BOX_X] = form.boxes[BOX_Y] = "0";
        return form;
    }

    // Takes what was last shown (state) and what the controls hold now (form). The state carries
    // the exact lengths behind the texts, which is how an untouched box keeps its nanometres. On
    // success the fixture's footprint is changed directly.
    PinAcceptance Accept(const PinDialogState& state, const PinForm& form) {
        return AcceptPinDialog(fp, state, form, prompter);
    }

    // Names come in index order, not sorted, so expectations also show where a new pin was placed
    // and which pins were renamed.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const padstack& ps : fp.pins)
            names.push_back(ps.name);
        return names;
    }
};

TEST(PinNameKey, SortsNumbersByValueAndLettersWithoutCase) {
    CShape fp;
    for (const char* name : {"10", "A10", "2", "b1", "A2", "1", "B2", "_"})
        fp.pins.push_back(SmtPin(name, 0));
    std::vector<std::string> sorted;
    // SortedPins gives indexes into fp.pins and leaves the pins where they are. In the expected
    // order shorter names come first, and names of equal length compare without case: 2 stands
    // before 10, b1 between A2 and B2, and A10 last.
    for (int pin : SortedPins(fp))
        sorted.push_back(fp.pins[std::size_t(pin)].name);
    EXPECT_THAT(sorted, ElementsAre("1", "2", "_", "10", "A2", "b1", "B2", "A10"));
}

TEST_F(AddPinRules, AddProposesTheNextNumberWithThePadStackOfTheFirstName) {
    // Reversed, index 0 holds pin "8" with a 20 mil pad. Only pin "1" is 30 mil wide, so the width
    // of 30 below proves that the source was picked by sorted name.
    EightPins(/*reversed=*/true);
    const PinDialogState state = Open();
    EXPECT_EQ(state.form.name, "9");
    EXPECT_TRUE(state.form.same_as);
    ASSERT_TRUE(state.form.same_as_pin);
    EXPECT_EQ(fp.pins[std::size_t(*state.form.same_as_pin)].name, "1");
    EXPECT_EQ(state.values.pads[PIN_TOP_COPPER].width, 30 * MILS);
    EXPECT_EQ(state.form.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Width)], "30");
    EXPECT_EQ(state.form.shape_index[PIN_TOP_COPPER], RECT);
    EXPECT_TRUE(state.form.drag);
    // The index the new pin will get, one past the eight existing pins.
    EXPECT_EQ(state.pin, 8);

    const PinControls on = EnabledPinControls(state);
    EXPECT_TRUE(on.same_as_list);
    // Kind and shapes are locked because they come from the copied pin, and the position is locked
    // because the pin will be dragged into place.
    EXPECT_FALSE(on.kind);
    EXPECT_FALSE(on.shape[PIN_TOP_COPPER]);
    EXPECT_FALSE(on.position);
}

TEST_F(AddPinRules, AddToAFootprintWithoutPinsStartsAtOneWithoutCopying) {
    const PinDialogState state = Open();
    EXPECT_EQ(state.form.name, "1");
    EXPECT_EQ(state.pin, 0);
    // There is no pin to copy from, so the choice is off and can't be turned on. The pad controls
    // are open from the start, or the form could never be filled.
    EXPECT_FALSE(state.form.same_as);
    EXPECT_EQ(state.form.kind, PinKind::SmtTop);
    EXPECT_FALSE(EnabledPinControls(state).same_as);
    EXPECT_TRUE(EnabledPinControls(state).shape[PIN_TOP_COPPER]);
}

// One row of the table: `change` edits a newly opened form, and `expect` checks which controls can
// then be used.
struct ControlsCase {
    const char* what;
    std::function<void(PinForm&)> change;
    std::function<void(const PinControls&)> expect;
};

TEST_F(AddPinRules, ControlsFollowKindShapeAndChoices) {
    // The footprint has no pins here, so each case starts from an SMT top pin with copying off and
    // dragging on. With pins present, copying would lock the pad controls and hide what the cases
    // test.
    const std::vector<ControlsCase> cases = {
        {"rect top pad: width and length", [](PinForm& f) { f.shape_index[PIN_TOP_COPPER] = RECT; },
         [](const PinControls& c) {
             EXPECT_TRUE(c.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Width)]);
             EXPECT_TRUE(c.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Length)]);
             EXPECT_FALSE(c.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Radius)]);
             EXPECT_FALSE(c.boxes[PadBox(PIN_TOP_MASK, PadDimension::Width)]); // <default>
             EXPECT_FALSE(c.shape[PIN_INNER_COPPER]);
             EXPECT_FALSE(c.shape[PIN_BOTTOM_COPPER]);
             EXPECT_FALSE(c.hole);
             EXPECT_FALSE(c.same_as_top);
         }},
        {"round pad: no length", [](PinForm& f) { f.shape_index[PIN_TOP_COPPER] = ROUND; },
         [](const PinControls& c) {
             EXPECT_TRUE(c.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Width)]);
             // A round pad has a single size, its width, which serves as the diameter.
             EXPECT_FALSE(c.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Length)]);
         }},
        {"rounded-rect mask: its radius",
         [](PinForm& f) { f.shape_index[PIN_TOP_MASK] = MASK_RRECT; },
         [](const PinControls& c) {
             EXPECT_TRUE(c.boxes[PadBox(PIN_TOP_MASK, PadDimension::Width)]);
             // The mask list is shifted by one for its default entry, so the radius must follow
             // the shape meant by the index and not the bare number 4.
             EXPECT_TRUE(c.boxes[PadBox(PIN_TOP_MASK, PadDimension::Radius)]);
         }},
        {"SMT bottom: bottom group only", [](PinForm& f) { f.kind = PinKind::SmtBottom; },
         [](const PinControls& c) {
             EXPECT_FALSE(c.shape[PIN_TOP_COPPER]);
             EXPECT_FALSE(c.connection[PIN_GROUP_TOP]);
             EXPECT_TRUE(c.shape[PIN_BOTTOM_PASTE]);
             EXPECT_TRUE(c.connection[PIN_GROUP_BOTTOM]);
         }},
        {"through-hole: every group, hole, same as top",
         [](PinForm& f) { f.kind = PinKind::ThroughHole; },
         [](const PinControls& c) {
             EXPECT_TRUE(c.hole);
             EXPECT_TRUE(c.shape[PIN_INNER_COPPER]);
             EXPECT_TRUE(c.shape[PIN_BOTTOM_COPPER]);
             EXPECT_TRUE(c.same_as_top);
         }},
        {"same as top pad: bottom group off",
         [](PinForm& f) {
             f.kind = PinKind::ThroughHole;
             f.same_as_top = true;
         },
         [](const PinControls& c) {
             EXPECT_TRUE(c.shape[PIN_TOP_COPPER]);
             EXPECT_FALSE(c.shape[PIN_BOTTOM_COPPER]);
             EXPECT_FALSE(c.connection[PIN_GROUP_BOTTOM]);
         }},
        {"stale same as top on SMT bottom: bottom stays editable",
         [](PinForm& f) {
             f.kind = PinKind::SmtBottom;
             // The flag can stay set after the kind changes from through-hole. It must count for
             // through-hole pins only; otherwise an SMT bottom pin would lose the one pad group it
             // has.
             f.same_as_top = true;
         },
         [](const PinControls& c) {
             EXPECT_TRUE(c.shape[PIN_BOTTOM_COPPER]);
             EXPECT_FALSE(c.same_as_top);
         }},
        {"Set: position and anchors", [](PinForm& f) { f.drag = false; },
         [](const PinControls& c) {
             EXPECT_TRUE(c.position);
             EXPECT_TRUE(c.anchors);
         }},
        {"Set for through-hole: no anchors",
         [](PinForm& f) {
             f.drag = false;
             f.kind = PinKind::ThroughHole;
         },
         [](const PinControls& c) {
             EXPECT_TRUE(c.boxes[BOX_X]);
             // A through-hole pin is placed by its centre, so an anchor would have nothing to do.
             EXPECT_FALSE(c.anchors);
         }},
        {"row of pins: counts, direction, spacing",
         [](PinForm& f) { f.count_choice = PinCountChoice::Row; },
         [](const PinControls& c) {
             EXPECT_TRUE(c.pin_count);
             EXPECT_TRUE(c.row);
             EXPECT_TRUE(c.boxes[BOX_SPACING]);
         }},
    };
    for (const ControlsCase& test : cases) {
        SCOPED_TRACE(test.what);
        // A new state for each case keeps one case's change from reaching the next. The controls
        // are worked out straight from the changed form, with no refresh in between.
        PinDialogState state = Open();
        test.change(state.form);
        test.expect(EnabledPinControls(state));
    }
}

// One row of the table: a change that spoils a legal form, the message it must bring, and the
// control that must get the focus. An empty `focus` means that no particular control is asked for.
struct RefusalCase {
    const char* what;
    std::function<void(PinForm&)> change;
    std::string message; ///< empty: the range message of a length in MIL
    PinFocus focus;
};

TEST_F(AddPinRules, OkRefusesWithTheMessagesInTheirOrder) {
    // A legal hole, so that a case about an inner or bottom pad isn't refused for its hole first.
    auto through_hole = [](PinForm& f) {
        f.kind = PinKind::ThroughHole;
        f.boxes[BOX_HOLE] = "30";
    };
    // A row that is legal in itself. Each case calls this first and then overwrites the one entry
    // it is about.
    auto row = [](PinForm& f) {
        f.count_choice = PinCountChoice::Row;
        f.pin_count = "4";
        f.boxes[BOX_SPACING] = "100";
    };
    auto box = [](PinBox b) { return PinFocus{PinFocus::Box, b}; };
    const PinFocus name{PinFocus::Name};
    // Each case starts from the legal pin of OwnPin. The radius limit is half the shorter side: 11
    // is too much for 50 x 20, where 10 is the limit, and 6 is too much for a mask 40 wide but
    // only 10 long. A length of 90000 mil is 2286000000 nm, above the 2147483647 that 32 bits
    // hold.
    const std::vector<RefusalCase> cases = {
        {"illegal name", [](PinForm& f) { f.name = "1A"; },
         "Pin name must consist of zero or more letters\nFollowed by zero or more numbers\n"
         "The characters \" .,;:/!@#$%^&*(){}[]|<>?\\~'\" are illegal\n"
         "For example: 1, 23, A12, SOURCE are legal\nwhile 1A, A2B3, A:3 are not\n",
         name},
        {"row spacing 0",
         [&](PinForm& f) {
             row(f);
             f.boxes[BOX_SPACING] = "0";
         },
         "illegal row spacing", box(BOX_SPACING)},
        {"row without a number",
         [&](PinForm& f) {
             row(f);
             // Legal as the name of a single pin, but a row needs a number to count up from.
             f.name = "SRC";
         },
         "Pin name for a row of pins must end in a number", name},
        {"row beyond the numbers a name holds",
         [&](PinForm& f) {
             row(f);
             // Four pins from 1 in steps of 2000000000 would end at 6000000001.
             f.increment = "2000000000";
         },
         "The pin numbers of this row are too large.", PinFocus{PinFocus::Increment}},
        {"hole 0",
         [&](PinForm& f) {
             through_hole(f);
             f.boxes[BOX_HOLE] = "0";
         },
         "For through-hole pin, hole diameter must be > 0.", box(BOX_HOLE)},
        {"top width 0", [](PinForm& f) { SetPad(f, PIN_TOP_COPPER, RECT, "0", "60"); },
         "Illegal top pad width.", box(PadBox(PIN_TOP_COPPER, PadDimension::Width))},
        {"inner width 0",
         [&](PinForm& f) {
             through_hole(f);
             SetPad(f, PIN_INNER_COPPER, ROUND, "0");
         },
         "Illegal inner pad width.", box(PadBox(PIN_INNER_COPPER, PadDimension::Width))},
        {"bottom width 0",
         [&](PinForm& f) {
             through_hole(f);
             // A negative width gets the same refusal as zero.
             SetPad(f, PIN_BOTTOM_COPPER, ROUND, "-5");
         },
         "Illegal bottom pad width.", box(PadBox(PIN_BOTTOM_COPPER, PadDimension::Width))},
        {"SMT top without copper",
         [](PinForm& f) { f.shape_index[PIN_TOP_COPPER] = 0; },
         "SMT pad shape can't be \"none\".",
         {}},
        {"SMT bottom without copper",
         [](PinForm& f) { f.kind = PinKind::SmtBottom; },
         "SMT pad shape can't be \"none\".",
         {}},
        {"top radius 11 of 50 x 20",
         [](PinForm& f) { SetPad(f, PIN_TOP_COPPER, RRECT, "20", "50", "11"); },
         "Radius of top rounded-rect pad > length/2 or width/2.",
         box(PadBox(PIN_TOP_COPPER, PadDimension::Radius))},
        {"top mask radius above half the length",
         [](PinForm& f) { SetPad(f, PIN_TOP_MASK, MASK_RRECT, "40", "10", "6"); },
         "Radius of top mask rounded-rect pad > length/2 or width/2.",
         box(PadBox(PIN_TOP_MASK, PadDimension::Radius))},
        {"inner radius",
         [&](PinForm& f) {
             through_hole(f);
             SetPad(f, PIN_INNER_COPPER, RRECT, "20", "50", "11");
         },
         "Radius of inner rounded-rect pad > length/2 or width/2.",
         box(PadBox(PIN_INNER_COPPER, PadDimension::Radius))},
        {"bottom paste radius of an SMT bottom pin",
         [](PinForm& f) {
             f.kind = PinKind::SmtBottom;
             // The bottom copper starts out as "none", which is itself refused for an SMT pin. It
             // needs a legal pad before the paste radius can be the reason.
             SetPad(f, PIN_BOTTOM_COPPER, RECT, "20", "60");
             SetPad(f, PIN_BOTTOM_PASTE, MASK_RRECT, "20", "50", "11");
         },
         "Radius of bottom paste rounded-rect pad > length/2 or width/2.",
         box(PadBox(PIN_BOTTOM_PASTE, PadDimension::Radius))},
        {"name of another pin", [](PinForm& f) { f.name = "GND"; },
         "Pin name \"GND\" is already in use", name},
        {"length beyond 32 bits",
         [](PinForm& f) { SetPad(f, PIN_TOP_COPPER, RECT, "20", "90000"); }, "",
         box(PadBox(PIN_TOP_COPPER, PadDimension::Length))},
        {"count beyond 32 bits",
         [&](PinForm& f) {
             row(f);
             f.pin_count = "99999999999";
         },
         "Please enter a whole number between -2147483648 and 2147483647.",
         PinFocus{PinFocus::PinCount}},
    };
    // GND has no number that could be shifted up, so a clash with it is refused outright, unlike
    // the clashes of numbered names further down. The other cases use names that don't meet it.
    fp.pins.push_back(SmtPin("GND", 0));
    const std::vector<padstack> before = fp.pins;
    for (const RefusalCase& test : cases) {
        SCOPED_TRACE(test.what);
        // The prompter is shared by the cases, and the check below expects exactly one message for
        // each.
        prompter.messages.clear();
        PinDialogState state;
        PinForm form = OwnPin(state, "1");
        test.change(form);
        const PinAcceptance acceptance = Accept(state, form);
        EXPECT_FALSE(acceptance.result);
        EXPECT_EQ(acceptance.focus, test.focus);
        EXPECT_THAT(prompter.messages,
                    ElementsAre(test.message.empty() ? LengthRangeMessage(MIL) : test.message));
        // A refusal must come before any change to the footprint. A pin added or renamed too early
        // would show here.
        EXPECT_EQ(fp.pins, before);
    }
}

TEST_F(AddPinRules, RoundedRectRadiusOfHalfTheWidthIsAccepted) {
    PinDialogState state;
    PinForm form = OwnPin(state, "1");
    // The radius is exactly half the width, 20 / 2 = 10. Together with the refused 11 this pins
    // the limit down: equal is allowed, more is not.
    SetPad(form, PIN_TOP_COPPER, RRECT, "20", "50", "10");
    // An index into the connection choices, where 2 gives Thermal.
    form.connection[PIN_GROUP_TOP] = 2;
    ASSERT_TRUE(Accept(state, form).result);
    ASSERT_EQ(fp.pins.size(), 1u);
    const pad& top = fp.pins[0].top;
    EXPECT_EQ(top.shape, PadShape::RRECT);
    EXPECT_EQ(top.corner_radius, 10 * MILS);
    EXPECT_EQ(top.left_extent, 25 * MILS);
    EXPECT_EQ(top.right_extent, 25 * MILS);
    EXPECT_EQ(top.area_connection, AreaConnection::Thermal);
    // An SMT top pin gets nothing on the bottom and no hole.
    EXPECT_EQ(fp.pins[0].bottom.shape, PadShape::NONE);
    EXPECT_EQ(fp.pins[0].hole, 0);
}

TEST_F(AddPinRules, InsertingATakenNumberShiftsTheRunAboveItAfterOk) {
    EightPins();
    PinDialogState state = Open();
    PinForm form = state.form;
    form.name = "3";

    // Declining the shift must leave the names as they were and add no pin, so the same form can
    // be accepted again afterwards.
    prompter.Script({PromptAnswer::Cancel});
    EXPECT_FALSE(Accept(state, form).result);
    EXPECT_THAT(Names(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));

    prompter.Script({PromptAnswer::Ok});
    const PinAcceptance acceptance = Accept(state, form);
    ASSERT_TRUE(acceptance.result);
    EXPECT_EQ(*acceptance.result, (AddPinResult{8, 1, true}));
    // Names 3 to 8 each move up by one to 4 to 9, and the new "3" goes to index 8 at the end. The
    // old pins keep their places in the list, so indexes held elsewhere stay valid.
    EXPECT_THAT(Names(), ElementsAre("1", "2", "4", "5", "6", "7", "8", "9", "3"));
    EXPECT_EQ(fp.pins[8].top.width, 30 * MILS); // pin 1's pad stack
    // Two equal messages because the prompter keeps those of both attempts, the cancelled one and
    // the accepted one.
    EXPECT_THAT(prompter.messages, ElementsAre("Pin name \"3\" conflicts with an existing pin\n"
                                               "Shift the existing pin name up?",
                                               "Pin name \"3\" conflicts with an existing pin\n"
                                               "Shift the existing pin name up?"));
}

TEST_F(AddPinRules, RowsStepTheirNumbersAndPositions) {
    struct Case {
        RowDirection direction;
        Length dx, dy;
    };
    for (const Case& test : {Case{RowDirection::Horizontal, 100 * MILS, 0},
                             Case{RowDirection::Vertical, 0, 100 * MILS}}) {
        SCOPED_TRACE(int(test.direction));
        // Without this the second direction would meet the names A1 to A7 of the first, and its
        // new pins would not start at index 0.
        fp.pins.clear();
        PinDialogState state;
        PinForm form = OwnPin(state, "A1");
        // Choosing a row returns a new state, so the form has to be taken from it again. Entries
        // made in the old form afterwards would be lost.
        state = ChoosePinCount(state, form, true);
        form = state.form;
        form.pin_count = "4";
        form.increment = "2";
        form.row_direction = test.direction;
        form.boxes[BOX_SPACING] = "100";
        form.boxes[BOX_X] = "10";
        const PinAcceptance acceptance = Accept(state, form);
        ASSERT_TRUE(acceptance.result);
        EXPECT_EQ(*acceptance.result, (AddPinResult{0, 4, false}));
        EXPECT_THAT(Names(), ElementsAre("A1", "A3", "A5", "A7"));
        for (int k = 0; k < 4; ++k) {
            // For the horizontal row X runs 10, 110, 210, 310 mil with Y at 0. For the vertical
            // one X stays at 10 mil and Y runs 0, 100, 200, 300 mil. The anchors are centre and
            // middle, so they shift nothing.
            EXPECT_EQ(fp.pins[std::size_t(k)].x, 10 * MILS + k * test.dx);
            EXPECT_EQ(fp.pins[std::size_t(k)].y, k * test.dy);
        }
    }
}

TEST_F(AddPinRules, ARowOverTakenNamesAsksOnceWithItsFirstAndLastName) {
    fp.pins.push_back(SmtPin("A3", 0));
    PinDialogState state;
    PinForm form = OwnPin(state, "A1");
    form.count_choice = PinCountChoice::Row;
    form.pin_count = "4";
    form.increment = "2";
    form.boxes[BOX_SPACING] = "100";
    // No answer is scripted, and the unscripted prompter lets the shift go ahead.
    ASSERT_TRUE(Accept(state, form).result);
    EXPECT_THAT(prompter.messages, ElementsAre("Pin names \"A1\" through \"A7\" conflict with "
                                               "existing pins\nShift existing pin names up?"));
    // Of the row's names A1, A3, A5 and A7 only A3 is taken. The old pin becomes A4, which is free
    // and not part of the row, so nothing else has to move. It stays at index 0 and the row
    // follows it.
    EXPECT_THAT(Names(), ElementsAre("A4", "A1", "A3", "A5", "A7"));
}

TEST_F(AddPinRules, LeadingZerosStayInTheNameWhileConflictsLookAtTheNumber) {
    fp.pins.push_back(SmtPin("A1", 0));
    PinDialogState state;
    // A01 and A1 differ as text but both mean number 1 after the letter A. The existing pin
    // therefore moves to A2, while the new one keeps its zero.
    const PinForm form = OwnPin(state, "A01");
    ASSERT_TRUE(Accept(state, form).result);
    EXPECT_THAT(prompter.messages, ElementsAre("Pin name \"A01\" conflicts with an existing pin\n"
                                               "Shift the existing pin name up?"));
    EXPECT_THAT(Names(), ElementsAre("A2", "A01"));
}

TEST_F(AddPinRules, ACountOfZeroInsertsOnePinAndReportsOne) {
    EightPins();
    PinDialogState state = Open();
    PinForm form = state.form;
    form.count_choice = PinCountChoice::Row;
    // Zero is not refused and counts as one pin. Name 3 is taken, so 3 to 8 still move up to 4 to
    // 9, but in this case without the question, which is why no message is expected.
    form.pin_count = "0";
    form.name = "3";
    const PinAcceptance acceptance = Accept(state, form);
    ASSERT_TRUE(acceptance.result);
    EXPECT_EQ(acceptance.result->pin_count, 1);
    EXPECT_THAT(prompter.messages, IsEmpty());
    EXPECT_THAT(Names(), ElementsAre("1", "2", "4", "5", "6", "7", "8", "9", "3"));
}

TEST_F(AddPinRules, TheAnchorsPlaceAnEdgeOfTheCopperPadOfThePinsSide) {
    struct Case {
        const char* what;
        PinKind kind;
        bool vertical;
        int shape;
        XAnchor x_anchor;
        YAnchor y_anchor;
        // Where the pin's origin must end up when the form places the anchor at X = Y = 0.
        Point at;
    };
    // With the left edge of a 60 mil long pad at 0, the origin lies at X = 30 mil. With the top
    // edge of a 20 mil wide pad at 0 it lies at Y = -10 mil, since Y grows upwards. A vertical pad
    // swaps the two sizes, giving 10 and 30. A round pad uses half its width and ignores the
    // length of 60.
    const Case cases[] = {
        {"left", PinKind::SmtTop, false, RECT, XAnchor::Left, YAnchor::Middle, {30 * MILS, 0}},
        {"right, top",
         PinKind::SmtTop,
         false,
         RECT,
         XAnchor::Right,
         YAnchor::Top,
         {-30 * MILS, -10 * MILS}},
        {"vertical: left, bottom",
         PinKind::SmtTop,
         true,
         RECT,
         XAnchor::Left,
         YAnchor::Bottom,
         {10 * MILS, 30 * MILS}},
        {"bottom pad",
         PinKind::SmtBottom,
         false,
         RECT,
         XAnchor::Left,
         YAnchor::Middle,
         {30 * MILS, 0}},
        {"round pad: its radius",
         PinKind::SmtTop,
         false,
         ROUND,
         XAnchor::Left,
         YAnchor::Top,
         {10 * MILS, -10 * MILS}},
        {"through-hole: the centre",
         PinKind::ThroughHole,
         false,
         RECT,
         XAnchor::Left,
         YAnchor::Top,
         {0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fp.pins.clear();
        PinDialogState state;
        PinForm form = OwnPin(state, "1");
        form.kind = test.kind;
        form.vertical = test.vertical;
        // Needed by the through-hole case, which would be refused with a hole of 0.
        form.boxes[BOX_HOLE] = "30";
        // The pad has to go on the side the pin uses. An SMT bottom pin has no top copper to
        // measure its edge from.
        const PinPadLayer copper =
            test.kind == PinKind::SmtBottom ? PIN_BOTTOM_COPPER : PIN_TOP_COPPER;
        SetPad(form, copper, test.shape, "20", "60");
        form.x_anchor = test.x_anchor;
        form.y_anchor = test.y_anchor;
        ASSERT_TRUE(Accept(state, form).result);
        EXPECT_EQ((Point{fp.pins[0].x, fp.pins[0].y}), test.at);
    }
}

TEST_F(AddPinRules, AlsoApplyKeepsTheLayersOfPinsWhenAsked) {
    struct Case {
        PromptAnswer answer;
        PadShape top, bottom; ///< pin "B"'s copper afterwards
    };
    // The new pads are on the top. With Yes, pin "B" gets the new shape on the bottom, where its
    // pad was; with No, the shape goes to the top and the bottom is cleared. Pin "T" is on the top
    // already and comes out the same either way.
    for (const Case& test : {Case{PromptAnswer::Yes, PadShape::NONE, PadShape::RRECT},
                             Case{PromptAnswer::No, PadShape::RRECT, PadShape::NONE}}) {
        SCOPED_TRACE(int(test.answer));
        fp.pins = {SmtPin("T", 0), BottomPin("B", 100 * MILS)};
        prompter.messages.clear();
        prompter.Script({test.answer});
        PinDialogState state;
        PinForm form = OwnPin(state, "1");
        SetPad(form, PIN_TOP_COPPER, RRECT, "20", "50", "5");
        // Indexes of the existing pins "T" and "B". The question comes up because they are SMT
        // pins on opposite sides.
        form.also_apply = {0, 1};
        ASSERT_TRUE(Accept(state, form).result);
        EXPECT_THAT(prompter.messages,
                    ElementsAre("You are applying new pad parameters to SMT pads\n"
                                "on both top and bottom layers.\n\n"
                                "Click YES to preserve the layers of these pads,\n"
                                "or NO to set them all to the layer of the new pad"));
        EXPECT_EQ(fp.pins[0].top.shape, PadShape::RRECT);
        EXPECT_EQ(fp.pins[1].top.shape, test.top);
        EXPECT_EQ(fp.pins[1].bottom.shape, test.bottom);
        // Names and positions stay.
        EXPECT_EQ(fp.pins[1].name, "B");
        EXPECT_EQ(fp.pins[1].x, 100 * MILS);
    }
}

/// A through-hole pin whose lengths are no whole mils and whose pad reaches further to one
/// side, as footprints from descriptions and other units have them.
padstack ExactPin() {
    padstack ps;
    ps.name = "7";
    ps.x = 1234567;
    ps.y = -7654321;
    ps.hole = 711200; // 28 mil
    ps.angle = 90;
    // The extents are 40 and 10 mil, 50 in total. Reading that total back from its box as a typed
    // length would make them 25 and 25, so the exact comparisons below catch it.
    ps.top = pad{.shape = PadShape::RRECT,
                 .left_extent = 1016000,
                 .right_extent = 254000,
                 .width = 317500, // 12.5 mil
                 .corner_radius = 101600,
                 .area_connection = AreaConnection::NoThermal};
    ps.top_mask = pad{.shape = PadShape::ROUND, .width = 400050};
    ps.inner = pad{.shape = PadShape::ROUND, .width = 1000001};
    ps.bottom = pad{.shape = PadShape::OCTAGON, .width = 333333};
    return ps;
}

TEST_F(AddPinRules, EditingKeepsTheNanometresOfEveryUntouchedBox) {
    fp.pins = {SmtPin("1", 0), ExactPin()};
    for (Units units : {MIL, MM}) {
        SCOPED_TRACE(units);
        // The accepted edit writes to this pin, so it is restored to give the second unit a clean
        // start.
        fp.pins[1] = ExactPin();
        PinDialogState state = Open(AddPinMode::Edit, 1, units);
        EXPECT_EQ(state.form.count_choice, PinCountChoice::Neither);
        EXPECT_FALSE(state.form.drag);
        // The bottom is an octagon and the top a rounded rectangle, so the dialog must not claim
        // they are the same. If it did, OK would overwrite the bottom pads.
        EXPECT_FALSE(state.form.same_as_top);
        EXPECT_FALSE(EnabledPinControls(state).pin_count_choice);
        // Through the units and back, and a choice that reads and shows the form again.
        state = SwitchPinUnits(state, state.form, units == MIL ? MM : MIL, fp);
        // Back in mil, the 12.5 mil width shows as "12". Reading that text again would give 304800
        // nm instead of 317500, so the exact lengths have to travel along in the state through
        // each switch.
        state = SwitchPinUnits(state, state.form, units, fp);
        state = RefreshPinDialog(state, state.form, fp);
        const PinAcceptance acceptance = Accept(state, state.form);
        ASSERT_TRUE(acceptance.result);
        EXPECT_EQ(*acceptance.result, (AddPinResult{1, 1, false}));
        ASSERT_EQ(fp.pins.size(), 2u);
        // Compares the whole pad stack, including the uneven extents, the angle and the position.
        EXPECT_EQ(fp.pins[1], ExactPin());
    }
}

TEST_F(AddPinRules, TypedLengthsAreRoundedToTheNanometre) {
    fp.pins = {ExactPin()};
    PinDialogState state = Open(AddPinMode::Edit, 0, MM);
    EXPECT_EQ(state.form.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Width)], "0.3175");
    PinForm form = state.form;
    // 1.001 has no exact binary form, so cutting off the fraction of a nanometre could end at
    // 1000999. Rounding gives 1001000.
    form.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Width)] = "1.001";
    form.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Length)] = "2";
    ASSERT_TRUE(Accept(state, form).result);
    EXPECT_EQ(fp.pins[0].top.width, 1001000);
    // A typed length is split in two equal halves.
    EXPECT_EQ(fp.pins[0].top.left_extent, 1000000);
    EXPECT_EQ(fp.pins[0].top.right_extent, 1000000);
    // Typing in some boxes must not disturb the others: X is still the odd 1234567 nm.
    EXPECT_EQ(fp.pins[0].x, ExactPin().x);

    fp.pins = {ExactPin()};
    state = Open(AddPinMode::Edit, 0, MIL);
    // In mil this box shows whole numbers, so 12.5 appears as "12". A fraction may still be typed,
    // and 12.5 * 25400 is 317500 nm.
    EXPECT_EQ(state.form.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Width)], "12");
    form = state.form;
    form.boxes[PadBox(PIN_TOP_COPPER, PadDimension::Width)] = "12.5";
    ASSERT_TRUE(Accept(state, form).result);
    EXPECT_EQ(fp.pins[0].top.width, 317500);
}

TEST_F(AddPinRules, ARefusedBoxKeepsItsTextUntilOk) {
    fp.pins = {ExactPin()};
    PinDialogState state = Open(AddPinMode::Edit, 0, MIL);
    PinForm form = state.form;
    const PinBox width = PadBox(PIN_TOP_COPPER, PadDimension::Width);
    // Far beyond a 32-bit length. A refresh happens while the user is still working, so it keeps
    // both the text and the last good width and says nothing. Only OK refuses it and puts the
    // focus on the box.
    form.boxes[width] = "1e20";
    state = RefreshPinDialog(state, form, fp);
    EXPECT_EQ(state.form.boxes[width], "1e20");
    EXPECT_EQ(state.values.pads[PIN_TOP_COPPER].width, 317500);
    const PinAcceptance acceptance = Accept(state, state.form);
    EXPECT_FALSE(acceptance.result);
    EXPECT_EQ(acceptance.focus, (PinFocus{PinFocus::Box, width}));
    EXPECT_EQ(fp.pins[0], ExactPin());
}

TEST_F(AddPinRules, SameAsTopPadGivesTheBottomTheTopPads) {
    padstack twin = ExactPin();
    twin.bottom = twin.top;
    twin.bottom_mask = twin.top_mask;
    fp.pins = {twin};
    // The choice isn't stored with the pin. It is worked out on opening by comparing the pads, and
    // this pin has equal copper, mask and paste on both sides.
    EXPECT_TRUE(Open(AddPinMode::Edit, 0).form.same_as_top);

    fp.pins.clear();
    PinDialogState state;
    PinForm form = OwnPin(state, "1");
    form.kind = PinKind::ThroughHole;
    form.boxes[BOX_HOLE] = "30";
    form.same_as_top = true;
    form.connection[PIN_GROUP_TOP] = 1;
    SetPad(form, PIN_TOP_PASTE, MASK_RRECT, "10", "40", "2");
    // The bottom boxes are not read while the top pads stand for them.
    SetPad(form, PIN_BOTTOM_COPPER, ROUND, "oops", "1e30");
    ASSERT_TRUE(Accept(state, form).result);
    const padstack& pin = fp.pins[0];
    EXPECT_EQ(pin.bottom, pin.top);
    // Connection index 1 gives Never. The bottom takes it over from the top group along with the
    // pad itself.
    EXPECT_EQ(pin.bottom.area_connection, AreaConnection::Never);
    EXPECT_EQ(pin.bottom_paste, pin.top_paste);
    // Only the bottom follows the top. The inner pad keeps its own setting, here "none".
    EXPECT_EQ(pin.inner.shape, PadShape::NONE);
    EXPECT_EQ(pin.hole, 30 * MILS);

    // Does for the texts what OK does for the pads, so that the locked bottom boxes show what will
    // be used. Accept left `form` unchanged, so the 20 here has replaced the unreadable width
    // typed above.
    const PinForm copied = CopyTopPadTexts(form);
    EXPECT_EQ(copied.boxes[PadBox(PIN_BOTTOM_PASTE, PadDimension::Length)], "40");
    EXPECT_EQ(copied.boxes[PadBox(PIN_BOTTOM_COPPER, PadDimension::Width)], "20");
}

} // namespace
