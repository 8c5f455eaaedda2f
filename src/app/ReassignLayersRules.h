#pragma once
// The rules of the dialog that asks where the copper layers go when a project gets fewer of
// them: one drop-down list for each old copper layer, offering every new copper layer and
// "delete". A layer that is still there keeps its place; the others are proposed for
// deletion.

#include "project/ProjectOptions.h"

#include <array>
#include <vector>

/// One old copper layer's list. Its items are the new copper layers 0 (top), 1 (bottom),
/// 2... (inner) and, last, "delete" (item new_count).
struct ReassignList {
    bool enabled = false;
    int selected = 0;
    friend bool operator==(const ReassignList&, const ReassignList&) = default;
};

using ReassignLists = std::array<ReassignList, MAX_COPPER_LAYERS>;

/// The lists as they open: those of old layers enabled, each on its own layer when that is
/// still there, else on "delete"; the lists beyond the old count disabled.
ReassignLists OpenReassignLists(int old_count, int new_count);

/// For each old copper layer, the index of its new copper layer, or -1 to delete it.
std::vector<int> ReassignResult(const ReassignLists& lists, int old_count, int new_count);

/// The label of an old copper layer: "Top copper", "Bottom copper", "Inner 1"... (untranslated).
std::string OldCopperLayerLabel(int copper_layer);
