#pragma once
// The rules of the router exchange dialogs without any widget: what the export dialog's
// boxes show for the design-file flags and the flags its boxes make, and what the import
// dialog starts with.

#include "project/RouterExchange.h"

/// What the export dialog's controls show.
struct DsnDialogControls {
    bool verbose = false;
    bool info_only = false;
    bool from_to = false; ///< "Generate From-To records"; the radio buttons are enabled with it
    int from_to_mode = DSN_FROM_TO_NONE; ///< the radio button checked; none when 0
    int outline_entries = 1;             ///< "1" to n in both lists; at least 1
    int bounds_poly = 0;
    int signals_poly = 0;

    friend bool operator==(const DsnDialogControls&, const DsnDialogControls&) = default;
};

DsnDialogControls DsnControlsFromChoice(const DsnExportChoice& choice);
/// The flags the controls make: From-To bits only while "Generate From-To records" is
/// checked, taken from the first checked radio button (all ratlines when none is).
int DsnFlagsFromControls(const DsnDialogControls& controls);

/// The session path the import dialog starts with: the stored one, else the default beside
/// the project.
std::string InitialSessionPath(const SesImportChoice& choice);
