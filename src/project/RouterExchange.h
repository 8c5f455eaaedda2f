#pragma once
// The exchange of the project with an outside autorouter through the router tool cvproute:
// what its two dialogs show and return, the files of the exchange beside the project, and
// the tool's arguments. The commands themselves are the document's OnFileExportDsn and
// OnFileImportSes (RouterExchange.cpp).

#include <string>
#include <vector>

/// The router tool in the program folder.
inline constexpr const char* ROUTER_TOOL_NAME = "cvproute";
/// The project as the system writes it for the tool, and the tool's merged result, both in
/// the project folder.
inline constexpr const char* ROUTER_TEMP_PROJECT = "~temp$$$.cvp";
inline constexpr const char* ROUTER_TEMP_ROUTED_PROJECT = "~temp$$$_routed.cvp";

/// Bits of the option dsn_flags, with the values stored in project files.
enum DsnFlag : int {
    DSN_VERBOSE = 1,
    DSN_INFO_ONLY = 2, ///< the tool prints the board's information and writes no file
    DSN_FROM_TO_MASK = 12,
};
/// The From-To records of the design file: the value of the dsn_flags bits DSN_FROM_TO_MASK.
enum DsnFromTo : int {
    DSN_FROM_TO_NONE = 0,
    DSN_FROM_TO_ALL = 4,
    DSN_FROM_TO_LOCKED = 8,
    DSN_FROM_TO_LOCKED_NETS = 12, ///< all ratlines of nets with at least one locked ratline
};

/// What the export dialog shows and returns. Outline indices count from 0.
struct DsnExportChoice {
    std::string design_path;
    int outline_count = 0;
    int bounds_poly = 0;
    int signals_poly = 0;
    int flags = 0;
};

/// What the import dialog shows and returns.
struct SesImportChoice {
    std::string session_path; ///< as the user edits it
    std::string project_path;
    bool verbose = false;
};

/// The project path without the extension of its file name (the whole path when the name has
/// none), ".dsn" added.
std::string DesignFilePath(const std::string& project_path);
/// The project path without its extension, ".ses" added; empty when the file name has no
/// extension.
std::string DefaultSessionPath(const std::string& project_path);
/// The project path without its extension (the whole path when it has none) and
/// "_routed.cvp": the name the routed project is opened under. Empty for an empty path.
std::string RoutedProjectPath(const std::string& project_path);

/// The tool's arguments for a design file: -F3, -F1 or -F2 for the From-To bits 4, 8, 12,
/// -V, -I, and -U with both outline numbers (from 1) when either index is not 0, then the
/// project file.
std::vector<std::string> DsnToolArguments(int flags, int bounds_poly, int signals_poly,
                                          const std::string& project_path);
/// The tool's arguments for merging a session into the temporary project.
std::vector<std::string> SessionMergeArguments(bool verbose, const std::string& temp_project,
                                               const std::string& session_path);
/// The command as the log shows it after "Run: ": the program and every argument that is
/// not an option in double quotes.
std::string CommandLineText(const std::string& program, const std::vector<std::string>& arguments);
/// The merge command as the log shows it after "Run: ". The verbose field follows "-B" with a
/// blank of its own, so two blanks stand together after the last option ("-B  " or
/// "-B -V  "): users compare this line with the one they know.
std::string SessionMergeCommandText(const std::string& program, bool verbose,
                                    const std::string& temp_project,
                                    const std::string& session_path);
