#pragma once
// A record that a section reader kept under another name because an earlier record held its
// name: two nets of one name, two names equal in the characters the file keeps, two parts of
// one reference. Neither is dropped or merged into the other; the reader tells the caller,
// who tells the user where in the file the record stood.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

struct RenamedRecord {
    std::uint64_t position = 0; ///< where the record's first line starts in the file
    std::string name;           ///< as the file gives it
    std::string new_name;
};

/// Hands out the new names of one read: for a name, the first of name + "_2", name + "_3",
/// ... that is not taken, the name cut in front of the suffix so that the whole fits the
/// characters the file keeps. Each name's count goes on from the last one given, so that
/// many repeats of one name cost no more than the names.
class DuplicateRenamer {
public:
    /// `taken` says whether a name is in use (in the list or anywhere in the file).
    DuplicateRenamer(std::size_t max_characters, std::function<bool(std::string_view)> taken)
        : m_max(max_characters), m_taken(std::move(taken)) {}

    /// A name that is not taken; the caller puts it to use before asking again.
    std::string NewName(std::string_view name);

private:
    std::size_t m_max;
    std::function<bool(std::string_view)> m_taken;
    std::map<std::string, std::size_t, std::less<>> m_next; ///< the next suffix to try
};
