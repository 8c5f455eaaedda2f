#pragma once
// The rules of the find-part dialog, apart from its window: the references it offers.

#include <string>
#include <vector>

class CPartList;

/// Every part's reference, sorted as the list shows them: ignoring case, then by code unit,
/// so that "r1" and "R1" keep one order.
std::vector<std::string> PartReferencesToOffer(const CPartList& parts);
