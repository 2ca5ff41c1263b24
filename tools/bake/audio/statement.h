// The grammar that all audio sources share. A statement is one line, `words option=value : notes`, and a block is a
// statement at the margin with the indented ones below it.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake::audio {

class Statement {
public:
    Statement(std::string sourceFile, int sourceLine, std::string_view text);

    std::vector<std::string> words;
    std::vector<std::string> notes;

    const std::string& word(std::size_t index) const;
    // Taking an option removes it, so that finish() can refuse whatever nobody understood.
    std::string take(const std::string& option, const std::string& otherwise);
    float take(const std::string& option, float otherwise);
    float takePositive(const std::string& option, float otherwise);
    float takeLevel();
    // Also refuses any words after the first `wordCount`, which are mostly notes that lack their colon.
    void finish(std::size_t wordCount) const;

    float number(std::string_view text) const;
    [[noreturn]] void fail(const std::string& message) const;

    // Does the work, and takes the blame for any std::invalid_argument.
    template <class Work>
    auto answerFor(Work work) const {
        try {
            return work();
        } catch (const std::invalid_argument& mistake) {
            fail(mistake.what());
        }
    }

private:
    std::string file;
    int line;
    std::map<std::string, std::string> options;
};

struct Block {
    Statement head;
    std::vector<Statement> body;
};

std::vector<Block> parseBlocks(const std::string& file, std::string_view text);
std::vector<Block> readBlocks(const std::filesystem::path& file);

// Cuts `separator` and what follows it off the text, and returns the latter; empty when there is none.
std::string_view cutAfter(std::string_view& text, char separator);

} // namespace bake::audio
