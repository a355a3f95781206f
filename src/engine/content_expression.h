#pragma once
// The small expressions of content files: "{i}", "{i+1}", "{i*140-280}" inside attribute texts,
// over the variables of the enclosing repeats and the parameters a template was placed with
// ("{label}"). Variables hold texts; arithmetic reads them as numbers.

#include <map>
#include <string>
#include <string_view>

namespace engine {

using Scope = std::map<std::string, std::string, std::less<>>;

// Replaces every {expression} in the text with its value (a lone variable with its text);
// throws std::runtime_error on a bad expression, an unknown variable or arithmetic on a text
// that is no number. "{{" stands for a plain "{".
std::string expandExpressions(std::string_view text, const Scope& scope);

// The value of one expression: numbers, variables, + - * / and parentheses.
double evaluate(std::string_view expression, const Scope& scope);

}  // namespace engine
