#include "foundation/text/KeyLine.h"

#include "foundation/text/Trim.h"

namespace {

constexpr std::string_view KEY_TERMINATORS = " :,\n\t";
constexpr std::string_view PARAM_SEPARATORS = " ,\n\t";
constexpr char QUOTE = '"';

/// Walks the parameter text of a key line.
class ParamScanner {
public:
    explicit ParamScanner(std::string_view text) : m_text(text) {}

    /// The next run of characters between separators; empty at the end of the text.
    /// Scanning resumes after the one separator that ended the run.
    std::string_view token() {
        const std::size_t start = skip(m_pos, true);
        const std::size_t end = skip(start, false);
        m_pos = std::min(end + 1, m_text.size());
        return m_text.substr(start, end - start);
    }

    /// The text from just past the quote at `quote` to the next quote or the end of the
    /// text; scanning resumes after the closing quote.
    std::string_view quoted(std::size_t quote) {
        const std::size_t start = quote + 1;
        const std::size_t end = std::min(m_text.find(QUOTE, start), m_text.size());
        m_pos = std::min(end + 1, m_text.size());
        return m_text.substr(start, end - start);
    }

    /// Position of `part`, a view into the scanned text.
    std::size_t offset_of(std::string_view part) const {
        return static_cast<std::size_t>(part.data() - m_text.data());
    }

    void drop_front(std::size_t n) {
        m_text.remove_prefix(n);
        m_pos = 0;
    }

private:
    /// One of PARAM_SEPARATORS.
    static constexpr bool is_separator(char c) {
        return c == ' ' || c == ',' || c == '\n' || c == '\t';
    }
    /// The first position from `from` on whose character is (`separators` false) or is not
    /// (`separators` true) a separator; the size of the text when there is none.
    std::size_t skip(std::size_t from, bool separators) const {
        while (from < m_text.size() && is_separator(m_text[from]) == separators)
            ++from;
        return from;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

/// Adds the parameters of the text behind the key (already trimmed) to `params`.
void parse_params(std::string_view text, std::vector<std::string_view>& params) {
    ParamScanner scan(text);
    std::string_view current;
    bool counts = false; // a quoted parameter counts even when it is empty
    if (text.starts_with("\"\"")) {
        scan.drop_front(2);
        counts = true;
    } else if (text.starts_with(QUOTE)) {
        current = scan.quoted(0);
        counts = true;
    } else {
        current = scan.token();
    }
    while (counts || !trim(current).empty()) {
        params.push_back(trim(current));
        current = scan.token();
        counts = false;
        const std::string_view trimmed = trim(current);
        if (trimmed.starts_with(QUOTE)) {
            current = scan.quoted(scan.offset_of(trimmed));
            counts = true;
        }
    }
}

} // namespace

const std::string& KeyLine::param(std::size_t index) const {
    static const std::string empty;
    return index < params.size() ? params[index] : empty;
}

void parse_key_line(std::string_view line, KeyLineView& parsed) {
    parsed.result = KEY_LINE_EMPTY;
    parsed.key = {};
    parsed.params.clear();
    const std::string_view text = trim(line);
    if (text.empty() || text.front() == '/')
        return;
    const std::size_t key_start = text.find_first_not_of(KEY_TERMINATORS);
    if (key_start == std::string_view::npos) {
        parsed.result = KEY_LINE_NO_KEY;
        return;
    }
    const std::size_t key_end =
        std::min(text.find_first_of(KEY_TERMINATORS, key_start), text.size());
    parsed.key = trim(text.substr(key_start, key_end - key_start));
    // The parameters start just past the key's terminator, however many terminators came
    // before the key.
    if (key_end < text.size())
        parse_params(trim(text.substr(key_end + 1)), parsed.params);
    parsed.result = 1 + static_cast<int>(parsed.params.size());
}

KeyLine parse_key_line(std::string_view line) {
    KeyLineView view;
    parse_key_line(line, view);
    KeyLine parsed;
    parsed.result = view.result;
    parsed.key = view.key;
    parsed.params.assign(view.params.begin(), view.params.end());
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
