// The "[nets]" section of a project file: each net with its pins, its connections vertex by
// vertex and segment by segment, and its copper areas corner by corner. The reader rebuilds
// every trace through the editing operations, so that vias, tees, contacts and display
// elements come out as the editor makes them.

#include "model/nets/NetList.h"

#include "foundation/outlines/PolyLine.h"
#include "foundation/text/KeyLine.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "model/QuotedText.h"
#include "model/RenamedRecord.h"
#include "model/nets/PartPinLinks.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "foundation/geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace {

constexpr std::string_view SECTION = "[nets]";
constexpr std::string_view EOF_MESSAGE = "unexpected EOF in project file";
constexpr std::string_view PARSE_MESSAGE = "error parsing [nets] section of project file";
/// Files from this version on keep forced vias on every vertex.
constexpr double INTERIOR_FORCED_VIAS_AFTER = 1.312001;

[[noreturn]] void parse_error() {
    throw CorvaneError(std::string(PARSE_MESSAGE));
}

/// The most records of a net that the reader makes room for ahead, whatever count the net's
/// line claims: the counts are checked only as the records are read.
constexpr int RESERVED_RECORDS_MAX = 4096;

/// Room to make for `count` records that a net's line announces.
std::size_t room_for(int count) {
    return static_cast<std::size_t>(std::clamp(count, 0, RESERVED_RECORDS_MAX));
}

/// How far an area's drawing reaches around a corner: half its selector.
constexpr double AREA_CORNER_REACH = 254000 / 2.0;

/// Refuses a line whose point, widened by `half` on each side (a whole width for traces and
/// vias, which the clearance and the annular ring widen further), would leave the range of
/// coordinates: read as it stands, the drawing of it would overflow.
void check_reach(std::string_view line, Length x, Length y, double half) {
    const double cx = x;
    const double cy = y;
    half = std::abs(half);
    if (!box_fits_length(BoxD{cx - half, cy - half, cx + half, cy + half}))
        throw CorvaneError(fmt::format("{}: \"{}\"\r\na length beyond the range of coordinates",
                                       PARSE_MESSAGE, trim(line)));
}

/// The first `count` characters of UTF-8 text.
std::string_view first_chars(std::string_view text, int count) {
    std::size_t end = 0;
    for (int chars = 0; end < text.size(); ++end) {
        const bool continuation = (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;
        if (!continuation && chars++ == count)
            break;
    }
    return text.substr(0, end);
}

class NetsSectionReader {
public:
    NetsSectionReader(CNetList& nets, TextFileReader& file, double version,
                      const FileLayerMap& layers)
        : m_nets(nets), m_file(file), m_section_start(file.Position()),
          m_layers(layers), m_install{.interior_forced_vias = version > INTERIOR_FORCED_VIAS_AFTER,
                                      .draw = false},
          m_renamer(NET_NAME_MAX, [this](std::string_view name) {
              return m_nets.FindNet(name) || SectionNames().contains(name);
          }) {}

    /// The net whose line starts at `position`.
    void ReadNet(const KeyLine& line, std::uint64_t position);
    /// The nets kept under another name, in file order.
    std::vector<RenamedRecord> Renamed() { return std::move(m_renamed); }

private:
    std::string_view NextLine();
    /// The next line, which must have `key` and at least `params` parameters; valid until
    /// the next line is read.
    const KeyLineView& NextKeyLine(std::string_view key, std::size_t params);
    int Layer(std::string_view text) const;
    void ReadPin(cnet& net);
    void CheckStartPin(const cnet& net, const cpin& pin) const;
    void ReadConnection(cnet& net);
    void ReadArea(cnet& net, int ia);

    /// Every net name of the section, as the reader takes them. They are gathered when a
    /// net's name is first found taken, which most files never ask.
    const std::set<std::string, std::less<>>& SectionNames();
    /// The net names of the section from its start on; the file is left where it was.
    std::set<std::string, std::less<>> NamesInSection();

    CNetList& m_nets;
    TextFileReader& m_file;
    std::uint64_t m_section_start; ///< the position of the section's first line after its header
    const FileLayerMap& m_layers;
    ConnectionInstall m_install;
    /// The connection being read; its lists keep their room from one connection to the next.
    ConnectionData m_data;
    std::string_view m_line_text; ///< the text of m_line, for messages
    KeyLineView m_line; ///< the line last split, its vector reused from line to line
    std::optional<std::set<std::string, std::less<>>> m_names; ///< SectionNames, once gathered
    DuplicateRenamer m_renamer;
    std::vector<RenamedRecord> m_renamed;
};

/// A net's name as the reader takes it from the first parameter of its line.
std::string net_name(std::string_view param) {
    return std::string(trim(first_chars(param, NET_NAME_MAX)));
}

const std::set<std::string, std::less<>>& NetsSectionReader::SectionNames() {
    if (!m_names)
        m_names = NamesInSection();
    return *m_names;
}

std::set<std::string, std::less<>> NetsSectionReader::NamesInSection() {
    const std::uint64_t resume = m_file.Position();
    const std::uint64_t start = m_section_start;
    m_file.Seek(start);
    // The section ends at the next header; only the lines that hold its '[', and then those
    // that hold "net:", need a look.
    std::uint64_t past_header = std::numeric_limits<std::uint64_t>::max();
    while (const std::optional<std::string_view> line = m_file.ReadLineViewWith("[")) {
        const std::string_view text = trim(*line);
        if (text.starts_with('[') && text != SECTION) {
            past_header = m_file.Position();
            break;
        }
    }
    m_file.Seek(start);
    std::set<std::string, std::less<>> names;
    while (const std::optional<std::string_view> line = m_file.ReadLineViewWith("net:")) {
        if (m_file.Position() >= past_header)
            break;
        const std::string_view text = trim(*line);
        if (!text.starts_with("net:"))
            continue;
        parse_key_line(text, m_line);
        if (!m_line.params.empty())
            names.insert(net_name(m_line.params[0]));
    }
    m_file.Seek(resume);
    return names;
}

std::string_view NetsSectionReader::NextLine() {
    const std::optional<std::string_view> line = m_file.ReadLineView();
    if (!line)
        throw CorvaneError(std::string(EOF_MESSAGE));
    return *line;
}

const KeyLineView& NetsSectionReader::NextKeyLine(std::string_view key, std::size_t params) {
    m_line_text = NextLine();
    parse_key_line(m_line_text, m_line);
    if (m_line.key != key || m_line.params.size() < params)
        parse_error();
    return m_line;
}

int NetsSectionReader::Layer(std::string_view text) const {
    const int file_layer = my_atoi(text);
    if (file_layer < 0 || file_layer >= MAX_LAYERS)
        parse_error();
    return m_layers[file_layer];
}

void NetsSectionReader::ReadNet(const KeyLine& line, std::uint64_t position) {
    if (line.params.size() < 7)
        parse_error();
    std::string name = net_name(line.params[0]);
    // A net of a name that an earlier one holds is kept under a name that no net has.
    if (m_nets.FindNet(name)) {
        std::string new_name = m_renamer.NewName(name);
        m_renamed.push_back({position, line.params[0], new_name});
        name = std::move(new_name);
    }
    const int npins = my_atoi(line.params[1]);
    const int ncons = my_atoi(line.params[2]);
    const int nareas = my_atoi(line.params[3]);
    cnet& net = *m_nets.AddNet(name, npins, my_atoi(line.params[4]), my_atoi(line.params[5]),
                               my_atoi(line.params[6]));
    net.visible = line.params.size() < 8 || my_atoi(line.params[7]) != 0;
    net.pin.reserve(room_for(npins));
    net.connect.reserve(room_for(ncons));
    for (int ip = 0; ip < npins; ++ip)
        ReadPin(net);
    // Ended by the clean-up below, or by LoadNetsSection when the text is refused.
    m_nets.IndexTeesWhileInstalling(net);
    for (int ic = 0; ic < ncons; ++ic)
        ReadConnection(net);
    for (int ia = 0; ia < nareas; ++ia)
        ReadArea(net, ia);
    for (int ia = net.NumAreas() - 1; ia >= 0; --ia)
        if (net.area[ia].poly->CountCorners() < 3)
            m_nets.DeleteArea(net, ia);
    // The connections were built undrawn: tidying draws each one as it is left.
    m_nets.TidyConnection(net, nullptr);
    m_nets.ResolveOrphanBranches(net, 0, false);
    // The areas' contacts are found once, here: the clean-up renumbers the vertices and
    // connections that they name.
    m_nets.FindNetAreaContacts(&net);
}

void NetsSectionReader::ReadPin(cnet& net) {
    const KeyLineView& line = NextKeyLine("pin", 2);
    const SplitText names = split_at_char(first_chars(line.params[1], NET_NAME_MAX), '.', false);
    if (names.found)
        m_nets.AddPinToNet(net, names.before, names.after, true);
    else
        m_nets.AddPinToNet(net, "", names.before, true);
}

void NetsSectionReader::CheckStartPin(const cnet& net, const cpin& pin) const {
    const PartPinLinks* parts = m_nets.GetPartList();
    // A pin found by name has its footprint: the messages are made only for a pin that fails.
    if (pin.part && parts && parts->GetPinIndex(*pin.part, pin.pin_name))
        return;
    const std::string head = fmt::format("fatal error in net \"{}\"", net.name);
    if (!pin.part || !parts)
        throw CorvaneError(fmt::format("{}\r\n\rpart \"{}\" doesn't exist", head, pin.ref_des));
    const std::optional<std::string> footprint = parts->GetFootprintName(*pin.part);
    if (!footprint)
        throw CorvaneError(
            fmt::format("{}\r\n\rpart \"{}\" doesn't haved a footprint", head, pin.ref_des));
    throw CorvaneError(
        fmt::format("{}\r\n\r\npin \"{}\" doesn't exist in footprint \"{}\" for part \"{}\"", head,
                    pin.pin_name, *footprint, pin.ref_des));
}

void NetsSectionReader::ReadConnection(cnet& net) {
    const KeyLineView& line = NextKeyLine("connect", 5);
    ConnectionData& data = m_data;
    data.end_pin.reset();
    data.seg.clear();
    data.vtx.clear();
    data.start_pin = my_atoi(line.params[1]);
    const int end_pin = my_atoi(line.params[2]);
    const int n = my_atoi(line.params[3]);
    data.locked = my_atoi(line.params[4]) != 0;
    const auto is_pin = [&](int index) { return index >= 0 && index < net.NumPins(); };
    if (!is_pin(data.start_pin) || (end_pin != -1 && !is_pin(end_pin)) || n < 0)
        parse_error();
    if (end_pin != -1)
        data.end_pin = end_pin;
    CheckStartPin(net, net.pin[data.start_pin]);
    // Vertex 0 lies on the start pin and is taken from it.
    NextLine();
    data.vtx.emplace_back();
    for (int is = 0; is < n; ++is) {
        const KeyLineView& seg = NextKeyLine("seg", 5);
        const Length width = my_atoi(seg.params[2]);
        // The segment's start: the previous vertex, or the start pin, whose part was checked.
        if (is > 0)
            check_reach(m_line_text, data.vtx.back().x, data.vtx.back().y, double(width));
        else
            check_reach(m_line_text, 0, 0, double(width));
        data.seg.push_back({Layer(seg.params[1]), width});
        const KeyLineView& vtx = NextKeyLine("vtx", 7);
        ConnectionData::Vertex& v = data.vtx.emplace_back();
        v.x = my_atoi(vtx.params[1]);
        v.y = my_atoi(vtx.params[2]);
        v.force_via = my_atoi(vtx.params[4]) != 0;
        v.via_w = my_atoi(vtx.params[5]);
        v.via_hole_w = my_atoi(vtx.params[6]);
        v.tee_id = vtx.params.size() == 8 ? my_atoi(vtx.params[7]) : 0;
        check_reach(m_line_text, v.x, v.y,
                    std::max({std::abs(double(width)), std::abs(double(v.via_w)),
                              std::abs(double(v.via_hole_w))}));
    }
    // A connection whose pins are not all on the board is left out with its lines.
    m_nets.InstallConnection(net, data, m_install);
}

void NetsSectionReader::ReadArea(cnet& net, int ia) {
    const KeyLineView& line = NextKeyLine("area", 3);
    if (my_atoi(line.params[0]) != ia + 1)
        parse_error();
    const int ncorners = my_atoi(line.params[1]);
    const int layer = Layer(line.params[2]);
    const int hatch = line.params.size() == 4 ? my_atoi(line.params[3]) : CPolyLine::DIAGONAL_FULL;
    // The area is made by its first corner; when it is dropped for closing with too few
    // corners, its further corner lines are read and dropped too.
    bool made = false;
    int area = 0;
    int previous_style = 0;
    for (int j = 0; j < ncorners; ++j) {
        const KeyLineView& corner = NextKeyLine("corner", 3);
        if (my_atoi(corner.params[0]) != j + 1)
            parse_error();
        const Length x = my_atoi(corner.params[1]);
        const Length y = my_atoi(corner.params[2]);
        check_reach(m_line_text, x, y, AREA_CORNER_REACH);
        const int style = corner.params.size() >= 4 ? my_atoi(corner.params[3]) : 0;
        const bool end_contour = corner.params.size() >= 5 && my_atoi(corner.params[4]) != 0;
        if (j == 0) {
            area = m_nets.NewArea(net, layer, x, y, hatch);
            made = true;
        } else if (made) {
            m_nets.AddAreaCorner(net, area, x, y, previous_style, false);
        }
        if (made && (j == ncorners - 1 || end_contour))
            made = m_nets.CloseArea(net, area, style, false);
        previous_style = style;
    }
}

} // namespace

std::vector<RenamedRecord> CNetList::LoadNetsSection(TextFileReader& file, double file_version,
                                                     const FileLayerMap& layers,
                                                     Prompter& prompter) {
    for (;;) {
        const std::optional<std::string_view> line = file.ReadLineView();
        if (!line) {
            prompter.Ask(QT_TRANSLATE_NOOP("Prompter", "Unable to find [nets] section in file"),
                         PromptButtons::Ok);
            return {};
        }
        if (trim(*line) == SECTION)
            break;
    }
    ClearTeeIds();
    struct IndexDropper {
        CNetList& nets;
        ~IndexDropper() { nets.DropTeeIndex(); }
    } dropper{*this};
    NetsSectionReader reader(*this, file, file_version, layers);
    for (;;) {
        const std::uint64_t position = file.Position();
        const std::optional<std::string_view> line = file.ReadLineView();
        if (!line)
            throw CorvaneError(std::string(EOF_MESSAGE));
        const std::string_view text = trim(*line);
        if (text.starts_with('[') && text != SECTION) {
            file.Seek(position);
            return reader.Renamed();
        }
        if (text.starts_with("net:"))
            reader.ReadNet(parse_key_line(text), position);
    }
}

// --- Writing ----------------------------------------------------------------------------------

namespace {

void write_connection(TextFileWriter& file, int ic, const cconnect& c) {
    file.Write(fmt::format(FMT_COMPILE("  connect: {} {} {} {} {}\n"), ic + 1, c.start_pin,
                           c.end_pin.value_or(-1), c.NumSegs(), c.locked ? 1 : 0));
    for (int iv = 0; iv < static_cast<int>(c.vtx.size()); ++iv) {
        const cvertex& v = c.vtx[iv];
        file.Write(fmt::format(FMT_COMPILE("    vtx: {} {} {} {} {} {} {} {}\n"), iv + 1, v.x, v.y,
                               v.pad_layer, v.force_via_flag ? 1 : 0, v.via_w, v.via_hole_w,
                               v.tee_ID));
        if (iv < c.NumSegs())
            file.Write(fmt::format(FMT_COMPILE("    seg: {} {} {} 0 0\n"), iv + 1, c.seg[iv].layer,
                                   c.seg[iv].width));
    }
}

void write_area(TextFileWriter& file, int ia, const carea& a) {
    const CPolyLine& poly = *a.poly;
    file.Write(fmt::format(FMT_COMPILE("  area: {} {} {} {}\n"), ia + 1, poly.CountCorners(),
                           poly.GetLayerNumber(), poly.GetHatch()));
    for (int j = 0; j < poly.CountCorners(); ++j)
        file.Write(fmt::format(FMT_COMPILE("    corner: {} {} {} {} {}\n"), j + 1,
                               poly.GetCornerX(j), poly.GetCornerY(j),
                               static_cast<int>(poly.GetSideStyle(j)),
                               poly.IsContourEnd(j) ? 1 : 0));
}

bool write_net(TextFileWriter& file, const cnet& net) {
    if (!is_quotable(net.name))
        return false;
    // "REF.PIN" is split at its first full stop, so a reference may hold none.
    for (const cpin& pin : net.pin)
        if (!is_bare_word(pin.ref_des) || !is_bare_word(pin.pin_name) ||
            pin.ref_des.find('.') != std::string::npos)
            return false;
    file.Write(fmt::format(FMT_COMPILE("net: \"{}\" {} {} {} {} {} {} {}\n"), net.name,
                           net.NumPins(), net.NumCons(), net.NumAreas(), net.def_w, net.def_via_w,
                           net.def_via_hole_w, net.visible ? 1 : 0));
    for (int ip = 0; ip < net.NumPins(); ++ip)
        file.Write(fmt::format(FMT_COMPILE("  pin: {} {}.{}\n"), ip + 1, net.pin[ip].ref_des,
                               net.pin[ip].pin_name));
    for (int ic = 0; ic < net.NumCons(); ++ic)
        write_connection(file, ic, net.connect[ic]);
    for (int ia = 0; ia < net.NumAreas(); ++ia)
        write_area(file, ia, net.area[ia]);
    file.Write("\n");
    return true;
}

} // namespace

NetsWriteResult CNetList::SaveNetsSection(TextFileWriter& file) const {
    try {
        file.Write("[nets]\n\n");
        for (const auto& [name, net] : m_map)
            if (!write_net(file, *net))
                return NetsWriteResult::Failed;
    } catch (const CorvaneError&) {
        return NetsWriteResult::Failed;
    }
    return NetsWriteResult::Ok;
}
