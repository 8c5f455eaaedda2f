#pragma once
// A folder of its own for one test, removed with everything in it when the test ends. Its name
// is unique across processes, so tests may run side by side.

#include <QTemporaryDir>

#include <filesystem>
#include <stdexcept>

class TempFolder {
public:
    TempFolder() : m_dir(QDir::tempPath() + "/corvane-test-XXXXXX") {
        if (!m_dir.isValid())
            throw std::runtime_error("cannot make a temporary folder for the test");
    }

    std::filesystem::path Path() const { return std::filesystem::path(m_dir.path().toStdString()); }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return Path() / name;
    }

private:
    QTemporaryDir m_dir;
};
