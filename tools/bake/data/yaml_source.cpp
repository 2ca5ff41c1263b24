/*
 * Turns YAML text into data nodes in three steps: formulas are swapped for numbered marks, the
 * library parses what remains, and the conversion puts the formulas back into keys and values. The
 * list of formulas links the first step to the last, so one reader must do both. Errors from the
 * library leave as a ContentError, with lines counted from 1 instead of 0.
 */
#include "bake/data/yaml_source.h"

#include "bake/content_error.h"
#include "bake/data/nodes.h"
#include "bake/source_files.h"
#include "engine/platform/files.h"

#include <yaml-cpp/yaml.h>

#include <unordered_set>

namespace bake {

namespace {

// While the parser runs, each "${...}" is replaced by its number between two of these, to keep its commas, colons and
// braces from being read as YAML.
constexpr std::string_view placeholderMark = "\u2063";

class YamlReader {
public:
    explicit YamlReader(std::string fileName) : file(std::move(fileName)) {}

    DataNode read(std::string_view source) {
        try {
            return convert(YAML::Load(hideFormulas(source)), 1);
        } catch (const YAML::Exception& mistake) {
            throw ContentError(file, mistake.mark.line + 1, mistake.msg);
        }
    }

private:
    // Turns "a: ${x, y}" into "a: " and a marked 0, and keeps "${x, y}" as formula 0. A formula
    // ends at the first "}" and must do so on its own line; otherwise the text is copied as it is.
    // Line breaks are thus always kept, and the parser's line numbers stay right.
    std::string hideFormulas(std::string_view source) {
        std::string hidden;
        for (std::size_t open = 0; (open = source.find("${")) != std::string_view::npos;) {
            // With neither a brace nor a line break ahead, this is the last character, and the
            // rest is copied.
            const std::size_t close = std::min(source.find_first_of("}\n", open), source.size() - 1);
            if (source[close] == '}') {
                hidden.append(source.substr(0, open)).append(placeholderMark);
                hidden.append(std::to_string(formulas.size())).append(placeholderMark);
                formulas.emplace_back(source.substr(open, close + 1 - open));
            } else {
                hidden.append(source.substr(0, close + 1));
            }
            source.remove_prefix(close + 1);
        }
        return hidden.append(source);
    }

    std::string restoreFormulas(std::string text) const {
        for (std::size_t open = 0; (open = text.find(placeholderMark, open)) != std::string::npos;) {
            const std::size_t digits = open + placeholderMark.size();
            const std::size_t end = text.find(placeholderMark, digits) + placeholderMark.size();
            // The number is read up to the mark that closes it, as stoul() stops at the first
            // character that is no digit.
            text.replace(open, end - open, formulas.at(std::stoul(text.substr(digits))));
        }
        return text;
    }

    // The line comes from the caller because a map's value belongs to the line of its key, even
    // when it starts further down.
    DataNode convert(const YAML::Node& source, int line) const {
        DataNode node{.file = file, .line = line};
        const NestingGuard guard(node); // an alias may stand inside its own anchor
        if (source.IsSequence()) {
            node.kind = DataKind::List;
            for (const YAML::Node& item : source) node.items.push_back(convert(item, item.Mark().line + 1));
        } else if (source.IsMap()) {
            node.kind = DataKind::Map;
            convertEntries(source, node);
        } else {
            node.text = source.IsScalar() ? restoreFormulas(source.Scalar()) : std::string(noValue);
        }
        return node;
    }

    void convertEntries(const YAML::Node& source, DataNode& map) const {
        std::unordered_set<std::string> keys;
        for (const auto& entry : source) {
            DataNode item = convert(entry.second, entry.first.Mark().line + 1);
            // Restored before the check for repeats: two keys "${a}" carry different numbers while
            // hidden and would pass as different.
            item.key = entry.first.IsNull() ? "~" : restoreFormulas(entry.first.as<std::string>());
            if (!keys.insert(item.key).second) fail(item, "\"" + item.key + "\" is given twice");
            map.items.push_back(std::move(item));
        }
    }

    std::string file;
    std::vector<std::string> formulas;
};

} // namespace

DataNode parseYaml(std::string_view source, const std::string& fileName) {
    return YamlReader(fileName).read(source);
}

std::vector<DataNode> readYamlFolder(const std::filesystem::path& folder) {
    std::vector<DataNode> trees;
    // The first file with a mistake throws and ends the whole reading.
    for (const std::filesystem::path& file : filesBelow(folder, ".yaml"))
        trees.push_back(parseYaml(readAsset(file.string()), sourceName(file)));
    return trees;
}

} // namespace bake
