// The people of the home neighbourhood. Every house that the player builds gets a resident, who is saved. Whenever the
// courier comes outside, each resident whose house is in view is put on its plot, and a few visitors elsewhere.
#pragma once

#include "core/feature.h"
#include "core/records/neighbourhood.h"
#include "engine/math/vec2.h"

class idlechar;
class NHCObject;
class nhidlespot;
struct Template;

class Residents : public Feature {
public:
    // They belong to no area, and stay until the next call of SetNHIdleChars.
    std::vector<Handle<idlechar>> NHCurrentIdleChars;

    // Moves residents in and out to match the houses that stand. A different house keeps its resident.
    void BuildNHMember() const;
    void SetNHIdleChars();

    void reset() override { removeCharacters(); }

private:
    void configure(Fields& fields) override;
    void removeCharacters();
    idlechar& addCharacter(Vec2 place);
    // Gives the names of the plots that have someone on them now.
    std::vector<std::string> placeResidents();
    std::vector<nhidlespot*> visitorSpots(const std::vector<std::string>& takenPlaces) const;
    std::vector<std::string> visitorLooks() const;
    void placeVisitors(std::vector<nhidlespot*> spots);

    Handle<Object> MainNHObject;
    const Template* characterTemplate = nullptr;
    std::vector<Handle<nhidlespot>> UsedIdleSpots;
};

inline Residents& residents() {
    return feature<Residents>();
}

// Null for a house that nobody lives in, such as a preview.
const NHChar* residentOf(const NHCObject& house);
