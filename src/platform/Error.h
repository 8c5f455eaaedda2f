#pragma once
// The one exception type of Corvane. Readers, number conversions and writers throw it with
// the message that the user is shown; whoever starts the operation catches it and shows it.

#include <stdexcept>
#include <string>

class CorvaneError : public std::runtime_error {
public:
    explicit CorvaneError(const std::string& message) : std::runtime_error(message) {}

    /// The same error with a caller's context in front, as readers add their own name
    /// and a line break on the way up.
    CorvaneError Prefixed(const std::string& context) const {
        return CorvaneError(context + what());
    }
};
