#pragma once
// The rules of the Adhesive spot dialog, apart from its window: the spot's size (the
// project's default or a set diameter) and where it goes (on the centroid, at a set
// position, or dragged there).

#include "footprint_editor/dialogs/ItemDialogValues.h"
#include "footprint_editor/dialogs/ItemLengthRules.h"

inline constexpr LengthStyle GLUE_LENGTHS = LengthStyle::Length;

/// The position radios.
enum class GluePlace { Centroid, Set, Drag };

struct GlueForm {
    Units units = MIL;
    bool use_default = true; ///< "Use project default" rather than "Set diameter"
    GluePlace place = GluePlace::Centroid;
    LengthBox width;
    LengthBox x;
    LengthBox y;
    friend bool operator==(const GlueForm&, const GlueForm&) = default;
};

/// Which boxes can be used.
struct GlueControls {
    bool width = false;
    bool position = false; ///< X and Y
    friend bool operator==(const GlueControls&, const GlueControls&) = default;
};

/// Never "Drag to position" at first; a width of 0 is the project's default.
GlueForm OpenGlue(const GlueValues& start, Units units);
GlueControls EnabledGlueControls(const GlueForm& form);

/// A radio changed (the form holds the new choices): the boxes read and shown again, the
/// width 0 when the project default is chosen.
GlueForm RefreshGlue(const GlueForm& form);

GlueForm SwitchGlueUnits(const GlueForm& form, Units units);

enum class GlueField { Width, X, Y };

ItemAcceptance<GlueValues, GlueField> AcceptGlue(const GlueForm& form);
