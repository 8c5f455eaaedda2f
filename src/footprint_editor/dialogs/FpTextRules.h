#pragma once
// The rules of the Text string dialog, apart from its window: a free text of the footprint or
// its value text, with its height, stroke width, position and angle. A new free text starts
// from what the last one was given; the run keeps that in an FpTextMemory.

#include "footprint_editor/dialogs/ItemDialogValues.h"
#include "footprint_editor/dialogs/ItemLengthRules.h"

#include <optional>
#include <string>
#include <string_view>

/// Lengths are shown with decimals in both units.
inline constexpr LengthStyle FP_TEXT_LENGTHS = LengthStyle::Number;

/// What the last new free text was given, for the next one.
struct FpTextMemory {
    Length height = 100 * NM_PER_MIL;
    Length width = 10 * NM_PER_MIL;
    bool use_default = true;
    friend bool operator==(const FpTextMemory&, const FpTextMemory&) = default;
};

/// The angles of the list, in its order.
inline constexpr int FP_TEXT_ANGLES[] = {0, 90, 180, 270};

struct FpTextForm {
    Units units = MIL;
    bool new_free_text = false; ///< new, not the value text, and without a string
    bool is_value = false;
    bool drag = false;        ///< "Drag to position"
    bool use_default = false; ///< "Use default for height" rather than "Set width"
    int angle_row = 0;        ///< of FP_TEXT_ANGLES
    std::string text;
    LengthBox height;
    LengthBox width;
    LengthBox x;
    LengthBox y;
    friend bool operator==(const FpTextForm&, const FpTextForm&) = default;
};

/// Which controls can be used.
struct FpTextControls {
    bool text = true;
    bool width = true;
    bool position = true; ///< X, Y and the angle
    friend bool operator==(const FpTextControls&, const FpTextControls&) = default;
};

FpTextForm OpenFpText(const FpTextSetup& setup, const FpTextMemory& memory);
FpTextControls EnabledFpTextControls(const FpTextForm& form);

/// The height box was typed in: with the default width chosen, the width follows it.
FpTextForm TypeFpTextHeight(const FpTextForm& form);

/// "Use default for height" (which also sets the width from the height) or "Set width".
FpTextForm ChooseFpTextWidth(const FpTextForm& form, bool use_default);

/// "Drag to position" or "Set position and angle".
FpTextForm ChooseFpTextPlacement(const FpTextForm& form, bool drag);

/// The units list: every box read in the old units and shown in the new ones.
FpTextForm SwitchFpTextUnits(const FpTextForm& form, Units units);

/// The message that refuses a text string, or none.
std::optional<std::string> CheckFpTextString(std::string_view text);

enum class FpTextField { Text, Height, Width, X, Y };

/// OK: the string checked, then every box read.
ItemAcceptance<FpTextValues, FpTextField> AcceptFpText(const FpTextForm& form);

/// After OK: a new free text's height, width and choice of width are kept for the next one.
void RememberFpText(FpTextMemory& memory, const FpTextForm& form, const FpTextValues& values);
