#pragma once
// The command line of the Gerber renderer: "-r DPI", an optional "--mirror", an optional
// "--window LEFT,BOTTOM,WIDTH,HEIGHT" (inches), the Gerber file and the PNG file, in that
// order; and the gerbv command line that renders them.

#include <optional>
#include <string>
#include <vector>

/// The part of the board an image shows, inches.
struct PlotImagerWindow {
    double left = 0;
    double bottom = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const PlotImagerWindow&, const PlotImagerWindow&) = default;
};

struct PlotImagerArguments {
    int dots_per_inch = 0;
    /// Mirrors the image left to right, as a bottom layer is seen from below.
    bool mirror = false;
    std::string gerber_file;
    std::string png_file;
    /// Without one the image fits what the file draws: a file that draws nothing would give a
    /// single pixel.
    std::optional<PlotImagerWindow> window;
};

/// The smallest and largest resolution accepted, dots per inch.
inline constexpr int MIN_DPI = 1;
inline constexpr int MAX_DPI = 10000;

/// Reads the arguments after the program's name ("-r 600" may also come as "-r600"); none
/// when they are not of that form, or a window is not four numbers with a width and height
/// above 0.
std::optional<PlotImagerArguments> ParsePlotImagerArguments(const std::vector<std::string>& args);

/// The arguments of gerbv that write the image of `args.gerber_file` to `png_file`: black
/// copper on white, at the asked resolution, over the window when there is one.
std::vector<std::string> GerbvArguments(const PlotImagerArguments& args,
                                        const std::string& png_file);
