/*
 * Works out formulas over text values. Calculator first replaces the parts in braces, then a
 * Reader goes through the formula once from left to right, each method taking its part off the
 * front of `rest` and calling the next tighter level. Names are looked up in the blocks from the
 * inside out, then in the constants. A name that isn't found stands for itself, which is how plain
 * words serve as values.
 */
#include "bake/art/variables.h"

#include "bake/arithmetic.h"
#include "bake/art/values.h"
#include "engine/platform/random.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake::art {

namespace {

using Text = std::string;

// From the loosest to the tightest; within a level, longer signs first.
const std::vector<std::vector<std::string_view>> operators = {
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

Text fromTruth(bool truth) {
    return truth ? "1" : "0";
}

// "||" and "&&" give back one of their operands, not 1 or 0: `none||red` is `red`. Equality
// compares the texts, so "1" and "1.0" differ. The remaining signs need numbers, except for a "/"
// after something that isn't one.
Text combine(const Text& a, std::string_view sign, const Text& b) {
    if (sign == "||") return isTrue(a) ? a : b;
    if (sign == "&&") return isTrue(a) ? b : a;
    if (sign == "==") return fromTruth(a == b);
    if (sign == "!=") return fromTruth(a != b);
    if (sign == "/" && !isNumber(a)) return a + '/' + b; // a colour and its opacity
    if (const auto holds = compare(toNumber(a), sign, toNumber(b))) return fromTruth(*holds);
    if (const auto result = calculate(toNumber(a), sign, toNumber(b))) return fromNumber(*result);
    throw std::invalid_argument("division by zero");
}

// An item of a list, or a step of a ramp. One colour is a ramp whose steps are all the same.
Text itemOf(const Text& value, int index) {
    const std::vector<Text> items = itemsOf(value);
    // A colour without a final digit gets the index appended: `ink` with 3 becomes `ink3`. A
    // number, a colour that already names its step, and `none` stay as they are for any index.
    if (items.size() == 1) return endsInDigit(value) || value == "none" ? value : value + std::to_string(index);
    if (index < 0 || index >= std::ssize(items))
        throw std::invalid_argument(fmt::format("\"{}\" has no item {}", value, index));
    return items[index];
}

// The arguments arrive as one text split at its commas, so a variable that holds a list counts as
// several: `len(a)` is 3 when `a` is `x,y,z`. `rand(1,6)` asks for range(1, 7), and with a single
// argument both ends are the same. Angles are in degrees.
Text callFunction(std::string_view name, const std::vector<Text>& items, Random& random) {
    if (name == "len") return std::to_string(items.size());
    if (name == "pick") return random.pick(items);
    if (name == "rand") return std::to_string(random.range(toWhole(items.front()), toWhole(items.back()) + 1));
    const auto less = [](const Text& a, const Text& b) { return toNumber(a) < toNumber(b); };
    if (name == "min") return *std::min_element(items.begin(), items.end(), less);
    if (name == "max") return *std::max_element(items.begin(), items.end(), less);
    if (name == "floor") return std::to_string(toWhole(items[0]));
    if (name == "round") return fromNumber(std::round(toNumber(items[0])));
    if (name == "abs") return fromNumber(std::abs(toNumber(items[0])));
    if (name == "sin") return fromNumber(std::sin(toNumber(items[0]) * std::numbers::pi / 180));
    if (name == "cos") return fromNumber(std::cos(toNumber(items[0]) * std::numbers::pi / 180));
    throw std::invalid_argument(fmt::format("there is no function \"{}\"", name));
}

// Spaces aren't skipped, so outside quotes they make a formula unreadable. While `live` is false
// the text is still consumed, but operators, functions and indices aren't carried out.
class Reader {
public:
    Reader(std::string_view formula, const Calculator& owner) : whole(formula), rest(formula), calculator(owner) {}

    Text read() {
        Text value = list();
        if (!rest.empty()) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw std::invalid_argument(fmt::format("cannot read \"{}\"", whole)); }

    bool take(std::string_view sign) {
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    Text listUpTo(std::string_view closing) {
        Text value = list();
        if (!take(closing)) fail();
        return value;
    }

    Text list() {
        Text value = choice();
        while (take(",")) value += ',' + choice();
        return value;
    }

    // The part after "?" may be a list, but the part after ":" ends at a comma: `1?1,2:3,4` gives
    // `1,2,4`. Since that last part is a choice itself, `a?1:b?2:3` needs no brackets.
    Text choice() {
        Text condition = operation(0);
        if (!take("?")) return condition;
        const Text yes = branch(isTrue(condition), &Reader::list);
        if (!take(":")) fail();
        const Text no = branch(!isTrue(condition), &Reader::choice);
        return isTrue(condition) ? yes : no;
    }

    // The branch not taken is read but not worked out, so it may hold what would be a mistake.
    Text branch(bool taken, Text (Reader::*readPart)()) {
        const bool wasLive = live;
        // Combined with the old state, so that nothing inside a dead branch comes alive again.
        live = live && taken;
        Text value = (this->*readPart)();
        live = wasLive;
        return value;
    }

    // Each level reads its operands from the next tighter one and combines as it goes, from the
    // left: `10-4-3` becomes 6, then 3. Both sides of "&&" and "||" are worked out, so `0&&1/0`
    // still fails; only a choice can skip a mistake.
    Text operation(std::size_t level) {
        if (level == operators.size()) return operand();
        Text value = operation(level + 1);
        const std::vector<std::string_view>& signs = operators[level];
        while (true) {
            const auto sign = std::find_if(signs.begin(), signs.end(), [&](std::string_view s) { return take(s); });
            if (sign == signs.end()) return value;
            const Text right = operation(level + 1);
            if (live) value = combine(value, *sign, right);
        }
    }

    Text operand() {
        if (take("!")) return fromTruth(!isTrue(operand()));
        if (take("-")) {
            const Text value = operand();
            return live ? fromNumber(-toNumber(value)) : value;
        }
        Text value = take("(") ? listUpTo(")") : take("'") ? quoted('\'') : take("\"") ? quoted('"') : word();
        while (take("[")) {
            const Text index = listUpTo("]");
            if (live) value = itemOf(value, toWhole(index));
        }
        return value;
    }

    Text quoted(char mark) {
        const std::size_t end = rest.find(mark);
        if (end == std::string_view::npos) fail();
        Text value(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        return value;
    }

    Text word() {
        // The dot belongs to a word so that 0.5 is read in one piece. The parameter is unsigned
        // because isalnum is undefined for negative values.
        const auto belongs = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        Text name(rest.begin(), std::find_if_not(rest.begin(), rest.end(), belongs));
        if (name.empty()) fail();
        rest.remove_prefix(name.size());
        if (take("(")) {
            const Text arguments = listUpTo(")");
            return live ? callFunction(name, itemsOf(arguments), calculator.random) : arguments;
        }
        // The full name goes first, then the name without its last digit as a ramp. With `wood`
        // set to `red,blue,green`, `wood2` is `green`; with `wood` set to `oak`, it is `oak2`. A
        // variable that holds a number is no ramp, so the word is then left as text.
        if (const Text* value = calculator.find(name)) return *value;
        const Text* ramp = endsInDigit(name) ? calculator.find(name.substr(0, name.size() - 1)) : nullptr;
        return live && ramp && !isNumber(*ramp) ? itemOf(*ramp, name.back() - '0') : name;
    }

    std::string_view whole;
    std::string_view rest;
    const Calculator& calculator;
    bool live = true;
};

} // namespace

const std::string* Variables::find(std::string_view name) const {
    for (const Variables* block = this; block; block = block->outer)
        if (const auto found = block->own.find(name); found != block->own.end()) return &found->second;
    return nullptr;
}

Variables Variables::flattened() const {
    Variables all;
    // Insert keeps entries that are already there, so going outwards lets the inner block's value
    // win, as in find.
    for (const Variables* block = this; block; block = block->outer)
        all.own.insert(block->own.begin(), block->own.end());
    return all;
}

const std::string* Calculator::find(std::string_view name) const {
    if (const std::string* value = variables.find(name)) return value;
    // The first set that has the name wins. Both pointers are followed unchecked, so neither may
    // be null.
    for (const Values* values : constants)
        if (const auto constant = values->find(name); constant != values->end()) return &constant->second;
    return nullptr;
}

std::string Calculator::evaluate(std::string_view formula) const {
    // A plain number keeps its spelling: "1.50" isn't turned into "1.5".
    if (isNumber(formula)) return std::string(formula);
    return Reader(fillIn(formula), *this).read();
}

std::string Calculator::fillIn(std::string_view text) const {
    std::string filled(text);
    // Starting from the last brace reaches inner formulas before those around them: in `x{a{1+1}}`
    // the sum goes first, leaving `x{a2}`. It also means that random draws happen from right to
    // left.
    for (std::size_t open = filled.rfind('{'); open != std::string::npos; open = filled.rfind('{', open)) {
        const std::size_t close = filled.find('}', open);
        if (close == std::string::npos) throw std::invalid_argument(fmt::format("\"{}\" lacks a }}", text));
        filled.replace(open, close - open + 1, evaluate(filled.substr(open + 1, close - open - 1)));
    }
    return filled;
}

} // namespace bake::art
