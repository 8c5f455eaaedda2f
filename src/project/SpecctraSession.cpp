// Laying a Specctra session into the open project: the reader collects each net's vias and
// wire paths, and the net list turns them into the net's connections.

#include "project/CorvaneDoc.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "project/SpecctraSessionReader.h"

#include <fmt/format.h>

bool CCorvaneDoc::ImportSessionFile(const std::string& path, Log* log, bool verbose) {
    const auto tell = [&](const std::string& text) {
        if (log)
            log->AddLine(text + "\r\n");
        else
            m_prompter.Message(text);
    };
    std::optional<TextFileReader> file;
    try {
        file.emplace(path);
    } catch (const CorvaneError&) {
        tell(fmt::format("Unable to open session file \"{}\"", path));
        return false;
    }
    const auto apply = [&](SessionNet& net, Length scale) {
        if (!m_nlist->FindNet(net.name)) {
            if (log)
                log->AddLine(fmt::format(
                    "Session file line {}: net \"{}\" is not in the project, skipped\r\n", net.line,
                    net.name));
            return;
        }
        // A net of which nothing could be used keeps its traces rather than losing them all.
        if (net.dropped_paths > 0 && net.paths.empty()) {
            if (log)
                log->AddLine(fmt::format(
                    "Session file line {}: no path of net \"{}\" can be used, its traces stay\r\n",
                    net.line, net.name));
            return;
        }
        m_nlist->RouteNetFromPaths(net.name, net.nodes, net.paths, scale, log, verbose);
    };
    SpecctraSessionReader reader(
        [this](std::string_view name) { return LayerNumberFromName(name); }, apply, log);
    while (const std::optional<std::string> line = file->ReadLine())
        if (!reader.ReadLine(*line))
            return false;
    if (reader.Finish())
        return true;
    // An empty or foreign file names no line; a file cut short, the last one it has.
    if (reader.RoutesSeen())
        tell(WithFilePlace("The session file ends before its routes do", path, file->LineNumber()));
    else
        tell(WithFilePlace("The session file holds no routes", path, 0));
    return false;
}
