// What `state` and `content` answer with: tables of members, each with a name and a function that reads it from the
// running game. A member is read only when it is asked for.
#pragma once

#include "playtest/json.h"

#include <optional>
#include <vector>

class Playtest;

struct Member {
    const char* name;
    Json (*read)(const Playtest&);
};

const std::vector<Member>& stateMembers();
const std::vector<Member>& contentMembers();

Json currentOrders(const Playtest&);

// Empty when the state has nothing at that JSON pointer.
std::optional<Json> stateAt(const Playtest& test, const std::string& pointer);
bool stateHas(const Playtest& test, const std::string& pointer, const Json& value);
