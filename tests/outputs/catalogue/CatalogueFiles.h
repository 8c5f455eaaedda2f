#pragma once
// Footprint libraries written for one test, their catalogues made, and the PDF read back by
// outside programs: pdfinfo for the pages, pdftotext for the words, pdftoppm for the pixels.

#include "model/footprints/FootLib.h"
#include "model/footprints/Shape.h"
#include "outputs/catalogue/PdfCatalogue.h"
#include "platform/Log.h"
#include "platform/process/ProcessRunner.h"
#include "platform/text/TextFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

class CatalogueFiles {
public:
    /// A footprint in mils with no pins.
    static std::unique_ptr<CShape> Footprint(std::string name) {
        auto shape = std::make_unique<CShape>();
        shape->name = std::move(name);
        shape->units = MIL;
        return shape;
    }

    /// Writes the footprints as the library file `file_name`; returns its path.
    std::filesystem::path WriteLibrary(const std::string& file_name,
                                       const std::vector<std::unique_ptr<CShape>>& shapes) {
        const std::filesystem::path path = folder / file_name;
        TextFileWriter file(path);
        for (const auto& shape : shapes)
            if (shape->WriteFootprint(file, prompter) != FootprintWriteResult::Ok)
                throw std::runtime_error("the test's footprint " + shape->name +
                                         " cannot be written");
        file.Commit();
        return path;
    }

    /// Writes the text as a library file as it stands; returns its path.
    std::filesystem::path WriteLibraryText(const std::string& file_name, const std::string& text) {
        const std::filesystem::path path = folder / file_name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    CFootLibFolder& Index() {
        index.IndexAllLibs(folder.Path().string(), index_log, prompter);
        return index;
    }

    /// Catalogues of every library of the folder.
    CatalogueRun MakeAll(CatalogueOptions options = {}, const CStrokeFont* font = nullptr) {
        return MakeCatalogues(Index(), std::nullopt, options, font, log);
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    /// The words of pages first..last (0: from the first, to the last) as UTF-8.
    std::string Text(const std::filesystem::path& pdf, int first = 0, int last = 0) {
        const std::filesystem::path out = folder / "text.txt";
        std::filesystem::remove(out);
        std::vector<std::string> args{"-enc", "UTF-8"};
        if (first > 0)
            args.insert(args.end(), {"-f", std::to_string(first)});
        if (last > 0)
            args.insert(args.end(), {"-l", std::to_string(last)});
        args.insert(args.end(), {pdf.string(), out.string()});
        RunProcessToLog("pdftotext", args, nullptr);
        return ReadFile(out);
    }

    /// pdfinfo's value for a key ("Pages", "Page size"); empty when it says none.
    std::string Info(const std::filesystem::path& pdf, const std::string& key) {
        StringLog out;
        RunProcessToLog("pdfinfo", {pdf.string()}, &out);
        std::smatch match;
        const std::string text = out.Text();
        if (std::regex_search(text, match, std::regex(key + ":\\s*([^\\r\\n]*)")))
            return match[1];
        return {};
    }

    /// Page `page` rendered at `dpi` pixels per inch.
    QImage Render(const std::filesystem::path& pdf, int page, int dpi) {
        const std::filesystem::path prefix = folder / "page";
        RunProcessToLog("pdftoppm",
                        {"-png", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                         std::to_string(page), "-singlefile", pdf.string(), prefix.string()},
                        nullptr);
        return QImage(QString::fromStdString(prefix.string() + ".png"));
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    StringLog index_log;
    StringLog log;
    CFootLibFolder index;
};
