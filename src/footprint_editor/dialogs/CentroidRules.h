#pragma once
// The rules of the Centroid dialog, apart from its window: the centroid at the centre of the
// pads or at a set position, and the angle of the footprint's axis.

#include "footprint_editor/dialogs/ItemDialogValues.h"
#include "footprint_editor/dialogs/ItemLengthRules.h"

inline constexpr LengthStyle CENTROID_LENGTHS = LengthStyle::Length;

/// The angles of the axis list, in its order (degrees, counter-clockwise).
inline constexpr int CENTROID_ANGLES[] = {0, 90, 180, 270};

struct CentroidForm {
    Units units = MIL;
    bool set = false;  ///< "Set" rather than "Default (center of pads)"
    int angle_row = 0; ///< of CENTROID_ANGLES
    LengthBox x;
    LengthBox y;
    friend bool operator==(const CentroidForm&, const CentroidForm&) = default;
};

CentroidForm OpenCentroid(const CentroidValues& start, Units units);

/// The units list and both boxes can be used only for a set position.
bool CentroidPositionEnabled(const CentroidForm& form);

/// Either radio: the boxes read and shown again.
CentroidForm ChooseCentroidPosition(const CentroidForm& form, bool set);

CentroidForm SwitchCentroidUnits(const CentroidForm& form, Units units);

enum class CentroidField { X, Y };

ItemAcceptance<CentroidValues, CentroidField> AcceptCentroid(const CentroidForm& form);
