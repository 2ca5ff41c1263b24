// Fills a record from JSON while the text is read, without building the document first. Members that the record
// doesn't have are passed over and nothing of them is kept, and what is kept is held to its limits, so reading takes
// time in proportion to the text and memory in proportion to what the record keeps.
//
// A name that matches a member exactly wins over one that differs only in letter case, wherever the two stand, and of
// two that match alike the later wins. Null stands for an empty text, and leaves a list empty and a record as it is.
#pragma once

#include "core/save/json_scalar.h"
#include "core/save/member_table.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

enum class Bracket { Object, Array };

// What to do with the next value.
enum class Step {
    Go,     // taken, or a frame opened for it
    Skip,   // passed over, with all that it holds
    Misfit, // it can't be taken as its member's type
    Stop,   // past a limit
};

class Frame;
using Frames = std::vector<std::unique_ptr<Frame>>;

// An object or array being read, and where its values go.
class Frame {
public:
    Frame() = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    virtual ~Frame() = default;

    virtual Step key(std::string_view name) = 0;
    virtual Step scalar(const JsonScalar& value) = 0;
    // May push the frame of the new object or array.
    virtual Step open(Frames& frames, Bracket bracket) = 0;
};

template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<std::vector<T>> = true;

template <class T>
concept ScalarMember = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

// A value for a member of any type.
template <class T>
Step takeValue(T& target, const JsonScalar& value, const ReadLimits& limits) {
    bool taken = false;
    if constexpr (std::is_same_v<T, std::string>)
        taken = take(value, target, limits.longestText);
    else if constexpr (ScalarMember<T>)
        taken = take(value, target);
    else
        taken = value.kind == JsonScalar::Kind::Null; // which leaves a list or a record as it is
    return taken ? Step::Go : Step::Misfit;
}

// An object or array for a member of any type.
template <class T>
Step openValue(T& target, Frames& frames, Bracket bracket, const ReadLimits& limits);

template <class Record>
class RecordFrame final : public Frame {
public:
    explicit RecordFrame(Record& record) : record(record), sources(table().size(), Source::None) {}

    Step key(std::string_view name) override {
        const auto [index, exact] = table().find(name);
        pending = MemberTable<Record>::none;
        if (index == MemberTable<Record>::none) return Step::Go;
        Source& source = sources[index];
        if (!exact && source == Source::Exact) return Step::Go;
        if (source != Source::None) visitMember(record, index, [](auto& member) { clear(member); });
        source = exact ? Source::Exact : Source::Folded;
        pending = index;
        return Step::Go;
    }

    Step scalar(const JsonScalar& value) override {
        const int index = std::exchange(pending, MemberTable<Record>::none);
        if (index == MemberTable<Record>::none) return Step::Go;
        Step step = Step::Go;
        visitMember(record, index, [&](auto& member) { step = takeValue(member, value, table().limitsOf(index)); });
        return step;
    }

    Step open(Frames& frames, Bracket bracket) override {
        const int index = std::exchange(pending, MemberTable<Record>::none);
        if (index == MemberTable<Record>::none) return Step::Skip;
        Step step = Step::Go;
        visitMember(record, index,
                    [&](auto& member) { step = openValue(member, frames, bracket, table().limitsOf(index)); });
        return step;
    }

private:
    // How a member was last given a value.
    enum class Source : unsigned char { None, Folded, Exact };

    static const MemberTable<Record>& table() { return MemberTable<Record>::get(); }

    // Before a member is given a value again, so that a list doesn't gather both.
    template <class T>
    static void clear(T& member) {
        if constexpr (!ScalarMember<T>) member = T{};
    }

    Record& record;
    std::vector<Source> sources;
    int pending = MemberTable<Record>::none;
};

template <class Element>
class ListFrame final : public Frame {
public:
    ListFrame(std::vector<Element>& list, const ReadLimits& limits) : list(list), limits(limits) {}

    Step key(std::string_view) override { return Step::Stop; }

    Step scalar(const JsonScalar& value) override {
        if (list.size() >= limits.mostElements) return Step::Stop;
        Element element{};
        const Step step = takeValue(element, value, limits);
        list.push_back(std::move(element));
        return step;
    }

    Step open(Frames& frames, Bracket bracket) override {
        if (list.size() >= limits.mostElements) return Step::Stop;
        if constexpr (ScalarMember<Element>) {
            return Step::Misfit;
        } else {
            list.emplace_back();
            return openValue(list.back(), frames, bracket, limits);
        }
    }

private:
    std::vector<Element>& list;
    ReadLimits limits;
};

template <class T>
Step openValue(T& target, Frames& frames, Bracket bracket, const ReadLimits& limits) {
    if constexpr (ScalarMember<T>) {
        return Step::Misfit;
    } else if constexpr (isList<T>) {
        if (bracket != Bracket::Array) return Step::Misfit;
        frames.push_back(std::make_unique<ListFrame<typename T::value_type>>(target, limits));
        return Step::Go;
    } else {
        if (bracket != Bracket::Object) return Step::Misfit;
        frames.push_back(std::make_unique<RecordFrame<T>>(target));
        return Step::Go;
    }
}

// What to do with a value that doesn't fit its member.
enum class Misfits {
    Fail,       // the whole text gives no record
    KeepDefault // the member keeps what it had, and the rest is read
};

// The text as a whole: one object, for the record.
template <class Record>
class DocumentFrame final : public Frame {
public:
    explicit DocumentFrame(Record& record) : record(record) {}

    Step key(std::string_view) override { return Step::Stop; }
    Step scalar(const JsonScalar&) override { return Step::Stop; }
    Step open(Frames& frames, Bracket bracket) override {
        if (bracket != Bracket::Object) return Step::Stop;
        frames.push_back(std::make_unique<RecordFrame<Record>>(record));
        return Step::Go;
    }

private:
    Record& record;
};

// Reads the text into the frames, the first of which takes the whole. False when it isn't proper JSON, when it goes
// past a limit, or when a value doesn't fit and misfits fail. Throws what allocation throws.
bool readJson(std::string_view text, Frames& frames, Misfits misfits);

// Fills the record from one JSON object, and tells whether the text could be read. What the record holds when it
// can't is of no use.
template <class Record>
bool fillRecord(std::string_view text, Record& record, Misfits misfits) {
    Frames frames;
    frames.push_back(std::make_unique<DocumentFrame<Record>>(record));
    return readJson(text, frames, misfits);
}
