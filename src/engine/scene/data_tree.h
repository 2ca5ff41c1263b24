// The baked form of the scene sources: a tree of texts, lists and maps in which every node remembers the file and
// line it came from. The bake builds it of DataNodes and encodes it; the game reads it in place through DataViews.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class DataKind : std::uint16_t { Text, List, Map };

struct DataNode {
    DataKind kind = DataKind::Text;
    std::string key; // its name in the map that holds it
    std::string text;
    std::vector<DataNode> items;
    std::string file;
    int line = 0;
};

std::string encodeDataTree(const DataNode& root);

class DataTree;

class DataView {
public:
    DataView() = default;
    DataView(const DataTree* owner, std::uint32_t record) : tree(owner), index(record) {}

    explicit operator bool() const { return tree != nullptr; }
    DataKind kind() const;
    std::string_view key() const;
    std::string_view text() const;
    std::vector<DataView> items() const;
    // The item of a map with that key, or an empty view.
    DataView find(std::string_view key) const;
    // "file:line"
    std::string origin() const;

private:
    const DataTree* tree = nullptr;
    std::uint32_t index = 0;
};

class DataTree {
public:
    struct Record {
        std::uint32_t key;
        std::uint32_t value; // a text, or the first of `count` consecutive records
        std::uint32_t count;
        std::uint32_t file;
        std::uint16_t line;
        DataKind kind;
    };

    // Throws AssetError when the bytes are not a whole encoded tree.
    explicit DataTree(std::string_view bytes);

    DataView root() const { return {this, static_cast<std::uint32_t>(records.size() - 1)}; }

private:
    friend class DataView;

    std::vector<Record> records;
    std::vector<std::string> texts;
};
