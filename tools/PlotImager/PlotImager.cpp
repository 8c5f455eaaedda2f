// Renders a Gerber file to a PNG image, for the CAM job's "Render all Gerbers as PNG files":
//
//   PlotImager -r DPI [--mirror] [--window LEFT,BOTTOM,WIDTH,HEIGHT] GERBER_FILE PNG_FILE
//
// The window, in inches, is the part of the board the image shows; without one the image
// fits what the file draws.
//
// The image is made by gerbv beside the PNG file under a temporary name and renamed over it
// once gerbv has succeeded, so a failed run leaves no half image behind. Messages go to the
// standard error; the exit status is 0 on success and 1 on any failure.

#include "PlotImagerArguments.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int EXIT_FAILED = 1;
/// gerbv renders a large board at high resolution in seconds; a minute is plenty.
constexpr int GERBV_TIMEOUT_MS = 60000;

int Fail(const std::string& message) {
    std::fputs((message + "\n").c_str(), stderr);
    return EXIT_FAILED;
}

QString ToQt(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

int Render(const PlotImagerArguments& args) {
    const QFileInfo gerber(ToQt(args.gerber_file));
    if (!gerber.isFile() || !gerber.isReadable())
        return Fail(fmt::format("PlotImager: cannot read \"{}\"", args.gerber_file));
    const std::string temporary = args.png_file + ".part.png";
    QStringList gerbv_arguments;
    for (const std::string& argument : GerbvArguments(args, temporary))
        gerbv_arguments << ToQt(argument);

    QProcess gerbv;
    gerbv.setProcessChannelMode(QProcess::ForwardedChannels);
    gerbv.start(QStringLiteral("gerbv"), gerbv_arguments);
    const bool finished = gerbv.waitForStarted() && gerbv.waitForFinished(GERBV_TIMEOUT_MS);
    const bool succeeded =
        finished && gerbv.exitStatus() == QProcess::NormalExit && gerbv.exitCode() == 0;
    const QString made = ToQt(temporary);
    if (!succeeded || QFileInfo(made).size() == 0) {
        if (!finished)
            gerbv.kill();
        QFile::remove(made);
        return Fail(fmt::format("PlotImager: gerbv could not render \"{}\"", args.gerber_file));
    }
    // QFile::rename refuses to replace a file; std::rename does so in one step.
    if (std::rename(temporary.c_str(), args.png_file.c_str()) != 0) {
        QFile::remove(made);
        return Fail(fmt::format("PlotImager: cannot write \"{}\"", args.png_file));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<PlotImagerArguments> parsed = ParsePlotImagerArguments(arguments);
    if (!parsed)
        return Fail(
            "usage: PlotImager -r DPI [--mirror] [--window LEFT,BOTTOM,WIDTH,HEIGHT] GERBER_FILE "
            "PNG_FILE");
    return Render(*parsed);
}
