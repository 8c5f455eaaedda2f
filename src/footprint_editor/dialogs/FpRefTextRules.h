#pragma once
// The rules of the Reference Text Properties dialog, apart from its window: the character
// height and the stroke width, which is either set or the default for the height.

#include "footprint_editor/dialogs/ItemDialogValues.h"
#include "footprint_editor/dialogs/ItemLengthRules.h"

/// Lengths are shown as whole mils in MIL.
inline constexpr LengthStyle REF_TEXT_LENGTHS = LengthStyle::WholeMils;

struct RefTextForm {
    Units units = MIL;
    LengthBox height;
    LengthBox width;
    bool use_default = false;  ///< "Use default for height = " rather than "Set"
    std::string default_width; ///< the default shown beside it
    friend bool operator==(const RefTextForm&, const RefTextForm&) = default;
};

/// The text's height and width, "Set" chosen.
RefTextForm OpenRefText(const RefTextValues& start, Units units);

/// The height box was typed in: the default width shown follows it.
RefTextForm TypeRefTextHeight(const RefTextForm& form);

/// The units list: both boxes read in the old units and shown in the new ones.
RefTextForm SwitchRefTextUnits(const RefTextForm& form, Units units);

enum class RefTextField { Height, Width };

/// OK: both boxes read; with the default chosen the width is the height's default.
ItemAcceptance<RefTextValues, RefTextField> AcceptRefText(const RefTextForm& form);
