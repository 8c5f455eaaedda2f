// Fuzz target of the project reader: every input is opened as a project file. Whether it is
// refused or opened, the board must then paint and (when open) save without fault, so a
// reader that leaves a half-linked model is caught as well as one that crashes.

#include "platform/Log.h"
#include "platform/Prompter.h"
#include "project/CorvaneDoc.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Reads on wherever a question allows it; shows nothing.
class QuietPrompter : public Prompter {
public:
    PromptAnswer Ask(std::string_view, PromptButtons buttons) override {
        return buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel
                   ? PromptAnswer::Ok
                   : PromptAnswer::No;
    }
    void Beep() override {}
};

struct Harness {
    QuietPrompter prompter;
    StringLog log;
    fs::path folder;
    std::unique_ptr<CCorvaneDoc> doc;
};

Harness* harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    harness = new Harness;
    harness->folder = fs::temp_directory_path() / ("corvane-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(harness->folder);
    harness->doc = std::make_unique<CCorvaneDoc>(fs::path((*argv)[0]).parent_path(),
                                                 harness->prompter, harness->log);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path input = harness->folder / "input.cvp";
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CCorvaneDoc& doc = *harness->doc;
    const bool opened = doc.FileOpen(input.string());

    QImage image(160, 100, QImage::Format_RGB32);
    const QRect client(0, 0, 160, 100);
    doc.BoardDisplayList().SetMapping(client, client, 0, 0, 1000000.0, -80000000, -50000000);
    {
        QPainter painter(&image);
        doc.BoardDisplayList().DrawBoard(painter, client);
    }
    if (opened)
        doc.FileSave(harness->folder.string(), "saved.cvp", std::nullopt, std::nullopt, false);
    return 0;
}
