/*
 * Reads the art sources in three passes: parse the files, collect constants and shapes, then let
 * an `Artist` declare sprites. Since shapes from all files are known before the last pass, a
 * sprite can use one from a later file. Content errors are gathered along the way instead of
 * ending the load. Recipes and lookup tables point into the stored files, and `draw` works from
 * them on demand.
 */
#include "bake/art/library.h"

#include "bake/art/artist.h"
#include "bake/art/figures.h"
#include "bake/content_error.h"

#include <fmt/core.h>

namespace bake::art {

namespace {

// Reports at the second definition and names the place of the first.
[[noreturn]] void failAsTaken(const std::string& name, const Statement& second, const Statement& first) {
    second.fail(fmt::format("\"{}\" is already defined at {}:{}", name, first.file->name, first.line));
}

} // namespace

// Catches `ContentError` alone; any other exception leaves the constructor.
template <class Action>
void Library::noteMistakes(Action action) {
    try {
        action();
    } catch (const ContentError& mistake) {
        found.emplace_back(mistake.what());
    }
}

Library::Library(std::string_view paletteText, const std::vector<SourceText>& sources, Plans scenePlans)
    : colors(paletteText), layouts(std::move(scenePlans)) {
    // A deque keeps its elements in place while it grows at the end, which the statement and file
    // pointers kept elsewhere rely on. A file that fails to parse is not added.
    for (const SourceText& source : sources) noteMistakes([&] { files.emplace_back(source.name, source.text); });
    for (ArtFile& file : files)
        for (const Statement& statement : file.statements) noteMistakes([&] { define(file, statement); });

    for (const ArtFile& file : files) {
        // The artist hands over each recipe through this callback, which stamps it with the file
        // being read before it is stored.
        Artist artist(*this, "", [&](SpriteRecipe recipe) {
            recipe.file = &file;
            declare(std::move(recipe));
        });
        for (const Statement& statement : file.statements)
            if (statement.command != "shape" && statement.command != "let")
                noteMistakes([&] { artist.declareSprites(statement); });
    }
}

void Library::define(ArtFile& file, const Statement& statement) {
    if (statement.command == "let") {
        for (const auto& [name, value] : Artist(*this, "").constantsOf(statement))
            if (!file.constants.emplace(name, value).second)
                statement.fail(fmt::format("this file sets \"{}\" twice", name));
    } else if (statement.command == "shape") {
        // The name must come first and without an option name of its own.
        if (statement.arguments.empty() || !statement.arguments[0].name.empty()) statement.fail("a shape needs a name");
        const std::string& name = statement.arguments[0].value;
        // A shape can't share a name with a built-in figure or effect.
        if (findFigure(name) || findEffect(name)) statement.fail(fmt::format("\"{}\" is a command", name));
        if (const Statement* first = findShape(name)) failAsTaken(name, statement, *first);
        shapesByName[name] = &statement;
    }
}

void Library::declare(SpriteRecipe recipe) {
    if (const SpriteRecipe* first = findSprite(recipe.name))
        failAsTaken(recipe.name, *recipe.statement, *first->statement);
    // Stored before it is indexed: `recipe` has been moved from, so the key and the address both
    // come from the stored copy, which later additions don't move.
    recipes.push_back(std::move(recipe));
    spritesByName[recipes.back().name] = &recipes.back();
}

const Statement* Library::findShape(std::string_view name) const {
    const auto shape = shapesByName.find(name);
    return shape == shapesByName.end() ? nullptr : shape->second;
}

const SpriteRecipe* Library::findSprite(std::string_view name) const {
    const auto sprite = spritesByName.find(name);
    return sprite == spritesByName.end() ? nullptr : sprite->second;
}

// Each call starts a fresh artist, so nothing is cached here between draws.
DrawnSprite Library::draw(const SpriteRecipe& recipe) const {
    return Artist(*this, recipe.name).drawSprite(recipe);
}

} // namespace bake::art
