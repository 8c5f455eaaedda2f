/*
 * Translates between the integer flags of the netlist import and export and the choices their
 * dialogs show. Each dialog has a pair of functions, one reading flags into choices and one making
 * flags from the confirmed choices. The import side starts from the existing flags and replaces
 * only the bits its controls own, while the export side builds its flags afresh. Nothing is stored
 * between calls, so the caller must hand the import flags in again when confirming.
 */
#include "app/NetlistDialogRules.h"

#include "model/nets/NetInfo.h"
#include "model/parts/PartList.h"
#include "project/PadsNetlist.h"

#include <array>

namespace {

// These masks name the bits a group of controls owns. They are cleared before the chosen bits are
// set, because a plain OR could not switch an option off.
constexpr int SCOPE_BITS = IMPORT_PARTS | IMPORT_NETS;
constexpr int PART_OPTION_BITS = KEEP_PARTS_AND_CON | KEEP_PARTS_NO_CON | KEEP_FP;
constexpr int NET_OPTION_BITS = KEEP_NETS | RETAIN_TRACES | RETAIN_STUBS | RETAIN_AREAS;

/// The net section's check boxes and their bits.
struct NetBox {
    // Pairing the member with its bit lets reading and writing walk the same table, so a box added
    // there works in both directions.
    bool ImportOptionChoices::*choice;
    int bit;
};
constexpr std::array<NetBox, 4> NET_BOXES{{
    {&ImportOptionChoices::keep_nets, KEEP_NETS},
    {&ImportOptionChoices::retain_traces, RETAIN_TRACES},
    {&ImportOptionChoices::retain_stubs, RETAIN_STUBS},
    {&ImportOptionChoices::retain_areas, RETAIN_AREAS},
}};

// Parts only is also the answer when neither is set.
NetlistScope ScopeOf(bool parts, bool nets) {
    if (parts && nets)
        return NetlistScope::PartsAndNets;
    return nets ? NetlistScope::NetsOnly : NetlistScope::PartsOnly;
}

} // namespace

NetlistScope ImportScopeFromFlags(int import_flags) {
    return ScopeOf(import_flags & IMPORT_PARTS, import_flags & IMPORT_NETS);
}

int ImportFlagsWithScope(int import_flags, NetlistScope scope) {
    // With both bits set and Nets only chosen, clearing first is what drops IMPORT_PARTS.
    int flags = import_flags & ~SCOPE_BITS;
    if (scope != NetlistScope::NetsOnly)
        flags |= IMPORT_PARTS;
    if (scope != NetlistScope::PartsOnly)
        flags |= IMPORT_NETS;
    return flags;
}

ExportChoices ExportChoicesFromFlags(int export_flags) {
    const bool parts = export_flags & EXPORT_PARTS;
    const bool nets = export_flags & EXPORT_NETS;
    // Equal means both bits or neither, and both cases show as parts and nets. Flags of 0
    // therefore come back from ExportFlagsFromChoices with both bits set.
    return {parts == nets ? NetlistScope::PartsAndNets : ScopeOf(parts, nets),
            (export_flags & EXPORT_VALUES) != 0};
}

int ExportFlagsFromChoices(const ExportChoices& choices) {
    // Starting from 0 means no bit outside parts, nets and values survives, unlike the import
    // flags.
    int flags = 0;
    if (choices.scope != NetlistScope::NetsOnly)
        flags |= EXPORT_PARTS;
    if (choices.scope != NetlistScope::PartsOnly)
        flags |= EXPORT_NETS;
    return choices.value_at_footprint ? flags | EXPORT_VALUES : flags;
}

ImportOptionChoices ImportOptionsFromFlags(int import_flags) {
    ImportOptionChoices c;
    c.parts_enabled = import_flags & IMPORT_PARTS;
    c.nets_enabled = import_flags & IMPORT_NETS;
    // If both keep bits are set, keeping with connections wins. With neither, missing_parts stays
    // at its default, Remove.
    if (import_flags & KEEP_PARTS_AND_CON)
        c.missing_parts = MissingParts::KeepWithConnections;
    else if (import_flags & KEEP_PARTS_NO_CON)
        c.missing_parts = MissingParts::KeepWithoutConnections;
    c.keep_footprints = import_flags & KEEP_FP;
    for (const NetBox& box : NET_BOXES)
        c.*box.choice = import_flags & box.bit;
    return c;
}

int ImportFlagsFromOptions(int import_flags, const ImportOptionChoices& choices, bool save_first) {
    int flags = import_flags;
    // The section counts as enabled by the incoming flags; choices.parts_enabled is not consulted.
    if (flags & IMPORT_PARTS) {
        // Remove has no bit of its own: it is expressed by leaving both keep bits cleared here.
        flags &= ~PART_OPTION_BITS;
        if (choices.missing_parts == MissingParts::KeepWithoutConnections)
            flags |= KEEP_PARTS_NO_CON;
        else if (choices.missing_parts == MissingParts::KeepWithConnections)
            flags |= KEEP_PARTS_AND_CON;
        if (choices.keep_footprints)
            flags |= KEEP_FP;
    }
    if (flags & IMPORT_NETS) {
        flags &= ~NET_OPTION_BITS;
        for (const NetBox& box : NET_BOXES)
            if (choices.*box.choice)
                flags |= box.bit;
    }
    return save_first ? flags | SAVE_BEFORE_IMPORT : flags & ~SAVE_BEFORE_IMPORT;
}
