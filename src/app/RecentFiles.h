#pragma once
// The recent-file list of the File menu: the last four projects opened or saved, newest
// first, kept in the user's profile (section "Recent File List", keys "File1" to "File4").

#include <optional>
#include <string>
#include <vector>

class QSettings;

class RecentFileList {
public:
    static constexpr int SIZE = 4;

    /// Reads the list from the profile; empty keys are skipped.
    explicit RecentFileList(QSettings& settings);

    /// Puts the path (made absolute) first; when it was in the list already it moves up
    /// instead, and the oldest entry drops off a full list. Writes the list back.
    void Add(const std::string& path);
    /// Entry 0 is the newest.
    const std::vector<std::string>& Entries() const { return m_entries; }
    /// Entry `index`, or none.
    std::optional<std::string> Entry(int index) const;

private:
    void Write() const;

    QSettings& m_settings;
    std::vector<std::string> m_entries;
};
