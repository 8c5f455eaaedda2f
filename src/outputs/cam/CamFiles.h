#pragma once
// What the CAM job writes and runs: one Gerber file per chosen layer bit in a fixed order,
// the drill file, the header comments of a Gerber file, and the renderer's command for the
// PNG image of a Gerber file.

#include "foundation/text/Units.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPolyLine;

/// The drill file's name in the CAM folder.
inline constexpr std::string_view DRILL_FILE_NAME = "drill_file.drl";

/// Bits of `cam_layers` that are not a single layer of the table below.
inline constexpr int CAM_LAYER_FIRST_INNER_BIT = 6;
inline constexpr int CAM_LAYER_LAST_INNER_BIT = 19;
inline constexpr int CAM_LAYER_BOTTOM_COPPER_BIT = 5;
/// The number of `cam_layers` bits, 0 to 22.
inline constexpr int CAM_LAYER_BITS = 23;

/// One Gerber file of the job: its `cam_layers` bit, its name in the CAM folder and the layer
/// code given to the layer writer (a board layer number or a GerberLayerCode).
struct CamLayerFile {
    int bit = 0;
    std::string file_name;
    int layer_code = 0;
    friend bool operator==(const CamLayerFile&, const CamLayerFile&) = default;
};

/// Every layer bit of the table, in the order in which the job writes the files; inner layer
/// k (1 to 14) is bit k + 5, file "inner_copper_k.grb", layer code k + 13.
std::array<CamLayerFile, CAM_LAYER_BITS> AllCamLayerFiles();

/// Whether the layer of the bit exists on a board of `copper_layers` copper layers: bottom
/// copper needs two, inner layer k needs k + 2.
bool CamLayerExists(int bit, int copper_layers);

/// The files of the set bits of `cam_layers` whose layers exist, in writing order.
std::vector<CamLayerFile> CamLayerFilesToWrite(int cam_layers, int copper_layers);

/// Whether the PNG image of the layer shows it mirrored when mirroring is asked for: the
/// bottom silk, copper, solder mask and paste.
bool IsMirroredInImage(int layer_code);

/// The text of a Gerber comment ("G04 ...*") made safe: every '*' and '%' (which would end the
/// comment and start commands) and every control character or character beyond ASCII is
/// replaced by '_', one for each character.
std::string GerberCommentText(std::string_view text);

/// The two comment lines that open every Gerber file: the program version (three decimals)
/// and the file's full path.
std::string GerberFileHeader(double program_version, const std::filesystem::path& file);

/// The renderer's name in the program folder.
inline constexpr std::string_view RENDERER_NAME = "PlotImager";
/// The resolution the images are rendered at, dots per inch.
inline constexpr int RENDER_DPI = 600;

/// One run of the renderer: the program and its arguments, each passed as it stands (no
/// shell reads them), and the command as the log shows it.
struct RenderCommand {
    std::string program;
    std::vector<std::string> arguments;

    /// The program and the arguments separated by blanks, an argument with a blank or quote
    /// in double quotes (its own quotes and backslashes escaped with a backslash).
    std::string Shown() const;
    friend bool operator==(const RenderCommand&, const RenderCommand&) = default;
};

/// The part of the board that an image shows, inches.
struct ImageWindow {
    double left = 0;
    double bottom = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const ImageWindow&, const ImageWindow&) = default;
};

/// The window of the whole panel, `n_x` by `n_y` boards apart by the spaces (nm), over every
/// corner of the board outlines; none without a corner.
std::optional<ImageWindow> PanelWindow(const std::vector<CPolyLine>& board_outlines, int n_x,
                                       int n_y, Length space_x, Length space_y);

/// The command that renders `gerber` (a file of the CAM folder) to the PNG file of the same
/// name with ".png" in place of its last four characters: "-r 600", "--mirror" when `mirror`,
/// "--window" and the window's left, bottom, width and height when there is one, the Gerber
/// file, the PNG file. The renderer fits an image to what its file draws, so only a file that
/// draws nothing needs a window, or its image would be a single pixel.
RenderCommand MakeRenderCommand(const std::filesystem::path& program_folder,
                                const std::filesystem::path& gerber, bool mirror,
                                const std::optional<ImageWindow>& window = std::nullopt);
