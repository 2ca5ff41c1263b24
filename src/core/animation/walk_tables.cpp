/*
 * Works out the sprite names of every figure and car when the feature is made, and looks up the
 * sprite itself only when a caller asks. A missing picture therefore shows up at its first use,
 * and checkId tests that a table exists, not that its pictures do.
 */
#include "core/animation/walk_tables.h"

#include "core/animation/looks.h"
#include "core/records/drive_car.h"
#include "core/util/debug_log.h"
#include "engine/engine.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/content_check.h"

namespace {

// In the order of MoveDirection. Only the courier has pictures of its own for the diagonals.
using Suffixes = std::array<const char*, 8>;
// The position is the direction's number, so the order must follow the enum. Here upleft, number
// 4, shares the _u pictures.
constexpr Suffixes commonSuffixes{"_l", "_r", "_u", "_d", "_u", "_u", "_d", "_d"};
constexpr Suffixes courierSuffixes{"_l", "_r", "_u", "_d", "_upleft", "_upright", "_downleft", "_downright"};

// A stem of civ1-civ1_l gives civ1-civ1_lidle for standing and civ1-civ1_l1 to civ1-civ1_l4 for
// moving.
SpriteAnimationHolder buildTable(const std::string& folder, const Suffixes& suffixes) {
    SpriteAnimationHolder table;
    for (std::size_t direction = 0; direction < suffixes.size(); ++direction) {
        const std::string stem = folder + suffixes[direction];
        table.MySprites[direction][SpriteAnimationHolder::standing] = stem + "idle";
        for (int frame = 1; frame <= SpriteAnimationHolder::lastFrame; ++frame)
            table.MySprites[direction][frame] = stem + std::to_string(frame);
    }
    return table;
}

std::string folderOf(std::string_view group, std::string_view id) {
    return std::string(group).append("-").append(id);
}

} // namespace

WalkTables::WalkTables() {
    for (const std::string_view courier : MCCharBase) {
        for (const std::string_view bag : MCCharBags) {
            // The bag is part of the id but not of the group: deliveryboy with _bag is found under
            // deliveryboy-deliveryboy_bag.
            const std::string id = std::string(courier).append(bag);
            AllCharSprites[id] = buildTable(folderOf(courier, id), courierSuffixes);
        }
    }
    for (const std::string& id : allPersonIds()) loadCommonSprite(folderOf(id, id), id);
    // Cars share the map with people, so a car id equal to a person's would replace that person's
    // table.
    for (const std::string_view id : allCarIds()) loadCommonSprite(folderOf(id, id), std::string(id));
}

void WalkTables::loadCommonSprite(const std::string& foldername, const std::string& spritename) {
    AllCharSprites[spritename] = buildTable(foldername, commonSuffixes);
}

const Sprite* WalkTables::sprite(std::string_view id, MoveDirection direction, int frame) const {
    const auto table = AllCharSprites.find(id);
    if (table == AllCharSprites.end()) {
        DebugLog("walk table not found: " + std::string(id), LogLevel::Always);
        return nullptr;
    }
    const MoveDirection facing = direction == MoveDirection::none ? MoveDirection::down : direction;
    // Both lookups are checked: a frame outside 0 to 4 throws instead of returning null.
    const std::string& name = table->second.MySprites.at(static_cast<std::size_t>(facing)).at(frame);
    const Sprite* found = engine().sprites().find(name);
    if (!found) DebugLog("sprite not found: " + name, LogLevel::Always);
    return found;
}

void WalkTables::checkId(ContentCheck& check, std::string_view id) const {
    check.expect(AllCharSprites.contains(id), "walk table", id);
}
