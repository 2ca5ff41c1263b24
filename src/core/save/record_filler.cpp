#include "core/save/record_filler.h"

#include "engine/ui/utf8.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace {

using Json = nlohmann::json;
using Kind = JsonScalar::Kind;

// Takes a text that holds one number and nothing else, blanks aside.
class OneNumber {
public:
    std::optional<double> number;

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

// Hands each value to the frame it belongs to, and passes over whatever a frame doesn't take.
class FrameReader {
public:
    FrameReader(Frames& frames, Misfits misfits) : frames(frames), misfits(misfits) {}

    bool null() { return scalar({}); }
    bool boolean(bool value) { return scalar({.kind = Kind::Boolean, .boolean = value}); }
    bool number_integer(Json::number_integer_t value) { return integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return integer(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& written) {
        return scalar({.kind = Kind::Number, .number = value, .text = written});
    }
    bool string(Json::string_t& value) { return scalar({.kind = Kind::Text, .text = value}); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Bracket::Object); }
    bool key(Json::string_t& name) { return skipping > 0 || frames.back()->key(name) != Step::Stop; }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Bracket::Array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    template <class Integer>
    bool integer(Integer value) {
        std::array<char, std::numeric_limits<Integer>::digits10 + 3> written{};
        const char* end = std::to_chars(written.begin(), written.end(), value).ptr;
        return scalar({.kind = Kind::Number,
                       .number = static_cast<double>(value),
                       .text = {written.data(), static_cast<std::size_t>(end - written.data())}});
    }

    bool scalar(const JsonScalar& value) {
        if (skipping > 0) return true;
        const Step step = frames.back()->scalar(value);
        return step == Step::Go || step == Step::Skip || (step == Step::Misfit && misfits == Misfits::KeepDefault);
    }

    bool open(Bracket bracket) {
        if (++depth > deepestNesting) return false;
        if (skipping > 0) {
            ++skipping;
            return true;
        }
        switch (frames.back()->open(frames, bracket)) {
        case Step::Go: return true;
        case Step::Misfit:
            if (misfits == Misfits::Fail) return false;
            [[fallthrough]];
        case Step::Skip: skipping = 1; return true;
        case Step::Stop: return false;
        }
        return false;
    }

    bool close() {
        --depth;
        if (skipping > 0)
            --skipping;
        else
            frames.pop_back();
        return true;
    }

    Frames& frames;
    Misfits misfits;
    int depth = 0;
    // The depth within a value that is passed over, or 0.
    int skipping = 0;
};

} // namespace

std::optional<double> numberIn(const JsonScalar& value) {
    if (value.kind == Kind::Number) return value.number;
    if (value.kind != Kind::Text) return std::nullopt;
    OneNumber one;
    return Json::sax_parse(value.text, &one) ? one.number : std::nullopt;
}

Step take(const JsonScalar& value, bool& target) {
    if (value.kind == Kind::Boolean) {
        target = value.boolean;
        return Step::Go;
    }
    const std::optional<double> number = numberIn(value);
    if (!number) return Step::Misfit;
    target = *number != 0;
    return Step::Go;
}

Step take(const JsonScalar& value, int& target) {
    const std::optional<double> number = numberIn(value);
    if (!number || *number != std::trunc(*number) || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return Step::Misfit;
    target = static_cast<int>(*number);
    return Step::Go;
}

Step take(const JsonScalar& value, std::string& target, int longest) {
    switch (value.kind) {
    case Kind::Null: target.clear(); break;
    case Kind::Boolean: target = value.boolean ? "true" : "false"; break;
    case Kind::Number:
    case Kind::Text: target = firstCharacters(value.text, longest); break;
    }
    return Step::Go;
}

std::size_t foldedHash(std::string_view name) {
    std::size_t hash = 0;
    for (const char letter : name)
        hash = hash * 31 + static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(letter)));
    return hash;
}

bool readJson(std::string_view text, Frames& frames, Misfits misfits) {
    FrameReader reader(frames, misfits);
    return Json::sax_parse(text, &reader);
}
