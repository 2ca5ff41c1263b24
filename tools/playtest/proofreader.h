// Reads whatever stands on the screen, as often as it is told to look, and notes each text that a player would find
// clipped, too small, or with a placeholder left in it.
#pragma once

#include <set>
#include <string>

class Label;

class Proofreader {
public:
    void look();
    void read(const Label& label);

    // Each as `page/child: what is wrong: "text"`.
    const std::set<std::string>& faults() const { return found; }
    const std::set<std::string>& textsRead() const { return texts; }

private:
    std::set<std::pair<const Label*, std::string>> judged;
    std::set<std::string> texts;
    std::set<std::string> found;
};
