#pragma once
// The rules of the duplicate footprint name dialog, which asks what to do when a footprint
// about to be loaded has the name of one in the project's footprint cache that other parts
// use: overwrite the cached one for every part, or keep it and store the new one under a new
// name for this part only.

#include "project/DocumentHooks.h"

#include <string>
#include <string_view>

/// What the dialog chose.
struct DuplicateFootprintChoice {
    bool replace_all = true;
    std::string new_name; ///< with `replace_all` false: the name the new footprint gets
    friend bool operator==(const DuplicateFootprintChoice&,
                           const DuplicateFootprintChoice&) = default;
};

/// The dialog's text for footprint `name`, as every opener builds it.
std::string DuplicateFootprintExplanation(std::string_view name);

/// Why OK is refused: with "this part only", a new name that is empty or already a key of
/// the cache (exactly as typed); empty when accepted. The name is not examined otherwise.
std::string CheckNewFootprintName(const DuplicateFootprintChoice& choice,
                                  const FootprintCache& cache);
