// Laying a Specctra session into the open project: the reader collects each net's vias and
// wire paths, and the net list turns them into the net's connections.

#include "project/CorvaneDoc.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/text/TextFile.h"
#include "project/SpecctraSessionReader.h"

#include <fmt/format.h>

void CCorvaneDoc::ImportSessionFile(const std::string& path, Log* log, bool verbose) {
    std::optional<TextFileReader> file;
    try {
        file.emplace(path);
    } catch (const CorvaneError&) {
        const std::string text = fmt::format("Unable to open session file \"{}\"", path);
        if (log)
            log->AddLine(text + "\r\n");
        else
            m_prompter.Message(text);
        return;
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
            return;
    reader.Finish();
}
