/*
 * Keeps a short list of paths in memory and mirrors it in one QSettings group: the constructor
 * loads it, and Add reorders it and writes the whole group back.
 */
#include "app/RecentFiles.h"

#include <QSettings>

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* SECTION = "Recent File List";

QString Key(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFileList::RecentFileList(QSettings& settings) : m_settings(settings) {
    m_settings.beginGroup(SECTION);
    for (int i = 0; i < SIZE; ++i) {
        const std::string path = m_settings.value(Key(i)).toString().toStdString();
        // Of equal paths the first read, the newer one, stays; gaps close up.
        if (!path.empty() && std::ranges::find(m_entries, path) == m_entries.end())
            m_entries.push_back(path);
    }
    m_settings.endGroup();
}

void RecentFileList::Add(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    // Normalising is purely textual: "/a/x/../b" and "/a/b" become one entry. If no absolute path
    // can be formed, the path is kept as given.
    const std::string entry = error ? path : full.lexically_normal().string();
    std::erase(m_entries, entry);
    m_entries.insert(m_entries.begin(), entry);
    if (m_entries.size() > SIZE)
        m_entries.resize(SIZE);
    Write();
}

std::optional<std::string> RecentFileList::Entry(int index) const {
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return std::nullopt;
    return m_entries[static_cast<std::size_t>(index)];
}

void RecentFileList::Write() const {
    m_settings.beginGroup(SECTION);
    for (int i = 0; i < SIZE; ++i) {
        // Entry gives none past the end, so keys left over from a longer list are removed.
        if (const std::optional<std::string> path = Entry(i))
            m_settings.setValue(Key(i), QString::fromStdString(*path));
        else
            m_settings.remove(Key(i));
    }
    m_settings.endGroup();
}
