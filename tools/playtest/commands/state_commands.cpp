/*
 * Reads the game as JSON and holds it against what a script expects. A pointer names one value of
 * the state, and a failed expectation answers with what was found there. Both expect and until go
 * through awaitValue and differ in the frames they allow, while the other checks look once and
 * step nothing themselves.
 */
#include "playtest/commands/commands.h"
#include "playtest/reports/reports.h"

namespace {

constexpr int usualPatience = 3600;

// Nothing at the pointer reads as "absent", which keeps it apart from a value that is null.
std::string describe(const std::string& pointer, const std::optional<Json>& value) {
    return pointer + " is " + (value ? lineOf(*value) : "absent");
}

void state(const Call& call) {
    for (const auto& [name, read] : stateMembers()) call.answer[name] = read(call.test);
    // Comes after the loop, so that the readers still find what this drops.
    call.test.forgetRecent();
}

void content(const Call& call) {
    for (const auto& [name, read] : contentMembers()) call.answer[name] = read(call.test);
}

void get(const Call& call) {
    // Where there is no value the answer is null, not a failure.
    call.answer["value"] = stateAt(call.test, call.arguments.word()).value_or(Json());
}

void awaitValue(Playtest& test, const std::string& pointer, const Json& wanted, int mostFrames) {
    // The state is read again for the message, which therefore tells the value at the end of the
    // wait.
    if (!test.stepUntil([&] { return stateHas(test, pointer, wanted); }, mostFrames))
        throw Failure(describe(pointer, stateAt(test, pointer)) + ", not " + lineOf(wanted));
}

void expect(const Call& call) {
    const std::string pointer = call.arguments.word();
    // Zero frames of patience: the value has to be there already.
    awaitValue(call.test, pointer, call.arguments.json(), 0);
}

void until(const Call& call) {
    const std::string pointer = call.arguments.word();
    const Json wanted = call.arguments.json();
    awaitValue(call.test, pointer, wanted, call.arguments.count(usualPatience));
}

void expectAbsent(const Call& call) {
    const std::string pointer = call.arguments.word();
    if (const std::optional<Json> value = stateAt(call.test, pointer)) throw Failure(describe(pointer, value));
}

// Text holds any piece of itself, an array only a whole equal element: "Oak Lane" holds "Lane",
// but ["Oak Lane"] doesn't. Numbers, objects and the rest hold nothing.
bool holds(const Json& whole, const Json& part) {
    if (whole.is_string() && part.is_string())
        return whole.get<std::string>().find(part.get<std::string>()) != std::string::npos;
    return whole.is_array() && std::find(whole.begin(), whole.end(), part) != whole.end();
}

void expectHas(const Call& call) {
    const std::string pointer = call.arguments.word();
    const Json part = call.arguments.json();
    const std::optional<Json> value = stateAt(call.test, pointer);
    // An absent value fails as well, and is tested first because it can't be dereferenced.
    if (!value || !holds(*value, part)) throw Failure(describe(pointer, value) + ", without " + lineOf(part));
}

void expectNothingMissing(const Call& call) {
    if (!call.test.complaints().empty()) throw Failure("the log has " + lineOf(call.test.complaints()));
}

} // namespace

void addStateCommands(CommandTable& table) {
    table.insert({{"state", state},
                  {"content", content},
                  {"get", get},
                  {"expect", expect},
                  {"until", until},
                  {"expect-absent", expectAbsent},
                  {"expect-has", expectHas},
                  {"expect-nothing-missing", expectNothingMissing}});
}
