/*
 * Runs a table-driven state machine over the lines of a session: ReadLine finds the row for the
 * current state and first word, Apply does that row's work, and only then does the state change.
 * Diameters gathered while reading padstacks are looked up later by the vias, so a padstack has to
 * come before the nets that use it. Each net builds up in m_net and goes to the callback at its
 * closing line. The caller feeds lines until ReadLine returns false, or calls Finish after the
 * last one.
 */
#include "project/SpecctraSessionReader.h"

#include "foundation/display/DisplayList.h"
#include "foundation/text/KeyLine.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Trim.h"
#include "platform/Error.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

namespace {

/// A line too short for its keyword: the words it needs, counting the keyword.
[[noreturn]] void ThrowTooShort(std::size_t needed) {
    throw CorvaneError(fmt::format("the line needs {} words", needed));
}

void Need(const std::vector<std::string>& words, std::size_t needed) {
    if (words.size() < needed)
        ThrowTooShort(needed);
}

} // namespace

SpecctraSessionReader::SpecctraSessionReader(LayerOfName layer_of, NetDone net_done, Log* log)
    : m_layer_of(std::move(layer_of)), m_net_done(std::move(net_done)), m_log(log) {}

const std::vector<SpecctraSessionReader::Transition>& SpecctraSessionReader::Transitions() {
    using S = State;
    using A = Action;
    // A circle leaves the state at Shape, so its own parenthesis must close on the same line; a
    // following line that starts with ")" closes the shape.
    static const std::vector<Transition> table{
        {S::Top, "(placement", S::Placement, A::None},
        {S::Top, "(routes", S::Routes, A::None},
        {S::Placement, ")", S::Top, A::None},
        {S::Placement, "(component", S::Component, A::None},
        {S::Placement, "(resolution", S::Placement, A::Resolution},
        {S::Component, ")", S::Placement, A::None},
        {S::Routes, ")", S::Top, A::None},
        {S::Routes, "(resolution", S::Routes, A::Resolution},
        {S::Routes, "(parser", S::Parser, A::None},
        {S::Routes, "(library_out", S::Library, A::None},
        {S::Routes, "(network_out", S::Network, A::None},
        {S::Parser, ")", S::Routes, A::None},
        {S::Library, ")", S::Routes, A::None},
        {S::Library, "(padstack", S::Padstack, A::Padstack},
        {S::Padstack, ")", S::Library, A::None},
        {S::Padstack, "(shape", S::Shape, A::None},
        {S::Shape, ")", S::Padstack, A::None},
        {S::Shape, "(circle", S::Shape, A::Circle},
        {S::Network, ")", S::Routes, A::None},
        {S::Network, "(net", S::Net, A::Net},
        {S::Net, ")", S::Network, A::NetDone},
        {S::Net, "(via", S::Via, A::Via},
        {S::Net, "(wire", S::Wire, A::None},
        {S::Via, ")", S::Net, A::None},
        {S::Wire, ")", S::Net, A::None},
        {S::Wire, "(path", S::Path, A::Path},
        {S::Path, ")", S::Wire, A::None},
        {S::Path, "", S::Path, A::Point},
    };
    return table;
}

bool SpecctraSessionReader::ReadLine(std::string_view line) {
    // Blank lines count too, so the numbers in messages match the file.
    ++m_line;
    const std::vector<std::string> words = split_words(trim(line));
    if (words.empty())
        return true;
    const Transition* match = nullptr;
    for (const Transition& t : Transitions()) {
        if (t.from != m_state)
            continue;
        // The row with the empty keyword is only a fallback: the scan goes on after it, and a
        // named row still wins. In Path, ")" closes the path while "1200 3400" falls through to
        // Point.
        if (t.keyword == words[0] || (t.keyword.empty() && !match)) {
            match = &t;
            if (!t.keyword.empty())
                break;
        }
    }
    // A line without a row is passed over and leaves the state as it was.
    if (!match)
        return true;
    try {
        // Runs before the state changes, so a line that throws leaves the reader in the block it
        // was in.
        Apply(match->action, words);
    } catch (const CorvaneError& e) {
        Tell(fmt::format("Session file line {}: {}; the import ends here\r\n", m_line, e.what()));
        return false;
    }
    if (match->to == State::Routes && m_state == State::Top)
        m_routes_seen = true;
    m_state = match->to;
    return true;
}

bool SpecctraSessionReader::Finish() {
    // Relies on the order of State: Net, Via, Wire and Path must stay consecutive, as these are
    // the states inside an open net.
    if (m_state >= State::Net && m_state <= State::Path)
        Tell(
            fmt::format("Session file: net \"{}\" of line {} is not closed and was not applied\r\n",
                        m_net.name, m_net.line));
    return m_routes_seen && m_state == State::Top;
}

void SpecctraSessionReader::Apply(Action action, const std::vector<std::string>& words) {
    switch (action) {
    case Action::None:
        break;
    case Action::Resolution:
        ReadResolution(words);
        break;
    case Action::Padstack:
        Need(words, 2);
        m_padstack = words[1];
        m_padstack_lacks_diameter = true;
        break;
    case Action::Circle:
        // Only the first circle of a padstack sets its diameter; later ones are skipped unread. A
        // padstack without a circle gets no entry, and its vias are dropped.
        if (m_padstack_lacks_diameter) {
            Need(words, 3);
            m_via_w[m_padstack] = Scaled(words[2]);
            m_padstack_lacks_diameter = false;
        }
        break;
    case Action::Net:
        Need(words, 2);
        // Starts from empty lists, so nothing of the previous net carries over.
        m_net = SessionNet{words[1], m_line, {}, {}, 0};
        break;
    case Action::NetDone:
        m_net_done(m_net, m_scale);
        break;
    case Action::Via:
        ReadVia(words);
        break;
    case Action::Path:
        ReadPath(words);
        break;
    case Action::Point:
        Need(words, 2);
        if (!m_dropping_path && !m_net.paths.empty()) {
            const Length x = Scaled(words[0]);
            const Length y = Scaled(words[1]);
            m_net.paths.back().pt.push_back({x, y, std::nullopt});
        }
        break;
    }
}

void SpecctraSessionReader::ReadResolution(const std::vector<std::string>& words) {
    Need(words, 3);
    // Any other unit leaves the scale unchanged, without a message.
    if (words[1] != "mil")
        return;
    const Length units = my_atoi(words[2]);
    // More units to the mil than nanometres would make every coordinate 0.
    if (units <= 0 || units > NM_PER_MIL) {
        Tell(fmt::format(
            "Session file line {}: resolution {} mil ignored, the scale stays {} nm\r\n", m_line,
            units, m_scale));
        return;
    }
    // With 100 units per mil this gives 25400 / 100 = 254 nm. Only numbers read afterwards use it;
    // diameters already stored are not rescaled.
    m_scale = NM_PER_MIL / units;
}

void SpecctraSessionReader::ReadVia(const std::vector<std::string>& words) {
    Need(words, 2);
    const auto known = m_via_w.find(words[1]);
    if (known == m_via_w.end()) {
        Tell(fmt::format("Session file line {}: via padstack \"{}\" has no round shape, via "
                         "dropped\r\n",
                         m_line, words[1]));
        return;
    }
    // Checked after the lookup, so a via of an unknown padstack is dropped even when its
    // coordinates are missing.
    Need(words, 4);
    cnode& via = m_net.nodes.emplace_back();
    via.type = RouteNodeType::Via;
    via.x = Scaled(words[2]);
    via.y = Scaled(words[3]);
    via.layer = LAY_PAD_THRU;
    via.via_w = known->second;
}

void SpecctraSessionReader::ReadPath(const std::vector<std::string>& words) {
    Need(words, 3);
    const int layer = m_layer_of(words[1]);
    // Read before the layer is judged: a width out of range ends the reading even for a path that
    // would be dropped.
    const Length width = Scaled(words[2]);
    m_dropping_path = layer < 0;
    if (m_dropping_path) {
        ++m_net.dropped_paths;
        Tell(fmt::format("Session file line {}: layer \"{}\" is not on the board, path of net "
                         "\"{}\" dropped\r\n",
                         m_line, words[1], m_net.name));
        return;
    }
    // The path starts without points; the Point lines that follow append to the last path in the
    // list.
    m_net.paths.push_back({layer, width, {}, 0});
}

Length SpecctraSessionReader::Scaled(std::string_view text) const {
    // Multiplied in 64 bits so the range check sees the true product: 10,000,000 units at 254 nm
    // make 2,540,000,000, more than a signed 32-bit number holds.
    const std::int64_t nm = std::int64_t{my_atoi(text)} * m_scale;
    if (nm < std::numeric_limits<Length>::min() || nm > std::numeric_limits<Length>::max())
        throw CorvaneError(fmt::format("the number \"{}\" lies outside the board", text));
    return static_cast<Length>(nm);
}

void SpecctraSessionReader::Tell(std::string_view text) const {
    if (m_log)
        m_log->AddLine(text);
}
