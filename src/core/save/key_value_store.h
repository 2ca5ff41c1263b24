// Values by name, kept in the order in which their keys were first added, and the entries in which they are saved.
#pragma once

#include <string>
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

template <class T>
class KeyValueStore {
public:
    T* find(const std::string& key) {
        for (KeyValue<T>& entry : entries)
            if (entry.key == key) return &entry.value;
        return nullptr;
    }

    T& findOrAdd(const std::string& key, const T& initial = {}) {
        if (T* found = find(key)) return *found;
        entries.push_back({key, initial});
        return entries.back().value;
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
};
