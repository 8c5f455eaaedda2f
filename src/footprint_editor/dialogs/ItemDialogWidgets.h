#pragma once
// What the footprint item dialogs' windows share: the units list, and length boxes that show
// a LengthBox and collect its text again.

#include "footprint_editor/dialogs/ItemLengthRules.h"

#include <optional>
#include <string_view>

class Prompter;
class QComboBox;
class QLineEdit;
class QWidget;

/// The units list, "MIL" then "MM", named "units" for tests.
QComboBox* MakeUnitsBox(QWidget* parent);

/// The list's row for the units, and the units of a row (none for a row it does not have).
int UnitsRow(Units units);
std::optional<Units> UnitsOfRow(int row);

/// Shows the units without announcing a change.
void ShowUnits(QComboBox& box, Units units);

/// A length box named `name` for tests.
QLineEdit* MakeLengthEdit(QWidget* parent, const char* name);

void ShowLengthBox(QLineEdit& edit, const LengthBox& box);

/// `box` with the text the edit holds now.
LengthBox CollectLengthBox(const QLineEdit& edit, const LengthBox& box);

/// A refused OK: tells the user and puts the focus on the edit, its text selected.
void RefuseLengthBox(QLineEdit& edit, Prompter& prompter, std::string_view message);
