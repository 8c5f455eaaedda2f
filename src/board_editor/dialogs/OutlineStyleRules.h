#pragma once
// The choices of the small outline dialogs, as tables their windows show in order: the
// hatch pattern of an area or cutout, the side style of an outline side, and the layer of a
// new solder-mask cutout.

#include <array>

/// One radio button or list entry: its text (translated in the context "OutlineDialogs") and
/// the value it stands for.
struct OutlineChoice {
    const char* text;
    int value;
};

/// "Hatch pattern": none, edge, full, in the order shown (values CPolyLine::Hatch).
extern const std::array<OutlineChoice, 3> HATCH_CHOICES;
/// The side style of a side: straight, arc clockwise, arc counter-clockwise (SideStyle).
extern const std::array<OutlineChoice, 3> SIDE_STYLE_CHOICES;
/// The layer of a new solder-mask cutout: top (9) or bottom (10).
extern const std::array<OutlineChoice, 2> MASK_LAYER_CHOICES;

/// The position of `value` among the choices; 0 when none has it.
template <std::size_t N> int ChoiceIndexOf(const std::array<OutlineChoice, N>& choices, int value) {
    for (std::size_t i = 0; i < N; ++i)
        if (choices[i].value == value)
            return int(i);
    return 0;
}

/// What the solder-mask cutout dialog hands back.
struct MaskCutoutChoice {
    int layer = 9;
    int hatch = 0;
    friend bool operator==(const MaskCutoutChoice&, const MaskCutoutChoice&) = default;
};
