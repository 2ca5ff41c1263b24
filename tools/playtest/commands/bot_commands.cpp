#include "playtest/bot/bot.h"
#include "playtest/bot/title.h"
#include "playtest/bot/walking.h"
#include "playtest/commands/commands.h"

namespace {

void begin(const Call& call) {
    Bot bot(call.test);
    beginNewGame(bot);
}

void resume(const Call& call) {
    Bot bot(call.test);
    continueGame(bot, call.arguments.count());
}

void goTo(const Call& call) {
    Bot bot(call.test);
    goToArea(bot, call.arguments.word());
}

} // namespace

void addBotCommands(CommandTable& table) {
    table.insert({{"bot begin", begin}, {"bot continue", resume}, {"bot goto", goTo}});
}
