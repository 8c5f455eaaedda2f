#pragma once
// A program folder for one test: the stroke font copied from the built program folder and a
// "default.cfg" that changes nothing. The configuration folders are moved beside it, so that
// the test reads and writes no setting of the user's.

#include "platform/text/TextFile.h"

#include <QtGlobal>

#include <filesystem>

/// Makes the program folder `root`/bin and returns it; the user's and the common
/// configuration go to `root`/user_config and `root`/common_config.
inline std::filesystem::path MakeTestProgramFolder(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    qputenv("XDG_CONFIG_HOME", (root / "user_config").string().c_str());
    qputenv("XDG_CONFIG_DIRS", (root / "common_config").string().c_str());
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    for (const char* file : {"Hershey.smf", "Hershey.xtb"})
        fs::copy_file(fs::path(CORVANE_PROGRAM_FOLDER) / file, bin / file);
    TextFileWriter config(bin / "default.cfg");
    config.Write("[options]\n[end]\n");
    config.Commit();
    return bin;
}
