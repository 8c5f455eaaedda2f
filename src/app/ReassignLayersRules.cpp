/*
 * Works out what each list opens on and reads the selections back, both over at most
 * MAX_COPPER_LAYERS old layers.
 */
#include "app/ReassignLayersRules.h"

#include <QtGlobal>

#include <fmt/format.h>

#include <algorithm>

ReassignLists OpenReassignLists(int old_count, int new_count) {
    ReassignLists lists{};
    // Going from 4 layers to 2, old layers 0 and 1 select themselves, while 2 and 3 select item 2,
    // "delete".
    for (int layer = 0; layer < std::min(old_count, MAX_COPPER_LAYERS); ++layer)
        lists[layer] = {true, layer < new_count ? layer : new_count};
    return lists;
}

std::vector<int> ReassignResult(const ReassignLists& lists, int old_count, int new_count) {
    std::vector<int> result;
    for (int layer = 0; layer < std::min(old_count, MAX_COPPER_LAYERS); ++layer) {
        const int selected = lists[layer].selected;
        // Both "delete" (new_count) and no selection (-1) lie outside the new layers and become
        // -1.
        result.push_back(selected >= 0 && selected < new_count ? selected : -1);
    }
    return result;
}

std::string OldCopperLayerLabel(int copper_layer) {
    if (copper_layer == 0)
        return QT_TRANSLATE_NOOP("CDlgReassignLayers", "Top copper");
    if (copper_layer == 1)
        return QT_TRANSLATE_NOOP("CDlgReassignLayers", "Bottom copper");
    return fmt::format("Inner {}", copper_layer - 1);
}
