// All art sources together: their shapes and the sprites they declare, by name. Nothing is drawn until it is asked for.
#pragma once

#include "bake/art/picture.h"
#include "bake/art/statement.h"
#include "bake/art/variables.h"

#include <deque>

namespace bake::art {

struct SpriteRecipe {
    std::string name;
    const Statement* statement = nullptr;
    Variables variables;
    // The file that asked for it, which may have done so through another file's shape.
    const ArtFile* file = nullptr;
};

struct DrawnSprite {
    std::string name;
    // Its bounds hold the body and the shadow.
    Picture picture;
    Box body;
    Point pivot;
};

struct SourceText {
    std::string name;
    std::string text;
};

// Blocks of characters from the scenes, by name, for pictures that must agree with a place's layout.
using Plans = std::map<std::string, std::vector<std::string>, std::less<>>;

class Library {
public:
    // A mistake costs only the file or the statement it is in; see `mistakes`.
    Library(std::string_view paletteText, const std::vector<SourceText>& sources, Plans scenePlans = {});
    Library(const Library&) = delete;

    const Palette& palette() const { return colors; }
    const Plans& plans() const { return layouts; }
    // In the order of the sources.
    const std::deque<SpriteRecipe>& sprites() const { return recipes; }
    const std::vector<std::string>& mistakes() const { return found; }

    // Null when there is none.
    const Statement* findShape(std::string_view name) const;
    const SpriteRecipe* findSprite(std::string_view name) const;

    // Throws ContentError.
    DrawnSprite draw(const SpriteRecipe& recipe) const;

private:
    template <class Action>
    void noteMistakes(Action action);
    void define(ArtFile& file, const Statement& statement);
    void declare(SpriteRecipe recipe);

    Palette colors;
    Plans layouts;
    std::deque<ArtFile> files;
    std::deque<SpriteRecipe> recipes;
    std::map<std::string, const Statement*, std::less<>> shapesByName;
    std::map<std::string, const SpriteRecipe*, std::less<>> spritesByName;
    std::vector<std::string> found;
};

} // namespace bake::art
