/*
 * Turns the layer letters, keyword and size of stack entries into flags and pad shapes, and builds
 * a pin's pads from a finished stack. Define hands out an empty stack whose entries the converter
 * fills in file order; Find later returns it by name, and ivex_pin_pads reads its entries in that
 * same order, so the order decides which entry becomes which pad.
 */
#include "outputs/ivex/IvexPadStacks.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char, IvexLayerFlag>, 5> LAYER_LETTERS{{
    {'T', IVEX_LAYER_TOP},
    {'I', IVEX_LAYER_INNER},
    {'B', IVEX_LAYER_BOTTOM},
    {'C', IVEX_LAYER_COMPONENT},
    {'P', IVEX_LAYER_PASTE},
}};

/// A top or bottom pad: the entry's shape, reaching w / 2 each way along the pin, h across.
pad OuterPad(const pad_stack_entry& entry) {
    pad p;
    p.shape = entry.shape;
    p.left_extent = p.right_extent = entry.w / 2;
    p.width = entry.h;
    return p;
}

/// The inner pad: round, as wide as the entry is narrow.
pad InnerPad(const pad_stack_entry& entry) {
    pad p;
    p.shape = PadShape::ROUND;
    p.width = std::min(entry.w, entry.h);
    p.left_extent = p.right_extent = p.width / 2;
    return p;
}

} // namespace

unsigned ivex_layer_flags(std::string_view letters) {
    unsigned flags = 0;
    // Order, repeats and unknown letters make no difference: "TIB" and "BIT" both give 1 | 2 | 4 =
    // 7.
    for (const auto& [letter, flag] : LAYER_LETTERS)
        if (letters.find(letter) != std::string_view::npos)
            flags |= flag;
    return flags;
}

PadShape ivex_entry_shape(std::string_view keyword, Length w, Length h) {
    const bool oval = keyword == "OVAL";
    if (w == h)
        return oval ? PadShape::ROUND : PadShape::SQUARE;
    return oval ? PadShape::OVAL : PadShape::RECT;
}

padstack ivex_pin_pads(const pad_stack_def& stack) {
    padstack ps;
    ps.hole = stack.hole;
    bool top = false, inner = false, bottom = false;
    for (const pad_stack_entry& entry : stack.entries) {
        if (!top && (entry.layers & (IVEX_LAYER_TOP | IVEX_LAYER_COMPONENT))) {
            ps.top = OuterPad(entry);
            top = true;
        }
        // With a hole, the stack's first entry makes the inner pad whatever its letters: a 60 by
        // 40 "T" entry gives a round inner pad 40 wide, even if an "I" entry follows.
        if (!inner && ((entry.layers & IVEX_LAYER_INNER) || stack.hole != 0)) {
            ps.inner = InnerPad(entry);
            inner = true;
        }
        if (!bottom && (entry.layers & IVEX_LAYER_BOTTOM)) {
            ps.bottom = OuterPad(entry);
            bottom = true;
        }
    }
    return ps;
}

pad_stack_def& IvexPadStacks::Define(std::string name, Length hole) {
    // The stack has its own allocation, so growth of m_all moves only the pointers; the returned
    // reference and the pointers kept in m_by_name or by the converter stay valid.
    auto& stack = *m_all.emplace_back(std::make_unique<pad_stack_def>());
    stack.name = std::move(name);
    stack.hole = hole;
    m_by_name.insert_or_assign(stack.name, &stack);
    return stack;
}

const pad_stack_def* IvexPadStacks::Find(std::string_view name) const {
    const auto it = m_by_name.find(name);
    return it == m_by_name.end() ? nullptr : it->second;
}
