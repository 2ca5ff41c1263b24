/*
 * Turns the text of an art source into a tree, using indentation for nesting. One cursor, `next`,
 * is shared by the whole recursion: a block reads lines until one is indented too little, and
 * leaves that line for the block around it. Key lines become no statements; they change the
 * letters known to the later statements of their block and to the blocks inside those.
 */
#include "bake/art/statement.h"

#include "bake/content_error.h"
#include "bake/source_files.h"

namespace bake::art {

namespace {

constexpr std::size_t nowhere = std::string::npos;

std::shared_ptr<const Keys> standardKeys() {
    Keys keys{{'k', {"'ink0'"}}, {'w', {"'stone3'"}}, {'-', {"'dark'"}}, {'+', {"'light'"}}, {'~', {"'shadow'"}}};
    // Makes '0' to '3' the steps 0 to 3 of the formula `c`.
    addKeys(keys, {"0123", "c"});
    return std::make_shared<Keys>(keys);
}

// Splits at spaces outside double quotes, and keeps the quotes in the word. A "#" that stands
// alone ends the line, so `a b # c` gives `a` and `b`, while a "#" inside a longer word stays.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words{""};
    bool quoted = false;
    for (const char character : line) {
        if (character == '"') quoted = !quoted;
        if (quoted || character != ' ')
            words.back() += character;
        else if (words.back() == "#")
            break;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty() || words.back() == "#") words.pop_back();
    return words;
}

// The "=" of a comparison or inside a text names nothing.
Argument argumentOf(const std::string& word) {
    // Searching from 1 leaves a leading "=" in the value. `x=3` gets the name `x`, but `a==b` and
    // `a<=b` stay whole. With the sign at 1, the character before it is a name even if it is one
    // of "!<>", so those can be grid letters too.
    const std::size_t sign = word.find('=', 1);
    const bool names = sign != nowhere && word[0] != '"' && word[sign + 1] != '=' &&
                       (sign == 1 || std::string_view("!<>").find(word[sign - 1]) == nowhere);
    return names ? Argument{word.substr(0, sign), word.substr(sign + 1)} : Argument{"", word};
}

class Parser {
public:
    Parser(const ArtFile& owner, std::string_view source) : file(owner), lines(linesOf(source)) {}

    // The statements that are indented by at least this much.
    std::vector<Statement> block(std::size_t indent, std::shared_ptr<const Keys> keys) {
        std::vector<Statement> statements;
        while (next < lines.size()) {
            const std::vector<std::string> words = wordsOf(lines[next]);
            // Skipped before the indentation is looked at, so a remark at the left edge doesn't
            // end a block.
            if (words.empty() || words[0][0] == '#') {
                ++next;
                continue;
            }
            if (indentOf(next) < indent) break;
            Statement statement = statementOf(words, keys);
            if (statement.command == "key")
                keys = withKeys(*keys, statement);
            else
                statements.push_back(std::move(statement));
        }
        return statements;
    }

private:
    std::size_t indentOf(std::size_t line) const { return lines[line].find_first_not_of(' '); }

    Statement statementOf(const std::vector<std::string>& words, const std::shared_ptr<const Keys>& keys) {
        const std::size_t inner = indentOf(next) + 1;
        Statement statement;
        statement.file = &file;
        // Moves past the line before its children or rows are read, and yields a line number that
        // counts from 1. The indentation has to be taken before this.
        statement.line = static_cast<int>(++next);
        statement.command = words[0];
        for (std::size_t i = 1; i < words.size(); ++i) statement.arguments.push_back(argumentOf(words[i]));
        if (statement.command == "grid" || statement.command == "tile") {
            statement.keys = keys;
            statement.rows = rows(inner);
            if (statement.rows.empty()) statement.fail("its rows are missing: indent them under it");
        } else {
            statement.children = block(inner, keys);
        }
        return statement;
    }

    std::vector<std::string> rows(std::size_t indent) {
        std::vector<std::string> found;
        // Rows are taken as they stand, so one may begin with "#". A blank line ends them, as does
        // a smaller indentation.
        for (; next < lines.size() && indentOf(next) != nowhere && indentOf(next) >= indent; ++next) {
            const std::string row = lines[next].substr(indentOf(next));
            found.push_back(row.substr(0, row.find(' ')));
        }
        return found;
    }

    static std::shared_ptr<const Keys> withKeys(Keys keys, const Statement& line) {
        line.refuseChildren();
        for (const Argument& argument : line.arguments) {
            if (argument.name.empty()) line.fail("a key is written LETTERS=COLOUR");
            addKeys(keys, argument);
        }
        return std::make_shared<Keys>(std::move(keys));
    }

    const ArtFile& file;
    std::vector<std::string> lines;
    std::size_t next = 0;
};

} // namespace

void addKeys(Keys& keys, const Argument& argument) {
    const std::string& letters = argument.name;
    // A single letter stands for the whole value. In a longer name the position is the step, and
    // "_" passes over one: `_ab=c` gives `a` step 1 and `b` step 2.
    if (letters.size() == 1)
        keys[letters[0]] = {argument.value};
    else
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (letters[i] != '_') keys[letters[i]] = {argument.value, static_cast<int>(i)};
}

void Statement::fail(const std::string& message) const {
    throw ContentError(file->name, line, message);
}

void Statement::refuseChildren() const {
    if (!children.empty()) children.front().fail("nothing belongs under \"" + command + "\"");
}

ArtFile::ArtFile(std::string fileName, std::string_view source) : name(std::move(fileName)) {
    // The statements keep a pointer to this object, so it must outlive them and stay at its
    // address.
    statements = Parser(*this, source).block(0, standardKeys());
}

} // namespace bake::art
