/*
 * Flattens nested text sources into a table of linked entries, and copies the name lists. The
 * builder's add picks a method by the kind of node, and the methods for long forms, conversations
 * and pools lead back to it or to addPage, where an entry is stored. Since entries point at their
 * source nodes for error messages, the parsed files must outlive the builder.
 */
#include "bake/text/text_bake.h"

#include "bake/data/nodes.h"
#include "bake/data/yaml_source.h"
#include "bake/source_files.h"
#include "engine/platform/files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bake {

namespace {

constexpr std::string_view lineEnd = "\r\n";

struct Entry {
    const DataNode* source = nullptr;
    std::string key;
    std::string text;
    std::string speaker;
    std::string next;
    std::vector<std::string> tags;
};

class TableBuilder {
public:
    // `entry` brings the key and whatever the source inherits from the conversation or pool that it is in.
    void add(const DataNode& source, Entry entry) {
        entry.source = &source;
        switch (source.kind) {
        case DataKind::Text: return addPage(source, std::move(entry));
        case DataKind::List: return addConversation(source, entry);
        case DataKind::Map: return addLongForm(source, std::move(entry));
        }
    }

    std::string finish() const {
        std::string table = "Dedezoda Duvu text table" + std::string(lineEnd);
        for (const Entry& entry : entries) {
            // Links are checked only now, because a text may go on with one that is added later.
            if (!entry.next.empty() && !keys.contains(entry.next))
                fail(*entry.source, fmt::format("there is no text \"{}\" to go on with", entry.next));
            table.append(toJson(entry)).append(lineEnd);
        }
        return table;
    }

private:
    void addLongForm(const DataNode& source, Entry entry) {
        allowOnly(source, {"text", "pages", "chat", "speaker", "next", "tags"});
        // The source's own speaker and next replace the inherited ones, while its tags are added
        // to them. This has to happen before the entry is handed on to pages or lines.
        if (const DataNode* speaker = find(source, "speaker")) entry.speaker = textOf(*speaker);
        if (const DataNode* next = find(source, "next")) entry.next = textOf(*next);
        if (const DataNode* tags = find(source, "tags"))
            for (const DataNode& tag : listOf(*tags)) entry.tags.push_back(textOf(tag));

        if (const DataNode* pages = find(source, "pages"))
            addConversation(*pages, entry);
        else if (const DataNode* lines = find(source, "chat"))
            addPool(*lines, entry);
        else
            addPage(require(source, "text"), std::move(entry));
    }

    void addPage(const DataNode& text, Entry entry) {
        entry.text = textOf(text);
        // The entry's source is blamed, which for a long form is the whole map and not just its
        // "text".
        keys.claim(entry.key, *entry.source);
        entries.push_back(std::move(entry));
    }

    // Chains the pages through their keys. With the key "intro", the next text "end" and three
    // pages, the entries are "intro", "intro_2" and "intro_3", and the last goes on with "end". A
    // page may itself be a conversation or pool, which then takes over that page's key and link.
    void addConversation(const DataNode& source, const Entry& whole) {
        const std::vector<DataNode>& pages = listOf(source);
        if (pages.empty()) fail(source, "a conversation needs a page");
        Entry page = whole;
        for (std::size_t number = 1; number <= pages.size(); ++number) {
            page.next = number == pages.size() ? whole.next : fmt::format("{}_{}", whole.key, number + 1);
            // Passes a copy, so a speaker that one page sets doesn't carry over to the following
            // pages.
            add(pages[number - 1], page);
            page.key = page.next;
            // Only the first page keeps the conversation's tags.
            page.tags.clear();
        }
    }

    // The lines of a pool aren't linked to each other: all inherit the pool's next. They share the
    // pool's key as their first tag, and no entry is stored under that key by the pool itself. A
    // pool "guard" with two lines gives "guard_chat1" and "guard_chat2", both tagged "guard".
    void addPool(const DataNode& lines, const Entry& pool) {
        Entry line = pool;
        line.tags.insert(line.tags.begin(), pool.key);
        int number = 0;
        for (const DataNode& source : listOf(lines)) {
            line.key = fmt::format("{}_chat{}", pool.key, ++number);
            add(source, line);
        }
    }

    static std::string toJson(const Entry& entry) {
        // The ordered type keeps the fields in the order they are added here. Line breaks inside a
        // text are escaped by dump, so an entry stays on one line.
        nlohmann::ordered_json json{{"iname", entry.key}, {"maintext", entry.text}};
        if (!entry.speaker.empty()) json["charport"] = entry.speaker;
        if (!entry.tags.empty()) json["tags"] = entry.tags;
        if (!entry.next.empty()) json["keylink"] = entry.next;
        try {
            // Throws when a string isn't valid UTF-8; the handler turns that into a failure that
            // points at the source.
            return json.dump();
        } catch (const nlohmann::json::exception&) {
            fail(*entry.source, "the text is not UTF-8");
        }
    }

    std::vector<Entry> entries;
    UniqueNames keys;
};

// The game stops reading at the first empty line, so none may get through.
std::string nameList(std::string_view source) {
    // Lines arrive without their "\r", so sources with either kind of line end give the same list.
    std::string list;
    for (const std::string& name : linesOf(source))
        if (!name.empty()) list.append(name).append(lineEnd);
    return list;
}

} // namespace

std::string textTable(const std::vector<DataNode>& files) {
    TableBuilder table;
    for (const DataNode& file : files)
        for (const DataNode& source : mapOf(file)) table.add(source, {.key = source.key});
    return table.finish();
}

void bakeText(const std::filesystem::path& sources, const std::filesystem::path& assets) {
    writeAsset(assets / "text/generaltext.txt", textTable(readYamlFolder(sources)));
    for (const std::filesystem::path& list : filesBelow(sources / "names", ".txt"))
        writeAsset(assets / "text" / list.filename(), nameList(readAsset(list.string())));
}

} // namespace bake
