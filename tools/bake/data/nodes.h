// Reading and making the nodes of a source tree. What doesn't fit throws a ContentError with the node's file and line.
#pragma once

#include "engine/scene/data_tree.h"

#include <initializer_list>
#include <map>

namespace bake {

// The text of a value that the source leaves out or writes as "~".
constexpr std::string_view noValue = "\x01";

[[noreturn]] void fail(const DataNode& node, const std::string& problem);
[[noreturn]] void failAsTaken(const std::string& name, const DataNode& second, const DataNode& first);

// Counts how deep the bake is in values, variables and prefabs, and fails when one is defined by itself.
class NestingGuard {
public:
    explicit NestingGuard(const DataNode& node);
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

// Names of which there may be only one each. The nodes must outlive it.
class UniqueNames {
public:
    void claim(const std::string& name, const DataNode& node);
    bool contains(const std::string& name) const { return owners.contains(name); }

private:
    std::map<std::string, const DataNode*> owners;
};

const DataNode* find(const DataNode& map, std::string_view key);
DataNode* find(DataNode& map, std::string_view key);
const DataNode& require(const DataNode& map, std::string_view key);
// Replaces the item of the same key, or adds it.
void put(DataNode& map, DataNode item);
void allowOnly(const DataNode& map, std::initializer_list<std::string_view> keys);

bool isEmptyText(const DataNode& node);
const std::string& textOf(const DataNode& node);
double numberOf(const DataNode& node);
// False for "false", "0" and whatever is empty.
bool isTrue(const DataNode& node);
// A missing value counts as an empty list or map.
const std::vector<DataNode>& listOf(const DataNode& node);
const std::vector<DataNode>& mapOf(const DataNode& node);

double numberOr(const DataNode& map, std::string_view key, double fallback);
bool flagOf(const DataNode& map, std::string_view key);

// New nodes take their file and line from `origin`.
DataNode makeNode(const DataNode& origin, DataKind kind, std::string key = {});
DataNode makeText(const DataNode& origin, std::string text, std::string key = {});
DataNode makeNumber(const DataNode& origin, double number, std::string key = {});

} // namespace bake
