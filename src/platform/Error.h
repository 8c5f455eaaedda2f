#pragma once
// The one exception type of Corvane. Readers, number conversions and writers throw it with
// the message that the user is shown; whoever starts the operation catches it and shows it.

#include <stdexcept>
#include <string>

class CorvaneError : public std::runtime_error {
public:
    explicit CorvaneError(const std::string& message) : std::runtime_error(Showable(message)) {}

    /// The same error with a caller's context in front, as readers add their own name
    /// and a line break on the way up.
    CorvaneError Prefixed(const std::string& context) const {
        return CorvaneError(context + what());
    }

private:
    /// A message quotes what a damaged file holds, NUL bytes too; what() would end at the
    /// first of them and lose the rest of the message, so each is written as "\0".
    static std::string Showable(const std::string& message) {
        if (message.find('\0') == std::string::npos)
            return message;
        std::string shown;
        for (const char c : message) {
            if (c == '\0')
                shown += "\\0";
            else
                shown += c;
        }
        return shown;
    }
};
