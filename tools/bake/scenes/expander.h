// Turns objects as they are written, with prefabs, loops, maps and grounds, into the plain objects that the game loads.
#pragma once

#include "bake/scenes/grounds.h"
#include "bake/scenes/scope.h"

namespace bake {

// What all scene files share.
struct Definitions {
    Scope constants;
    std::map<std::string, const DataNode*> prefabs;
    Grounds grounds;
};

class Expander {
public:
    using Objects = std::vector<DataNode>;

    explicit Expander(const Definitions& shared) : definitions(shared) {}

    // Appends what one object, or a list of them, stands for.
    void expand(Binding source, Objects& objects) const;

private:
    void expandLoop(Binding source, const DataNode& loop, Objects& objects) const;
    void expandWithVariables(Binding source, std::size_t firstVariable, Objects& objects) const;
    void expandOnce(Binding source, Objects& objects) const;
    Objects expandPrefab(const DataNode& name, Binding arguments) const;
    DataNode ownEntries(Binding source) const;
    DataNode groundOf(Binding source) const;
    void placeMap(Binding source, Objects& objects) const;
    void placeEntry(Binding entry, Cell cell, int seed, Objects& objects) const;

    const Definitions& definitions;
};

// Maps merge key by key, a list of children is appended, and anything else is replaced.
void mergeOver(DataNode& base, DataNode over);

// Adds to an object's `at`.
void moveBy(DataNode& object, double x, double y);

} // namespace bake
