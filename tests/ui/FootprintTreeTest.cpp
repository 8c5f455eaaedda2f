// The footprint tree over a folder of many libraries: every footprint item tells its own
// library and position, however many libraries there are, and the expanded states go back
// into the folder index.

#include "ui/FootprintTree.h"

#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "platform/Log.h"
#include "support/QtTestApplication.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

namespace {

// Encoding and decoding must give back the same pair, also for libraries above 127 and positions
// beyond 16 bits, up to 0xFFFFFF. No footprint may encode to the value that marks a folder item.
TEST(FootprintTree, ItemDataKeepsEveryLibraryAndPositionApart) {
    const FootprintTreeItem items[] = {{0, 0}, {1, 0}, {128, 3}, {129, 65536}, {4000, 0xFFFFFF}};
    for (const FootprintTreeItem& item : items) {
        EXPECT_NE(EncodeFootprintItem(item), FOLDER_ITEM_DATA);
        EXPECT_EQ(DecodeFootprintItem(EncodeFootprintItem(item)), item) << item.library;
    }
}

TEST(FootprintTree, ChoosesFootprintsOfTheCacheAndOfTheHundredAndThirtiethLibrary) {
    TestApplication();
    TempFolder temp;
    // Writes 130 small libraries of two footprints each. The numbers are padded to three digits,
    // so sorting by file name gives the same order as the numbers.
    for (int lib = 0; lib < 130; ++lib) {
        std::ofstream file(temp / fmt::format("lib{:03}.cvl", lib));
        for (int fp = 0; fp < 2; ++fp)
            file << fmt::format("name: \"F{}_{}\"\n  units: MIL\n\n", lib, fp);
    }
    ScriptedPrompter prompter;
    StringLog log;
    CFootLibFolder folder;
    folder.IndexAllLibs(temp.Path().string(), log, prompter);
    ASSERT_EQ(folder.GetNumLibs(), 130);
    folder.SetLibExpanded(129, true);
    FootprintCache cache;
    cache.emplace("A", std::make_unique<CShape>());
    cache.emplace("B", std::make_unique<CShape>());

    FootprintTree tree;
    tree.Fill(cache, &folder, true);
    // The cache is the first top item and the libraries follow, so library n of the folder index
    // is item n + 1: expanding library 129 above shows at item 130.
    ASSERT_EQ(tree.topLevelItemCount(), 131);
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
    EXPECT_TRUE(tree.topLevelItem(130)->isExpanded());
    EXPECT_FALSE(tree.topLevelItem(129)->isExpanded());

    QSignalSpy chosen(&tree, &FootprintTree::footprintSelected);
    tree.setCurrentItem(tree.topLevelItem(130)); // a library file chooses nothing
    tree.setCurrentItem(tree.topLevelItem(130)->child(1));
    tree.setCurrentItem(tree.topLevelItem(0)->child(1));
    // Three selections give two signals, as the library item sends none.
    ASSERT_EQ(chosen.count(), 2);
    // The item counts libraries from one, with 0 for the cache, so 130 here is index 129 in the
    // folder; the position counts from zero.
    EXPECT_EQ(chosen[0][0].value<FootprintTreeItem>(), (FootprintTreeItem{130, 1}));
    EXPECT_EQ(chosen[0][1].toString(), "F129_1");
    EXPECT_EQ(folder.GetFootprintName(130 - 1, 1), "F129_1");
    EXPECT_EQ(chosen[1][0].value<FootprintTreeItem>(), (FootprintTreeItem{0, 1}));
    EXPECT_EQ(chosen[1][1].toString(), "B");

    tree.topLevelItem(0)->setExpanded(false);
    tree.topLevelItem(5)->setExpanded(true);
    // The result is the state of the cache item, collapsed just above; the states of the libraries
    // go into the folder, item 5 to library 4.
    EXPECT_FALSE(tree.StoreExpandedStates(&folder));
    EXPECT_TRUE(folder.IsLibExpanded(4));
    EXPECT_TRUE(folder.IsLibExpanded(129));
    EXPECT_FALSE(folder.IsLibExpanded(0));
}

} // namespace
