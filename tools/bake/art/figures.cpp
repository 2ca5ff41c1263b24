/*
 * Maps the names of drawing commands to functions that build a picture from operands alone.
 * `findFigure` searches the table, and the caller runs the entry's `draw`. Most entries just
 * unpack operands for a brush; the random generator comes in through the operands too.
 */
#include "bake/art/figures.h"

#include "bake/art/brushes.h"
#include "bake/art/lettering.h"
#include "bake/art/values.h"

namespace bake::art {

namespace {

using In = const Operands&;
// For figures that take a list of points of any length.
constexpr std::size_t any = SIZE_MAX;

// The colour is the last value: "1 2 4 2 ink0" sets (1, 2) and (4, 2).
Picture dots(In in) {
    Picture picture;
    for (const Point point : in.points()) picture.set(point.x, point.y, in.color(in.size() - 1));
    return picture;
}

Picture text(In in) {
    Picture picture = lettering(in.text(2), in.color(3));
    const bool centered = in.size() > 4 && in.text(4) == "center";
    // The table admits five values, so a fifth that isn't "center" is refused here.
    in.allowOnly(centered ? 5 : 4);
    picture.move({in.whole(0) - (centered ? picture.bounds().width / 2 : 0), in.whole(1)});
    return picture;
}

// Name, largest number of arguments, the one option it knows (empty for none), function.
constexpr Figure figures[] = {
    {"rect", 5, "round", [](In in) { return rectangle(in.box(), in.color(4), floored(in.option("round", 0))); }},
    {"box", 5, "round", [](In in) { return litBox(in.box(), in.ramp(4), floored(in.option("round", 0))); }},
    {"ellipse", 5, "", [](In in) { return ellipse(in.box(), in.color(4)); }},
    {"blob", 5, "rough", [](In in) { return blob(in.box(), in.ramp(4), in.option("rough", 0), in.random); }},
    {"bands", 5, "", [](In in) { return bands(in.box(), in.ramp(4)); }},
    {"line", any, "width",
     [](In in) { return polyline(in.points(), in.color(in.size() - 1), floored(in.option("width", 1))); }},
    {"poly", any, "", [](In in) { return polygon(in.points(), in.color(in.size() - 1)); }},
    {"dot", any, "", dots},
    {"speckle", 6, "", [](In in) { return speckle(in.box(), in.ramp(4), in.number(5), in.random); }},
    {"text", 5, "", text},
};

} // namespace

const Figure* findFigure(std::string_view name) {
    for (const Figure& figure : figures)
        if (figure.name == name) return &figure;
    return nullptr;
}

} // namespace bake::art
