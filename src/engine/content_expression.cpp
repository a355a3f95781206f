/*
 * Evaluates arithmetic in content texts and substitutes the results. expandExpressions copies a
 * text and replaces each braced part, either directly with a variable's text or through evaluate,
 * which runs a Parser over it once. The parser is a recursive descent: sum calls product, product
 * calls unary, unary calls atom, and atom returns to sum for parentheses, so the call depth gives
 * the operator precedence. All of them advance one shared position, and errors leave as
 * std::runtime_error.
 */
#include "engine/content_expression.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

class Parser {
public:
    // Keeps a view and a reference, not copies, so the text and the scope must outlive the parser.
    Parser(std::string_view text, const Scope& scope) : s_(text), scope_(scope) {}

    double parse() {
        double v = sum();
        skip();
        // Anything left after a complete sum is an error, so "1 2" is refused instead of yielding
        // 1.
        if (pos_ != s_.size()) fail();
        return v;
    }

private:
    [[noreturn]] void fail() const {
        throw std::runtime_error("bad expression '" + std::string(s_) + "'");
    }
    void skip() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    // Folds from left to right: "10-4-3" becomes 6, then 3. Each operand is a whole product, so
    // "2+3*4" adds 12 to 2.
    double sum() {
        double v = product();
        for (;;) {
            skip();
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) {
                char op = s_[pos_++];
                double r = product();
                v = op == '+' ? v + r : v - r;
            } else {
                return v;
            }
        }
    }
    double product() {
        double v = unary();
        for (;;) {
            skip();
            if (pos_ < s_.size() && (s_[pos_] == '*' || s_[pos_] == '/')) {
                char op = s_[pos_++];
                double r = unary();
                // Division by zero is reported as a bad expression, so no infinity reaches the
                // output.
                if (op == '/' && r == 0) fail();
                v = op == '*' ? v * r : v / r;
            } else {
                return v;
            }
        }
    }
    // Recursion allows repeated signs, and because product takes its operands from here, "2*-3"
    // gives -6.
    double unary() {
        skip();
        if (pos_ < s_.size() && s_[pos_] == '-') {
            ++pos_;
            return -unary();
        }
        return atom();
    }
    double atom() {
        skip();
        if (pos_ >= s_.size()) fail();
        char c = s_[pos_];
        if (c == '(') {
            ++pos_;
            double v = sum();
            skip();
            if (pos_ >= s_.size() || s_[pos_] != ')') fail();
            ++pos_;
            return v;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            std::size_t start = pos_;
            while (pos_ < s_.size() &&
                   (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.'))
                ++pos_;
            return std::stod(std::string(s_.substr(start, pos_ - start)));
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t start = pos_;
            while (pos_ < s_.size() &&
                   (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
                ++pos_;
            std::string name(s_.substr(start, pos_ - start));
            auto it = scope_.find(name);
            if (it == scope_.end()) throw std::runtime_error("unknown variable '" + name + "'");
            char* end = nullptr;
            double v = std::strtod(it->second.c_str(), &end);
            // The whole text must be a number: for "12px" strtod stops at 'p' and the variable is
            // refused. Empty text needs its own test, since there the end pointer already stands
            // on the terminator.
            if (it->second.empty() || *end != 0)
                throw std::runtime_error("'" + name + "' is '" + it->second + "', not a number");
            return v;
        }
        fail();
    }

    std::string_view s_;
    const Scope& scope_;
    std::size_t pos_ = 0;
};

}  // namespace

double evaluate(std::string_view expression, const Scope& scope) {
    return Parser(expression, scope).parse();
}

std::string expandExpressions(std::string_view text, const Scope& scope) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A doubled brace is consumed as a pair and starts no expression. A '}' outside an
        // expression is copied like any other character.
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '{') {
            auto end = text.find('}', i);
            if (end == std::string_view::npos)
                throw std::runtime_error("unclosed '{' in '" + std::string(text) + "'");
            std::string_view inner = text.substr(i + 1, end - i - 1);
            // An exact name match comes first, so a variable may hold text that is no number. The
            // match includes spaces: "{ label }" misses it, goes to evaluate and then needs a
            // numeric value.
            if (auto it = scope.find(inner); it != scope.end()) {
                out += it->second;
                // Leaves i on the closing brace; the loop's own increment steps past it.
                i = end;
                continue;
            }
            double v = evaluate(inner, scope);
            // Whole results are written as integers. With i = 3, "{i*140-280}" gives "140", while
            // "{i/2}" gives "1.5".
            out += v == std::floor(v) ? fmt::format("{}", static_cast<long long>(v))
                                      : fmt::format("{}", v);
            i = end;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
