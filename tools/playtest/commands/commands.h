// The table of commands. Each family of them is one file of this folder.
#pragma once

#include "playtest/arguments.h"
#include "playtest/failure.h"
#include "playtest/json.h"
#include "playtest/playtest.h"

#include <map>

// A command takes its arguments, acts, and may add members to the answer. It fails by throwing a Failure.
struct Call {
    Playtest& test;
    Arguments& arguments;
    Json& answer;
};

using CommandTable = std::map<std::string, void (*)(const Call&)>;

void addInputCommands(CommandTable& table);
void addScreenCommands(CommandTable& table);
void addStateCommands(CommandTable& table);
void addBotCommands(CommandTable& table);
void addMonkeyCommands(CommandTable& table);
