#include "playtest/commands/commands.h"

void addBotCommands(CommandTable&) {}
