// Values by name, kept in the order in which their keys were first added, and the entries in which they are saved.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

template <class T>
struct KeyValue {
    std::string key;
    T value{};
    // The copy that travels through the file.
    T savevalue{};

    void Save() { savevalue = value; }
    void Load() { value = savevalue; }
};

using IntString = KeyValue<int>;
using DoubleString = KeyValue<double>;
using StringString = KeyValue<std::string>;

// A file may hold any number of keys, so each is found at once rather than by a search of them all.
template <class T>
class KeyValueStore {
public:
    T* find(const std::string& key) {
        const auto found = places.find(key);
        return found == places.end() ? nullptr : &entries[found->second].value;
    }

    T& findOrAdd(const std::string& key, const T& initial = {}) {
        const auto [place, added] = places.try_emplace(key, entries.size());
        if (added) entries.push_back({key, initial});
        return entries[place->second].value;
    }

    void saveTo(std::vector<KeyValue<T>>& list) const {
        list = entries;
        for (KeyValue<T>& entry : list) entry.Save();
    }

    void loadFrom(std::vector<KeyValue<T>>& list) {
        for (KeyValue<T>& entry : list) {
            entry.Load();
            findOrAdd(entry.key) = entry.value;
        }
    }

private:
    std::vector<KeyValue<T>> entries;
    std::unordered_map<std::string, std::size_t> places;
};
