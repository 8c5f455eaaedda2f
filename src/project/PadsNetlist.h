#pragma once
// The PADS-PCB netlist format, the project's exchange of parts and nets with schematic tools:
// the reader turns a netlist file into part_info and net_info records, reporting every line
// it cuts or refuses, and the writer turns such records back into the text of a netlist. No
// other code knows the format. The document's File commands (PadsNetlistCommands.cpp) apply
// what is read to the board.

#include "model/nets/NetInfo.h"
#include "model/parts/PartList.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CShape;
class Log;
class TextFileReader;
class TextFileWriter;

// Bits of the project option "netlist_import_flags" that the import itself reads; the others
// are the part list's (PartInfoFlags) and the net list's (NetInfoFlags). Plain int constants,
// since they are combined with those.
/// Set on every confirmation of the import options; nothing reads it.
inline constexpr int IMPORT_CONFIRMED = 0x1;
/// The file's parts are read and applied.
inline constexpr int IMPORT_PARTS = 0x2;
/// The file's nets are read and applied.
inline constexpr int IMPORT_NETS = 0x4;
/// The project is saved with the new flags before the import.
inline constexpr int SAVE_BEFORE_IMPORT = 0x400;

// Flags of an export; every export starts with NEW_EXPORT_FLAGS and none is stored.
inline constexpr int EXPORT_PARTS = 0x1;
inline constexpr int EXPORT_NETS = 0x2;
/// Parts are written "value@footprint" when they have a value.
inline constexpr int EXPORT_VALUES = 0x4;
inline constexpr int NEW_EXPORT_FLAGS = EXPORT_PARTS | EXPORT_NETS;

/// The longest names the format keeps, in characters; longer ones are cut with a warning.
inline constexpr std::size_t NETLIST_REF_DES_MAX = 39;
inline constexpr std::size_t NETLIST_PACKAGE_MAX = 59;
inline constexpr std::size_t NETLIST_NET_NAME_MAX = 39;
inline constexpr std::size_t NETLIST_PIN_NAME_MAX = 39;

/// Whether a file is a netlist at all.
enum class NetlistReadResult : int {
    Read = 0,        ///< read; bad lines were logged and skipped or cut
    NotANetlist = 2, ///< no header in its first two lines: nothing was read or logged
};

/// What the reader asks of the project.
struct NetlistReadContext {
    /// The footprint of a package name (the document's cache, else its libraries); null
    /// when there is none.
    std::function<const CShape*(std::string_view name)> footprint;
    /// A part of the board that pins may name when the file's own part list does not hold
    /// it: none when the board has no such part, else its footprint (null for none). Unset:
    /// the board has no parts.
    std::function<std::optional<const CShape*>(std::string_view ref_des)> board_part;
    Log& log;
};

/// Whether the file, from its current position, holds a header in its first two lines; an
/// empty file (a failed export is 0 bytes) holds none. The file is left where it was.
bool IsPadsPcbNetlist(TextFileReader& file);

/// Whether a read with `flags` from the file's current position would give at least one part
/// or net record. A netlist that gives none (a header alone) is refused like a file without
/// header: importing it would take every part and net off the board. The file is left where
/// it was; nothing is logged.
bool NetlistHasRecords(TextFileReader& file, int flags);

/// Reads the netlist from the file's current position, appending part records to `parts`
/// when it is given and flags has IMPORT_PARTS, and net records to `nets` when it is given
/// and flags has IMPORT_NETS. Every line that is cut or skipped is logged with its line
/// number, and so is every pin that the board could not hold (NetPinProblem, with the file's
/// parts and the board's as the context gives them), which is left out of its net. Lines of
/// any length are read whole.
NetlistReadResult ReadPadsPcbNetlist(TextFileReader& file, int flags, std::vector<part_info>* parts,
                                     std::vector<net_info>* nets,
                                     const NetlistReadContext& context);

/// Whether a trimmed line begins with a keyword of the format ("*PART*", "*END*", ...), which
/// the reader takes for the keyword wherever such a line stands.
bool StartsWithNetlistKeyword(std::string_view line);

/// The package field a part is written with: its footprint's name, else its package text,
/// preceded by the value and "@" when flags has EXPORT_VALUES and the value is not empty.
/// Without a value, a name that holds an '@' is preceded by "@" alone, so that the reader's
/// split at the first '@' gives the name back whole.
std::string NetlistPackageField(const part_info& part, int flags);

/// Appends the netlist of the records to the file (EXPORT_PARTS, EXPORT_NETS and
/// EXPORT_VALUES as flags say). What the reader would not read back as it stands is left out,
/// each with a line in `log` naming it and why: a net or part whose name it would split or
/// cut (a blank in a net name, a '.' in a reference, ...), a pin it would refuse; a value
/// that holds an '@' is left out of its part's line. Throws CorvaneError for a name that the
/// file's one-byte encoding cannot hold; nothing of that line is written then.
void WritePadsPcbNetlist(TextFileWriter& file, int flags, const std::vector<part_info>& parts,
                         const std::vector<net_info>& nets, Log& log);
