#pragma once
// Renders a layer file with gerbv, the independent reader, into a picture whose pixels the
// tests look up by board position: a window of known size from a known origin, dark ink on
// white, one pixel per mil.

#include "foundation/text/Units.h"
#include "platform/Log.h"
#include "platform/process/ProcessRunner.h"
#include "support/TempFolder.h"

#include <QImage>

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

class GerberPicture {
public:
    /// Pixels per inch; one pixel is a mil.
    static constexpr int DPI = 1000;

    /// Renders the layer body (the job's "M02*" is added) over the window from (`left`,
    /// `bottom`) nm, `width` by `height` inches.
    GerberPicture(const std::string& body, Length left, Length bottom, int width, int height)
        : m_left(left), m_bottom(bottom) {
        const auto gbr = m_folder / "layer.grb";
        const auto png = m_folder / "layer.png";
        std::ofstream(gbr, std::ios::binary) << body << "M02*\n";
        const std::vector<std::string> args = {
            "-x",        "png",
            "-D",        std::to_string(DPI),
            "-B",        "0",
            "-O",        fmt::format("{:.4f}x{:.4f}", left / 25400000.0, bottom / 25400000.0),
            "-W",        fmt::format("{}x{}", width, height),
            "-b",        "#ffffff",
            "-f",        "#000000ff",
            "-o",        png.string(),
            gbr.string()};
        StringLog log;
        RunProcessToLog("gerbv", args, &log);
        m_log = log.Text();
        m_image.load(QString::fromStdString(png.string()));
    }

    bool Loaded() const { return !m_image.isNull(); }
    const std::string& Log() const { return m_log; }

    /// Whether the pixel over board point (x, y) nm is inked; none outside the picture.
    std::optional<bool> Dark(Length x, Length y) const {
        const int px = static_cast<int>(std::floor((x - m_left) / 25400.0));
        const int py =
            m_image.height() - 1 - static_cast<int>(std::floor((y - m_bottom) / 25400.0));
        if (px < 0 || py < 0 || px >= m_image.width() || py >= m_image.height())
            return std::nullopt;
        return qGray(m_image.pixel(px, py)) < 128;
    }

private:
    TempFolder m_folder;
    Length m_left, m_bottom;
    QImage m_image;
    std::string m_log;
};
