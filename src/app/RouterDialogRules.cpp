/*
 * Translates the design-file flags into control states and back, and picks the path the import
 * starts with.
 */
#include "app/RouterDialogRules.h"

#include <algorithm>

DsnDialogControls DsnControlsFromChoice(const DsnExportChoice& choice) {
    DsnDialogControls c;
    c.verbose = (choice.flags & DSN_VERBOSE) != 0;
    c.info_only = (choice.flags & DSN_INFO_ONLY) != 0;
    c.from_to_mode = choice.flags & DSN_FROM_TO_MASK;
    // Any From-To bit ticks the box. A mode that matches no radio button leaves all three
    // unchecked and comes back as DSN_FROM_TO_ALL.
    c.from_to = c.from_to_mode != DSN_FROM_TO_NONE;
    // A count of 0 still gives the lists one entry, "1".
    c.outline_entries = std::max(1, choice.outline_count);
    c.bounds_poly = choice.bounds_poly;
    c.signals_poly = choice.signals_poly;
    return c;
}

int DsnFlagsFromControls(const DsnDialogControls& c) {
    int flags = 0;
    if (c.verbose)
        flags |= DSN_VERBOSE;
    if (c.info_only)
        flags |= DSN_INFO_ONLY;
    // A radio button may stay checked while the box is off; its mode is then ignored.
    if (c.from_to)
        flags |= c.from_to_mode == DSN_FROM_TO_LOCKED || c.from_to_mode == DSN_FROM_TO_LOCKED_NETS
                     ? c.from_to_mode
                     : DSN_FROM_TO_ALL;
    return flags;
}

std::string InitialSessionPath(const SesImportChoice& choice) {
    return choice.session_path.empty() ? DefaultSessionPath(choice.project_path)
                                       : choice.session_path;
}
