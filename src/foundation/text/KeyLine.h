#pragma once
// Splitting lines of text files: key and parameters of the project, footprint and options
// formats, blank-separated words with quotes (router session files), tokens by delimiter
// characters (netlists, footprint descriptions) and a cut at one character.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The named values of `KeyLine::result`; any other value is 1 + the parameter count.
enum KeyLineResult : int {
    KEY_LINE_NO_KEY = -1, ///< the line holds only key terminators such as ':' and ','
    KEY_LINE_EMPTY = 0,   ///< an empty line, or a comment (first character '/')
};

/// One line split into a key and its parameters.
struct KeyLine {
    int result = KEY_LINE_EMPTY; ///< KEY_LINE_EMPTY, KEY_LINE_NO_KEY or 1 + params.size()
    std::string key;
    std::vector<std::string> params;

    /// Parameter `index`, or the empty text when the line has fewer; readers treat a missing
    /// parameter like an empty one.
    const std::string& param(std::size_t index) const;
};

/// A line split as parse_key_line splits it, its key and parameters viewing the line: for
/// readers of long sections, which need no copies of the parts.
struct KeyLineView {
    int result = KEY_LINE_EMPTY; ///< as KeyLine::result
    std::string_view key;
    std::vector<std::string_view> params;

    /// As KeyLine::param: the empty text for a parameter that the line lacks.
    std::string_view param(std::size_t index) const {
        return index < params.size() ? params[index] : std::string_view();
    }
};

/// Splits `line` as parse_key_line does into `parsed`, whose vector is reused; the views
/// are valid while the line's text is.
void parse_key_line(std::string_view line, KeyLineView& parsed);

/// Splits a line "key: a, b "c d"" into the key and the parameters a, b and c d.
/// The key ends at a blank, ':', ',', line feed or tab; parameters are separated by blanks,
/// ',', line feeds and tabs (so a parameter may hold ':'); a parameter opening with a double
/// quote runs to the next one and keeps its separators. The line is taken trimmed.
KeyLine parse_key_line(std::string_view line);

/// Blank-, tab- and line-feed-separated words; a word opening with a double quote runs to the
/// next one (quotes dropped, the word kept even when empty); a quote inside an unquoted word
/// is kept; a quoted word left open at the end of the line is dropped.
std::vector<std::string> split_words(std::string_view line);

/// Walks a text token by token, each ended by one of the delimiters given with that call, or
/// by the end of the text. Two delimiters in a row give an empty token, and so does a
/// delimiter at the very end: "a,," with "," gives "a", "", "", then nothing.
class TokenReader {
public:
    /// An empty text has no tokens; so has a text longer than `max_length` when one is given.
    explicit TokenReader(std::string_view text,
                         std::optional<std::size_t> max_length = std::nullopt);

    /// The next token, valid while this reader lives; std::nullopt once the text is used up,
    /// or when `delimiters` is empty.
    std::optional<std::string_view> next_token(std::string_view delimiters);

private:
    std::string m_text;
    std::size_t m_position = 0;
    bool m_has_tokens = false;
};

/// A text cut in two at one character.
struct SplitText {
    bool found = false;
    std::string before; ///< the whole text when the character does not occur
    std::string after;
};

/// Cuts `text` at the first occurrence of `c`, or at the last one when `from_end`.
SplitText split_at_char(std::string_view text, char c, bool from_end);
