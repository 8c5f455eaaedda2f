#pragma once
// The rules of the Paste Group dialog, apart from its widgets: the choices a paste is made
// with, the names pasted parts and nets take, reading the offset boxes, and the order of the
// net list by its columns.

#include "foundation/text/Units.h"
#include "ui/LengthField.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

enum class PasteRefOption : int {
    Retain = 0,     ///< keep free references; renumber (with a message) those in use
    NextNumber = 1, ///< the next free number of the prefix for every part
    AddOffset = 2,  ///< the number plus a fixed offset, renumbered when in use
};
enum class PastePinNets : int { RetainAll = 0, OnlyTraced = 1 };
enum class PastePosition : int { Drag = 0, Offset = 1 };
enum class PasteNetOption : int { MergeAll = 0, MergeChecked = 1 };
enum class PasteRename : int { GroupSuffix = 0, NewNumber = 1 };

/// What the user chose; the offsets in nm.
struct PasteGroupOptions {
    PasteRefOption ref_option = PasteRefOption::NextNumber;
    int ref_offset = 0;
    PastePinNets pin_nets = PastePinNets::RetainAll;
    PastePosition position = PastePosition::Drag;
    Length dx = 0;
    Length dy = 0;
    PasteNetOption net_option = PasteNetOption::MergeChecked;
    PasteRename rename = PasteRename::GroupSuffix;
    /// With MergeChecked: the group nets that join the project's net of the same name.
    std::set<std::string, std::less<>> merged_nets;
};

/// One row of the dialog's net list: a net of the group.
struct PasteNetRow {
    std::string name;
    int pins = 0;
    Length width = 0;
    Length via_w = 0;
    Length via_hole_w = 0;
    bool checked = false;
};

using NameSet = std::set<std::string, std::less<>>;

/// The references in use, with the largest number of each prefix kept up to date as they
/// come, so that numbering each of a thousand pasted parts does not read them all again.
class UsedReferences {
public:
    UsedReferences() = default;
    explicit UsedReferences(const NameSet& names);

    void Insert(std::string_view reference);
    bool Contains(std::string_view reference) const { return m_names.contains(reference); }
    /// The largest number of a reference with exactly this prefix; 0 when there is none.
    long long Largest(std::string_view prefix) const;

private:
    NameSet m_names;
    std::map<std::string, long long, std::less<>> m_largest; ///< by prefix
};

/// The reference a pasted part gets: with AddOffset its number plus the offset, with Retain
/// its own; either is renumbered as NextNumber does when `used` has it already (then
/// `renamed` is set). NextNumber: the prefix and one more than the largest number in `used`
/// with exactly that prefix.
std::string PastedReference(std::string_view ref, PasteRefOption option, int offset,
                            const UsedReferences& used, bool& renamed);

/// The number of a net name ending in "_$G" and digits.
std::optional<long long> GroupSuffixNumber(std::string_view name);
/// The number of a name "N" followed by digits only.
std::optional<long long> NewNetNumber(std::string_view name);
/// "_$G" and one more than the largest suffix number among `names`.
std::string NextGroupSuffix(const NameSet& names);
/// "N" and five digits: one more than the largest such number among `names`.
std::string NextNewNetName(const NameSet& names);
/// The name a group net that is not merged takes: `name` and the paste's `suffix`, or the
/// next new net name. When a net of the project or of the group (`taken`) has that name
/// already, the next free one of its kind: two different nets are never joined.
std::string RenamedNetName(std::string_view name, PasteRename rename, std::string_view suffix,
                           const NameSet& taken);

/// How far inside the range of a Length a moved or pasted group must stay, nm: what is drawn
/// about its points (line widths, selection boxes, pads) must still be a Length.
inline constexpr Length GROUP_RANGE_MARGIN = 10 * NM_PER_MM;
/// The lowest and highest coordinate a moved or pasted group may reach, nm.
inline constexpr Length GROUP_RANGE_LOW = std::numeric_limits<Length>::min() + GROUP_RANGE_MARGIN;
inline constexpr Length GROUP_RANGE_HIGH = std::numeric_limits<Length>::max() - GROUP_RANGE_MARGIN;

/// The offsets (nm) by which a group whose points span `extent` can move on each axis and
/// stay within GROUP_RANGE_LOW to GROUP_RANGE_HIGH; any Length when there is no extent.
struct PasteOffsetLimits {
    LengthLimits x;
    LengthLimits y;
};
PasteOffsetLimits GroupOffsetLimits(const std::optional<Rect>& extent);
/// Whether the offset (dx, dy) nm lies within `limits`.
bool OffsetFits(const PasteOffsetLimits& limits, std::int64_t dx, std::int64_t dy);

/// The offset boxes read in `units`: the lengths, or the message that refuses them (a number
/// that is no Length or lies outside `limits`).
struct PasteOffsetReading {
    std::optional<Point> offset;
    std::string message;
};
PasteOffsetReading ReadPasteOffsets(std::string_view x, std::string_view y, Units units,
                                    const PasteOffsetLimits& limits = {});

/// The sort a click on column `column` (0 "Sel", 1 "Name", ... 5 "Hole") gives after `current`:
/// the column's ascending order, or its descending one when it was sorted ascending.
int NextPasteSortType(int column, int current);
/// Sorts the rows stably by sort type 0 to 9 (even ascending, odd descending): name, pins,
/// trace width, via pad width, via hole width.
void SortPasteNetRows(std::vector<PasteNetRow>& rows, int sort_type);
