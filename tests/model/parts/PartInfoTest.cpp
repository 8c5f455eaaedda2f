/*
 * Reads a board's parts into an editable list of entries, changes the list, applies it again and
 * checks what became of parts, nets, display elements and log. FillPartInfoList makes one entry
 * per part with a pointer back to it, and ApplyPartInfoList uses that pointer to tell a changed
 * part from a new one. Entries without the pointer stand for new or imported parts, and parts
 * without an entry are handled by the flags. Most results are compared as text from DescribeNets,
 * where "R1.1->R1" gives the name held by the net pin, then the name of the part it points to.
 * Each case builds its own board, so nothing carries over between cases.
 */
#include "ExchangeBoard.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <tuple>

namespace {

using namespace part_records;

using ::testing::HasSubstr;
using ::testing::Not;

/// Three resistors on three nets: N1 joins R1.1 and R3.1, N2 R1.2 and R2.1, N3 R2.2 and R3.2.
struct Resistors : ExchangeBoard {
    // The parts go in before the nets, and in the order R1, R2, R3. The tests count on that order
    // when they use pl[1] for R2 or erase the first entry to drop R1.
    explicit Resistors(bool drawn = false) : ExchangeBoard(drawn) {
        const CShape& res = AddFootprint("RES", 2);
        Place("R1", &res, 1000 * mil, 0);
        Place("R2", &res, 2000 * mil, 0);
        Place("R3", &res, 3000 * mil, 0);
        Net("N1", {{"R1", "1"}, {"R3", "1"}});
        Net("N2", {{"R1", "2"}, {"R2", "1"}});
        Net("N3", {{"R2", "2"}, {"R3", "2"}});
    }

    // The entries point at live parts of this board, so a list must not be used after the board is
    // gone.
    std::vector<part_info> Fill() {
        std::vector<part_info> pl;
        parts.FillPartInfoList(pl, nullptr);
        return pl;
    }

    // The search goes by the name the entry holds now and stops at the first match, so changing
    // ref_des also changes what later calls find. The reference points into the vector and ends
    // when the vector grows.
    part_info& Entry(std::vector<part_info>& pl, const std::string& ref) {
        for (part_info& pi : pl)
            if (pi.ref_des == ref)
                return pi;
        // A reference must be returned, so an unknown name ends the test with an exception instead
        // of giving some other entry.
        throw std::out_of_range(ref);
    }
};

TEST(PartInfo, FillGivesOneEntryPerPartAndTheIndexOfTheOneAsked) {
    Resistors b;
    cpart& r2 = *b.parts.FindPart("R2");
    b.parts.SetValue(r2, "10k", 0, 0, 0, 0, 0, false);
    b.parts.AddPart(nullptr, "X1", "SOT23", 7, 8, 1, 270, true, false);
    // Nine stale entries go in to show that filling replaces the old contents: four parts leave
    // four entries.
    std::vector<part_info> pl(9);
    EXPECT_EQ(b.parts.FillPartInfoList(pl, &r2), 1);
    ASSERT_EQ(pl.size(), 4u);
    EXPECT_EQ(pl[1].part, &r2);
    EXPECT_EQ(pl[1].ref_des, "R2");
    EXPECT_EQ(pl[1].value, "10k");
    EXPECT_FALSE(pl[1].value_vis);
    EXPECT_EQ(pl[1].ref_size, 50 * mil);
    EXPECT_EQ(pl[1].ref_width, 5 * mil);
    EXPECT_EQ(pl[1].shape, b.cache["RES"].get());
    // X1 was added fourth and without a footprint, so its reference size is 0, while its package
    // name, place, side and angle still come through.
    const part_info& x1 = pl[3];
    EXPECT_EQ(x1.shape, nullptr);
    EXPECT_EQ(x1.ref_size, 0);
    EXPECT_EQ(x1.package, "SOT23");
    EXPECT_EQ((std::tuple{x1.x, x1.y, x1.side, x1.angle}), (std::tuple{7, 8, 1, 270}));
    EXPECT_FALSE(x1.deleted || x1.shape_changed || x1.bOffBoard);

    // Both an absent part and a part that is not in the list give no index. Index 0 would be wrong
    // here, as it stands for the first part.
    EXPECT_EQ(b.parts.FillPartInfoList(pl, nullptr), std::nullopt);
    cpart stranger;
    EXPECT_EQ(b.parts.FillPartInfoList(pl, &stranger), std::nullopt);
}

TEST(PartInfo, AnUnchangedListChangesNothing) {
    Resistors b;
    const std::string before = b.DescribeParts() + b.DescribeNets();
    std::vector<part_info> pl = b.Fill();
    // The log is passed although nothing should happen, because an apply that removed and remade
    // equal parts could leave the same text but might log it.
    b.parts.ApplyPartInfoList(pl, 0, &b.log);
    EXPECT_EQ(b.DescribeParts() + b.DescribeNets(), before);
    EXPECT_EQ(b.log.Text(), "");
}

TEST(PartInfo, EveryPartIsDrawnOnceAfterwards) {
    Resistors b(true);
    // All three parts share one footprint, so a third of the elements is the share of one part.
    // This must be taken before the list is applied.
    const std::size_t one_part = b.ElementCount() / 3;
    ASSERT_GT(one_part, 0u);
    std::vector<part_info> pl = b.Fill();
    b.Entry(pl, "R1").ref_des = "R2";
    b.Entry(pl, "R2").ref_des = "R1";
    b.Entry(pl, "R3").deleted = true;
    b.Entry(pl, "R2").x = 5;
    // Copying an element to the end of its own vector is well defined even if the vector has to
    // grow. Clearing the copied pointer then turns the entry into a new part instead of a second
    // entry for the first one.
    part_info& added = pl.emplace_back(pl[0]);
    added.part = nullptr;
    added.ref_des = "R4";
    added.bOffBoard = true;
    b.parts.ApplyPartInfoList(pl, 0, nullptr);
    // One part is deleted and one is added, so the count returns to three shares. A part drawn
    // twice or a leftover element would raise it.
    EXPECT_EQ(b.ElementCount(), 3 * one_part);
    for (cpart& part : b.parts.Parts()) {
        EXPECT_TRUE(part.drawn) << part.ref_des;
        b.parts.RemovePartFromDisplay(part);
    }
    EXPECT_EQ(b.ElementCount(), 0u); // no element was left behind by a part
}

// Renames are applied together, so that names passed round keep each part's own net pins.
TEST(PartInfo, RenamesKeepEveryPartWithItsOwnPins) {
    // Fifty characters show that neither the part's name nor the copies in the net pins are cut
    // short.
    const std::string long_name(50, 'Q');
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> renames;
        // Worked example for the swap: the part that was R1 has pin 1 in N1 and pin 2 in N2. Once
        // it is called R2, N1 must list R2.1 and N2 must list R2.2, while R1.1 in N2 is now the
        // other part.
        std::string nets;
    } cases[] = {
        {"R1 to R10", {{"R1", "R10"}}, "N1: R10.1->R10 R3.1->R3\nN2: R10.2->R10 R2.1->R2\n"},
        {"R1 and R2 swapped",
         {{"R1", "R2"}, {"R2", "R1"}},
         "N1: R2.1->R2 R3.1->R3\nN2: R2.2->R2 R1.1->R1\nN3: R1.2->R1 R3.2->R3\n"},
        {"three names turned round",
         {{"R1", "R2"}, {"R2", "R3"}, {"R3", "R1"}},
         "N1: R2.1->R2 R1.1->R1\nN2: R2.2->R2 R3.1->R3\nN3: R3.2->R3 R1.2->R1\n"},
        {"a long name", {{"R3", long_name}}, fmt::format("N1: R1.1->R1 {0}.1->{0}\n", long_name)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Resistors b;
        std::vector<part_info> pl = b.Fill();
        // All entries are looked up before any name changes. In a swap, a lookup after the first
        // rename could find the entry that has just taken the name.
        std::vector<std::pair<part_info*, std::string>> renames;
        for (const auto& [from, to] : c.renames)
            renames.emplace_back(&b.Entry(pl, from), to);
        // Parts are remembered by address, since a name no longer tells which part it was. The
        // check below then proves that the same objects were renamed.
        std::vector<std::pair<cpart*, std::string>> expected;
        for (auto& [pi, to] : renames) {
            expected.emplace_back(pi->part, to);
            pi->ref_des = to;
        }
        b.parts.ApplyPartInfoList(pl, 0, nullptr);
        for (const auto& [part, name] : expected)
            EXPECT_EQ(part->ref_des, name);
        EXPECT_EQ(b.parts.GetNumParts(), 3);
        const std::string nets = b.DescribeNets();
        EXPECT_THAT(nets, HasSubstr(c.nets));
        // A "!" would mark a net pin whose part has no pin pointing back to that net.
        EXPECT_THAT(nets, Not(HasSubstr("!")));
        // The name is stored twice, in the part and in each of its net pins. This looks at all
        // nets, including those the expected text leaves out.
        for (const auto& [name, net] : b.nets.Nets())
            for (const cpin& pin : net->pin)
                EXPECT_EQ(pin.ref_des, pin.part->ref_des) << name;
    }
}

// A part that no entry names is removed, kept, or kept without its nets, by the flags.
TEST(PartInfo, PartsMissingFromTheListFollowTheFlags) {
    const struct {
        // With both flags set, keeping the connections wins: the last row expects the same result
        // as KEEP_PARTS_AND_CON alone.
        int flags;
        bool stays;
        bool kept;
        std::string nets;
        std::string log;
    } cases[] = {
        {0, false, false, "N1: R3.1->R3\nN2: R2.1->R2\n", "  Removing part R1\r\n"},
        {KEEP_PARTS_AND_CON, true, true, "N1: R1.1->R1 R3.1->R3\nN2: R1.2->R1 R2.1->R2\n",
         "  Keeping part R1 and connections\r\n"},
        {KEEP_PARTS_NO_CON, true, false, "N1: R3.1->R3\nN2: R2.1->R2\n",
         "  Keeping part R1 but removing connections\r\n"},
        {KEEP_PARTS_AND_CON | KEEP_PARTS_NO_CON, true, true,
         "N1: R1.1->R1 R3.1->R3\nN2: R1.2->R1 R2.1->R2\n", "  Keeping part R1 and connections\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        Resistors b;
        b.parts.FindPart("R2")->bPreserve = true; // a mark left by an earlier import
        std::vector<part_info> pl = b.Fill();
        // The first entry is R1's, so R1 is now a part that no entry names.
        pl.erase(pl.begin());
        b.parts.ApplyPartInfoList(pl, c.flags, &b.log);
        cpart* r1 = b.parts.FindPart("R1");
        ASSERT_EQ(r1 != nullptr, c.stays);
        // With flags 0 the part is gone and the pointer is null, so its members are checked only
        // in the other rows.
        if (r1) {
            EXPECT_EQ(r1->bPreserve, c.kept);
            EXPECT_EQ(r1->m_arrPartPins[0].net != nullptr, c.kept);
        }
        // R2 has an entry, so the old mark must be cleared. A mark left standing could not be told
        // from one set by this import.
        EXPECT_FALSE(b.parts.FindPart("R2")->bPreserve);
        EXPECT_THAT(b.DescribeNets(), HasSubstr(c.nets));
        EXPECT_EQ(b.log.Text(), c.log);
    }
}

// Unlike a part missing from the list, which with flags 0 loses its net pins and is logged, a part
// deleted through its entry leaves its pins in the nets by name and logs nothing. "R1.1" without
// an arrow is such a pin.
TEST(PartInfo, ADeletedEntryRemovesThePartButLeavesItsPinsInTheNets) {
    Resistors b;
    std::vector<part_info> pl = b.Fill();
    b.Entry(pl, "R1").deleted = true;
    b.parts.ApplyPartInfoList(pl, 0, &b.log);
    EXPECT_EQ(b.parts.FindPart("R1"), nullptr);
    // The entry's pointer is cleared, so the list does not keep the address of a removed part.
    EXPECT_EQ(b.Entry(pl, "R1").part, nullptr);
    EXPECT_THAT(b.DescribeNets(), HasSubstr("N1: R1.1 R3.1->R3\nN2: R1.2 R2.1->R2\n"));
    EXPECT_EQ(b.log.Text(), "");
}

TEST(PartInfo, AnEntryChangesPackageValueAndPlacement) {
    Resistors b;
    std::vector<part_info> pl = b.Fill();
    part_info& pi = b.Entry(pl, "R2");
    pi.package = std::string(80, 'P');
    pi.value = std::string(70, 'V');
    pi.value_vis = false;
    pi.x = -5;
    pi.y = 6;
    // Stored angles run from 0 to 359, so -90 is expected back as 270.
    pi.angle = -90;
    pi.side = 1;
    pi.ref_size = 1; // reaches an existing part only with a new footprint
    b.parts.ApplyPartInfoList(pl, 0, nullptr);
    const cpart& r2 = *b.parts.FindPart("R2");
    EXPECT_EQ(r2.package, std::string(80, 'P'));
    EXPECT_EQ(r2.value, std::string(70, 'V'));
    // The entry supplies the value's string and visibility. Its position, angle, size and stroke
    // width are expected from the footprint.
    const TextPlacement& vt = b.cache["RES"]->value_text;
    EXPECT_EQ(r2.m_value, (PartText{false, vt.x, vt.y, vt.angle, vt.size, vt.stroke_width}));
    EXPECT_EQ((std::tuple{r2.x, r2.y, r2.angle, r2.side}), (std::tuple{-5, 6, 270, 1}));
    EXPECT_EQ(r2.m_ref.size, 50 * mil);
}

// How a footprint that differs from the part's is applied: by a dialog entry (with the part)
// or by an imported one (no part, the footprint's name in the package).
TEST(PartInfo, FootprintChangesFollowTheEntryAndTheFlags) {
    const struct {
        const char* what;
        // Imported entries are matched to the placed part by reference name, as their part pointer
        // is null.
        bool imported;
        const char* package;
        bool found;
        int flags;
        std::string footprint; ///< empty for a part without footprint
        std::string log;
    } cases[] = {
        {"dialog", false, "CAP", true, 0, "CAP", ""},
        {"dialog, keep footprints", false, "CAP", true, KEEP_FP, "RES", ""},
        {"import", true, "CAP", true, 0, "CAP",
         "  Changing footprint of part R1 from \"RES\" to \"CAP\"\r\n"},
        {"import, keep footprints", true, "CAP", true, KEEP_FP, "RES", ""},
        {"import, same package", true, "RES", true, 0, "RES", ""},
        {"import, not found", true, "CAP", false, 0, "",
         "  Changing footprint of part R1 from \"RES\" to \"CAP\" (not found)\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Resistors b;
        const CShape& cap = b.AddFootprint("CAP", 3);
        // The placed value "1k" differs from the import's "2k", so the check below shows which of
        // them survived.
        b.parts.SetValue(*b.parts.FindPart("R1"), "1k", 0, 0, 0, 0, 0, true);
        std::vector<part_info> pl = b.Fill();
        part_info& pi = b.Entry(pl, "R1");
        // In the row with the same package, the shape is still CAP but the package says RES. The
        // part keeps RES, so for an import the package name decides, not the pointer.
        pi.shape = c.found ? &cap : nullptr;
        pi.package = c.package;
        pi.ref_size = 77 * mil;
        pi.ref_width = 7 * mil;
        if (c.imported) {
            pi.part = nullptr;
            pi.value = "2k"; // an import's value gives way to the placed part's
            pi.x = pi.y = 0;
        }
        b.parts.ApplyPartInfoList(pl, c.flags, &b.log);

        const cpart& r1 = *b.parts.FindPart("R1");
        EXPECT_EQ(r1.shape ? r1.shape->name : "", c.footprint);
        // The package follows the entry in every row, even where KEEP_FP holds back the footprint:
        // there the part has package CAP on footprint RES.
        EXPECT_EQ(r1.package, c.package);
        EXPECT_EQ(b.log.Text(), c.log);
        // Without a footprint the part has no pins, so the checks of pin count and pin net below
        // cannot be made.
        if (!c.found) {
            EXPECT_EQ(r1.x, 0); // made anew from the entry
            continue;
        }
        EXPECT_EQ(r1.x, 1000 * mil);
        EXPECT_EQ(r1.value, "1k");
        const bool changed = c.footprint == "CAP";
        EXPECT_EQ(r1.m_arrPartPins.size(), changed ? 3u : 2u);
        // An imported entry takes the placed part's text sizes with the part.
        EXPECT_EQ(r1.m_ref.size, changed && !c.imported ? 77 * mil : 50 * mil);
        EXPECT_EQ(r1.m_arrPartPins[0].net, b.nets.FindNet("N1"));
    }
}

TEST(PartInfo, NewPartsAreMadeAndLinkedToTheirNets) {
    Resistors b;
    // The net names U1 and X1 before either part exists. Its pins have to be linked when the parts
    // are made.
    b.Net("N4", {{"U1", "1"}, {"X1", "1"}});
    std::vector<part_info> pl = b.Fill();
    part_info& u1 = pl.emplace_back();
    u1.ref_des = "U1";
    u1.shape = b.cache["RES"].get();
    u1.package = "RES";
    u1.value = std::string(100, 'u');
    u1.ref_size = 30 * mil;
    u1.ref_width = 3 * mil;
    u1.x = 11;
    u1.y = 12;
    u1.angle = 90;
    u1.side = 1;
    // Growing the vector may move its entries, so u1 must not be used from here on.
    part_info& x1 = pl.emplace_back();
    x1.ref_des = "X1";
    x1.package = "TO92";
    x1.value = "BC547";
    b.parts.ApplyPartInfoList(pl, 0, nullptr);

    const cpart& u = *b.parts.FindPart("U1");
    EXPECT_EQ(pl[3].part, &u);
    EXPECT_EQ((std::tuple{u.x, u.y, u.angle, u.side}), (std::tuple{11, 12, 90, 1}));
    EXPECT_EQ(u.value, std::string(100, 'u'));
    // Neither entry sets value_vis, yet U1's value ends up hidden and X1's, on a part without
    // footprint, visible.
    EXPECT_FALSE(u.m_value.visible);
    EXPECT_EQ((std::tuple{u.m_ref.size, u.m_ref.w, u.m_ref.visible}),
              (std::tuple{30 * mil, 3 * mil, true}));
    const cpart& x = *b.parts.FindPart("X1");
    EXPECT_EQ(x.shape, nullptr);
    EXPECT_EQ(x.package, "TO92");
    EXPECT_EQ(x.value, "BC547");
    EXPECT_TRUE(x.m_value.visible);
    // A part without footprint is named by its net pins but has no pin to point back ("!").
    EXPECT_THAT(b.DescribeNets(), HasSubstr("N4: U1.1->U1 X1.1->X1!\n"));
}

// Parts placed automatically fill blocks of 100 mil cells beside the board, column by column.
// An area that is full hands over to the next: left of the origin above the x axis, then
// left and below, then right and below.
TEST(PartInfo, NewPartsArePlacedBesideTheBoard) {
    ExchangeBoard b;
    const Length cell = 100 * mil;
    // 250 by 150 mil: blocks of 4 by 3 cells; 16 fit in a column, 25 columns in an area.
    const CShape& small = b.AddFootprint("SMALL", 1, {10 * mil, 170 * mil, 260 * mil, 20 * mil});
    // Only 100 mil wide but 4800 mil high, this one forces the case in which no area has room.
    const CShape& tall = b.AddFootprint("TALL", 1, {0, 4800 * mil, 100 * mil, 0});
    const struct {
        const CShape* shape;
        int index;      ///< of the entry
        Point expected; ///< less the selection rectangle's lower left corner
        int angle;
    } cases[] = {
        {&small, 0, {-4 * cell, 0}, 0},
        {&small, 1, {-4 * cell, 3 * cell}, 0},
        {&small, 2, {-4 * cell, 6 * cell}, 0},
        {&tall, 3, {123, 456}, 90}, // fits no area: keeps its place; the next area begins
        {&small, 4, {-4 * cell, -3 * cell}, 0},
        {&small, 403, {-100 * cell, -48 * cell}, 0}, // the last block of the second area
        {&small, 404, {0, -3 * cell}, 0},            // a full area does not put it on the board
    };
    std::vector<part_info> pl(405);
    // Place, angle and side start with odd values, so an entry that was placed automatically shows
    // 0 for angle and side, while TALL keeps what it was given.
    for (std::size_t i = 0; i < pl.size(); ++i) {
        pl[i].ref_des = fmt::format("U{}", i);
        pl[i].shape = i == 3 ? &tall : &small;
        pl[i].bOffBoard = true;
        pl[i].x = 123;
        pl[i].y = 456;
        pl[i].angle = 90;
        pl[i].side = 1;
    }
    b.parts.ApplyPartInfoList(pl, 0, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const cpart& part = *pl[c.index].part;
        const Rect& sel = c.shape->sel_rect;
        // The rectangle's lower left corner is put on the cell, not the part's origin. For index 0
        // that gives x = -400 - 10 = -410 mil and y = 0 - 20 = -20 mil. Index 403 is block 399 of
        // its area, column 24 and row 15, hence -25 * 4 = -100 and -16 * 3 = -48 cells.
        EXPECT_EQ(part.x, c.expected.x - sel.left);
        EXPECT_EQ(part.y, c.expected.y - sel.bottom);
        EXPECT_EQ(part.angle, c.angle);
        EXPECT_EQ(part.side, c.angle == 0 ? 0 : 1);
    }
}

TEST(PartInfo, ThePartLimitSkipsTheEntry) {
    Resistors b;
    // Counting starts from the three resistors, so the list ends up exactly full.
    for (int i = b.parts.GetNumParts(); i < MAX_PARTS; ++i)
        b.parts.AddPart(nullptr, fmt::format("P{}", i), "", 0, 0, 0, 0, true, false);
    std::vector<part_info> pl = b.Fill();
    pl.emplace_back().ref_des = "ONE_TOO_MANY";
    b.parts.ApplyPartInfoList(pl, 0, nullptr);
    EXPECT_EQ(b.parts.GetNumParts(), MAX_PARTS);
    EXPECT_EQ(b.parts.FindPart("ONE_TOO_MANY"), nullptr);
    // The refused entry stays in the list without a part, so a caller must expect a null pointer
    // after applying.
    EXPECT_EQ(pl.back().part, nullptr);
    EXPECT_EQ(b.prompter.messages, std::vector<std::string>{std::string(MAX_PARTS_MESSAGE)});
}

} // namespace
