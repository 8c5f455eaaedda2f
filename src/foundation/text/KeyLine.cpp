#include "foundation/text/KeyLine.h"

#include "foundation/text/Trim.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr char QUOTE = '"';

/// What a character can be to the splitter, as bits; looked up rather than compared, as the
/// readers split every line of a project.
enum CharClass : unsigned char {
    KEY_TERMINATOR = 1, ///< blank, ':', ',', line feed or tab: ends a key
    SEPARATOR = 2,      ///< blank, ',', line feed or tab: separates parameters
    INNER_WHITE = 4,    ///< vertical tab, form feed, carriage return: white space, no separator
    WHITE = 8,          ///< any of WHITE_SPACE
    QUOTE_MARK = 16,    ///< the double quote
};

constexpr std::array<unsigned char, 256> CHAR_CLASSES = [] {
    std::array<unsigned char, 256> classes{};
    for (const unsigned char c : std::string_view(" ,\n\t"))
        classes[c] = KEY_TERMINATOR | SEPARATOR;
    classes[':'] = KEY_TERMINATOR;
    for (const unsigned char c : std::string_view("\v\f\r"))
        classes[c] = INNER_WHITE;
    for (const unsigned char c : WHITE_SPACE)
        classes[c] |= WHITE;
    classes[static_cast<unsigned char>(QUOTE)] = QUOTE_MARK;
    return classes;
}();

constexpr unsigned char class_of(char c) {
    return CHAR_CLASSES[static_cast<unsigned char>(c)];
}

/// Every separator lies below this character.
constexpr unsigned char FIRST_PLAIN = ',' + 1;
static_assert([] {
    for (int c = FIRST_PLAIN; c < 256; ++c)
        if (CHAR_CLASSES[c] & SEPARATOR)
            return false;
    return true;
}());

/// The end of the run of characters that starts at `p`: the first separator, or `end`.
/// Eight characters are looked at together while eight remain, as the numbers of a project
/// are long; a word in which no character lies below FIRST_PLAIN holds no separator.
const char* run_end(const char* p, const char* const end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ONES = 0x0101010101010101;
        constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            // The high bit of each byte below FIRST_PLAIN; the lowest one set is the first.
            const std::uint64_t low = (word - ONES * FIRST_PLAIN) & ~word & HIGH_BITS;
            if (low != 0) {
                p += std::countr_zero(low) / 8;
                break;
            }
            p += 8;
        }
    }
    while (p != end && !(class_of(*p) & SEPARATOR))
        ++p;
    return p;
}

/// As trim, by the table: lines of a project are indented.
std::string_view trimmed(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (class_of(*begin) & WHITE))
        ++begin;
    while (end != begin && (class_of(end[-1]) & WHITE))
        --end;
    return std::string_view(begin, end - begin);
}

/// Room for the parameters of nearly every line of a project, given to a list of them the
/// first time it is filled: it then grows once rather than step by step.
constexpr std::size_t USUAL_PARAMS = 16;

/// The parameters of one line as parse_params adds them: the first USUAL_PARAMS in place,
/// any further ones in a vector, so that the usual line is split without an allocation.
class ParamViews {
public:
    void push_back(std::string_view param) {
        if (m_count < m_first.size())
            m_first[m_count] = param;
        else
            m_more.push_back(param);
        ++m_count;
    }
    std::size_t size() const { return m_count; }

    /// Appends copies of the parameters, in order, to `params`.
    void CopyTo(std::vector<std::string>& params) const {
        params.reserve(params.size() + m_count);
        for (std::size_t i = 0; i < std::min(m_count, m_first.size()); ++i)
            params.emplace_back(m_first[i]);
        for (const std::string_view param : m_more)
            params.emplace_back(param);
    }

private:
    std::array<std::string_view, USUAL_PARAMS> m_first;
    std::vector<std::string_view> m_more;
    std::size_t m_count = 0;
};

/// Adds the parameters of the text behind the key (already trimmed) to `params`, in one walk
/// over the text. Each parameter is the next run of characters between separators (so it
/// may hold ':'), trimmed; the first run that trims to nothing ends the list. A run opening
/// with a quote (after its white space) is instead the text from that quote to the next one
/// or the end, and counts even when it is empty; the walk resumes just past the closing
/// quote. Only the very first parameter opens with a quote at the start of the text itself,
/// not after a separator.
template <typename Params> void parse_params(std::string_view text, Params& params) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto quoted_from = [&](const char* quote) {
        const char* const start = quote + 1;
        const char* close = start;
        while (close != end && *close != QUOTE)
            ++close;
        p = close == end ? end : close + 1;
        params.push_back(trimmed(std::string_view(start, close - start)));
    };
    // A run after the first may open a quoted parameter; the first only where the text does.
    bool quotes_open = p != end && *p == QUOTE;
    if (quotes_open)
        quoted_from(p);
    for (;;) {
        while (p != end && (class_of(*p) & SEPARATOR))
            ++p;
        if (p == end)
            return;
        const char* const start = p;
        p = run_end(p, end);
        std::string_view run(start, p - start);
        if (p != end)
            ++p; // the separator that ended the run
        // Nearly every run is a parameter as it stands: no quote and no white space at its ends.
        const unsigned char ends = class_of(run.front()) | class_of(run.back());
        if (!(ends & (INNER_WHITE | QUOTE_MARK))) {
            params.push_back(run);
            quotes_open = true;
            continue;
        }
        // Of white space a run holds only what separates nothing, which is rare.
        if (ends & INNER_WHITE)
            run = trimmed(run);
        if (quotes_open && run.starts_with(QUOTE)) {
            quoted_from(run.data());
        } else {
            if (run.empty())
                return;
            params.push_back(run);
        }
        quotes_open = true;
    }
}

/// What parse_key_line gives besides the parameters.
struct KeyAndResult {
    int result = KEY_LINE_EMPTY;
    std::string_view key;
};

/// Splits `line` as parse_key_line does, adding its parameters to `params`.
template <typename Params> KeyAndResult split_line(std::string_view line, Params& params) {
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '/')
        return {};
    std::size_t key_start = 0;
    while (key_start < text.size() && (class_of(text[key_start]) & KEY_TERMINATOR))
        ++key_start;
    if (key_start == text.size())
        return {KEY_LINE_NO_KEY, {}};
    std::size_t key_end = key_start;
    while (key_end < text.size() && !(class_of(text[key_end]) & KEY_TERMINATOR))
        ++key_end;
    const std::string_view key = trimmed(text.substr(key_start, key_end - key_start));
    // The parameters start just past the key's terminator, however many terminators came
    // before the key.
    if (key_end < text.size())
        parse_params(trimmed(text.substr(key_end + 1)), params);
    return {1 + static_cast<int>(params.size()), key};
}

} // namespace

const std::string& KeyLine::param(std::size_t index) const {
    static const std::string empty;
    return index < params.size() ? params[index] : empty;
}

void parse_key_line(std::string_view line, KeyLineView& parsed) {
    parsed.params.clear();
    if (parsed.params.capacity() == 0)
        parsed.params.reserve(USUAL_PARAMS);
    const KeyAndResult split = split_line(line, parsed.params);
    parsed.result = split.result;
    parsed.key = split.key;
}

KeyLine parse_key_line(std::string_view line) {
    ParamViews params;
    const KeyAndResult split = split_line(line, params);
    KeyLine parsed;
    parsed.result = split.result;
    parsed.key = split.key;
    params.CopyTo(parsed.params);
    return parsed;
}

std::vector<std::string> split_words(std::string_view line) {
    enum class State { Outside, Word, QuotedWord };
    std::vector<std::string> words;
    State state = State::Outside;
    std::string word;
    for (const char c : line) {
        const bool separator = c == ' ' || c == '\t' || c == '\n';
        switch (state) {
        case State::Outside:
            if (!separator) {
                state = c == QUOTE ? State::QuotedWord : State::Word;
                word = c == QUOTE ? std::string() : std::string(1, c);
            }
            break;
        case State::Word:
            if (separator) {
                words.push_back(std::move(word));
                state = State::Outside;
            } else {
                word += c;
            }
            break;
        case State::QuotedWord:
            if (c == QUOTE) {
                words.push_back(std::move(word));
                state = State::Outside;
            } else {
                word += c;
            }
            break;
        }
    }
    // The end of the line ends an unquoted word; a quoted one left open is dropped.
    if (state == State::Word)
        words.push_back(std::move(word));
    return words;
}

TokenReader::TokenReader(std::string_view text, std::optional<std::size_t> max_length)
    : m_text(text), m_has_tokens(!text.empty() && (!max_length || text.size() <= *max_length)) {}

std::optional<std::string_view> TokenReader::next_token(std::string_view delimiters) {
    if (!m_has_tokens || delimiters.empty() || m_position > m_text.size())
        return std::nullopt;
    const std::size_t start = m_position;
    const std::size_t end = std::min(m_text.find_first_of(delimiters, start), m_text.size());
    m_position = end + 1;
    return std::string_view(m_text).substr(start, end - start);
}

SplitText split_at_char(std::string_view text, char c, bool from_end) {
    const std::size_t at = from_end ? text.rfind(c) : text.find(c);
    if (at == std::string_view::npos)
        return {false, std::string(text), {}};
    return {true, std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}
