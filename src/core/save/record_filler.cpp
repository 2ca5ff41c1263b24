/*
 * Connects the event parser of nlohmann::json to the stack of frames. Each value goes to the frame
 * on top; an object or array that is taken pushes a frame, and its end pops it again. Those that
 * are passed over push none and are only counted in skipping until they close. A handler that
 * returns false ends the parse, and readJson then returns false too.
 */
#include "core/save/record_filler.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>

namespace {

using Json = nlohmann::json;
using Kind = JsonScalar::Kind;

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
        // Room for any 64-bit value: digits10 is 18 for the signed type, so the buffer has 21
        // characters, and the longest number, -9223372036854775808, needs 20.
        std::array<char, std::numeric_limits<Integer>::digits10 + 3> written{};
        const char* end = std::to_chars(written.data(), written.data() + written.size(), value).ptr;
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
        // Skipped values count too, so an unknown member can't nest without end: the sixteenth
        // level is read, and the seventeenth ends the parse.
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
        // No frame was pushed, so close must not pop one. For a skipped object that holds one
        // list, the count goes 1, 2, 1, 0, and the next value reaches the same frame as before.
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

bool readJson(std::string_view text, Frames& frames, Misfits misfits) {
    FrameReader reader(frames, misfits);
    // The parser takes the text as one whole JSON value, so anything but white space after it
    // fails as well.
    return Json::sax_parse(text, &reader);
}
