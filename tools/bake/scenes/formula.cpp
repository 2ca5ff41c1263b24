/*
 * Works out a formula while reading it, without building a tree. conditional() calls binary(),
 * which calls unary() and then primary(), and brackets and arguments lead back to conditional().
 * All of them take what they read off the front of `rest`, so the order of the calls is the
 * grammar. They share `skipping`, under which text is still read but 0 stands in for values.
 */
#include "bake/scenes/formula.h"

#include "bake/arithmetic.h"
#include "bake/data/nodes.h"
#include "engine/platform/parsing.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace bake {

namespace {

// A higher precedence binds more tightly.
struct Operator {
    std::string_view sign;
    int precedence;
};

// A longer sign comes before the shorter one it starts with.
constexpr std::array<Operator, 13> operators{{{"||", 1},
                                              {"&&", 2},
                                              {"==", 3},
                                              {"!=", 3},
                                              {"<=", 4},
                                              {">=", 4},
                                              {"<", 4},
                                              {">", 4},
                                              {"+", 5},
                                              {"-", 5},
                                              {"*", 6},
                                              {"/", 6},
                                              {"%", 6}}};

class Parser {
public:
    // `rest` shrinks as the parser reads, while `whole` stays complete for messages. A parser
    // therefore serves one formula once.
    Parser(std::string_view formula, Binding holder) : whole(formula), rest(formula), user(holder) {}

    DataNode parse() {
        DataNode value = conditional();
        skipBlanks();
        // Without this check "1 2" would pass as 1.
        if (!rest.empty()) reject("can't be read");
        return value;
    }

private:
    DataNode conditional() {
        DataNode test = binary(1);
        if (!accept("?")) return test;
        // Both branches have to be read to find where the formula goes on. As each is a
        // conditional itself, "a ? 1 : b ? 2 : 3" groups to the right.
        DataNode whenTrue = branch(isTrue(test), [this] { return conditional(); });
        expect(":");
        DataNode whenFalse = branch(!isTrue(test), [this] { return conditional(); });
        return isTrue(test) ? whenTrue : whenFalse;
    }

    // A branch that isn't taken is read but not worked out, so it may hold what would be a mistake.
    template <class Read>
    DataNode branch(bool taken, Read read) {
        const bool wasSkipping = std::exchange(skipping, skipping || !taken);
        DataNode value = read();
        skipping = wasSkipping;
        return value;
    }

    // Reads operators of at least the given precedence. In "2 + 3 * 4" the right side of "+" takes
    // in the "*", which gives 2 + 12. In "7 - 2 - 1" the right side stops at 2, because it asks
    // for a higher precedence than "-", so the loop works out 5 - 1 = 4.
    DataNode binary(int lowestPrecedence) {
        DataNode left = unary();
        while (const Operator* next = acceptOperator(lowestPrecedence)) {
            // The left side alone can settle "&&" and "||". The result is then that operand
            // itself, which needn't be "true" or "false".
            const bool decided = (next->sign == "&&" && !isTrue(left)) || (next->sign == "||" && isTrue(left));
            DataNode right = branch(!decided, [&] { return binary(next->precedence + 1); });
            if (!decided && !skipping) left = apply(next->sign, left, right);
        }
        return left;
    }

    const Operator* acceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : operators)
            if (candidate.precedence >= lowestPrecedence && accept(candidate.sign)) return &candidate;
        return nullptr;
    }

    DataNode apply(std::string_view sign, const DataNode& left, const DataNode& right) const {
        // The left side didn't settle the matter, so the right side is the answer.
        if (sign == "&&" || sign == "||") return right;
        // Values are held as text. Two that both read as numbers are compared as numbers, so "1.0"
        // equals "1", and otherwise their text counts. Likewise "+" adds two numbers but joins
        // anything else: 'wall' + '_n' gives "wall_n".
        const bool numbers = parseNumber<double>(left.text) && parseNumber<double>(right.text);
        if (sign == "==" || sign == "!=") {
            const bool same = numbers ? numberOf(left) == numberOf(right) : textOf(left) == textOf(right);
            return truth(same == (sign == "=="));
        }
        if (sign == "+" && !numbers) return makeText(*user, textOf(left) + textOf(right));
        // compare() yields nothing for a sign that isn't a comparison, which leaves the sign to
        // calculate(). No result from that means a division by zero.
        if (const auto holds = compare(numberOf(left), sign, numberOf(right))) return truth(*holds);
        if (const auto result = calculate(numberOf(left), sign, numberOf(right))) return number(*result);
        reject("divides by zero");
    }

    DataNode unary() {
        if (accept("!")) return truth(!isTrue(unary()));
        // A sign applies after the suffixes and before any binary operator: "-a.x + 5" negates a.x
        // and then adds.
        if (accept("-")) return number(-numberOf(unary()));
        DataNode value = primary();
        // Suffixes chain from left to right, as in "rooms[0].width".
        while (true) {
            if (accept(".")) {
                value = element(value, makeText(*user, std::string(name())));
            } else if (accept("[")) {
                value = element(value, conditional());
                expect("]");
            } else {
                return value;
            }
        }
    }

    DataNode element(const DataNode& holder, const DataNode& index) const {
        if (skipping) return number(0);
        if (holder.kind == DataKind::Map) {
            if (const DataNode* item = find(holder, textOf(index))) return *item;
        } else if (const double at = numberOf(index); at >= 0 && at < static_cast<double>(holder.items.size())) {
            // A fraction is cut off, so an index of 1.5 finds the second element. Negative indices
            // and those past the end are rejected below.
            return holder.items[static_cast<std::size_t>(at)];
        }
        reject(fmt::format("finds no element \"{}\"", index.text));
    }

    DataNode primary() {
        if (accept("(")) {
            DataNode value = conditional();
            expect(")");
            return value;
        }
        for (const std::string_view quote : {"'", "\""})
            if (accept(quote)) return quotedText(quote);
        // The "$" before a variable is optional inside a formula.
        accept("$");
        if (nameLength(rest) > 0) return named(name());

        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) reject("can't be read");
        // from_chars stops at the first character that doesn't belong to the number, and the rest
        // is left for the caller.
        rest.remove_prefix(end - rest.data());
        return number(value);
    }

    DataNode quotedText(std::string_view quote) {
        // The text runs to the next quote of the same kind, so the other kind can stand inside it.
        // If there is none, all of `rest` is taken and expect() reports the lack.
        const std::string_view text = rest.substr(0, rest.find(quote));
        rest.remove_prefix(text.size());
        expect(quote);
        return skipping ? number(0) : makeText(*user, std::string(text));
    }

    DataNode named(std::string_view word) {
        // A call is recognised even while skipping, since its arguments have to be read past. A
        // variable needs no more than its name, so in a skipped branch it may be undefined.
        if (accept("(")) return call(word);
        if (skipping) return number(0);
        if (word == "true" || word == "false") return truth(word == "true");
        return user.scope->lookUp(word, *user).evaluated();
    }

    DataNode call(std::string_view function) {
        std::vector<DataNode> arguments{conditional()};
        while (accept(",")) arguments.push_back(conditional());
        expect(")");
        const DataNode& first = arguments.front();
        if (arguments.size() == 1) {
            if (function == "floor") return number(std::floor(numberOf(first)));
            if (function == "abs") return number(std::abs(numberOf(first)));
            // A list or map has items and a text has characters, so one sum serves for both.
            if (function == "len") return number(static_cast<double>(first.items.size() + first.text.size()));
        } else if (arguments.size() == 2) {
            if (function == "min") return number(std::min(numberOf(first), numberOf(arguments[1])));
            if (function == "max") return number(std::max(numberOf(first), numberOf(arguments[1])));
        }
        reject(fmt::format("has no function \"{}\" for those arguments", function));
    }

    std::string_view name() {
        const std::string_view word = rest.substr(0, nameLength(rest));
        rest.remove_prefix(word.size());
        return word;
    }

    void skipBlanks() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    // Blanks are dropped even if the token isn't there. The match is a plain prefix, which is why
    // "<=" has to be tried before "<".
    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) reject(fmt::format("lacks a \"{}\"", token));
    }

    // The doubled braces print as single ones, so a message begins with the formula as it was
    // written, such as "${1 / 0}".
    [[noreturn]] void reject(std::string_view problem) const { fail(*user, fmt::format("${{{}}} {}", whole, problem)); }

    DataNode number(double value) const { return makeNumber(*user, value); }
    DataNode truth(bool value) const { return makeText(*user, value ? "true" : "false"); }

    std::string_view whole;
    std::string_view rest;
    Binding user;
    bool skipping = false;
};

} // namespace

DataNode evaluateFormula(std::string_view formula, Binding user) {
    return Parser(formula, user).parse();
}

} // namespace bake
