#pragma once
// The holes the factory drills, found once for both the drill file and the report, so that
// the two always count the same holes: every pin with a hole of every part that has a
// footprint, then every via of every net.

#include "foundation/text/Units.h"

#include <vector>

class CNetList;
class CPartList;

enum class HoleKind : int {
    PIN = 0,
    VIA = 1,
};

struct Hole {
    HoleKind kind = HoleKind::PIN;
    Point at;            ///< board position, nm
    Length diameter = 0; ///< nm, above 0
};

/// Pins first (parts in list order, pins in footprint order), then vias (nets by name,
/// connections in order, vertices 1 to n). A vertex is a via only with both a via pad and a
/// hole; vertex 0 lies on the start pin, whose own hole is counted with the part. Either list
/// may be null, which leaves its holes out.
std::vector<Hole> ListHoles(const CPartList* parts, const CNetList* nets);
