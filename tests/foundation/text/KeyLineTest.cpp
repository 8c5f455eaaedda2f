#include "foundation/text/KeyLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(KeyLine, ParseKeyLineSplitsKeyAndParameters) {
    struct Case {
        const char* line;
        int result;
        const char* key;
        Words params;
    };
    const Case cases[] = {
        {"   key:   a,b  c  ", 4, "key", {"a", "b", "c"}},
        {"key:a:b", 2, "key", {"a:b"}},
        {"units: MIL", 2, "units", {"MIL"}},
        {"pin: \"A 1\" 100 200", 4, "pin", {"A 1", "100", "200"}},
        {"key: \"a, b\" c", 3, "key", {"a, b", "c"}},
        {"key: 1 \"x y\" 2", 4, "key", {"1", "x y", "2"}},
        {"key: 1 \"\" 2", 4, "key", {"1", "", "2"}},
        {"key: \"abc", 2, "key", {"abc"}},
        {"key: \"\"", 2, "key", {""}},
        {"name: \"\" x", 3, "name", {"", "x"}},
        {"key: \"  padded  \"  ", 2, "key", {"padded"}},
        {"key: a \f b", 2, "key", {"a"}},
        {"key: a,\r,b", 2, "key", {"a"}},
        // Carriage returns, vertical tabs and form feeds separate nothing but are trimmed off
        // the ends of a parameter, quoted or not; one on its own ends the parameters.
        {"key: a\r b\v", 3, "key", {"a", "b"}},
        {"key: a\rb \fc\f", 3, "key", {"a\rb", "c"}},
        {"key: a \v\"b c\" d", 4, "key", {"a", "b c", "d"}},
        {"key: \"\v b \v\"", 2, "key", {"b"}},
        {"\tkey\t-1\t+2\t", 3, "key", {"-1", "+2"}},
        // A quote ends its parameter wherever it stands; only a parameter that opens with
        // one is quoted, and the very first only at the start of the parameters.
        {"key: a \"b\"c d", 5, "key", {"a", "b", "c", "d"}},
        {"key: a\"b c\"", 3, "key", {"a\"b", "c\""}},
        {"key: ,\"a b\"", 3, "key", {"\"a", "b\""}},
        {"key: ,, a", 2, "key", {"a"}},
        // Long parameters, looked at eight characters at a time: a separator at any place of
        // the eight ends them, and no other character does, one above 127 neither.
        {"key: 104000000 -76562500 12345678", 4, "key", {"104000000", "-76562500", "12345678"}},
        {"key: abcdefg,hijklm\tnopqr\nstuv wxy,z",
         7,
         "key",
         {"abcdefg", "hijklm", "nopqr", "stuv", "wxy", "z"}},
        {"key: a!#$%&'()*+-./;b c", 3, "key", {"a!#$%&'()*+-./;b", "c"}},
        {"key: abcdefgh\rijklm\"nop q", 3, "key", {"abcdefgh\rijklm\"nop", "q"}},
        {"key: \xC3\xA9t\xC3\xA9\xE9\xFF\x80\x7F\x80! x",
         3,
         "key",
         {"\xC3\xA9t\xC3\xA9\xE9\xFF\x80\x7F\x80!", "x"}},
        {"key:1234567890123456 12345678,", 3, "key", {"1234567890123456", "12345678"}},
        // More parameters than a line usually has, a quoted one among those beyond.
        {"key: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 \"17 a\" 18 \"\" 20",
         21,
         "key",
         {"1",  "2",  "3",  "4",  "5",  "6",  "7",    "8",  "9", "10",
          "11", "12", "13", "14", "15", "16", "17 a", "18", "",  "20"}},
        // A key ended by a blank leaves its colon to the parameters.
        {"key : a", 3, "key", {":", "a"}},
        {"key:", 1, "key", {}},
        {"key", 1, "key", {}},
        // Terminators before the key do not eat into the parameters.
        {"::key a", 2, "key", {"a"}},
        {", key: a b", 3, "key", {"a", "b"}},
        {":", KEY_LINE_NO_KEY, "", {}},
        {" :,: ", KEY_LINE_NO_KEY, "", {}},
        {"// note", KEY_LINE_EMPTY, "", {}},
        {"/x", KEY_LINE_EMPTY, "", {}},
        {" \t\r\n", KEY_LINE_EMPTY, "", {}},
    };
    // One view reused down the table, as the section readers reuse it: nothing of a longer
    // line may stay behind in a shorter one.
    KeyLineView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const KeyLine parsed = parse_key_line(c.line);
        EXPECT_EQ(parsed.result, c.result);
        EXPECT_EQ(parsed.key, c.key);
        EXPECT_EQ(parsed.params, c.params);
        parse_key_line(c.line, view);
        EXPECT_EQ(view.result, c.result);
        EXPECT_EQ(view.key, c.key);
        EXPECT_EQ(Words(view.params.begin(), view.params.end()), c.params);
    }
}

TEST(KeyLine, MissingParameterReadsEmpty) {
    const KeyLine parsed = parse_key_line("key: a b");
    EXPECT_EQ(parsed.param(1), "b");
    EXPECT_EQ(parsed.param(2), "");
    EXPECT_EQ(parsed.param(1000), "");
}

TEST(KeyLine, SplitWordsHonoursQuotes) {
    const std::pair<const char*, Words> cases[] = {
        {"a \"b c\" d", {"a", "b c", "d"}},
        {"a\"b c", {"a\"b", "c"}},
        {"a \"b c", {"a"}},
        {"\"\" x", {"", "x"}},
        {"  a\tb\n", {"a", "b"}},
        {"", {}},
    };
    for (const auto& [line, words] : cases)
        EXPECT_EQ(split_words(line), words) << line;
}

/// Every token of `reader` with the same delimiters.
Words all_tokens(TokenReader reader, std::string_view delimiters) {
    Words tokens;
    while (const auto token = reader.next_token(delimiters))
        tokens.emplace_back(*token);
    return tokens;
}

TEST(KeyLine, TokenReaderWalksByDelimiters) {
    EXPECT_EQ(all_tokens(TokenReader("a,,b"), ","), (Words{"a", "", "b"}));
    EXPECT_EQ(all_tokens(TokenReader("a b"), " "), (Words{"a", "b"}));
    EXPECT_EQ(all_tokens(TokenReader("a,"), ","), (Words{"a", ""}));
    EXPECT_EQ(all_tokens(TokenReader(""), ","), Words{});
    EXPECT_EQ(all_tokens(TokenReader("a b"), ""), Words{});

    // Delimiters may change from one token to the next, as for a netlist part line.
    TokenReader part("R1 0805@CAP 10k");
    EXPECT_EQ(part.next_token(" \t"), "R1");
    EXPECT_EQ(part.next_token("\n\r"), "0805@CAP 10k");
    EXPECT_EQ(part.next_token("\n\r"), std::nullopt);
}

TEST(KeyLine, TokenReaderTakesAnyLengthUnlessLimited) {
    std::string long_line;
    for (int i = 0; i < 100; ++i)
        long_line.append("U").append(std::to_string(i)).append(".1 ");
    ASSERT_GT(long_line.size(), 255u);
    const Words tokens = all_tokens(TokenReader(long_line), " ");
    ASSERT_EQ(tokens.size(), 101u);
    EXPECT_EQ(tokens[99], "U99.1");

    const std::string at_limit(255, 'x');
    EXPECT_EQ(all_tokens(TokenReader(at_limit, 255), "_"), Words{at_limit});
    EXPECT_EQ(all_tokens(TokenReader(at_limit + "x", 255), "_"), Words{});
}

TEST(KeyLine, SplitAtCharCutsAtFirstOrLast) {
    struct Case {
        const char* text;
        char c;
        bool from_end;
        bool found;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"dir\\sub\\file", '\\', true, true, "dir\\sub", "file"},
        {"dir\\sub\\file", '\\', false, true, "dir", "sub\\file"},
        {"part", '@', false, false, "part", ""},
        {"a@", '@', false, true, "a", ""},
        {"@b", '@', true, true, "", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SplitText split = split_at_char(c.text, c.c, c.from_end);
        EXPECT_EQ(split.found, c.found);
        EXPECT_EQ(split.before, c.before);
        EXPECT_EQ(split.after, c.after);
    }
}

} // namespace
