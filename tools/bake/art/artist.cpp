/*
 * Runs the parsed statements of art sources as a small language. declareSprites works without a
 * layer and hands each sprite it meets to the declare callback as a recipe; drawSprite then runs
 * that recipe's children on a layer and cuts the picture out of it. Both go through runReporting
 * and run, which call runBlock again for nested statements. Every block has its own variables,
 * chained to those of the block around it, while home, the random sequence and the pivot belong to
 * the whole Artist. home has to be set before anything is evaluated, because calculator reads its
 * constants.
 */
#include "bake/art/artist.h"

#include "bake/art/values.h"
#include "engine/platform/parsing.h"

#include <fmt/core.h>

#include <cctype>
#include <stdexcept>

namespace bake::art {

namespace {

// Counts blocks open inside one another, not rounds of a loop, so long loops are fine and only
// endless recursion reaches it.
constexpr int deepestNesting = 100;

// The last value is included only if a step lands on it: 1..10..4 gives 1, 5 and 9. A range that
// runs against its step, such as 5..1 without a step of its own, gives no values. Each value is
// computed from the first, so rounding errors don't pile up.
std::vector<std::string> rangeOf(const std::vector<std::string_view>& parts, const Calculator& calculator) {
    const double first = toNumber(calculator.evaluate(parts[0]));
    const double last = toNumber(calculator.evaluate(parts[1]));
    const double step = parts.size() > 2 ? toNumber(calculator.evaluate(parts[2])) : 1;
    if (step == 0) throw std::invalid_argument("a step of 0 never ends");
    std::vector<std::string> values;
    for (int i = 0; i <= floored((last - first) / step); ++i) values.push_back(fromNumber(first + i * step));
    return values;
}

// The values a loop goes through. With one variable, a list counts as its items.
std::vector<std::string> loopValues(const Statement& loop, bool oneVariable, const Calculator& calculator) {
    // Argument 0 holds the variable names. The others are strung together in order, so 1..3
    // followed by 7 gives 1, 2, 3, 7. A formula that opens with a quote is text, even with two
    // dots in it.
    std::vector<std::string> values;
    for (std::size_t i = 1; i < loop.arguments.size(); ++i) {
        const std::string& formula = loop.arguments[i].value;
        const std::vector<std::string_view> ends = split(formula, "..");
        std::vector<std::string> more;
        if (ends.size() > 1 && formula[0] != '"')
            more = rangeOf(ends, calculator);
        else if (oneVariable)
            more = itemsOf(calculator.evaluate(formula));
        else
            more = {calculator.evaluate(formula)};
        values.insert(values.end(), more.begin(), more.end());
    }
    return values;
}

} // namespace

// Seeding by name makes a sprite's random details independent of which other sprites are drawn,
// and in what order.
Artist::Artist(const Library& sources, std::string sprite, Declare onSprite)
    : library(sources), spriteName(std::move(sprite)), declare(std::move(onSprite)) {
    seed(spriteName);
}

// Needs no layer, as a let only assigns; what it assigned is left in the scope's own variables.
Values Artist::constantsOf(const Statement& let) {
    home = let.file;
    Variables variables;
    std::optional<bool> runElse;
    runReporting(let, variables, nullptr, runElse);
    return variables.own;
}

void Artist::declareSprites(const Statement& statement) {
    Variables variables;
    std::optional<bool> runElse;
    home = statement.file;
    // An exception leaves runBlock without counting the depth back down, so it is set afresh here.
    depth = 0;
    runReporting(statement, variables, nullptr, runElse);
}

DrawnSprite Artist::drawSprite(const SpriteRecipe& recipe) {
    const Statement& statement = *recipe.statement;
    home = recipe.file;
    Layer layer;
    try {
        // Starts after argument 0, the sprite's name. The size is optional: 16 and 24 give a frame
        // from 0, 0 that is 16 wide and 24 high.
        const Operands size = operandsOf(statement, recipe.variables, 1);
        size.allowOnly(2);
        if (size.size() > 0) layer.frame = Box{0, 0, size.whole(0), size.whole(1)};
        layer.picture = Picture(layer.extent());
    } catch (const std::invalid_argument& mistake) {
        statement.fail(mistake.what());
    }
    runBlock(statement.children, recipe.variables, &layer);

    // Without a frame, the body is what has been painted. The second attempt, with true, lets a
    // sprite that is nothing but shadow have a body as well.
    Box body = layer.frame.value_or(layer.picture.paintedBounds());
    if (body.isEmpty()) body = layer.picture.paintedBounds(true);
    if (body.isEmpty()) statement.fail(fmt::format("{} is empty; give it a size if that is meant", spriteName));

    // Cuts off paint outside the body but keeps shadows there, which is why the picture returned
    // can be larger than its body.
    const auto kept = [&](int x, int y) {
        const Pixel pixel = layer.picture.at(x, y);
        return body.contains(x, y) || pixel.kind == Pixel::Kind::Shadow ? pixel : Pixel{};
    };
    const Box reach = body.joined(Picture::from(layer.picture.bounds(), kept).paintedBounds(true));
    // The pivot is in the middle of the body's width, at its bottom edge or its center. For a body
    // at 0, 0 of 16 by 24, the center is 8, 12. A point set by the art takes precedence.
    const Point natural{body.x + body.width / 2, pivotAtCenter ? body.y + body.height / 2 : body.bottom()};
    return {spriteName, Picture::from(reach, kept), body, pivot.value_or(natural)};
}

// Names assigned in the block end with it. runElse is local too, so an else can't answer an if
// from an outer or inner block.
void Artist::runBlock(const std::vector<Statement>& block, const Variables& outer, Layer* layer) {
    if (++depth > deepestNesting) throw std::invalid_argument("this calls itself without end");
    Variables variables{&outer, {}};
    std::optional<bool> runElse;
    for (const Statement& statement : block) runReporting(statement, variables, layer, runElse);
    --depth;
}

// The innermost statement catches a mistake first, so the message points at the line that made it
// rather than at the loop or shape around it.
void Artist::runReporting(const Statement& statement, Variables& variables, Layer* layer,
                          std::optional<bool>& runElse) {
    try {
        run(statement, variables, layer, runElse);
    } catch (const std::invalid_argument& mistake) {
        statement.fail(spriteName.empty() ? mistake.what() : fmt::format("{} (in {})", mistake.what(), spriteName));
    }
}

void Artist::run(const Statement& statement, Variables& variables, Layer* layer, std::optional<bool>& runElse) {
    const std::string& command = statement.command;
    if (command == "let") {
        assign(statement, variables);
    } else if (command == "for") {
        repeat(statement, variables, layer);
    } else if (command == "plan") {
        visitPlan(statement, variables, layer);
    } else if (command == "if") {
        const Operands condition = operandsOf(statement, variables);
        condition.allowOnly(1);
        // Set before the block runs and kept until the next if, so other statements may stand
        // between an if and its else.
        runElse = !isTrue(condition.text(0));
        if (!*runElse) runBlock(statement.children, variables, layer);
    } else if (command == "else") {
        // Evaluated only to refuse any operand.
        operandsOf(statement, variables).allowOnly(0);
        if (!runElse) throw std::invalid_argument("there is no \"if\" before this");
        if (*runElse) runBlock(statement.children, variables, layer);
    } else if (command == "seed") {
        statement.refuseChildren();
        seed(operandsOf(statement, variables).text(0));
    } else if (command == "pivot") {
        statement.refuseChildren();
        setPivot(operandsOf(statement, variables));
    } else if (command == "shape") {
        throw std::invalid_argument("a shape starts at the left margin");
    } else if (command == "sprite") {
        // A layer means that a sprite is being drawn already, so this also refuses a sprite nested
        // in another.
        if (layer || statement.arguments.empty()) throw std::invalid_argument("a sprite has a name and is in no other");
        const std::string name = calculator(statement, variables).fillIn(statement.arguments[0].value);
        if (name.empty() || !std::isalnum(static_cast<unsigned char>(name[0])) || name.find(' ') != std::string::npos)
            throw std::invalid_argument("a sprite's name starts with a letter or a digit, and has no blanks");
        // The variables here are chained through scopes that end with their blocks, so the recipe
        // takes them flattened. It only points to the statement, which must outlive it.
        declare({name, &statement, variables.flattened()});
    } else {
        draw(statement, variables, layer);
    }
}

void Artist::assign(const Statement& let, Variables& variables) {
    let.refuseChildren();
    for (const Argument& argument : let.arguments) {
        if (argument.name.empty()) throw std::invalid_argument("expected NAME=VALUE, without blanks");
        // Assignments run from left to right, so a later one can use an earlier one. The old value
        // is still readable while the new one is worked out, and the result goes into this block's
        // scope alone: a name from an outer block is hidden, not changed.
        std::string value = calculator(let, variables).evaluate(argument.value);
        variables.own[argument.name] = std::move(value);
    }
}

void Artist::repeat(const Statement& loop, const Variables& variables, Layer* layer) {
    if (loop.arguments.size() < 2) throw std::invalid_argument("expected a variable and its values");
    const std::vector<std::string> names = itemsOf(loop.arguments[0].value);
    // All values are worked out before the first round, so nothing the body does changes how many
    // rounds there are. Each value has to split into as many items as there are names.
    for (const std::string& value : loopValues(loop, names.size() == 1, calculator(loop, variables))) {
        const std::vector<std::string> items = itemsOf(value);
        if (items.size() != names.size())
            throw std::invalid_argument(fmt::format("\"{}\" should have {} items", value, names.size()));
        // A fresh scope for each round, so nothing assigned in one is seen in the next.
        Variables round{&variables, {}};
        for (std::size_t i = 0; i < names.size(); ++i) round.own[names[i]] = items[i];
        runBlock(loop.children, round, layer);
    }
}

// Runs the children once for each cell whose character is among those in the second operand, row
// by row, counting from 0. With rows "ab" and "ba" and the operand "a", they run for column 0, row
// 0 and then column 1, row 1.
void Artist::visitPlan(const Statement& visit, const Variables& variables, Layer* layer) {
    const Operands operands = operandsOf(visit, variables);
    const auto plan = library.plans().find(operands.text(0));
    if (plan == library.plans().end())
        throw std::invalid_argument(fmt::format("there is no plan \"{}\"", operands.text(0)));
    const std::vector<std::string>& rows = plan->second;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (operands.text(1).find(rows[row][column]) == std::string::npos) continue;
            const Variables cell{&variables, {{"column", std::to_string(column)}, {"row", std::to_string(row)}}};
            runBlock(visit.children, cell, layer);
        }
    }
}

// What the caller passed wins over the shape's defaults. Defaults are evaluated in order against
// the parameters gathered so far, so one can build on an earlier one. The caller's variables stay
// visible within the shape.
void Artist::runShape(const Statement& shape, const Values& passed, const Variables& caller, Layer* layer) {
    Variables parameters{&caller, passed};
    for (const Argument& parameter : shape.arguments)
        if (!parameter.name.empty() && !passed.contains(parameter.name))
            parameters.own.emplace(parameter.name, calculator(shape, parameters).evaluate(parameter.value));
    runBlock(shape.children, parameters, layer);
}

void Artist::setPivot(const Operands& operands) {
    // A centered pivot can't be computed yet, as the body is known only after drawing, so just the
    // wish is noted. Clearing pivot also drops a point set earlier.
    pivotAtCenter = operands.text(0) == "center";
    pivot = pivotAtCenter ? std::nullopt : std::optional(operands.point(0));
}

// FNV-1a, because std::hash differs from machine to machine.
void Artist::seed(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Characters are taken as unsigned, so that bytes above 127 hash alike whether or not char is
    // signed. The product wraps at 64 bits, as the hash requires.
    for (const unsigned char character : text) hash = (hash ^ character) * 0x100000001b3;
    random = Random(hash);
}

Calculator Artist::calculator(const Statement& statement, const Variables& variables) {
    // A shape may come from another file than the sprite, so the constants of both the statement's
    // file and home are offered.
    return {variables, {&statement.file->constants, &home->constants}, random};
}

// Only for commands whose operands go by position, so a named argument is a mistake. first skips
// leading arguments that are handled elsewhere, such as a sprite's name.
Operands Artist::operandsOf(const Statement& statement, const Variables& variables, std::size_t first) {
    Operands operands{library.palette(), random};
    for (std::size_t i = first; i < statement.arguments.size(); ++i) {
        const Argument& argument = statement.arguments[i];
        if (!argument.name.empty())
            throw std::invalid_argument(fmt::format("\"{}=\" has no place here", argument.name));
        operands.values.push_back(calculator(statement, variables).evaluate(argument.value));
    }
    return operands;
}

} // namespace bake::art
