#pragma once
// The rules of the netlist dialogs without any widget: which parts-and-nets choice and which
// import options the flags show, and the flags that the confirmed controls make.

/// The parts-and-nets choice of the netlist file choosers.
enum class NetlistScope : int { PartsOnly, NetsOnly, PartsAndNets };

/// The import chooser shows "Parts and Nets" for both import bits, "Nets only" for the nets
/// bit alone and "Parts only" otherwise.
NetlistScope ImportScopeFromFlags(int import_flags);
/// The import flags with the parts and nets bits set from the choice, the others kept.
int ImportFlagsWithScope(int import_flags, NetlistScope scope);

/// What the export chooser shows.
struct ExportChoices {
    NetlistScope scope = NetlistScope::PartsAndNets;
    bool value_at_footprint = false; ///< parts written "value@footprint"

    friend bool operator==(const ExportChoices&, const ExportChoices&) = default;
};

/// Parts and nets unless the flags name only one of them.
ExportChoices ExportChoicesFromFlags(int export_flags);
int ExportFlagsFromChoices(const ExportChoices& choices);

/// What becomes of the project's parts that the netlist does not list.
enum class MissingParts : int { Remove, KeepWithoutConnections, KeepWithConnections };

/// What the import options dialog shows. The part buttons can be used only when parts are
/// imported, the net buttons and boxes only when nets are.
struct ImportOptionChoices {
    bool parts_enabled = false;
    bool nets_enabled = false;
    MissingParts missing_parts = MissingParts::Remove;
    bool keep_footprints = false;
    bool keep_nets = false;
    bool retain_traces = false;
    bool retain_stubs = false;
    bool retain_areas = false;

    friend bool operator==(const ImportOptionChoices&, const ImportOptionChoices&) = default;
};

ImportOptionChoices ImportOptionsFromFlags(int import_flags);
/// The flags as the dialog confirms them: the bits of an enabled section come from its
/// controls, those of a disabled one stay; `save_first` sets the save-before-import bit,
/// otherwise it is cleared.
int ImportFlagsFromOptions(int import_flags, const ImportOptionChoices& choices, bool save_first);
