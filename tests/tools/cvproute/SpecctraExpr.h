#pragma once
// A reader of Specctra files for the tests, of their own making: a file as nested lists of
// tokens, the string quote as the file declares it.

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// One list of a Specctra file, or one token (quotes taken off, the pieces of a pin
/// reference joined).
struct Expr {
    std::string atom;
    std::vector<Expr> list;
    bool is_list = false;

    std::string Head() const { return is_list && !list.empty() ? list[0].atom : ""; }
    /// Every list below this one (at any depth) whose first token is `head`.
    void FindAll(std::string_view head, std::vector<const Expr*>& found) const {
        if (Head() == head)
            found.push_back(this);
        for (const Expr& e : list)
            e.FindAll(head, found);
    }
};

class SpecctraReader {
public:
    explicit SpecctraReader(std::string text) : m_text(std::move(text)) {}

    Expr ReadFile() {
        Skip();
        Expr top = Read();
        Skip();
        if (m_pos != m_text.size())
            throw std::runtime_error("text after the closing parenthesis");
        return top;
    }

private:
    void Skip() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    Expr Read() {
        if (m_pos >= m_text.size())
            throw std::runtime_error("unexpected end");
        if (m_text[m_pos] == ')')
            throw std::runtime_error("unbalanced ')'");
        if (m_text[m_pos] != '(')
            return Expr{Token(), {}, false};
        ++m_pos;
        Expr e;
        e.is_list = true;
        for (;;) {
            Skip();
            if (m_pos >= m_text.size())
                throw std::runtime_error("unbalanced '('");
            if (m_text[m_pos] == ')') {
                ++m_pos;
                break;
            }
            if (e.Head() == "string_quote") {
                // The declaration names the quote character itself, alone.
                m_quote = m_text[m_pos++];
                e.list.push_back(Expr{std::string(1, m_quote), {}, false});
                continue;
            }
            e.list.push_back(Read());
        }
        return e;
    }
    std::string Token() {
        std::string token;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (m_quote && c == m_quote) {
                const std::size_t end = m_text.find(m_quote, m_pos + 1);
                if (end == std::string::npos)
                    throw std::runtime_error("open quote");
                token += m_text.substr(m_pos + 1, end - m_pos - 1);
                m_pos = end + 1;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')')
                break;
            token += c;
            ++m_pos;
        }
        return token;
    }

    std::string m_text;
    std::size_t m_pos = 0;
    char m_quote = 0;
};
