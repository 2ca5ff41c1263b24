/*
 * Carries out one drawing statement on a layer. An effect used as a command changes the layer's
 * picture in place. A figure, tile, grid, group, shape or sprite is first drawn on a layer of its
 * own, then painted over by its child statements, changed by the effects in its arguments, moved
 * to its origin and laid on the target. Arguments are sorted before that, because the same word
 * may be an effect, a laying or a value.
 */
#include "bake/art/artist.h"
#include "bake/art/brushes.h"
#include "bake/art/figures.h"
#include "bake/art/values.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace bake::art {

namespace {

// Laying::OnTop has no word here: it is what an Order starts with and keeps when the statement
// names none of these.
const std::map<std::string, Laying, std::less<>> layings = {
    {"over", Laying::Over}, {"under", Laying::Under}, {"erase", Laying::Erase}};

// False for a null shape, so callers needn't know whether the statement is a call.
bool declares(const Statement* shape, const std::string& parameter) {
    return shape && std::any_of(shape->arguments.begin(), shape->arguments.end(),
                                [&](const Argument& argument) { return argument.name == parameter; });
}

// A shape's own parameter, a variable and the colour `shadow` all come before an effect of the same name.
const Effect* effectIn(const Argument& argument, const Statement& statement, const Statement* shape,
                       const Calculator& calculator) {
    // A named argument is judged by its name alone. Its value is left for orderOf, which turns it
    // into the effect's operands.
    if (!argument.name.empty()) return declares(shape, argument.name) ? nullptr : findEffect(argument.name);
    // Figures alone read `shadow` as a colour. In a group or a call the same word can still be the
    // effect.
    const bool isColor = argument.value == "shadow" && findFigure(statement.command);
    return isColor || calculator.find(argument.value) ? nullptr : findEffect(argument.value);
}

} // namespace

void Artist::draw(const Statement& statement, const Variables& variables, Layer* layer) {
    const std::string& command = statement.command;
    const Figure* figure = findFigure(command);
    const Effect* effect = findEffect(command);
    // Statements with keys carry pixel rows, so they aren't looked up as shapes or sprites.
    const bool isCall = !figure && !effect && !statement.keys && command != "group";
    const std::string callee = isCall ? calleeOf(statement, variables) : "";
    const Statement* shape = library.findShape(callee);
    // A formula that comes out as "none" makes the call draw nothing, which is how a source can
    // leave a part out by choice.
    if (callee == "none") return;
    if (isCall && !shape && !(layer && library.findSprite(callee)))
        throw std::invalid_argument(fmt::format("there is no command, shape or sprite \"{}\"", callee));
    // From here on a null layer means that there is a shape, which the dereference before runShape
    // relies on.
    if (!layer && !shape) throw std::invalid_argument("this draws, but is in no sprite");

    // Handled before orderOf, since the effect's arguments are plain operands here and nothing new
    // is laid on the layer.
    if (effect) {
        statement.refuseChildren();
        const Operands arguments = operandsOf(statement, variables);
        arguments.allowOnly(effect->mostArguments);
        layer->picture = effect->apply(*layer, arguments);
        return;
    }

    Order order = orderOf(statement, variables, shape);
    const Operands& operands = order.operands;
    // Outside a sprite the shape still runs, with its named arguments as parameters, but on no
    // layer.
    if (!layer) return runShape(*shape, operands.named, variables, nullptr);

    Layer drawn;
    Point origin;
    if (figure) {
        operands.allowOnly(figure->mostArguments, figure->option);
        drawn.picture = figure->draw(operands);
    } else if (command == "tile") {
        drawn.picture = tilesOf(statement, order, variables, *layer);
    } else {
        // The first two operands place what is drawn. Figures and tiles read their operands
        // themselves and leave origin as it is.
        if (operands.size() > 0) origin = operands.point(0);
        // A shape's named operands are its parameters, so a shape reaches this check only when it
        // has too many unnamed ones.
        if (!shape || operands.size() > 2) operands.allowOnly(2);
        if (shape)
            runShape(*shape, operands.named, variables, &drawn);
        else if (isCall)
            drawn = spriteNamed(callee);
        else if (command == "grid")
            drawn.picture = gridOf(statement, order, variables);
        else
            runBlock(statement.children, variables, &drawn);
    }

    // A group's children have already run as its content. For the rest they paint over the result,
    // in the coordinates of the surrounding layer: with origin 10, 4 the pixel at 2, 1 is at 12, 5
    // for them. The move is then undone, so that effects work around the drawing's own origin.
    if (command != "group" && !statement.children.empty()) {
        drawn.picture.move(origin);
        paintOver(drawn.picture, statement.children, variables);
        drawn.picture.move({-origin.x, -origin.y});
    }
    // Effects apply in the order written, each to the result of the one before.
    for (const auto& [change, arguments] : order.effects) drawn.picture = change->apply(drawn, arguments);
    drawn.picture.move(origin);
    layer->picture.lay(drawn.picture, library.palette(), order.laying);
}

// The tests run from the most special meaning to the least: effect, laying, unnamed value, key,
// named value. A later laying word replaces an earlier one.
Artist::Order Artist::orderOf(const Statement& statement, const Variables& variables, const Statement* shape) {
    const Calculator calculate = calculator(statement, variables);
    Order order{{library.palette(), random}};
    for (const Argument& argument : statement.arguments) {
        const bool named = !argument.name.empty();
        if (const Effect* effect = effectIn(argument, statement, shape, calculate)) {
            Operands arguments{library.palette(), random};
            if (named) arguments.values = itemsOf(calculate.evaluate(argument.value));
            arguments.allowOnly(effect->mostArguments);
            order.effects.emplace_back(effect, arguments);
        } else if (!named && layings.contains(argument.value)) {
            order.laying = layings.at(argument.value);
        } else if (!named) {
            order.operands.values.push_back(calculate.evaluate(argument.value));
        } else if (statement.keys && argument.name != "stagger") {
            // Keys stay unevaluated, as gridOf works out a formula only when a row uses its
            // letter. `stagger` is left out because tilesOf reads it as an option.
            order.keys.push_back(argument);
        } else {
            order.operands.named[argument.name] = calculate.evaluate(argument.value);
        }
    }
    return order;
}

Picture Artist::gridOf(const Statement& statement, const Order& order, const Variables& variables) {
    // A copy, so that keys passed as arguments don't stay in the parsed statement for its next
    // run.
    Keys keys = *statement.keys;
    for (const Argument& argument : order.keys) {
        // An argument named `c` goes in twice, first under the name 0123 and then under its own.
        if (argument.name == "c") addKeys(keys, {"0123", argument.value});
        addKeys(keys, argument);
    }

    // Remembers each letter's colour, so its formula is evaluated once per grid. The dot is there
    // from the start and needs no key.
    std::map<char, Pixel> colors{{'.', Pixel{}}};
    const auto colorOf = [&](char letter) {
        if (const auto known = colors.find(letter); known != colors.end()) return known->second;
        const auto key = keys.find(letter);
        if (key == keys.end()) throw std::invalid_argument(fmt::format("no key says what '{}' is", letter));
        const std::string value = calculator(statement, variables).evaluate(key->second.formula);
        const int step = key->second.step;
        return colors[letter] = step == Key::wholeValue ? library.palette().color(value)
                                                        : stepOf(library.palette().ramp(value), step);
    };

    // Rows may differ in length. With "ab" above "abcd" the grid is four wide, and the first row
    // ends in two empty pixels.
    const std::vector<std::string>& rows = statement.rows;
    Box box{0, 0, 0, static_cast<int>(rows.size())};
    for (const std::string& row : rows) box.width = std::max(box.width, static_cast<int>(row.size()));
    return Picture::from(box, [&](int x, int y) { return x < std::ssize(rows[y]) ? colorOf(rows[y][x]) : Pixel{}; });
}

Picture Artist::tilesOf(const Statement& statement, Order& order, const Variables& variables, const Layer& layer) {
    const Operands& operands = order.operands;
    operands.allowOnly(4, "stagger");
    // Without a box the tiles cover the layer's present bounds. The changed laying goes back to
    // draw through `order`; one that the statement names is kept.
    if (operands.size() == 0 && order.laying == Laying::OnTop) order.laying = Laying::Over;
    const Box box = operands.size() == 0 ? layer.picture.bounds() : operands.box();
    return tiled(box, gridOf(statement, order, variables), floored(operands.option("stagger", 0)));
}

// Names may hold signs such as "-" and "/", so a call is a formula only when it isn't a name as it stands.
std::string Artist::calleeOf(const Statement& call, const Variables& variables) {
    const Calculator calculate = calculator(call, variables);
    const std::string name = calculate.fillIn(call.command);
    // A variable wins over a shape or sprite of the same name, so a variable `tree` holding "oak"
    // calls oak.
    const bool isName = !calculate.find(name) && (library.findShape(name) || library.findSprite(name));
    return isName ? name : calculate.evaluate(name);
}

// Draws with a separate Artist, so the pivot and other state of the sprite in progress stay
// untouched. Depth is handed on, so that sprites within sprites go on counting instead of starting
// again at 0. The name must exist, which draw has checked.
Layer Artist::spriteNamed(const std::string& name) const {
    Artist other(library, name);
    other.depth = depth;
    DrawnSprite sprite = other.drawSprite(*library.findSprite(name));
    return {std::move(sprite.picture), sprite.body};
}

// The block paints on a copy, and its result is kept only where the picture had paint other than
// shadow. Children therefore can't spill past the outline or onto the shadow.
void Artist::paintOver(Picture& picture, const std::vector<Statement>& block, const Variables& variables) {
    Layer painted{picture};
    runBlock(block, variables, &painted);
    picture = Picture::from(picture.bounds(), [&](int x, int y) {
        const Pixel old = picture.at(x, y);
        return old.isEmpty() || old.kind == Pixel::Kind::Shadow ? old : painted.picture.at(x, y);
    });
}

} // namespace bake::art
