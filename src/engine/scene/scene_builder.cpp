/*
 * Makes objects and components from descriptions, collecting each new component in unconfigured
 * together with the view it came from. Values are read only in configureAll, which the caller must
 * run once the whole batch is built and before any creation step.
 */
#include "engine/scene/scene_builder.h"

#include "engine/platform/asset_error.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

#include <algorithm>

Object& SceneBuilder::buildController(DataView source) {
    Object& controller = scene.top().addChild("maingame");
    const auto& features = scene.registry->features();
    // Each feature is attached whether or not the source mentions it. The loop below then rejects
    // entries that match no feature.
    for (const auto& feature : features) remember(controller.attach(feature.make()), source.find(feature.name));
    for (const DataView entry : source.items())
        if (std::none_of(features.begin(), features.end(), [&](auto& feature) { return feature.name == entry.key(); }))
            FieldValue(entry, controller).fail("the controller has no such feature");
    return controller;
}

Object& SceneBuilder::build(DataView source, Object& parent) {
    Object& object = parent.addChild({});
    if (source.kind() != DataKind::Map) FieldValue(source, object).fail("expected an object");
    for (const DataView entry : source.items()) applyEntry(entry, object);
    const DataView children = source.find("children");
    // A component may lay out the children itself. The first that does ends the search; if none
    // does, they are built here as ordinary child objects.
    const auto laysThem = [&](const auto& component) { return component->laysChildren(children); };
    if (std::ranges::none_of(object.components(), laysThem))
        for (const DataView child : children.items()) build(child, object);
    return object;
}

// Components are attached in the order of their entries. `children` is passed over because build
// deals with it afterwards, when the components exist to be asked about it.
void SceneBuilder::applyEntry(DataView entry, Object& object) {
    const FieldValue value(entry, object);
    const std::string_view key = entry.key();
    if (key == "name")
        object.setName(value.as<std::string>());
    else if (key == "tag")
        object.setTag(value.as<std::string>());
    else if (key == "at")
        object.setLocalPosition(value.as<Vec2>());
    else if (key == "scale")
        object.setLocalScale(value.as<Vec2>());
    else if (key == "rotation")
        object.setRotation(value.as<float>());
    else if (key == "active") {
        object.active = value.as<bool>();
        object.spreadActivation();
    } else if (const auto make = scene.registry->find(key))
        remember(object.attach(make()), entry);
    else if (key != "children")
        value.fail("no such component");
}

void SceneBuilder::remember(Component& component, DataView source) {
    component.source = source;
    unconfigured.push_back(&component);
}

void SceneBuilder::configureAll() {
    // Every mistake is reported, not only the first, so that one build shows all that needs mending.
    std::string mistakes;
    for (Component* component : std::exchange(unconfigured, {})) {
        try {
            Fields fields(component->source, component->object());
            fields.read("enabled", component->enabled);
            component->configure(fields);
            // Must come last, since configure has to have had its turn before a field can count as
            // unread.
            fields.rejectUnread();
        } catch (const AssetError& mistake) {
            // A mistake ends only its own component's reading. A message already contained in the
            // text isn't added again.
            if (mistakes.find(mistake.what()) == std::string::npos)
                mistakes.append(mistakes.empty() ? "" : "\n").append(mistake.what());
        }
    }
    if (!mistakes.empty()) throw AssetError(mistakes);
}
