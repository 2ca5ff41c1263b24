// The names that the game's code asks its content for, read from the sources themselves so that there is no list to
// keep up. It starts from the few functions that look names up, and follows their arguments back through constants,
// loops over lists and the parameters of functions that pass a name on.
#pragma once

#include <string>
#include <vector>

enum class NameKind { Text, Page, Child, Group, Option, Sprite, Handler, Area, Marker, Reward };

struct AskedName {
    NameKind kind;
    std::string text;
    // Otherwise it is a piece of a name that is put together while the game runs.
    bool whole = true;
    // A child's page, where the call tells.
    std::string page;
    // What the same call replaces in a text.
    std::string placeholder;
    // "file:line"
    std::string origin;

    bool matches(std::string_view name) const { return whole ? name == text : name.find(text) != std::string::npos; }
};

std::vector<AskedName> askedNames();
// Whether any source holds exactly that string literal.
bool isWrittenInCode(const std::string& literal);
