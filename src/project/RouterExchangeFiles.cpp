// The files and arguments of the router exchange: plain rules on paths and flags.

#include "project/RouterExchange.h"

#include <fmt/format.h>

namespace {

/// The path before the '.' of its file name's extension, and whether it has one. Only the
/// file name counts: a '.' in a folder name ("/home/a.b/amp") is no extension, and a name
/// that begins with its only '.' has none either.
std::string PathStem(const std::string& path, bool& has_extension) {
    const std::size_t name = path.find_last_of('/') + 1; // 0 when there is no '/'
    const std::size_t dot = path.rfind('.');
    has_extension = dot != std::string::npos && dot > name;
    return has_extension ? path.substr(0, dot) : path;
}

} // namespace

std::string DesignFilePath(const std::string& project_path) {
    bool has_extension = false;
    return PathStem(project_path, has_extension) + ".dsn";
}

std::string DefaultSessionPath(const std::string& project_path) {
    bool has_extension = false;
    const std::string stem = PathStem(project_path, has_extension);
    return has_extension ? stem + ".ses" : std::string();
}

std::string RoutedProjectPath(const std::string& project_path) {
    bool has_extension = false;
    const std::string stem = PathStem(project_path, has_extension);
    return project_path.empty() ? std::string() : stem + "_routed.cvp";
}

std::vector<std::string> DsnToolArguments(int flags, int bounds_poly, int signals_poly,
                                          const std::string& project_path) {
    std::vector<std::string> arguments;
    switch (flags & DSN_FROM_TO_MASK) {
    case DSN_FROM_TO_ALL:
        arguments.emplace_back("-F3");
        break;
    case DSN_FROM_TO_LOCKED:
        arguments.emplace_back("-F1");
        break;
    case DSN_FROM_TO_LOCKED_NETS:
        arguments.emplace_back("-F2");
        break;
    default:
        break;
    }
    if (flags & DSN_VERBOSE)
        arguments.emplace_back("-V");
    if (flags & DSN_INFO_ONLY)
        arguments.emplace_back("-I");
    if (bounds_poly != 0 || signals_poly != 0)
        arguments.push_back(fmt::format("-U{},{}", bounds_poly + 1, signals_poly + 1));
    arguments.push_back(project_path);
    return arguments;
}

std::vector<std::string> SessionMergeArguments(bool verbose, const std::string& temp_project,
                                               const std::string& session_path) {
    std::vector<std::string> arguments{"-B"};
    if (verbose)
        arguments.emplace_back("-V");
    arguments.push_back(temp_project);
    arguments.push_back(session_path);
    return arguments;
}

std::string CommandLineText(const std::string& program, const std::vector<std::string>& arguments) {
    std::string text = fmt::format("\"{}\"", program);
    for (const std::string& argument : arguments)
        text += argument.starts_with('-') ? " " + argument : fmt::format(" \"{}\"", argument);
    return text;
}

std::string SessionMergeCommandText(const std::string& program, bool verbose,
                                    const std::string& temp_project,
                                    const std::string& session_path) {
    return fmt::format("\"{}\" -B {} \"{}\" \"{}\"", program, verbose ? "-V " : "", temp_project,
                       session_path);
}
