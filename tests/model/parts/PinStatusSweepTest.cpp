// The connection status of every pin found in one sweep over the nets agrees with the status
// that GetPadGeometry finds pin by pin, and the pad it gives is the pad GetPadGeometry finds
// itself.

#include "model/drc/DrcFixture.h"

#include <gtest/gtest.h>

namespace {

/// Two parts of one footprint on two nets, with traces on three layers, a ratline and areas
/// on the outer layers, and a part without footprint.
void MakeBoard(DrcFixture& f) {
    f.SetLayers(4);
    // Two pins of the same name, a through pin without copper pads, a surface pin.
    padstack bare = hole_pin("3", {2 * mm, 0}, 400000, 0);
    bare.top = bare.bottom = bare.inner = pad{};
    const CShape* fp =
        f.Footprint({hole_pin("1", {}, 300000, 600000), hole_pin("1", {mm, 0}, 300000, 600000),
                     bare, smt_pin("4", {3 * mm, 0}, make_pad(PadShape::SQUARE, mm))});
    f.Part("U1", fp, {0, 0});
    f.Part("U2", fp, {0, 10 * mm}, 1, 90);
    f.Part("X1", nullptr, {0, 0});
    cnet& a = f.Net("A", {{"U1", "1"}, {"U2", "3"}, {"U1", "4"}});
    cnet& b = f.Net("B", {{"U1", "3"}, {"U2", "1"}});
    f.Stub(a, 0, {{0, 5 * mm}}, {INNER}, 200000);
    f.Stub(a, 1, {{5 * mm, 10 * mm}, {6 * mm, 10 * mm}}, {BOTTOM, TOP}, 200000);
    f.Stub(b, 0, {{2 * mm, -5 * mm}}, {INNER + 1}, 200000);
    f.Stub(b, 1, {{-2 * mm, 10 * mm}}, {RAT}, 0);
    f.Area(b, TOP, {{-mm, -mm}, {4 * mm, -mm}, {4 * mm, mm}, {-mm, mm}});
    f.Area(a, BOTTOM, {{-mm, -mm}, {4 * mm, -mm}, {4 * mm, mm}, {-mm, mm}});
}

TEST(PinStatusSweep, AgreesWithThePinByPinStatusOnEveryLayer) {
    DrcFixture f;
    MakeBoard(f);

    const auto all = f.parts.GetAllPinConnectionStatus(f.layers);
    EXPECT_EQ(all.size(), 2u); // the part without footprint has no pins
    int used = 0;
    for (const cpart& part : f.parts.Parts()) {
        if (!part.shape)
            continue;
        for (int p = 0; p < 4; ++p) {
            for (int i = 0; i < f.layers; ++i) {
                const int layer = LAY_TOP_COPPER + i;
                const int status = all.at(&part)[p][i];
                SCOPED_TRACE(part.ref_des + " pin " + std::to_string(p) + " layer " +
                             std::to_string(layer));
                const PinPad own = f.parts.GetPadGeometry(part, p, layer, false, false, 0, 0);
                EXPECT_EQ(status, own.connection_status);
                const PinPad given =
                    f.parts.GetPadGeometry(part, p, layer, status, false, false, 0, 0);
                EXPECT_EQ(given.present, own.present);
                EXPECT_EQ(given.pad.shape, own.pad.shape);
                EXPECT_EQ(given.pad.w, own.pad.w);
                used += (status & (PIN_TRACE | PIN_IN_AREA)) != 0;
            }
        }
    }
    // Traces from U1.1, U2.3 and U1.3, areas over U1.3 and U1.1.
    EXPECT_EQ(used, 5);
}

// One layer at a time, as a layer file asks: copper, the mask and paste codes and layers
// that no pad lies on, the ratline layer among them.
TEST(PinStatusSweep, OneLayerAgreesWithThePinByPinStatus) {
    DrcFixture f;
    MakeBoard(f);
    int used = 0;
    for (const int layer : std::initializer_list<int>{
             LAY_TOP_COPPER, LAY_BOTTOM_COPPER, INNER, INNER + 1, LAY_MASK_TOP, LAY_MASK_BOTTOM,
             LAY_PASTE_TOP, LAY_PASTE_BOTTOM, LAY_SILK_TOP, LAY_BOARD_OUTLINE, RAT}) {
        const LayerPinStatus all = f.parts.GetLayerPinConnectionStatus(layer);
        EXPECT_EQ(all.size(), 2u);
        for (const cpart& part : f.parts.Parts()) {
            if (!part.shape)
                continue;
            const std::vector<int>& status = all.at(&part);
            ASSERT_EQ(status.size(), 4u);
            for (int p = 0; p < 4; ++p) {
                SCOPED_TRACE(part.ref_des + " pin " + std::to_string(p) + " layer " +
                             std::to_string(layer));
                EXPECT_EQ(
                    status[static_cast<std::size_t>(p)],
                    f.parts.GetPadGeometry(part, p, layer, false, false, 0, 0).connection_status);
                used += (status[static_cast<std::size_t>(p)] & (PIN_TRACE | PIN_IN_AREA)) != 0;
            }
        }
    }
    // The five uses on copper, and the ratline from U2.1.
    EXPECT_EQ(used, 6);
}

} // namespace
