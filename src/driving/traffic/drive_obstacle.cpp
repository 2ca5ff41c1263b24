/*
 * Runs everything on the road that can be hit, from standing objects to traffic. On each update a
 * moving obstacle drives forward, probes just ahead of its front edge, and hands a meeting with
 * the courier's car to Collisions, or settles one with another obstacle in runInto. Both ways end
 * in Impact, which works once per obstacle and may leave a replacement, such as a wreck, in its
 * place. Update runs only while driving and not paused.
 */
#include "driving/traffic/drive_obstacle.h"

#include "core/animation/walk_tables.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/util/geometry.h"
#include "driving/drive/car_world_char.h"
#include "driving/drive/drive.h"
#include "driving/traffic/traffic.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "town/layers.h"
#include "town/view/sprite_depth.h"

namespace {

constexpr int underEverythingOnTheRoad = -25000;
constexpr float probeReach = 3;
constexpr double earshot = 175;
constexpr double replacementSeconds = 60;

float drawSpeed(ObstacleType type, Random& random) {
    const auto whole = [&](int low, int high) { return static_cast<float>(random.range(low, high)); };
    switch (type) {
    case ObstacleType::carslow: return random.range(25.0F, 35.0F);
    case ObstacleType::caraverage: return whole(35, 45);
    case ObstacleType::carfast: return whole(45, 55);
    case ObstacleType::carvariable: return whole(35, 75);
    case ObstacleType::carextreme: return random.range(55.0F, 75.0F);
    case ObstacleType::carmax: return whole(75, 100);
    case ObstacleType::still: break;
    }
    return 0;
}

// A car drawn as "van" needs a sprite named "van_wreck"; check asks for one for each possible id.
std::string wreckOf(const std::string& carId) {
    return carId + "_wreck";
}

} // namespace

void DriveObstacle::configure(Fields& fields) {
    Walker::configure(fields);
    fields.read("ObType", ObType);
    fields.read("PossibleCharId", PossibleCharId);
    fields.read("IsAnimation", IsAnimation);
    fields.read("SortAlwaysBack", SortAlwaysBack);
    fields.read("CollisionImpact", CollisionImpact);
    fields.read("MainHitTier", MainHitTier);
    fields.read("ImpactSize", ImpactSize);
    fields.read("ImpactLength", ImpactLength);
    fields.read("CollisionSounds", CollisionSounds);
    fields.read("AfterImpact", AfterImpact);
    fields.read("NewObjectImpact", NewObjectImpact);
    fields.read("CarExplosionCrash", CarExplosionCrash);
    fields.read("isWreck", isWreck);
    // A collider named in the scene wins over the object's own. One of them must exist, because
    // Impact switches it off.
    if (!fields.read("MyCollide", MyCollide)) MyCollide = object().get<BoxCollider>();
    if (!MyCollide) fields.fail("needs a box collider");
}

void DriveObstacle::check(ContentCheck& check) const {
    Walker::check(check);
    for (const int id : CollisionSounds) sounds().checkId(check, id);
    for (const std::string& id : PossibleCharId) {
        walkTables().checkId(check, id);
        check.expect(scene().sprites().find(wreckOf(id)), "sprite", wreckOf(id));
    }
    if (NewObjectImpact && !NewObjectImpact->get<DriveObstacle>()) check.report("its replacement is no obstacle");
}

void DriveObstacle::create() {
    if (!PossibleCharId.empty()) {
        CharId = chance().pick(PossibleCharId);
        showFrame();
    }
    DriveSpeed = drawSpeed(ObType, chance());
    // The scene's animation speed is kept apart because driveOn works out AnimationSpeed from it
    // anew each frame; adding the lag to the running value would let it pile up.
    baseanimspeed = AnimationSpeed;
    MySprite->setTravelsWithCamera(ObType != ObstacleType::still);
    // Nothing on the road changes its height, so once is enough.
    MySprite->setOrder(SortAlwaysBack ? underEverythingOnTheRoad : SpriteSort(*MySprite));
}

void DriveObstacle::update() {
    if (values.GameState != gamestate::driving || driveIsPaused()) return;
    if (IsAnimation) animate(frameTick);
    if (ObType != ObstacleType::still && isactive) driveOn();
}

// A car at 28 adds 2 to its base animation speed, one at 50 adds nothing, and one at 80 takes 2
// away.
void DriveObstacle::driveOn() {
    AnimationSpeed = baseanimspeed + wheelLagAt(DriveSpeed);
    MoveForward(strideAt(DriveSpeed));
    if (ObType != ObstacleType::carvariable) return;
    variablecaradjust -= frameTick;
    if (variablecaradjust < 0) {
        // A variable car draws a new speed after 300 to 600 frame ticks, which is five to ten
        // seconds.
        variablecaradjust = static_cast<float>(chance().range(300, 600));
        DriveSpeed = drawSpeed(ObType, chance());
    }
}

void DriveObstacle::MoveForward(float amount) {
    object().setPosition(position() + Vec2{amount * 100 * frameTick, 0});
    const Footprint marks = footprint();
    // The courier's car is looked for first, and meeting it ends the move, so one step never
    // counts as both kinds of collision.
    if (firstHit({marks.MarkTopRight(), marks.MarkBottomRight(), marks.MarkRightCenter()}, Layer::Car))
        return collisions().DriveImpact(object());
    // Whatever lies on the obstacle layer has to carry a DriveObstacle, since the hit is used as
    // one directly.
    if (Object* hit =
            firstHit({marks.MarkRightCenter(), marks.MarkBottomRight(), marks.MarkTopRight()}, Layer::Obstacles))
        runInto(*hit->get<DriveObstacle>());
}

// Each mark is probed 3 units forward, and the first mark to touch something decides the result,
// so the order of the marks matters when they would meet different objects.
Object* DriveObstacle::firstHit(const std::array<Vec2, 3>& marks, LayerMask layers) const {
    for (const Vec2 mark : marks)
        if (Object* hit = scene().physics().lineCast(mark, mark + Vec2{probeReach, 0}, layers)) return hit;
    return nullptr;
}

// On equal hardness the one that ran into the other is the one that stops, and the other is left
// alone. A harder one knocks the other out and drives on a tenth slower, from 50 to 45.
void DriveObstacle::runInto(DriveObstacle& other) {
    if (CollisionImpact <= other.CollisionImpact) return Impact(false);
    DriveSpeed *= 0.9F;
    other.Impact(false);
}

// Clearing isactive both stops the driving in update and makes any further call return at once, so
// the sound and the replacement come only once.
void DriveObstacle::Impact(bool FromMC) {
    if (!std::exchange(isactive, false)) return;
    // Without its collider the obstacle no longer gets in the way of the courier or of traffic
    // behind it.
    MyCollide->setEnabled(false);
    playCollisionSound(FromMC);
    if (!AfterImpact.empty()) MySprite->setSprite(chance().pick(AfterImpact));
    if (NewObjectImpact) leaveReplacement();
}

void DriveObstacle::playCollisionSound(bool FromMC) const {
    // The courier's own hits are always heard; crashes among the traffic only within 175 units of
    // the courier's car.
    const bool heard = FromMC || distance(position(), drive().MainWorldCar->position()) < earshot;
    if (heard && !CollisionSounds.empty()) sounds().PlayUISound(static_cast<Sound>(chance().pick(CollisionSounds)));
}

// The original is only hidden, while the replacement takes its position and is destroyed after 60
// seconds.
void DriveObstacle::leaveReplacement() {
    MySprite->setEnabled(false);
    DriveObstacle& copy = *traffic().spawn(*NewObjectImpact, PixelFixT(position())).get<DriveObstacle>();
    copy.object().destroy(replacementSeconds);
    if (copy.isWreck || !copy.AfterImpact.empty()) {
        // The wreck's picture comes from this car's CharId, not the copy's, so that it matches the
        // car that crashed.
        copy.MySprite->setSprite(copy.isWreck ? scene().sprites().find(wreckOf(CharId))
                                              : chance().pick(copy.AfterImpact));
        // The routine runs on the copy and switches off the copy's collider for a second, so that
        // it isn't struck at the moment it appears amid the crash.
        copy.startRoutine(copy.DelayCollideActivate(1));
    }
    if (CarExplosionCrash) traffic().explodeAt(object());
}

Routine DriveObstacle::DelayCollideActivate(float timer) {
    MyCollide->setEnabled(false);
    co_await seconds(timer);
    MyCollide->setEnabled(true);
}
