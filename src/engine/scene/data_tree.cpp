/*
 * Turns a tree of nodes into one block of bytes and back into records that views can index. The
 * block holds a header, then the records, then the texts, each ended by a zero byte. Records refer
 * to texts and to other records by position, so the order of writing is part of the format. The
 * constructor checks every position once, and the views then follow them without checks of their
 * own.
 */
#include "engine/scene/data_tree.h"

#include "engine/platform/asset_error.h"

#include <fmt/core.h>

#include <cstring>
#include <unordered_map>

namespace {

using Record = DataTree::Record;

struct Header {
    std::uint32_t magic = 0x31545544;
    std::uint32_t recordCount = 0;
    std::uint32_t textBytes = 0;
};

template <class T>
std::string_view bytesOf(const T* values, std::size_t count) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

// Equal texts and equal runs of records are stored once, so a thousand trees from one prefab cost little more than one.
class Encoder {
public:
    std::string encode(const DataNode& root) {
        // recordOf() appends everything below the root first, so the root becomes the last record,
        // where DataTree::root() looks for it.
        const Record top = recordOf(root);
        records += bytesOf(&top, 1);
        const Header header{.recordCount = recordCount(), .textBytes = static_cast<std::uint32_t>(texts.size())};
        return std::string(bytesOf(&header, 1)) + records + texts;
    }

private:
    std::uint32_t recordCount() const { return static_cast<std::uint32_t>(records.size() / sizeof(Record)); }

    std::uint32_t intern(const std::string& text) {
        // The id is the text's place in the list, not a byte offset: the first text gets 0, the
        // next new one 1, matching the order in which the constructor splits them.
        const auto [entry, added] = textIds.try_emplace(text, textIds.size());
        if (added) texts.append(text).push_back('\0');
        return entry->second;
    }

    std::uint32_t storeItems(const DataNode& node) {
        // The run is collected apart because recordOf() may append the items' own runs to
        // `records` meanwhile, and a holder's items must lie side by side.
        std::string run;
        for (const DataNode& item : node.items) {
            const Record record = recordOf(item);
            run += bytesOf(&record, 1);
        }
        // Records carry file and line, so only runs from the same source lines are shared. The
        // start is taken after the nested runs are stored: with 5 records written, a new run
        // starts at 5.
        const auto [entry, added] = runStarts.try_emplace(run, recordCount());
        if (added) records += run;
        return entry->second;
    }

    Record recordOf(const DataNode& node) {
        const bool isText = node.kind == DataKind::Text;
        return {.key = intern(node.key),
                .value = isText ? intern(node.text) : storeItems(node),
                .count = isText ? 0 : static_cast<std::uint32_t>(node.items.size()),
                .file = intern(node.file),
                .line = static_cast<std::uint16_t>(node.line),
                .kind = node.kind};
    }

    std::string records;
    std::string texts;
    std::unordered_map<std::string, std::uint32_t> textIds;
    std::unordered_map<std::string, std::uint32_t> runStarts;
};

void requireSound(bool sound) {
    if (!sound) throw AssetError("the baked scene is damaged");
}

} // namespace

std::string encodeDataTree(const DataNode& root) {
    return Encoder().encode(root);
}

DataTree::DataTree(std::string_view bytes) {
    Header header;
    requireSound(bytes.size() > sizeof header);
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    const std::size_t recordBytes = header.recordCount * sizeof(Record);
    // The sizes must match exactly, and the final zero byte ensures that the loop below finds an
    // end for every text.
    requireSound(header.magic == Header().magic && recordBytes > 0 && bytes.size() == recordBytes + header.textBytes &&
                 bytes.back() == '\0');

    records.resize(header.recordCount);
    std::memcpy(records.data(), bytes.data(), recordBytes);
    // Empty texts count too: "a", zero, zero, "b", zero gives the three texts "a", "" and "b".
    for (bytes.remove_prefix(recordBytes); !bytes.empty(); bytes.remove_prefix(texts.back().size() + 1))
        texts.emplace_back(bytes.substr(0, bytes.find('\0')));

    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        // The sum below is taken in std::size_t, so that a large start and count can't wrap around
        // and pass.
        requireSound(record.key < texts.size() && record.file < texts.size() && record.kind <= DataKind::Map);
        // Items always come before their holder, which also rules out cycles.
        requireSound(record.kind == DataKind::Text ? record.value < texts.size() && record.count == 0
                                                   : std::size_t{record.value} + record.count <= i);
    }
}

// This, key() and text() need a view that isn't empty; items(), find() and origin() accept an
// empty one.
DataKind DataView::kind() const {
    return tree->records[index].kind;
}

std::string_view DataView::key() const {
    return tree->texts[tree->records[index].key];
}

std::string_view DataView::text() const {
    return kind() == DataKind::Text ? std::string_view(tree->texts[tree->records[index].value]) : "";
}

std::vector<DataView> DataView::items() const {
    if (!tree) return {};
    const Record& record = tree->records[index];
    std::vector<DataView> views;
    views.reserve(record.count);
    for (std::uint32_t i = 0; i < record.count; ++i) views.emplace_back(tree, record.value + i);
    return views;
}

// A text has a count of 0 and so finds nothing; of equal keys the first wins.
DataView DataView::find(std::string_view key) const {
    if (!tree) return {};
    const Record& record = tree->records[index];
    for (std::uint32_t i = 0; i < record.count; ++i)
        if (const DataView item(tree, record.value + i); item.key() == key) return item;
    return {};
}

std::string DataView::origin() const {
    if (!tree) return "scene";
    const Record& record = tree->records[index];
    return fmt::format("{}:{}", tree->texts[record.file], record.line);
}
