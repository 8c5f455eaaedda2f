#pragma once
// Where progress and check results go. The shell's log window implements it; the lower
// layers only ever see this interface, and tests collect the lines.

#include <string>
#include <string_view>

class Log {
public:
    virtual ~Log() = default;

    /// Appends text as it stands; callers end each line with "\r\n" themselves.
    virtual void AddLine(std::string_view text) = 0;

    /// Empties the log.
    virtual void Clear() = 0;
};

/// A log that keeps everything it is given, for headless runs and tests.
class StringLog : public Log {
public:
    void AddLine(std::string_view text) override { m_text.append(text); }
    void Clear() override { m_text.clear(); }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
