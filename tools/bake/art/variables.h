// The variables of one block of an art source, and the formulas that read them.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

class Random;

namespace bake::art {

using Values = std::map<std::string, std::string, std::less<>>;

struct Variables {
    // The enclosing block's, or the caller's.
    const Variables* outer = nullptr;
    Values own;

    const std::string* find(std::string_view name) const;
    // Everything in sight, in a form that outlives the enclosing blocks.
    Variables flattened() const;
};

// Its functions throw std::invalid_argument for a formula that makes no sense.
struct Calculator {
    const Variables& variables;
    // Those of the file that the formula is in, then those of the file that set the work going.
    std::array<const Values*, 2> constants;
    Random& random;

    std::string evaluate(std::string_view formula) const;
    // Replaces each {formula} in the text with its value.
    std::string fillIn(std::string_view text) const;
    const std::string* find(std::string_view name) const;
};

} // namespace bake::art
