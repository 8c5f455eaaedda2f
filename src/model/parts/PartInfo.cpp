// The part list as a flat list of part_info entries, for the part dialogs and the netlist
// import, and the one operation that makes the board agree with an edited list: renames,
// removals, changes of package, value, footprint and placement, and new parts, placed
// automatically beside the board when asked.

#include "model/parts/PartList.h"

#include "model/footprints/Shape.h"
#include "model/nets/NetList.h"

#include "platform/Log.h"

#include <array>
#include <cstdlib>
#include <fmt/format.h>
#include <set>
#include <unordered_set>

namespace {

/// Where new parts go when they are placed automatically: a grid of free cells beside the
/// board, filled column by column. When it is full the next area takes over with an empty
/// grid: left of the origin above the x axis, then left and below, then right and below.
class PlacementGrid {
public:
    /// Sets the entry's placement for a footprint whose selection rectangle is `sel`, or
    /// leaves it when no area has room; either way the rectangle then starts at the point.
    void Place(part_info& pi, const Rect& sel) {
        const int nx = static_cast<int>(std::llabs(Length64(sel.right) - sel.left) / CELL) + 2;
        const int ny = static_cast<int>(std::llabs(Length64(sel.top) - sel.bottom) / CELL) + 2;
        auto spot = FindFree(nx, ny);
        if (!spot && m_area != RIGHT_BELOW) {
            // A block that fits an empty grid at all goes to the next area rather than
            // onto the board.
            m_area = static_cast<Area>(m_area + 1);
            m_used.fill(false);
            spot = FindFree(nx, ny);
        }
        if (spot) {
            Mark(*spot, nx, ny);
            const auto [c, r] = *spot;
            const Length64 x =
                m_area == RIGHT_BELOW ? Length64(c) * CELL : -Length64(c + nx) * CELL;
            const Length64 y = m_area == LEFT_ABOVE ? Length64(r) * CELL : -Length64(r + ny) * CELL;
            pi.x = static_cast<Length>(x);
            pi.y = static_cast<Length>(y);
            pi.angle = 0;
            pi.side = 0;
        }
        pi.x = static_cast<Length>(Length64(pi.x) - sel.left);
        pi.y = static_cast<Length>(Length64(pi.y) - sel.bottom);
    }

private:
    using Length64 = long long;
    using Cell = std::pair<int, int>; ///< column, row
    enum Area : int { LEFT_ABOVE = 0, LEFT_BELOW = 1, RIGHT_BELOW = 2 };
    static constexpr Length CELL = 2540000; ///< 100 mil
    static constexpr int COLUMNS = 100;
    static constexpr int ROWS = 50;

    bool Used(int c, int r) const { return m_used[static_cast<std::size_t>(c * ROWS + r)]; }

    bool Free(int c, int r, int nx, int ny) const {
        for (int i = c; i < c + nx; ++i)
            for (int j = r; j < r + ny; ++j)
                if (Used(i, j))
                    return false;
        return true;
    }

    /// The first free block by column, then row; a block never reaches the last row.
    std::optional<Cell> FindFree(int nx, int ny) const {
        for (int c = 0; c + nx <= COLUMNS; ++c)
            for (int r = 0; r + ny < ROWS; ++r)
                if (Free(c, r, nx, ny))
                    return Cell{c, r};
        return std::nullopt;
    }

    void Mark(Cell at, int nx, int ny) {
        for (int i = at.first; i < at.first + nx; ++i)
            for (int j = at.second; j < at.second + ny; ++j)
                m_used[static_cast<std::size_t>(i * ROWS + j)] = true;
    }

    std::array<bool, COLUMNS * ROWS> m_used{};
    Area m_area = LEFT_ABOVE;
};

void log_line(Log* log, std::string_view line) {
    if (log)
        log->AddLine(line);
}

/// The footprint's value-text placement, all 0 without footprint.
TextPlacement value_placement(const CShape* shape) {
    return shape ? shape->value_text : TextPlacement{};
}

void disconnect_and_remove(CPartList& list, cpart& part) {
    if (CNetList* nets = list.GetNetList())
        nets->DisconnectPartFromNets(part, true);
    list.RemovePart(part);
}

/// Renames the parts of the entries that name them differently. Each goes through a name that
/// nothing uses first, so that exchanged names (R1 and R2 swapped) keep their pins apart in
/// the nets.
void apply_renames(CPartList& list, std::vector<part_info>& pl) {
    std::vector<part_info*> renamed;
    for (part_info& pi : pl)
        if (pi.part && pi.part->ref_des != pi.ref_des)
            renamed.push_back(&pi);
    if (renamed.empty())
        return;

    CNetList* nets = list.GetNetList();
    std::set<std::string, std::less<>> in_use;
    for (const cpart& part : list.Parts())
        in_use.insert(part.ref_des);
    if (nets)
        for (const auto& [name, net] : nets->Nets())
            for (const cpin& pin : net->pin)
                in_use.insert(pin.ref_des);

    const auto rename = [&](cpart& part, const std::string& new_ref_des) {
        if (nets)
            nets->RenamePartInNets(part.ref_des, new_ref_des);
        list.RenamePart(part, new_ref_des);
    };
    int serial = 0;
    for (part_info* pi : renamed) {
        std::string temporary;
        do
            temporary = fmt::format("~{}", serial++);
        while (in_use.contains(temporary));
        in_use.insert(temporary);
        rename(*pi->part, temporary);
    }
    for (part_info* pi : renamed)
        rename(*pi->part, pi->ref_des);
}

/// Parts that no entry names are kept, kept without their nets, or removed, by the flags.
void apply_missing_parts(CPartList& list, const std::vector<part_info>& pl, int flags, Log* log) {
    std::unordered_set<std::string_view> listed;
    for (const part_info& pi : pl)
        listed.insert(pi.ref_des);
    CNetList* nets = list.GetNetList();
    for (cpart* part = list.GetFirstPart(); part;) {
        cpart* next = list.GetNextPart(*part);
        part->bPreserve = false;
        if (!listed.contains(part->ref_des)) {
            if (flags & KEEP_PARTS_AND_CON) {
                part->bPreserve = true;
                log_line(log, fmt::format("  Keeping part {} and connections\r\n", part->ref_des));
            } else if (flags & KEEP_PARTS_NO_CON) {
                log_line(log, fmt::format("  Keeping part {} but removing connections\r\n",
                                          part->ref_des));
                if (nets)
                    nets->RemovePartFromNets(*part, true);
            } else {
                log_line(log, fmt::format("  Removing part {}\r\n", part->ref_des));
                if (nets)
                    nets->RemovePartFromNets(*part, true);
                list.RemovePart(*part);
            }
        }
        part = next;
    }
}

/// The entry takes the part's placement, texts and value (and so drops its own value).
void take_part(part_info& pi, cpart& part) {
    pi.part = &part;
    pi.ref_size = part.m_ref.size;
    pi.ref_width = part.m_ref.w;
    pi.value = part.value;
    pi.value_vis = part.m_value.visible;
    pi.x = part.x;
    pi.y = part.y;
    pi.angle = part.angle;
    pi.side = part.side;
}

/// An entry without part that names a placed part: it takes the part over unless the footprint
/// must change to one that was not found, or the part without footprint has another package;
/// then the part goes. Returns whether the entry now has a part.
bool adopt_placed_part(CPartList& list, part_info& pi, cpart& part, int flags, Log* log) {
    if (part.shape) {
        const std::string& shape_name = part.shape->name;
        if ((flags & KEEP_FP) || pi.package.empty() || pi.package == part.package ||
            pi.package == shape_name) {
            take_part(pi, part);
            pi.shape = part.shape;
            return true;
        }
        if (pi.shape) {
            take_part(pi, part);
            pi.shape_changed = true;
            log_line(log, fmt::format("  Changing footprint of part {} from \"{}\" to \"{}\"\r\n",
                                      part.ref_des, shape_name, pi.shape->name));
            return true;
        }
        log_line(log, fmt::format(
                          "  Changing footprint of part {} from \"{}\" to \"{}\" (not found)\r\n",
                          part.ref_des, shape_name, pi.package));
        disconnect_and_remove(list, part);
        return false;
    }
    if (part.package != pi.package) {
        log_line(log, fmt::format("  Changing footprint of part {} from \"{}\" to \"{}\"\r\n",
                                  part.ref_des, part.package, pi.package));
        disconnect_and_remove(list, part);
        return false;
    }
    // Same package and still no footprint: the entry keeps its own footprint, so that one
    // found since makes the part anew below.
    take_part(pi, part);
    return true;
}

/// Brings the entry's part up to the entry. Returns false when the part had to go because it
/// has no footprint and the entry brings one: it is then made anew.
bool update_part(CPartList& list, part_info& pi, int flags) {
    cpart& part = *pi.part;
    const bool new_footprint = pi.shape != part.shape || pi.shape_changed;
    if (new_footprint && !part.shape) {
        disconnect_and_remove(list, part);
        pi.part = nullptr;
        return false;
    }
    if (part.package != pi.package)
        part.package = pi.package;
    if (part.value != pi.value) {
        const TextPlacement vt = value_placement(part.shape);
        list.SetValue(part, pi.value, vt.x, vt.y, vt.angle, vt.size, vt.stroke_width, true);
    }
    part.m_value.visible = pi.value_vis;
    if (new_footprint && pi.shape && !(flags & KEEP_FP)) {
        list.PartFootprintChanged(part, pi.shape);
        list.ResizeRefText(part, pi.ref_size, pi.ref_width, true);
    }
    if (part.x != pi.x || part.y != pi.y || part.angle != pi.angle || part.side != pi.side) {
        list.MovePart(part, pi.x, pi.y, pi.angle, pi.side);
        if (CNetList* nets = list.GetNetList())
            nets->OnPartMoved(part, false);
    }
    return true;
}

/// Applies one entry to its part, or to the placed part it names. Returns whether a new part
/// is to be made for it.
bool apply_entry(CPartList& list, part_info& pi, int flags, Log* log) {
    if (pi.deleted) {
        if (pi.part)
            disconnect_and_remove(list, *pi.part);
        pi.part = nullptr;
        return false;
    }
    if (!pi.part) {
        cpart* placed = list.FindPart(pi.ref_des);
        if (!placed || !adopt_placed_part(list, pi, *placed, flags, log))
            return true;
    }
    return !update_part(list, pi, flags);
}

void make_new_part(CPartList& list, part_info& pi, PlacementGrid& grid) {
    if (pi.shape && pi.bOffBoard)
        grid.Place(pi, pi.shape->sel_rect);
    cpart* part =
        list.AddPart(pi.shape, pi.ref_des, pi.package, pi.x, pi.y, pi.side, pi.angle, true, false);
    pi.part = part;
    if (!part)
        return; // the part limit; the list has told
    if (pi.shape) {
        list.ResizeRefText(*part, pi.ref_size, pi.ref_width, true);
        const TextPlacement vt = pi.shape->value_text;
        list.SetValue(*part, pi.value, vt.x, vt.y, vt.angle, vt.size, vt.stroke_width,
                      pi.value_vis);
    } else {
        list.SetValue(*part, pi.value, 0, 0, 0, 0, 0, true);
    }
    if (CNetList* nets = list.GetNetList())
        nets->LinkPartToNets(*part);
}

} // namespace

std::optional<int> CPartList::FillPartInfoList(std::vector<part_info>& pl,
                                               const cpart* part) const {
    pl.clear();
    pl.reserve(m_parts.size());
    std::optional<int> index;
    for (const cpart& p : m_parts) {
        if (&p == part)
            index = static_cast<int>(pl.size());
        part_info& pi = pl.emplace_back();
        pi.part = const_cast<cpart*>(&p);
        pi.ref_des = p.ref_des;
        pi.ref_size = p.shape ? p.m_ref.size : 0;
        pi.ref_width = p.shape ? p.m_ref.w : 0;
        pi.package = p.package;
        pi.value = p.value;
        pi.value_vis = p.m_value.visible;
        pi.shape = p.shape;
        pi.x = p.x;
        pi.y = p.y;
        pi.angle = p.angle;
        pi.side = p.side;
    }
    return index;
}

void CPartList::ApplyPartInfoList(std::vector<part_info>& pl, int flags, Log* log) {
    // Nothing draws while the list is applied; every part is drawn once at the end, also when
    // something below throws.
    struct DetachedDisplay {
        explicit DetachedDisplay(CPartList& list) : list(list), dlist(list.m_dlist) {
            for (cpart& part : list.m_parts)
                list.RemovePartFromDisplay(part);
            list.m_dlist = nullptr;
        }
        ~DetachedDisplay() {
            list.m_dlist = dlist;
            if (dlist)
                for (cpart& part : list.m_parts)
                    list.AddPartToDisplay(part);
        }
        CPartList& list;
        CDisplayList* dlist;
    } detached(*this);

    apply_renames(*this, pl);
    apply_missing_parts(*this, pl, flags, log);
    PlacementGrid grid;
    for (part_info& pi : pl)
        if (apply_entry(*this, pi, flags, log))
            make_new_part(*this, pi, grid);
}
