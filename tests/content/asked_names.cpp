/*
 * Reads the game's sources as tokens to find the names passed to functions that look something up.
 * The Tracer works through a list of such functions and examines the matching argument of each
 * call. If that is a parameter of the function around the call, that function joins the list, so
 * names are found through several layers of callers. Otherwise the literals in the argument, or in
 * the value its variable was given, become the names asked for.
 */
#include "content/asked_names.h"

#include "content/source_file.h"

#include <algorithm>
#include <cstdint>

namespace {

// An argument of a function that names something.
struct Lookup {
    std::string function;
    // Counted from 0.
    std::size_t position;
    NameKind kind;
    // Tells it from others of its name.
    std::size_t mostArguments = SIZE_MAX;
    // Of a function that only passes the name on: its file, without the extension, and the page it has in mind.
    std::string module;
    std::string page;
};

std::vector<Lookup> basicLookups() {
    // AddMessage is here three times because three of its arguments name texts. The 1 after
    // setSprite leaves out calls with more than one argument.
    std::vector<Lookup> lookups{{"FindText", 0, NameKind::Text},          {"FindTextObject", 0, NameKind::Text},
                                {"AddMessage", 1, NameKind::Text},        {"AddMessage", 3, NameKind::Text},
                                {"AddMessage", 4, NameKind::Text},        {"SetMenuParentActive", 0, NameKind::Page},
                                {"HideMenuParent", 0, NameKind::Page},    {"focus", 0, NameKind::Group},
                                {"SelectOption", 0, NameKind::Option},    {"SubEnable", 0, NameKind::Option},
                                {"ChangeSprite", 2, NameKind::Sprite},    {"ChangeButtonSprite", 2, NameKind::Sprite},
                                {"setSprite", 0, NameKind::Sprite, 1},    {"call", 0, NameKind::Handler},
                                {"SetInteriorActive", 0, NameKind::Area}, {"SetInteriorActive", 2, NameKind::Marker},
                                {"findMarker", 0, NameKind::Marker},      {"findWarp", 0, NameKind::Marker},
                                {"AddReward", 0, NameKind::Reward},       {"grantFrom", 1, NameKind::Reward},
                                {"grantAt", 1, NameKind::Reward}};
    for (const char* function :
         {"ChangeLabelText", "ChangeLabelAlpha", "ChangeSprite", "ChangeSpriteAlpha", "ChangeButtonVisible",
          "ChangeButtonEnabled", "ChangeButtonSprite", "ButtonIsEnabled", "ChangeWidgetEnable"}) {
        // These take a page and then one of its children, so each needs two lookups. For
        // ChangeSprite and ChangeButtonSprite they come on top of the sprite above.
        lookups.push_back({function, 0, NameKind::Page});
        lookups.push_back({function, 1, NameKind::Child});
    }
    return lookups;
}

const std::vector<SourceFile>& sources() {
    // Read on first use and then kept, so that both public functions share one reading of the
    // files.
    static const std::vector<SourceFile> files = SourceFile::readAll(DEDEZODA_SOURCES);
    return files;
}

// The path without its extension, so that a source and its header count as one module:
// "core/text/texts.cpp" gives "core/text/texts".
std::string moduleOf(const SourceFile& file) {
    return file.path.substr(0, file.path.rfind('.'));
}

// A plain name, perhaps with its class or namespace.
bool isVariable(Tokens expression) {
    return (expression.size() == 1 || (expression.size() == 3 && expression[1].is("::"))) &&
           expression.back().kind == Token::Kind::Word;
}

// What the variable was given, in this file or in a header that it includes. Empty for a parameter.
Tokens valueOf(const SourceFile& file, const Token& variable) {
    // A parameter hides whatever has the same name outside the function, and its value is known
    // only to the callers, where trace goes on looking.
    if (file.parameterAt(variable)) return {};
    if (const Tokens value = file.valueOf(variable.text, &variable); !value.empty()) return value;
    std::vector<Tokens> found;
    for (const SourceFile& header : sources()) {
        // The path in an #include is a literal of the including file, which is how an inclusion is
        // recognised. Headers included by other headers aren't searched.
        if (!header.path.ends_with(".h") || !file.hasLiteral(header.path)) continue;
        if (const Tokens value = header.valueOf(variable.text, &header.tokens.back()); !value.empty())
            found.push_back(value);
    }
    // If several headers give the name a value, there is no telling which is meant, so none is
    // taken.
    return found.size() == 1 ? found.front() : Tokens{};
}

// Goes back one step only: if the value is itself a variable, that one isn't looked up.
Tokens resolved(const SourceFile& file, Tokens expression) {
    return isVariable(expression) ? valueOf(file, expression.back()) : expression;
}

// Empty for anything but a single literal, such as a joined string or a call.
std::string soleLiteral(Tokens expression) {
    return expression.size() == 1 && expression[0].kind == Token::Kind::Literal ? expression[0].text : "";
}

class Tracer {
public:
    std::vector<AskedName> run() {
        // The list grows as it is worked off.
        for (std::size_t next = 0; next < lookups.size(); ++next) {
            // This has to be a copy: trace can add to the list, which may move its items in memory
            // and leave a reference dangling.
            const Lookup lookup = lookups[next];
            for (const SourceFile& file : sources()) {
                // A page's own operations have the same names, without the first argument.
                if (file.path.starts_with("interface/pages/")) continue;
                // A function found on the way counts only in files that include its header, so
                // that a function of the same name elsewhere isn't mistaken for it.
                if (!lookup.module.empty() && !file.hasLiteral(lookup.module + ".h")) continue;
                for (const std::vector<Tokens>& arguments : file.callsOf(lookup.function))
                    if (lookup.position < arguments.size() && arguments.size() <= lookup.mostArguments)
                        trace(file, lookup, arguments);
            }
        }
        // Hands the names over, so a Tracer is good for one run.
        return std::move(names);
    }

private:
    void trace(const SourceFile& file, const Lookup& lookup, const std::vector<Tokens>& arguments) {
        const Tokens argument = arguments[lookup.position];
        if (argument.empty()) return;
        AskedName name{.kind = lookup.kind,
                       .page = lookup.page,
                       .origin = file.path + ':' + std::to_string(argument.front().line)};
        // The basic functions have the page as their first argument. Further out, the page found
        // at the inner call is kept, since the caller's first argument may be something else.
        if (lookup.kind == NameKind::Child && lookup.module.empty())
            name.page = soleLiteral(resolved(file, arguments[0]));
        if (lookup.function == "FindText" && arguments.size() == 3) name.placeholder = soleLiteral(arguments[1]);

        // If show(name) calls FindText(name), the argument is a parameter of show, and so argument
        // 0 of show is looked up next as a text.
        const auto parameter = isVariable(argument) ? file.parameterAt(argument.back()) : std::nullopt;
        if (parameter)
            follow(
                {parameter->function, parameter->position, lookup.kind, parameter->among, moduleOf(file), name.page});
        else
            collect(resolved(file, argument), name);
    }

    // Adds a lookup unless the list has it. Without this check, functions that pass a name on to
    // themselves or to each other would keep the list growing forever. A basic lookup has no
    // module and so covers its function in every file.
    void follow(const Lookup& passer) {
        const auto isSame = [&](const Lookup& known) {
            return known.function == passer.function && known.position == passer.position &&
                   known.kind == passer.kind && (known.module.empty() || known.module == passer.module);
        };
        if (std::ranges::none_of(lookups, isSame)) lookups.push_back(passer);
    }

    // Takes every literal that may end up as the name, so cond ? "a" : "b" gives two whole names.
    // A literal next to == or != is only compared with and is left out.
    void collect(Tokens expression, AskedName name) {
        int callDepth = 0;
        for (std::size_t at = 0; at < expression.size(); ++at) {
            const Token& token = expression[at];
            callDepth += static_cast<int>(token.is("(")) - static_cast<int>(token.is(")"));
            const auto follows = [&](const char* mark) { return at > 0 && expression[at - 1].is(mark); };
            if (token.kind != Token::Kind::Literal || follows("==") || follows("!=")) continue;
            const bool joined = follows("+") || (at + 1 < expression.size() && expression[at + 1].is("+"));
            // What is joined with + or stands inside parentheses is only a piece of the final
            // name.
            name.whole = !joined && callDepth == 0;
            // In std::format("lane{}", n) the piece is "lane", which ends where a value is filled
            // in. An empty piece is dropped because it would match every name.
            name.text = token.text.substr(0, token.text.find('{'));
            if (!name.text.empty()) names.push_back(name);
        }
    }

    std::vector<Lookup> lookups = basicLookups();
    std::vector<AskedName> names;
};

} // namespace

std::vector<AskedName> askedNames() {
    return Tracer().run();
}

bool isWrittenInCode(const std::string& literal) {
    return std::ranges::any_of(sources(), [&](const SourceFile& file) { return file.hasLiteral(literal); });
}
