/*
 * Checks the part list's consistency report and its warning about old header footprints. A small
 * board starts with parts and nets that agree; each fault case damages a fresh board and compares
 * the error count and the whole log text. The header tests place footprints with chosen names and
 * hole sizes, then look at the return value, the messages the prompter collected and the switch
 * that silences them.
 */
#include "PartFixture.h"

#include "model/nets/NetList.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Parts U1 and U2 of the test footprint (pins "1" and "2"), without a display list, and the
/// nets GND (U1.1, U2.1) and VCC (U1.2) of the board's net list.
struct CheckBoard {
    // The part list exists before the net list, so the link back to the nets is made here. Parts
    // come before the net pins that name them.
    CheckBoard() {
        plist.SetNetList(&nets);
        u1 = plist.AddPart(fp.get(), "U1", "PKG", 0, 0, 0, 0, true, false);
        u2 = plist.AddPart(fp.get(), "U2", "PKG", 0, 0, 0, 0, true, false);
        gnd = nets.AddNet("GND", 2, 0, 0, 0);
        nets.AddPinToNet(*gnd, "U1", "1", false);
        nets.AddPinToNet(*gnd, "U2", "1", false);
        vcc = nets.AddNet("VCC", 1, 0, 0, 0);
        nets.AddPinToNet(*vcc, "U1", "2", false);
    }

    // Returns the log for comparison and checks the count on the way. Warnings are not in that
    // count: a missing footprint is expected to give 0 errors.
    std::string Verify(int expected_errors) {
        std::string log;
        EXPECT_EQ(plist.VerifyParts(log), expected_errors);
        return log;
    }

    ScriptedPrompter prompter;
    std::unique_ptr<CShape> fp = make_test_footprint();
    CPartList plist{nullptr, nullptr, prompter};
    CNetList nets{nullptr, &plist};
    // Lets a case point a pin at a real net object that the checked list does not know, even one
    // with a name the list also uses.
    CNetList other_nets{nullptr, nullptr}; ///< nets that the board's list does not hold
    cpart* u1 = nullptr;
    cpart* u2 = nullptr;
    cnet* gnd = nullptr;
    cnet* vcc = nullptr;
};

// The fixture is itself a board, for tests that need one in good order or add a single part to it.
struct PartChecks : ::testing::Test, CheckBoard {};

constexpr const char* HEAD = "***** Checking Parts *****\r\n";

TEST_F(PartChecks, AgreeingBoardGivesOnlyHeadingAndSummary) {
    EXPECT_EQ(Verify(0), std::string(HEAD) + "***** 0 ERROR(S), 0 WARNING(S) *****\r\n");
}

TEST_F(PartChecks, EachFaultHasItsLines) {
    struct Case {
        const char* what;
        std::function<void(CheckBoard&)> make;
        int errors;
        const char* lines; ///< between heading and summary
        const char* summary;
    };
    // Lines are expected in full and in order, so an extra message fails a case too. Pins without
    // any net, such as those of the added parts, give no line.
    const Case cases[] = {
        {"every repeat of a reference after the first",
         [](CheckBoard& t) {
             // Three parts named U1 give two errors, since the first one is not reported.
             t.plist.AddPart(t.fp.get(), "U1", "PKG", 0, 0, 0, 0, true, false);
             t.plist.AddPart(t.fp.get(), "U1", "PKG", 0, 0, 0, 0, true, false);
         },
         2,
         "ERROR: Part \"U1\" duplicated\r\n"
         "    ###   To fix this, delete one instance of the part, then save, close and re-open "
         "project\r\n"
         "ERROR: Part \"U1\" duplicated\r\n"
         "    ###   To fix this, delete one instance of the part, then save, close and re-open "
         "project\r\n",
         "***** 2 ERROR(S), 0 WARNING(S) *****\r\n"},
        {"a part without footprint, its pins not looked at",
         [](CheckBoard& t) {
             cpart* x = t.plist.AddPart(nullptr, "X1", "PKG", 0, 0, 0, 0, true, false);
             // The pin is put on an unknown net on purpose: if pins were checked without a
             // footprint, this would add an error to the single warning.
             x->m_arrPartPins.resize(1);
             x->m_arrPartPins[0].net = t.other_nets.AddNet("NOWHERE", 0, 0, 0, 0);
         },
         0, "Warning: Part \"X1\" has no footprint\r\n",
         "***** 0 ERROR(S), 1 WARNING(S) *****\r\n"},
        {"two pins on nets the list lacks",
         [](CheckBoard& t) {
             // Both names are missing from the list. The VCC case below differs in that the name
             // is found but belongs to another object, which gives "doesn't match" instead.
             t.u2->m_arrPartPins[0].net = t.other_nets.AddNet("A", 0, 0, 0, 0);
             t.u2->m_arrPartPins[1].net = t.other_nets.AddNet("B", 0, 0, 0, 0);
         },
         2,
         "ERROR: Part \"U2\" pin \"1\" connected to net \"A\" which doesn't exist in netlist\r\n"
         "ERROR: Part \"U2\" pin \"2\" connected to net \"B\" which doesn't exist in netlist\r\n",
         "***** 2 ERROR(S), 0 WARNING(S) *****\r\n"},
        {"a pin on another object of the same name",
         [](CheckBoard& t) { t.u1->m_arrPartPins[1].net = t.other_nets.AddNet("VCC", 0, 0, 0, 0); },
         1, "ERROR: Part \"U1\" pin \"2\" connected to net \"VCC\" which doesn't match netlist\r\n",
         "***** 1 ERROR(S), 0 WARNING(S) *****\r\n"},
        {"a pin on a net whose pins do not include it",
         [](CheckBoard& t) { t.u2->m_arrPartPins[1].net = t.vcc; }, 1,
         "ERROR: Part \"U2\" pin \"2\" connected to net \"VCC\" which doesn't contain this pin\r\n",
         "***** 1 ERROR(S), 0 WARNING(S) *****\r\n"},
        {"a net pin of the same name but another part does not count",
         [](CheckBoard& t) {
             // The record still says U2 and "1", but its part pointer now leads to U1. The
             // expected error shows that the pointer decides, not the reference text.
             t.gnd->pin[1].part = t.u1;
             t.u2->m_arrPartPins[0].net = t.gnd;
         },
         1,
         "ERROR: Part \"U2\" pin \"1\" connected to net \"GND\" which doesn't contain this pin\r\n",
         "***** 1 ERROR(S), 0 WARNING(S) *****\r\n"},
    };
    for (const Case& c : cases) {
        // A new board for each case, because the changes are not undone.
        CheckBoard board;
        c.make(board);
        EXPECT_EQ(board.Verify(c.errors), std::string(HEAD) + c.lines + c.summary) << c.what;
    }
}

TEST_F(PartChecks, ObsoleteHeaderFootprintsAreFoundByNameEndAndFirstHole) {
    struct Case {
        const char* name;
        Length first_hole; ///< 0: a footprint without pins
        bool obsolete;
    };
    // The name must end in "HDR-100", with upper and lower case told apart, and the first hole
    // must be 28 mil. A longer ending, a shortened one or a footprint without pins does not count.
    const Case cases[] = {
        {"HDR-100", 28 * NM_PER_MIL, true},
        {"TH_1X8_HDR-100", 28 * NM_PER_MIL, true},
        {"HDR-100", 30 * NM_PER_MIL, false},
        {"TH_1X8_hdr-100", 28 * NM_PER_MIL, false},
        {"HDR-100X", 28 * NM_PER_MIL, false},
        {"DR-100", 28 * NM_PER_MIL, false},
        {"HDR-100", 0, false},
    };
    for (const Case& c : cases) {
        // A prompter of its own for each case, so the message count starts at 0.
        ScriptedPrompter asked;
        CPartList list(nullptr, nullptr, asked);
        CShape header;
        header.name = c.name;
        if (c.first_hole) {
            header.pins.emplace_back().hole = c.first_hole;
            // The second hole differs, so a match rests on the first pin alone.
            header.pins.emplace_back().hole = 40 * NM_PER_MIL;
        }
        // A part without footprint comes first, so the search has to get past it to reach the
        // header.
        list.AddPart(nullptr, "X1", "PKG", 0, 0, 0, 0, true, false);
        list.AddPart(&header, "J1", "PKG", 0, 0, 0, 0, true, false);
        MessageSwitch warning;
        EXPECT_EQ(list.WarnObsoleteHeaderFootprints(warning), c.obsolete) << c.name;
        EXPECT_EQ(asked.messages.size(), c.obsolete ? 1u : 0u) << c.name;
        EXPECT_TRUE(warning.show) << c.name;
    }
}

TEST_F(PartChecks, HeaderWarningStaysAwayOnceTheBoxIsTicked) {
    CShape header;
    header.name = "HDR-100";
    // 28 mil at 25400 nm each.
    header.pins.emplace_back().hole = 711200;
    plist.AddPart(&header, "J1", "PKG", 0, 0, 0, 0, true, false);
    MessageSwitch warning;
    EXPECT_TRUE(plist.WarnObsoleteHeaderFootprints(warning));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].starts_with(
        "WARNING: You are loading footprint(s) for through-hole headers with 100 mil pin "
        "spacing and 28 mil holes.\n\nThese may be from an obsolete version of the library "
        "\"th_header.cvl\""));
    EXPECT_TRUE(warning.show) << "the box was not ticked";

    // The box takes effect after the message that carries it: the second call still shows one and
    // clears the switch. The third call returns true but leaves the count at 2.
    prompter.tick_check_box = true;
    EXPECT_TRUE(plist.WarnObsoleteHeaderFootprints(warning));
    EXPECT_FALSE(warning.show);
    EXPECT_TRUE(plist.WarnObsoleteHeaderFootprints(warning)) << "found, though not shown";
    EXPECT_EQ(prompter.messages.size(), 2u);
}

} // namespace
