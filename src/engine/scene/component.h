// One piece of an object's behaviour or look. A component overrides the steps it needs; the scene calls them.
//
// It is live while it is enabled and its object and all the object's ancestors are switched on. Only live components
// get per-frame steps. Its routines go on either way, until it is destroyed.
#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/data_tree.h"
#include "engine/scene/handle.h"

#include <cstdint>
#include <string_view>

class ContentCheck;
class Fields;
class Object;
class Scene;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *owner; }
    Scene& scene() const;
    // Seconds of scaled time in this frame.
    float frameTime() const;
    // The same in sixtieths of a second.
    float walkTick() const;

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);
    bool isLive() const { return live; }

    // The routine's first step runs inside this call. Several routines may share a name; stopRoutine stops them all.
    void startRoutine(Routine routine, std::string_view name = {});
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Rises in the order in which components were made; it settles every tie, so that runs repeat exactly.
    std::uint32_t serial() const { return serialNumber; }
    // Where the scene sources describe it, as "file:line".
    std::string origin() const { return source.origin(); }

protected:
    // Reads the scene's values. Every object and component of the scene exists by now, but none has been created.
    virtual void configure(Fields&) {}
    // Reports names in those values that don't resolve. Only the build's content check calls it, after start-up and
    // for templates too, which are configured but never created.
    virtual void check(ContentCheck&) const {}
    // A component that makes its object's children itself, when it wants them, takes their descriptions here and
    // answers true; the scene then leaves them unmade. It is asked before it is configured.
    virtual bool laysChildren(DataView /*descriptions*/) { return false; }

    // Once, when its object is first switched on: after the object's descendants, and before any start step.
    virtual void create() {}
    // Once, before its first frame.
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Its object or an ancestor changed position or scale while it was live.
    virtual void onMoved() {}
    virtual void onDestroy() {}

    // The scene stops calling a step that isn't overridden, so never call these from an override.
    virtual void fixedUpdate() { wantedSteps &= ~Step::Fixed; }
    virtual void update() { wantedSteps &= ~Step::Frame; }
    virtual void lateUpdate() { wantedSteps &= ~Step::Late; }

private:
    friend class ContentCheck;
    friend class Object;
    friend class Scene;
    friend class SceneBuilder;
    friend class StepList;

    struct Step {
        static constexpr std::uint8_t Fixed = 1, Frame = 2, Late = 4;
    };

    void createOnce();
    void startOnce();
    // Brings `live` in line with the switches, calling the steps that go with a change.
    void refresh();

    Object* owner = nullptr;
    DataView source;
    std::uint32_t serialNumber = 0;
    std::uint8_t wantedSteps = Step::Fixed | Step::Frame | Step::Late;
    std::uint8_t listedSteps = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
};
