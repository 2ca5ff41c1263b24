// Carries out the statements of art sources: first to learn which sprites there are, then to draw one of them.
// artist.cpp has the flow of control, and artist_drawing.cpp the statements that put paint on a layer.
#pragma once

#include "bake/art/effects.h"
#include "bake/art/library.h"
#include "engine/platform/random.h"

#include <functional>

namespace bake::art {

class Artist {
public:
    using Declare = std::function<void(SpriteRecipe)>;

    Artist(const Library& sources, std::string sprite, Declare onSprite = {});

    // All three throw ContentError.
    Values constantsOf(const Statement& let);
    void declareSprites(const Statement& statement);
    DrawnSprite drawSprite(const SpriteRecipe& recipe);

private:
    // A drawing command's arguments, sorted by what they are for.
    struct Order {
        Operands operands;
        std::vector<Argument> keys = {};
        std::vector<std::pair<const Effect*, Operands>> effects = {};
        Laying laying = Laying::OnTop;
    };

    // `layer` is null outside a sprite, and `runElse` empty until the block has had an `if`.
    void runBlock(const std::vector<Statement>& block, const Variables& outer, Layer* layer);
    void runReporting(const Statement& statement, Variables& variables, Layer* layer, std::optional<bool>& runElse);
    void run(const Statement& statement, Variables& variables, Layer* layer, std::optional<bool>& runElse);
    void assign(const Statement& let, Variables& variables);
    void repeat(const Statement& loop, const Variables& variables, Layer* layer);
    void visitPlan(const Statement& visit, const Variables& variables, Layer* layer);
    void runShape(const Statement& shape, const Values& passed, const Variables& caller, Layer* layer);
    void setPivot(const Operands& operands);
    void seed(std::string_view text);

    void draw(const Statement& statement, const Variables& variables, Layer* layer);
    Order orderOf(const Statement& statement, const Variables& variables, const Statement* shape);
    Picture gridOf(const Statement& statement, const Order& order, const Variables& variables);
    Picture tilesOf(const Statement& statement, Order& order, const Variables& variables, const Layer& layer);
    std::string calleeOf(const Statement& call, const Variables& variables);
    Layer spriteNamed(const std::string& name) const;
    void paintOver(Picture& picture, const std::vector<Statement>& block, const Variables& variables);

    Calculator calculator(const Statement& statement, const Variables& variables);
    Operands operandsOf(const Statement& statement, const Variables& variables, std::size_t first = 0);

    const Library& library;
    std::string spriteName;
    const ArtFile* home = nullptr;
    Declare declare;
    Random random{0};
    int depth = 0;
    std::optional<Point> pivot;
    bool pivotAtCenter = false;
};

} // namespace bake::art
