// Named numbers for tuning. Each has the value it was added with, and the one in force.
#pragma once

#include <map>
#include <string>

struct RDValues {
    std::map<std::string, float> SourceValues;
    std::map<std::string, float> RealValues;

    // A name that is there already keeps its values.
    void add(const std::string& name, float value) {
        SourceValues.emplace(name, value);
        RealValues.emplace(name, value);
    }

    float find(const std::string& name, float fallback) const {
        const auto found = RealValues.find(name);
        return found == RealValues.end() ? fallback : found->second;
    }

    void replace(const std::string& name, float value) { RealValues[name] = value; }
    // Puts every value back to what it was added with.
    void copyFromSource() { RealValues = SourceValues; }
};
