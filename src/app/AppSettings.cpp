#include "app/AppSettings.h"

#include "platform/Log.h"

#include <QSettings>

#include <fmt/format.h>

#include <charconv>

namespace {

constexpr const char* SECTION = "Settings";
/// No screen is this many pixels wide or high; a larger stored size is damage.
constexpr int MAX_WINDOW_SIZE = 100000;

/// The whole text as a decimal number, nothing else.
std::optional<int> ParseInt(const QString& text) {
    const std::string s = text.trimmed().toStdString();
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

/// The integer under `key`, or `fallback` when it is absent; a value that is no number or
/// lies outside [low, high] gives `fallback` and a line in the log.
int ReadInt(QSettings& settings, const char* key, int fallback, int low, int high, Log& log) {
    if (!settings.contains(key))
        return fallback;
    const QString text = settings.value(key).toString();
    const std::optional<int> value = ParseInt(text);
    if (value && *value >= low && *value <= high)
        return *value;
    log.AddLine(fmt::format("Settings: \"{}\" is not a valid value of {} ({} to {}); the "
                            "default is used.\r\n",
                            text.toStdString(), key, low, high));
    return fallback;
}

} // namespace

AppSettings ReadAppSettings(QSettings& settings, Log& log) {
    AppSettings values;
    settings.beginGroup(SECTION);
    values.project_root_path = settings.value("ProjectRootPath").toString().toStdString();
    values.library_root_path = settings.value("LibraryRootPath").toString().toStdString();
    values.enabled_help = ReadInt(settings, "EnabledHelp", 0, 0, 1, log);
    values.show_cmd = ReadInt(settings, "ShowCmd", SHOW_CMD_NORMAL, 0, SHOW_CMD_MAX, log);
    values.website_url = settings.value("WebsiteUrl", values.website_url).toString();
    values.router_website_url =
        settings.value("RouterWebsiteUrl", values.router_website_url).toString();
    settings.endGroup();
    return values;
}

WindowPlacement ReadWindowPlacement(QSettings& settings, Log& log) {
    WindowPlacement placement;
    settings.beginGroup(SECTION);
    placement.geometry = settings.value("WindowGeometry").toByteArray();
    const bool complete = settings.contains("LeftWinCoord") && settings.contains("TopWinCoord") &&
                          settings.contains("WinWidth") && settings.contains("WinHeight");
    if (complete) {
        // A refused size is 0: the window then takes the size it proposes itself.
        const int left =
            ReadInt(settings, "LeftWinCoord", 0, -MAX_WINDOW_SIZE, MAX_WINDOW_SIZE, log);
        const int top = ReadInt(settings, "TopWinCoord", 0, -MAX_WINDOW_SIZE, MAX_WINDOW_SIZE, log);
        const int width = ReadInt(settings, "WinWidth", 0, 1, MAX_WINDOW_SIZE, log);
        const int height = ReadInt(settings, "WinHeight", 0, 1, MAX_WINDOW_SIZE, log);
        if (width > 0 && height > 0)
            placement.normal = QRect(left, top, width, height);
    }
    settings.endGroup();
    return placement;
}

void WriteWindowPlacement(QSettings& settings, const QRect& normal, const QByteArray& geometry,
                          bool maximized) {
    settings.beginGroup(SECTION);
    settings.setValue("LeftWinCoord", normal.left());
    settings.setValue("TopWinCoord", normal.top());
    settings.setValue("WinWidth", normal.width());
    settings.setValue("WinHeight", normal.height());
    settings.setValue("WindowGeometry", geometry);
    settings.setValue("ShowCmd", maximized ? SHOW_CMD_MAXIMIZED : SHOW_CMD_NORMAL);
    settings.endGroup();
}
