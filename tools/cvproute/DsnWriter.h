#pragma once
// The Specctra design file of a project, as autorouters read it: the parser block that
// declares the string quote, resolution and unit, the structure (copper layers, the board
// outline as boundary, vias, rules), the placed parts, the library of images and padstacks,
// the nets with their pins, classes and From-To records, and the existing wires and vias.

#include <string>

class CCorvaneDoc;
class Log;

struct DsnRequest {
    int from_to = 0;      ///< 0 none, 4 all ratlines, 8 locked, 12 all of nets with a locked one
    int bounds_poly = 0;  ///< board outline of the routing boundary, from 0
    int signals_poly = 0; ///< board outline for the signals, from 0
    bool verbose = false; ///< every part, net and wire is told in `out`
};

/// The whole file as text, "\n" line ends. Notes (pins left out, counts) go to `out`.
/// Throws CorvaneError when no file can be made: no board outline of that number, or a name
/// that no Specctra token can carry.
std::string MakeDesignFile(const CCorvaneDoc& doc, const DsnRequest& request, Log& out);
