#pragma once
// The program's values in the user's profile (QSettings under the company word "vamlo",
// section "Settings"): the root folders of new projects and libraries, the help switch, how
// the main window was last shown and the web addresses of the Help menu. A value that is
// not what it should be is replaced by its default, with a line in the log.

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>
#include <string>

class Log;
class QSettings;

/// The show states the profile keeps, with the values they have always had.
enum ShowCmd : int { SHOW_CMD_MAXIMIZED = 3, SHOW_CMD_NORMAL = 5 };
/// The largest show state there is; anything outside 0 to this is refused.
inline constexpr int SHOW_CMD_MAX = 11;

struct AppSettings {
    std::string project_root_path;
    std::string library_root_path;
    int enabled_help = 0;
    int show_cmd = SHOW_CMD_NORMAL;
    QString website_url = QStringLiteral("https://corvane.org/");
    QString router_website_url = QStringLiteral("https://freerouting.app/");
};

/// Reads the section; each value that is not a number where one belongs, or out of range,
/// keeps its default and is named in the log.
AppSettings ReadAppSettings(QSettings& settings, Log& log);

/// Where the main window was: the normal rectangle (screen pixels) and the saved geometry.
struct WindowPlacement {
    std::optional<QRect> normal; ///< none when the four values are missing or refused
    QByteArray geometry;         ///< empty when none was saved
};
/// Reads "LeftWinCoord", "TopWinCoord", "WinWidth", "WinHeight" and the geometry; a
/// rectangle with a size below 1 or beyond any screen is refused with a line in the log.
WindowPlacement ReadWindowPlacement(QSettings& settings, Log& log);
/// Writes the normal rectangle, the geometry and ShowCmd (3 when maximized, else 5).
void WriteWindowPlacement(QSettings& settings, const QRect& normal, const QByteArray& geometry,
                          bool maximized);

/// The key of the toolbar layout, beside "Settings".
inline constexpr const char* DOCK_STATE_KEY = "DockState";
