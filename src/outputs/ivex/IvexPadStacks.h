#pragma once
// The pad stacks of an Ivex library: named lists of pad shapes per layer, defined once at the
// top level of the file and used by the pins of every part after them. This file knows how a
// stack entry's line reads and which entries become the pads of a pin.

#include "foundation/geometry/Clearance.h"
#include "foundation/text/Units.h"
#include "model/footprints/Shape.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The layer letters of a stack entry, as bits.
enum IvexLayerFlag : unsigned {
    IVEX_LAYER_TOP = 1,       ///< "T"
    IVEX_LAYER_INNER = 2,     ///< "I"
    IVEX_LAYER_BOTTOM = 4,    ///< "B"
    IVEX_LAYER_COMPONENT = 8, ///< "C": counts as the top
    IVEX_LAYER_PASTE = 16,    ///< "P": read, but makes no pad
};

/// The flags of every layer letter found in the texts.
unsigned ivex_layer_flags(std::string_view letters);

/// One pad shape of a stack on the layers its flags name. Lengths in nm.
struct pad_stack_entry {
    std::string keyword; ///< "OVAL" or "RECT"
    /// OVAL or RECT, or ROUND and SQUARE when w equals h.
    PadShape shape = PadShape::NONE;
    double number = 0; ///< a plain number that the files carry; not used
    Length w = 0;      ///< along the pin axis
    Length h = 0;      ///< across it
    Length dx = 0;     ///< offsets the files carry; not used
    Length dy = 0;
    unsigned layers = 0; ///< IvexLayerFlag bits
};

/// The shape an entry line's keyword and size give.
PadShape ivex_entry_shape(std::string_view keyword, Length w, Length h);

struct pad_stack_def {
    std::string name;
    Length hole = 0; ///< drill diameter in nm; 0 for a surface pad
    std::vector<pad_stack_entry> entries;
};

/// The top, inner and bottom pads of a pin made from the stack: each from the first entry
/// that qualifies (top: T or C; inner: I, or any entry when the stack has a hole; bottom: B).
/// The pin's name, hole and position are the caller's; masks and paste follow the copper.
padstack ivex_pin_pads(const pad_stack_def& stack);

/// The stacks of one conversion by name. A later stack of a name replaces the earlier one
/// for lookups, but every stack lives until the conversion ends, so that a pin may still use
/// a stack whose name was taken again.
class IvexPadStacks {
public:
    /// A new empty stack entered under its name.
    pad_stack_def& Define(std::string name, Length hole);
    /// The stack last defined under the name, or null.
    const pad_stack_def* Find(std::string_view name) const;

private:
    std::vector<std::unique_ptr<pad_stack_def>> m_all;
    std::map<std::string, const pad_stack_def*, std::less<>> m_by_name;
};
