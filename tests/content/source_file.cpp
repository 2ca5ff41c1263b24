/*
 * Cuts C++ text into a flat list of words, string literals and marks, and answers questions about
 * it by matching names and counting brackets, without a real parse. SourceFile::read fills the
 * tokens and the set of literals, and the queries then find a spot in the list and lean on
 * expressionAt and listAfter to cut out what follows. The spans they return point into the tokens
 * of that SourceFile, so they are good only while it lives and its list stays unchanged.
 */
#include "content/source_file.h"

#include "engine/platform/files.h"

#include <filesystem>

namespace {

bool isWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

// A backslash takes the next character with it, so in `"a\"b"` the search goes from index 2 to 4
// and returns 5, the real end. Without a closing quote the result is at or just past the end of
// the source.
std::size_t closingQuote(std::string_view source, std::size_t opening) {
    std::size_t at = opening + 1;
    while (at < source.size() && source[at] != source[opening]) at += source[at] == '\\' ? 2 : 1;
    return at;
}

std::vector<Token> tokensOf(std::string_view source) {
    std::vector<Token> tokens;
    int line = 1;
    for (std::size_t at = 0, end = 0; at < source.size(); at = end) {
        // A token begins a line only when it stands in the first column, so indented code never
        // does. parameterAt relies on this to find where a function starts.
        const auto add = [&](Token::Kind kind, std::size_t from, std::size_t to) {
            tokens.push_back(
                {kind, std::string(source.substr(from, to - from)), line, at == 0 || source[at - 1] == '\n'});
        };
        const char first = source[at];
        const std::string_view pair = source.substr(at, 2);
        end = at + 1;
        if (first == '\n') {
            ++line;
        } else if (pair == "//") {
            // Stops on the line break and not past it, so the next turn still counts the line. A
            // comment that ends the source gives npos, which ends the loop.
            end = source.find('\n', at);
        } else if (first == '"' || first == '\'') {
            end = closingQuote(source, at) + 1;
            // A character literal is skipped whole and leaves no token, so a bracket or comma in
            // one can't upset the counting of depth.
            if (first == '"') add(Token::Kind::Literal, at + 1, end - 1);
        } else if (isWordCharacter(first)) {
            // An apostrophe here parts the digits of a number.
            while (end < source.size() && (isWordCharacter(source[end]) || source[end] == '\'')) ++end;
            add(Token::Kind::Word, at, end);
        } else if (first != ' ') {
            // Left as single marks, `==` would look like the `=` of a declaration to valueOf, and
            // `::` like the colon of a range-based for.
            if (pair == "::" || pair == "==" || pair == "!=" || pair == "->") ++end;
            add(Token::Kind::Mark, at, end);
        }
    }
    return tokens;
}

int depthChange(const Token& token) {
    if (token.is("(") || token.is("{") || token.is("[")) return 1;
    return token.is(")") || token.is("}") || token.is("]") ? -1 : 0;
}

} // namespace

SourceFile SourceFile::read(const std::string& folder, const std::string& path) {
    SourceFile file;
    file.path = path;
    file.tokens = tokensOf(readAsset(folder + '/' + path));
    for (const Token& token : file.tokens)
        if (token.kind == Token::Kind::Literal) file.literals.insert(token.text);
    return file;
}

std::vector<SourceFile> SourceFile::readAll(const std::string& folder) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
            files.push_back(read(folder, entry.path().lexically_relative(folder)));
    }
    return files;
}

Tokens SourceFile::expressionAt(std::size_t from) const {
    std::size_t end = from;
    // Runs up to the comma or semicolon at the starting level, or the bracket that closes what
    // surrounds it, and leaves that token out. In `f(g(b, c), d)`, starting at `g`, the comma
    // after `b` is at depth 1 and is passed over, so the result is `g(b, c)`.
    for (int depth = 0; end < tokens.size(); ++end) {
        depth += depthChange(tokens[end]);
        if (depth < 0 || (depth == 0 && (tokens[end].is(",") || tokens[end].is(";")))) break;
    }
    return Tokens(tokens).subspan(from, end - from);
}

std::vector<Tokens> SourceFile::listAfter(std::size_t bracket) const {
    std::vector<Tokens> items;
    // `at` stays on the opening bracket or a comma, and the item's size plus one leads to the next
    // separator. With `(a, b)` at 10, the items start at 11 and 13, and `)` at 14 ends the loop.
    // An empty `()` gives one empty item, not an empty list.
    for (std::size_t at = bracket; at == bracket || tokens[at].is(","); at += items.back().size() + 1)
        items.push_back(expressionAt(at + 1));
    return items;
}

std::vector<std::vector<Tokens>> SourceFile::callsOf(std::string_view function) const {
    const auto readsSceneField = [this](std::size_t at) { return at >= 2 && tokens[at - 2].is("fields"); };
    std::vector<std::vector<Tokens>> calls;
    // Only the name and the bracket after it are matched, so a declaration or definition of the
    // function is listed along with its calls.
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at)
        if (tokens[at].text == function && tokens[at + 1].is("(") && !readsSceneField(at))
            calls.push_back(listAfter(at + 1));
    return calls;
}

Tokens SourceFile::valueOf(std::string_view name, const Token* before) const {
    // `before` must point into this file's own tokens, because its index comes from pointer
    // subtraction. The search runs backwards, so the nearest declaration wins.
    for (std::ptrdiff_t at = before - tokens.data() - 2; at > 0; --at) {
        const Token& type = tokens[at - 1];
        // `int x = 1` counts, but `; x = 2` and `a.x = 2` don't, since a mark other than `*` or
        // `&` comes before the name.
        const bool declared = type.kind == Token::Kind::Word || type.is("*") || type.is("&");
        if (tokens[at].text == name && declared && (tokens[at + 1].is("=") || tokens[at + 1].is(":")))
            return expressionAt(at + 2);
    }
    return {};
}

std::optional<SourceFile::Parameter> SourceFile::parameterAt(const Token& word) const {
    // Goes back to the nearest token in the first column, taken as the start of the function, and
    // then on to its first bracket. Meeting the word before that bracket means that it isn't among
    // the parameters.
    std::size_t at = &word - tokens.data();
    while (at > 0 && !tokens[at].beginsLine) --at;
    while (&tokens[at] != &word && !tokens[at].is("(")) ++at;
    if (&tokens[at] == &word) return std::nullopt;

    const std::vector<Tokens> parameters = listAfter(at);
    // A parameter's name is its last token. For `delay` in `void show(const Text& key, int delay)`
    // the answer is `show`, position 1 among 2.
    for (std::size_t position = 0; position < parameters.size(); ++position)
        if (!parameters[position].empty() && parameters[position].back().is(word.text))
            return Parameter{tokens[at - 1].text, position, parameters.size()};
    return std::nullopt;
}

Tokens SourceFile::bodyOf(std::string_view name) const {
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
        if (!tokens[at].is(name) || !tokens[at + 1].is("{")) continue;
        // expressionAt goes on past the closing brace until a separator, so cutting one token from
        // both ends gives the body when a semicolon, a comma or an outer closing bracket follows,
        // as in `name { ... };`.
        const Tokens braced = expressionAt(at + 1);
        return braced.subspan(1, braced.size() - 2);
    }
    return {};
}
