/*
 * Fits loosely typed JSON values to the members that receive them. Numbers inside text go through
 * the JSON parser itself, so they follow JSON's own number syntax, and the flag and integer
 * versions build on that result.
 */
#include "core/save/json_scalar.h"

#include "engine/ui/utf8.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Json = nlohmann::json;
using Kind = JsonScalar::Kind;

// Takes a text that holds one number and nothing else, blanks aside.
class OneNumber {
public:
    std::optional<double> number;

    // Returning true lets the parser go on to check that nothing follows; the handlers that return
    // false stop it at once.
    bool number_integer(Json::number_integer_t value) { return take(static_cast<double>(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return take(static_cast<double>(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return take(value); }
    bool null() { return false; }
    bool boolean(bool) { return false; }
    bool string(Json::string_t&) { return false; }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return false; }
    bool key(Json::string_t&) { return false; }
    bool end_object() { return false; }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool take(double value) {
        number = value;
        return true;
    }
};

} // namespace

std::optional<double> numberIn(const JsonScalar& value) {
    if (value.kind == Kind::Number) return value.number;
    if (value.kind != Kind::Text) return std::nullopt;
    OneNumber one;
    // The parser's verdict counts, not just a filled number: "12 x" stores 12 before it fails.
    return Json::sax_parse(value.text, &one) ? one.number : std::nullopt;
}

bool take(const JsonScalar& value, bool& target) {
    if (value.kind == Kind::Boolean) {
        target = value.boolean;
        return true;
    }
    // So "0" is false and "0.5" true, while the quoted word "true" is refused.
    const std::optional<double> number = numberIn(value);
    if (!number) return false;
    target = *number != 0;
    return true;
}

bool take(const JsonScalar& value, int& target) {
    const std::optional<double> number = numberIn(value);
    // 3.0 is taken and 2.5 refused. The range is checked before the cast, which would be undefined
    // for a value that doesn't fit.
    if (!number || *number != std::trunc(*number) || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return false;
    target = static_cast<int>(*number);
    return true;
}

bool take(const JsonScalar& value, std::string& target, int longest) {
    switch (value.kind) {
    // Null empties a text, though the number and flag versions refuse it.
    case Kind::Null: target.clear(); break;
    case Kind::Boolean: target = value.boolean ? "true" : "false"; break;
    case Kind::Number:
    case Kind::Text: target = firstCharacters(value.text, longest); break;
    }
    return true;
}
