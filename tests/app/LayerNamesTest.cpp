/*
 * Checks the lookup of layer names by number, for a board and for a footprint, from a table of
 * expected names and then slot by slot against the display names.
 */
#include "app/LayerNames.h"

#include "support/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

// One number can name different layers: 13 is "bottom copper" on a board but "inner" in a
// footprint. Numbers past a table's end, such as 15 for footprints or 32 for boards, and -1 give
// an empty name.
TEST(LayerNamesTest, NamesByNumberAndNothingOutsideTheTables) {
    TestApplication();
    const struct {
        int layer;
        std::string_view board;
        std::string_view footprint;
    } cases[] = {
        {0, "selection", "selection"},
        {4, "DRC error", "top silk"},
        {5, "board outline", "centroid"},
        {6, "rat line", "adhesive"},
        {7, "top silk", "thru pad"},
        {10, "bot sm cutout", "bottom mask"},
        {11, "thru pad", "bottom paste"},
        {12, "top copper", "top copper"},
        {13, "bottom copper", "inner"},
        {14, "inner 1", "bottom"},
        {15, "inner 2", ""},
        {29, "inner 16", ""},
        {31, "undefined", ""},
        {32, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPcbLayerName(c.layer), c.board) << c.layer;
        EXPECT_EQ(LoadLayerDisplayName(c.layer), c.board) << c.layer;
        EXPECT_EQ(GetFootprintLayerName(c.layer), c.footprint) << c.layer;
    }
    // Untranslated, every display name is the name the files store.
    for (int layer = 0; layer < NUM_LAYER_SLOTS; ++layer)
        EXPECT_EQ(LoadLayerDisplayName(layer), GetPcbLayerName(layer)) << layer;
}

} // namespace
