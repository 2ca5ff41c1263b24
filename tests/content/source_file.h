// Just enough of a reader of C++ to tell which string literals reach which argument of which call.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

struct Token {
    enum class Kind { Word, Literal, Mark };

    Kind kind;
    std::string text; // a literal's is without its quotes
    int line;
    bool beginsLine;

    bool is(std::string_view spelling) const { return kind != Kind::Literal && text == spelling; }
};

using Tokens = std::span<const Token>;

class SourceFile {
public:
    struct Parameter {
        std::string function;
        std::size_t position;
        std::size_t among;
    };

    static SourceFile read(const std::string& folder, const std::string& path);
    // Every .h and .cpp below the folder.
    static std::vector<SourceFile> readAll(const std::string& folder);

    // From that folder.
    std::string path;
    std::vector<Token> tokens;
    std::set<std::string> literals;

    // The argument lists of all calls of that name.
    std::vector<std::vector<Tokens>> callsOf(std::string_view function) const;
    // What the last `name = ...` or `for (... name : ...)` before that token gives it; empty when there is none.
    Tokens valueOf(std::string_view name, const Token* before) const;
    // When the word is a parameter of the function that it stands in.
    std::optional<Parameter> parameterAt(const Token& word) const;
    // Between the braces of `name { ... }`.
    Tokens bodyOf(std::string_view name) const;
    bool hasLiteral(const std::string& text) const { return literals.contains(text); }

private:
    Tokens expressionAt(std::size_t from) const;
    std::vector<Tokens> listAfter(std::size_t bracket) const;
};
