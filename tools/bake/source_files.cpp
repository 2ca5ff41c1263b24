/*
 * Lists source files, names them for messages, splits text into lines and writes assets.
 */
#include "bake/source_files.h"

#include "engine/platform/files.h"

#include <algorithm>

namespace bake {

namespace fs = std::filesystem;

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    // A missing folder or a plain file gives an empty list, not an error.
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // Directories are walked in no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string sourceName(const fs::path& file) {
    const std::string path = file.generic_string();
    // The last match counts: "/content/old/content/a.yaml" becomes "content/a.yaml".
    const std::size_t content = path.rfind("/content/");
    return content == std::string::npos ? path : path.substr(content + 1);
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        lines.emplace_back(line.ends_with('\r') ? line.substr(0, end - 1) : line);
        // The last line may have no line break, and the prefix must not exceed the text. A final
        // line break adds no empty line: "a\r\nb\n" gives "a" and "b".
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

void writeAsset(const fs::path& file, std::string_view bytes) {
    if (const std::error_code error = replaceFile(file.string(), bytes)) throw std::system_error(error, file.string());
}

} // namespace bake
