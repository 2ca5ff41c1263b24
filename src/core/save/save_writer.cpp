/*
 * Turns a record into one line of JSON by letting `describe` call the writer back for each member.
 * The call operator puts down the comma and the name, then an overload of `write` chosen by the
 * member's type adds the value, going back into `describe` for a nested record. All of it is
 * appended to a single string, whose last character tells whether a comma is due.
 */
#include "core/save/save_json.h"
#include "core/save/save_members.h"
#include "core/util/text_tools.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Between these, real numbers are written without an exponent.
constexpr double smallestPlain = 1e-5;
// This bound is excluded and the lower one included: the double 1e-5 is written as 0.00001, but
// 1e15 as 1e+15.
constexpr double largestPlain = 1e15;

// The library's own writer would turn the float 0.15 into 0.15000000596046448.
class Writer {
public:
    template <class Record>
    static std::string lineOf(const Record& record) {
        Writer writer;
        writer.write(record);
        return std::move(writer.line);
    }

    template <class T>
    void operator()(std::string_view name, const T& member) {
        separate();
        line.append("\"").append(name).append("\":");
        write(member);
    }

private:
    void separate() {
        // Only an opening bracket can leave '{' or '[' at the end, since a text ends in its quote,
        // even one like "a[". The line must not be empty here, so a bracket has to come first.
        if (line.back() != '{' && line.back() != '[') line += ',';
    }

    void write(bool value) { line += value ? "true" : "false"; }
    void write(int value) { line += std::to_string(value); }
    // `dump` adds the quotes and escapes line breaks, which keeps the record on one line. It
    // throws on broken UTF-8, hence the mending first.
    void write(const std::string& text) { line += nlohmann::json(mendUtf8(text)).dump(); }

    template <class T>
    void write(const std::vector<T>& list) {
        line += '[';
        for (const T& entry : list) {
            separate();
            write(entry);
        }
        line += ']';
    }

    // Takes whatever the overloads above don't match exactly. A `long`, say, would end up in
    // `describe` and fail to build.
    template <class T>
    void write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            write(static_cast<int>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            // JSON has no infinity, and a line that can't be read back would cost the player the slot.
            writeReal(std::isfinite(value) ? value : 0);
        } else {
            line += '{';
            describe(value, *this);
            line += '}';
        }
    }

    template <class Real>
    void writeReal(Real value) {
        // Zero needs its own test, or it would fall below the lower bound and come out as 0e+00.
        const bool plain = value == 0 || (std::abs(value) >= smallestPlain && std::abs(value) < largestPlain);
        const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
        std::array<char, 48> buffer;
        // `Real` stays a float for a float, so 0.15F gives 0.15. The bounds keep fixed notation
        // short enough for the buffer; 1e300 would need 301 digits.
        const std::string_view digits(buffer.data(),
                                      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr);
        line += digits;
        // A whole number gets a fraction: 60 becomes 60.0.
        if (plain && digits.find('.') == std::string_view::npos) line += ".0";
    }

    std::string line;
};

} // namespace

std::string toJson(const miscinfo& record) {
    return Writer::lineOf(record);
}

std::string toJson(const SettingsSave& record) {
    return Writer::lineOf(record);
}
