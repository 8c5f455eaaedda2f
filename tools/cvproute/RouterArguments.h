#pragma once
// The router tool's command line: a design file from a project, or a session merged into a
// copy of a project.

#include <string>
#include <vector>

/// What the tool is asked to do.
struct RouterCommand {
    enum class Mode : int { Design, Merge };
    Mode mode = Mode::Design;
    int from_to = 0; ///< the From-To records: 0, 4 all, 8 locked, 12 nets with a locked one
    bool verbose = false;
    bool info_only = false;
    int bounds_poly = 0;  ///< board outline of the routing boundary, from 0
    int signals_poly = 0; ///< board outline for the signals, from 0
    std::string project;
    std::string session; ///< Merge only
};

/// The usage text the tool prints for a command line it cannot use.
extern const char* const ROUTER_USAGE;

/// Reads the arguments after the program name. Throws CorvaneError saying what is wrong.
RouterCommand ParseRouterArguments(const std::vector<std::string>& arguments);
