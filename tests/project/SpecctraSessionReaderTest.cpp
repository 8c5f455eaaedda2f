// The session reader on hand-made session files: what each net hands on, with which scale,
// and what the log tells of lines it cannot use.

#include "project/SpecctraSessionReader.h"

#include "foundation/display/DisplayList.h"
#include "foundation/text/KeyLine.h"
#include "platform/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

/// What one net handed on, in short: its name, the scale, its vias as "x,y,d" and its paths
/// as "layer:width:x,y x,y".
struct Handed {
    std::string name;
    // Nanometres per session unit: 2540 at a resolution of mil 10, since a mil is 25400 nm.
    Length scale = 0;
    std::vector<std::string> vias;
    std::vector<std::string> paths;
};

// Puts the vias before the paths whatever their order in the session, so the expected texts do not
// depend on how the two are mixed. A net with neither is just its name and scale, such as "A
// @2540".
std::string Describe(const Handed& h) {
    std::string text = fmt::format("{} @{}", h.name, h.scale);
    for (const std::string& via : h.vias)
        text += " via " + via;
    for (const std::string& path : h.paths)
        text += " path " + path;
    return text;
}

/// The board layers of the test: two copper layers and one inner layer.
int LayerOf(std::string_view name) {
    // The names must match exactly. For -1 the reader drops the path and says so in the log.
    if (name == "Top")
        return LAY_TOP_COPPER;
    if (name == "Bottom")
        return LAY_BOTTOM_COPPER;
    if (name == "Inner_1")
        return LAY_INNER1;
    return -1;
}

struct Reading {
    std::vector<std::string> nets; ///< Describe of each net handed on
    std::string log;
    // Set when ReadLine returned false, which is the reader's way of giving up on the session.
    bool ended_early = false;
};

// Feeds the session to a reader line by line and keeps what comes out. The callback turns a net
// into text at once, so nothing depends on the net after the call.
Reading Read(const std::string& session) {
    Reading r;
    StringLog log;
    SpecctraSessionReader reader(
        LayerOf,
        [&](SessionNet& net, Length scale) {
            Handed h{net.name, scale, {}, {}};
            for (const cnode& v : net.nodes)
                h.vias.push_back(fmt::format("{},{},{}", v.x, v.y, v.via_w));
            for (const cpath& p : net.paths) {
                // A blank follows each point, the last one included, so the expected path texts
                // end in a blank.
                std::string text = fmt::format("{}:{}:", p.layer, p.width);
                for (const cpath_pt& pt : p.pt)
                    text += fmt::format("{},{} ", pt.x, pt.y);
                h.paths.push_back(text);
            }
            r.nets.push_back(Describe(h));
        },
        &log);
    std::istringstream lines(session);
    std::string line;
    while (std::getline(lines, line))
        if (!reader.ReadLine(line)) {
            r.ended_early = true;
            break;
        }
    // Finish reports a net that is still open when the lines run out. After an early end it is
    // left out, as the reader has already logged why it stopped.
    if (!r.ended_early)
        reader.Finish();
    r.log = log.Text();
    return r;
}

/// The library of every case: padstack V600 of diameter 600 units, V2 with two circles and
/// "Sq" without one.
const std::string LIBRARY = R"(  (routes
    (resolution mil 10)
    (parser
      (host_cad "x")
    )
    (library_out
      (padstack V600
        (shape
          (circle Top 60 0 0)
        )
      )
      (padstack V2
        (shape
          (circle Top 10 0 0)
          (circle Bottom 20 0 0)
        )
      )
      (padstack Sq
        (shape
          (rect Top -1 -1 1 1)
        )
      )
    )
    (network_out
)";

std::string Session(const std::string& nets) {
    return "(session board\n  (placement\n    (resolution mil 10)\n    (component R1\n"
           "      (place R1 0 0 front 0)\n    )\n  )\n" +
           LIBRARY + nets + "    )\n  )\n)\n";
}

// The nets must match in full and in order, while log_has holds pieces of text that the log must
// contain. An empty log_has demands an empty log.
struct Case {
    const char* name;
    std::string session;
    std::vector<std::string> nets;
    std::vector<std::string> log_has;
    bool ended_early = false;
};

TEST(SpecctraSessionReader, ReadsNetsAndTellsWhatItCannotUse) {
    // At mil 10 the numbers are multiplied by 2540: a via at 1000 2000 lands at 2540000,5080000,
    // its circle of 60 gives 152400, and a path width of 8 gives 20320. Sessions without a usable
    // resolution stay at 254. A resolution of mil 25401 would need 25400 / 25401 nm per unit, less
    // than one, and is refused. In the last case the second via is lost, as the reader is still
    // inside the first; the closing line after it ends that via, and the third is read at 3 * 2540
    // = 7620.
    const Case cases[] = {
        {"a via and a wire at mil 10",
         Session("      (net GND\n        (via V600 1000 2000\n        )\n        (wire\n"
                 "          (path Top 8\n            0 0\n            100 -50\n          )\n"
                 "        )\n      )\n"),
         {"GND @2540 via 2540000,5080000,152400 path 12:20320:0,0 254000,-127000 "},
         {}},
        {"a quoted name with a blank stays one name; the first circle of a padstack counts",
         Session("      (net \"V+ 5\"\n        (via V2 1 1\n        )\n      )\n"),
         {"V+ 5 @2540 via 2540,2540,25400"},
         {}},
        {"a via of a padstack without circle is dropped and told",
         Session("      (net A\n        (via Sq 1 1\n        )\n      )\n"),
         {"A @2540"},
         {"line 33: via padstack \"Sq\" has no round shape, via dropped"}},
        {"a path on a layer the board lacks is dropped with its points",
         Session("      (net A\n        (wire\n          (path Inner_7 8\n            1 1\n"
                 "          )\n        )\n        (wire\n          (path Inner_1 8\n"
                 "            2 2\n          )\n        )\n      )\n"),
         {"A @2540 path 14:20320:5080,5080 "},
         {"line 34: layer \"Inner_7\" is not on the board, path of net \"A\" dropped"}},
        {"a resolution of 0 is ignored and the scale stays",
         "(routes\n(resolution mil 0 )\n(network_out\n(net A\n(via X 1 1\n)\n)\n)\n)\n",
         {"A @254"},
         {"line 2: resolution 0 mil ignored, the scale stays 254 nm"}},
        {"a resolution finer than a nanometre is ignored too",
         "(routes\n(resolution mil 25401)\n(network_out\n(net A\n(via X 1 1\n)\n)\n)\n)\n",
         {"A @254"},
         {"line 2: resolution 25401 mil ignored, the scale stays 254 nm"}},
        {"a unit other than mil leaves the scale",
         "(routes\n(resolution um 10)\n(network_out\n(net A\n)\n)\n)\n",
         {"A @254"},
         {}},
        {"a number that cannot be read ends the reading; nets before it stay",
         Session("      (net A\n      )\n      (net B\n        (wire\n          (path Top 8\n"
                 "            100 0)\n"),
         {"A @2540"},
         {"line 37: my_atoi() unable to convert string \"0)\" to int; the import ends here"},
         true},
        {"a line too short for its keyword ends the reading",
         Session("      (net\n"),
         {},
         {"line 32: the line needs 2 words; the import ends here"},
         true},
        {"a net never closed is not applied",
         "(routes\n(network_out\n(net A\n(wire\n",
         {},
         {"net \"A\" of line 3 is not closed and was not applied"}},
        {"a via line closed on itself keeps the reader in the via until a closing line",
         Session("      (net A\n        (via V600 1 1)\n        (via V600 2 2\n        )\n"
                 "        (via V600 3 3\n        )\n      )\n"),
         {"A @2540 via 2540,2540,152400 via 7620,7620,152400"},
         {}},
    };
    for (const Case& row : cases) {
        const Reading r = Read(row.session);
        EXPECT_EQ(r.nets, row.nets) << row.name << "\n" << r.log;
        EXPECT_EQ(r.ended_early, row.ended_early) << row.name;
        for (const std::string& text : row.log_has)
            EXPECT_NE(r.log.find(text), std::string::npos) << row.name << "\n" << r.log;
        // Checks that input the reader accepts, or passes over on purpose such as a unit other
        // than mil, causes no message.
        if (row.log_has.empty())
            EXPECT_EQ(r.log, "") << row.name;
    }
}

TEST(SpecctraSessionReader, PlacementLinesMoveNothingAndLeaveTheStateOnTop) {
    StringLog log;
    int nets = 0;
    SpecctraSessionReader reader(
        LayerOf, [&](SessionNet&, Length) { ++nets; }, &log);
    // The net line stands inside the placement, where it must not start a net. The two closing
    // lines are those of the component and the placement.
    for (const char* line : {"(session s", "(placement", "(resolution mil 1", "(component R1",
                             "(place R1 100 200 back 90", "(net X", ")", ")"})
        ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(reader.CurrentState(), SpecctraSessionReader::State::Top);
    // A resolution in the placement sets the scale as well: 25400 nm for mil 1.
    EXPECT_EQ(reader.Scale(), 25400);
    EXPECT_EQ(nets, 0);
}

} // namespace
