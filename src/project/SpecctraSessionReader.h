#pragma once
// Reads the routes of a Specctra session file line by line, as autorouters write it: the
// resolution, the diameters of round via padstacks, and for each net its vias and wire
// paths. Only the first word of a line is looked at as a keyword, so each opening keyword is
// expected at the start of its own line and each closing parenthesis of a block as the first
// word of a line. Everything else, the component placements included, is passed over.
//
// A line that cannot be used is told in the log with its number: a via of an unknown
// padstack and a path on a layer the board lacks are dropped, a resolution of 0 is ignored;
// a line too short for its keyword or with a number that cannot be read ends the reading.

#include "model/nets/RouterPaths.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Log;

/// The vias and paths of one net of the session, collected up to its closing line.
struct SessionNet {
    std::string name;
    int line = 0; ///< the number of its "(net" line, from 1
    std::vector<cnode> nodes;
    std::vector<cpath> paths;
    int dropped_paths = 0; ///< paths left out for a layer the board lacks
};

class SpecctraSessionReader {
public:
    /// The board layer of a router layer name, -1 for a name the board lacks.
    using LayerOfName = std::function<int(std::string_view)>;
    /// Called at the closing line of each net with the scale then in force (nm per unit).
    using NetDone = std::function<void(SessionNet& net, Length scale)>;

    /// Nanometres per session unit until a resolution says otherwise (100 units per mil).
    static constexpr Length DEFAULT_SCALE = 254;

    SpecctraSessionReader(LayerOfName layer_of, NetDone net_done, Log* log);

    /// Reads the next line of the file. False when the line ended the reading (told in the
    /// log); the lines after it are not to be read.
    bool ReadLine(std::string_view line);

    /// After the last line: a net whose closing line never came is told and not applied.
    /// Returns whether the file held a routes section and closed it; the caller tells the
    /// user of a file that did not (empty, no session at all, or cut short).
    bool Finish();

    /// Whether a routes section has begun: a file without one is no session.
    bool RoutesSeen() const { return m_routes_seen; }

    Length Scale() const { return m_scale; }

    /// The states of the reading, by the block the last line opened.
    enum class State : int {
        Top = 0,
        Placement = 1,
        Component = 2,
        Routes = 3,
        Parser = 4,
        Library = 5,
        Padstack = 6,
        Shape = 7,
        Network = 8,
        Net = 9,
        Via = 10,
        Wire = 11,
        Path = 12,
    };
    State CurrentState() const { return m_state; }

private:
    /// What a line does beyond its change of state.
    enum class Action : int {
        None,
        Resolution,
        Padstack,
        Circle,
        Net,
        NetDone,
        Via,
        Path,
        Point,
    };
    struct Transition {
        State from;
        std::string_view keyword; ///< empty: any first word not named for the state
        State to;
        Action action;
    };
    static const std::vector<Transition>& Transitions();

    void Apply(Action action, const std::vector<std::string>& words);
    void ReadResolution(const std::vector<std::string>& words);
    void ReadVia(const std::vector<std::string>& words);
    void ReadPath(const std::vector<std::string>& words);
    /// A session coordinate or width in nm; throws CorvaneError when it does not fit.
    Length Scaled(std::string_view text) const;
    void Tell(std::string_view text) const;

    LayerOfName m_layer_of;
    NetDone m_net_done;
    Log* m_log;
    State m_state = State::Top;
    bool m_routes_seen = false;
    int m_line = 0;
    Length m_scale = DEFAULT_SCALE;
    std::map<std::string, Length, std::less<>> m_via_w; ///< padstack name to diameter, nm
    std::string m_padstack;
    bool m_padstack_lacks_diameter = false;
    /// The path being read was dropped: its points are passed over.
    bool m_dropping_path = false;
    SessionNet m_net;
};
