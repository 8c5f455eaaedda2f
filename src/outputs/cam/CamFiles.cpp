/*
 * Works out what a CAM job produces without writing or running anything itself. A table of layer
 * bits gives each Gerber file its name and layer code, and the chosen bits are then narrowed to
 * the layers the board has. Other functions make the comment header of a Gerber file, the window
 * of the whole panel in inches and the command line that turns a Gerber file into a PNG image. The
 * functions keep no state between calls, so they can be called in any order.
 */
#include "outputs/cam/CamFiles.h"

#include "foundation/outlines/PolyLine.h"
#include "outputs/gerber/GerberLayer.h"

#include <fmt/format.h>

namespace {

constexpr int INNER_LAYER_CODE_OFFSET = 13; ///< inner layer k is board layer k + 13
constexpr int INNER_BIT_OFFSET = 5;         ///< inner layer k is bit k + 5

// The bit is also the entry's index in the array that AllCamLayerFiles fills, so it must be below
// CAM_LAYER_BITS and outside the inner range, or it would overwrite another layer.
struct FixedLayer {
    int bit;
    std::string_view file_name;
    int layer_code;
};

/// The layers other than the inner ones, by bit.
constexpr std::array<FixedLayer, 9> FIXED_LAYERS{{
    {0, "top_silk.grb", GERBER_LAYER_TOP_SILK},
    {1, "bottom_silk.grb", GERBER_LAYER_BOTTOM_SILK},
    {2, "top_solder_mask.grb", GERBER_LAYER_TOP_MASK},
    {3, "bottom_solder_mask.grb", GERBER_LAYER_BOTTOM_MASK},
    {4, "top_copper.grb", GERBER_LAYER_TOP_COPPER},
    {5, "bottom_copper.grb", GERBER_LAYER_BOTTOM_COPPER},
    {20, "board_outline.grb", GERBER_LAYER_OUTLINE},
    {21, "top_paste_mask.grb", GERBER_LAYER_TOP_PASTE},
    {22, "bottom_paste_mask.grb", GERBER_LAYER_BOTTOM_PASTE},
}};

bool IsInnerBit(int bit) {
    return bit >= CAM_LAYER_FIRST_INNER_BIT && bit <= CAM_LAYER_LAST_INNER_BIT;
}

// An empty argument needs quotes too, or it could not be seen in the shown command.
bool NeedsQuotes(std::string_view argument) {
    return argument.empty() || argument.find_first_of(" \t\"'\\") != std::string_view::npos;
}

// For the log only. The argument my "a" file becomes "my \"a\" file", while one without blanks,
// quotes or backslashes is returned unchanged.
std::string Quoted(std::string_view argument) {
    if (!NeedsQuotes(argument))
        return std::string(argument);
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

// Each file sits at the index of its bit. The loop names the inner layers, bits 6 to 19, and
// FIXED_LAYERS fills the other nine, 0 to 5 and 20 to 22, so together they cover all 23. A bit
// covered by neither would keep an empty name.
std::array<CamLayerFile, CAM_LAYER_BITS> AllCamLayerFiles() {
    std::array<CamLayerFile, CAM_LAYER_BITS> files;
    for (int bit = 0; bit < CAM_LAYER_BITS; ++bit) {
        CamLayerFile& file = files[static_cast<std::size_t>(bit)];
        file.bit = bit;
        if (IsInnerBit(bit)) {
            // Bit 6 gives inner layer 1, file inner_copper_1.grb and layer code 14; bit 19 gives
            // inner layer 14 and code 27.
            const int inner = bit - INNER_BIT_OFFSET;
            file.file_name = fmt::format("inner_copper_{}.grb", inner);
            file.layer_code = inner + INNER_LAYER_CODE_OFFSET;
        }
    }
    for (const FixedLayer& fixed : FIXED_LAYERS) {
        CamLayerFile& file = files[static_cast<std::size_t>(fixed.bit)];
        file.file_name = std::string(fixed.file_name);
        file.layer_code = fixed.layer_code;
    }
    return files;
}

// With four copper layers, bits 6 and 7 pass (1 and 2 are at most 2) and bit 8 does not. Bits that
// are neither inner nor bottom copper do not depend on the number of copper layers.
bool CamLayerExists(int bit, int copper_layers) {
    if (bit == CAM_LAYER_BOTTOM_COPPER_BIT)
        return copper_layers >= 2;
    if (IsInnerBit(bit))
        return bit - INNER_BIT_OFFSET <= copper_layers - 2;
    return bit >= 0 && bit < CAM_LAYER_BITS;
}

// The loop keeps the returned array alive until it ends, so the entries can be moved out of it.
// The shift binds tighter than the mask: the file's bit is brought down to position 0 and then
// tested.
std::vector<CamLayerFile> CamLayerFilesToWrite(int cam_layers, int copper_layers) {
    std::vector<CamLayerFile> files;
    for (CamLayerFile& file : AllCamLayerFiles())
        if ((cam_layers >> file.bit & 1) != 0 && CamLayerExists(file.bit, copper_layers))
            files.push_back(std::move(file));
    return files;
}

bool IsMirroredInImage(int layer_code) {
    return layer_code == GERBER_LAYER_BOTTOM_SILK || layer_code == GERBER_LAYER_BOTTOM_COPPER ||
           layer_code == GERBER_LAYER_BOTTOM_MASK || layer_code == GERBER_LAYER_BOTTOM_PASTE;
}

std::string GerberCommentText(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up, and the
        // comparisons below would then go wrong.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // One '_' for the whole UTF-8 sequence: skip its continuation bytes.
            safe += '_';
            // Continuation bytes have the top bits 10. An e with an acute accent, bytes C3 A9,
            // thus becomes a single underscore.
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
                ++i;
        } else if (c < 0x20 || c == 0x7F || c == '*' || c == '%') {
            safe += '_';
        } else {
            safe += static_cast<char>(c);
        }
    }
    return safe;
}

std::string GerberFileHeader(double program_version, const std::filesystem::path& file) {
    return fmt::format("G04 Corvane version {:5.3f}*\nG04 {}*\n", program_version,
                       GerberCommentText(file.string()));
}

// Joins the extents of the outlines that have corners into one rectangle, then widens it to the
// panel. Left and bottom stay those of the first board, since the copies extend to the right and
// upwards.
std::optional<ImageWindow> PanelWindow(const std::vector<CPolyLine>& board_outlines, int n_x,
                                       int n_y, Length space_x, Length space_y) {
    std::optional<Rect> board;
    for (const CPolyLine& poly : board_outlines) {
        if (poly.CountCorners() == 0)
            continue;
        const Rect e = poly.GetCornerExtent();
        // Top is the larger y and bottom the smaller, so the union takes the maximum of the tops
        // and the minimum of the bottoms.
        board = board ? Rect{std::min(board->left, e.left), std::max(board->top, e.top),
                             std::max(board->right, e.right), std::min(board->bottom, e.bottom)}
                      : e;
    }
    if (!board)
        return std::nullopt;
    // In 64 bits: 99 boards reach far past the 32-bit range.
    const std::int64_t width = std::int64_t{board->right} - board->left;
    const std::int64_t height = std::int64_t{board->top} - board->bottom;
    // One board plus a step of size and space for each further one: size 100, space 10 and 3
    // boards give 100 + 2 * 110 = 320. A count below 1 is taken as 1.
    const auto across = [](std::int64_t size, int n, Length space) {
        return size + (std::max(n, 1) - 1) * (size + space);
    };
    const auto inches = [](std::int64_t nm) { return static_cast<double>(nm) / 25400000; };
    return ImageWindow{inches(board->left), inches(board->bottom),
                       inches(across(width, n_x, space_x)), inches(across(height, n_y, space_y))};
}

// Meant for reading in the log; the process itself gets the program and arguments unquoted.
std::string RenderCommand::Shown() const {
    std::string shown = Quoted(program);
    for (const std::string& argument : arguments)
        shown += ' ' + Quoted(argument);
    return shown;
}

RenderCommand MakeRenderCommand(const std::filesystem::path& program_folder,
                                const std::filesystem::path& gerber, bool mirror,
                                const std::optional<ImageWindow>& window) {
    RenderCommand command;
    command.program = (program_folder / RENDERER_NAME).string();
    command.arguments = {"-r", std::to_string(RENDER_DPI)};
    if (mirror)
        command.arguments.emplace_back("--mirror");
    if (window) {
        // The flag and its value are two arguments, and the four numbers form a single one, joined
        // by commas without blanks.
        command.arguments.emplace_back("--window");
        command.arguments.push_back(fmt::format("{:.4f},{:.4f},{:.4f},{:.4f}", window->left,
                                                window->bottom, window->width, window->height));
    }
    const std::string gerber_file = gerber.string();
    command.arguments.push_back(gerber_file);
    // The image takes the Gerber file's name with ".png" in place of its last four characters.
    const std::size_t kept = gerber_file.size() >= 4 ? gerber_file.size() - 4 : 0;
    // The guard above keeps the subtraction from wrapping round on a short name. For example,
    // top_copper.grb gives top_copper.png in the same folder.
    command.arguments.push_back(gerber_file.substr(0, kept) + ".png");
    return command;
}
