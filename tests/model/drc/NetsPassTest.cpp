// The nets pass: traces, vias and copper areas of two nets against each other, each at its
// limit and one nanometre under it; areas with arc sides; nets taken by name.

#include "DrcFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const ViaSize VIA{600000, 300000};

/// Net A's trace straight up the y axis from its anchor at (0, -5 mm).
void trace_a(DrcFixture& f, int layer = TOP) {
    f.Route("A", {{0, -5 * mm}, {0, 5 * mm}}, {layer});
}

/// A via of `net` at (x, 0), reached by a trace from an anchor 5 mm to the right.
void via_at(DrcFixture& f, const std::string& net, Length x, ViaSize via = VIA) {
    f.Route(net, {{x + 5 * mm, 0}, {x, 0}}, {TOP}, 200000, via);
}

/// A via of net A at the origin, reached from below.
void via_a(DrcFixture& f, ViaSize via = VIA) {
    f.Route("A", {{0, -5 * mm}, {0, 0}}, {TOP}, 200000, via);
}

void thin_rings(DrcFixture& f) {
    f.rules.annular_ring_vias = 0;
}

const LimitCase NETS_CASES[] = {
    {"trace to trace",
     [](DrcFixture& f, Length g) {
         trace_a(f);
         f.Route("B", {{200000 + g, 6 * mm}, {200000 + g, -4 * mm}}, {TOP});
     },
     220000,
     {9}},
    {"trace to via pad",
     [](DrcFixture& f, Length g) {
         trace_a(f);
         via_at(f, "B", 100000 + g + 300000);
     },
     220000,
     {10}},
    {"via pad to trace",
     [](DrcFixture& f, Length g) {
         via_at(f, "A", 100000 + g + 300000);
         f.Route("B", {{0, -5 * mm}, {0, 5 * mm}}, {TOP});
     },
     220000,
     {10}},
    {"trace to via hole",
     [](DrcFixture& f, Length g) {
         // On an inner layer the via has no pad, only its hole.
         f.SetLayers(4);
         thin_rings(f); // A's via at its change of layer has a narrow inner pad
         f.Route("A", {{0, -5 * mm}, {0, -4 * mm}, {0, 5 * mm}}, {TOP, INNER});
         via_at(f, "B", 100000 + g + 150000);
     },
     230000,
     {11}},
    {"via pad to via pad",
     [](DrcFixture& f, Length g) {
         via_a(f);
         via_at(f, "B", 600000 + g);
     },
     220000,
     {12}},
    {"via pad to via hole",
     [](DrcFixture& f, Length g) {
         thin_rings(f);
         via_a(f);
         via_at(f, "B", 450000 + g, {310000, 300000});
     },
     230000,
     {13}},
    {"via hole to via pad",
     [](DrcFixture& f, Length g) {
         thin_rings(f);
         via_a(f, {310000, 300000});
         via_at(f, "B", 450000 + g);
     },
     230000,
     {13}},
    {"via hole to via hole",
     [](DrcFixture& f, Length g) {
         thin_rings(f);
         f.rules.trace_trace = f.rules.hole_copper = 10000;
         via_a(f, {302000, 300000});
         via_at(f, "B", 300000 + g, {302000, 300000});
     },
     240000,
     {14}},
    {"copper area to copper area",
     [](DrcFixture& f, Length g) {
         f.Area(f.Net("A"), TOP,
                {{-5 * mm, -2 * mm}, {0, -2 * mm}, {0, 2 * mm}, {-5 * mm, 2 * mm}});
         // A diamond whose left corner points at A's right side.
         f.Area(f.Net("B"), TOP, {{g, 0}, {g + mm, -mm}, {g + 2 * mm, 0}, {g + mm, mm}});
     },
     250000,
     {24}},
};

TEST(NetsPass, EachRuleHoldsAtItsLimitAndBreaksOneNanometreUnder) {
    ExpectLimitsHold(NETS_CASES);
}

TEST(NetsPass, ViaMessagesPutTheNamesTheWayTheClashGoes) {
    DrcFixture f;
    thin_rings(f);
    via_a(f, {310000, 300000}); // A's hole is the one that B's pad comes near
    via_at(f, "B", 676000);
    EXPECT_THAT(f.Run(), ElementsAre("\"B\" via pad to \"A\" via hole = 226000 nm, x=0, y=0"));
    const DRError& e = *f.errors.Errors()[0];
    EXPECT_EQ(e.name1, "B");
    EXPECT_EQ(e.name2, "A");
    EXPECT_EQ(e.id1, drc_via_id(0, 1));
    EXPECT_EQ(e.id2, drc_via_id(0, 1));
    EXPECT_EQ(e.layer, TOP);
    EXPECT_EQ(e.x, 338000); // between the vias
}

TEST(NetsPass, OverlappingAreasTellCornersInsideAndCrossingSides) {
    DrcFixture f;
    f.Area(f.Net("A"), TOP, {{0, 0}, {10 * mm, 0}, {10 * mm, 10 * mm}, {0, 10 * mm}});
    f.Area(f.Net("B"), TOP,
           {{9 * mm, 9 * mm}, {11 * mm, 9 * mm}, {11 * mm, 11 * mm}, {9 * mm, 11 * mm}});
    f.Area(f.Net("C"), BOTTOM, {{0, 0}, {10 * mm, 0}, {10 * mm, 10 * mm}, {0, 10 * mm}});
    EXPECT_THAT(
        f.Run(),
        ElementsAre("\"A\" copper area inside \"B\" inside copper area",
                    "\"B\" copper area inside \"A\" copper area",
                    "\"A\" copper area to \"B\" copper area = 0 nm, x=10000000, y=9000000",
                    "\"A\" copper area to \"B\" copper area = 0 nm, x=9000000, y=10000000"));
    EXPECT_EQ(f.errors.Errors()[0]->id1, drc_area_corner_id(0, 2));
}

TEST(NetsPass, AreaArcsAreMeasuredAsArcs) {
    // Quarter discs of 5 mm facing each other across the diagonal; their straight sides and
    // chords lie millimetres apart, so only the arcs can come near.
    const Length limit = 250000;
    for (const auto& [gap, errors] : {std::pair{limit + 5000, 0}, std::pair{limit - 5000, 1}}) {
        DrcFixture f;
        const Length r = 5 * mm;
        const auto d = static_cast<Length>((2.0 * r + gap) / std::sqrt(2.0));
        f.Area(f.Net("A"), TOP, {{0, 0}, {r, 0}, {0, r}},
               {SideStyle::STRAIGHT, SideStyle::ARC_CCW, SideStyle::STRAIGHT});
        f.Area(f.Net("B"), TOP, {{d, d}, {d - r, d}, {d, d - r}},
               {SideStyle::STRAIGHT, SideStyle::ARC_CCW, SideStyle::STRAIGHT});
        f.Run();
        EXPECT_EQ(f.Types(), std::vector<int>(errors, 24)) << gap;
    }
}

TEST(NetsPass, AreaArcNearTheBoardEdgeIsMeasuredAsAnArc) {
    // A quarter disc about (1 mm, 1 mm) in a triangular board: its arc faces the long side,
    // 12.73 mm from the centre; its chord lies 3.7 mm inside the arc.
    const Length from_centre = 12727922;
    for (const auto& [gap, errors] : {std::pair{305000, 0}, std::pair{295000, 1}}) {
        DrcFixture f;
        CPolyLine& b = f.outlines.emplace_back();
        b.BeginPolyline(LAY_BOARD_OUTLINE, 0, 0, 0, 0, 0);
        b.AddCorner(20 * mm, 0, SideStyle::STRAIGHT, false);
        b.AddCorner(0, 20 * mm, SideStyle::STRAIGHT, false);
        b.CloseContour(SideStyle::STRAIGHT, false);
        const Length r = from_centre - gap;
        f.Area(f.Net("A"), TOP, {{mm, mm}, {mm + r, mm}, {mm, mm + r}},
               {SideStyle::STRAIGHT, SideStyle::ARC_CCW, SideStyle::STRAIGHT});
        f.Run();
        EXPECT_EQ(f.Types(), std::vector<int>(errors, 23)) << gap;
    }
}

TEST(NetsPass, NetsAreTakenByNameWhateverOrderTheyWereMadeIn) {
    auto build = [](DrcFixture& f, bool z_first) {
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == z_first)
                f.Route("Z", {{100000, 6 * mm}, {100000, -4 * mm}}, {TOP});
            else
                trace_a(f);
        }
    };
    DrcFixture first, second;
    build(first, true);
    build(second, false);
    EXPECT_THAT(first.Run(), ElementsAre("\"A\" trace to \"Z\" trace = 0 nm, x=0, y=5000000"));
    EXPECT_EQ(first.log.Text(), (second.Run(), second.log.Text()));
    const std::string once = first.log.Text();
    first.Run();
    EXPECT_EQ(first.log.Text(), once);
}

} // namespace
