// The pictures of every walking figure and every car: for each id and direction, one standing and four moving.
#pragma once

#include "core/animation/move_direction.h"
#include "core/feature.h"

#include <array>
#include <map>

struct Sprite;

struct SpriteAnimationHolder {
    static constexpr int standing = 0;
    static constexpr int lastFrame = 4;

    // Sprite names by direction, then by frame. `none` has no entry.
    std::array<std::array<std::string, lastFrame + 1>, static_cast<int>(MoveDirection::none)> MySprites;
};

class WalkTables : public Feature {
public:
    std::map<std::string, SpriteAnimationHolder, std::less<>> AllCharSprites;

    WalkTables();

    // Null, and logged, for an unknown id or a missing picture. `none` faces down.
    const Sprite* sprite(std::string_view id, MoveDirection direction,
                         int frame = SpriteAnimationHolder::standing) const;
    // For components whose scene values hold an id.
    void checkId(ContentCheck& check, std::string_view id) const;

private:
    void loadCommonSprite(const std::string& foldername, const std::string& spritename);
};

inline WalkTables& walkTables() {
    return feature<WalkTables>();
}
