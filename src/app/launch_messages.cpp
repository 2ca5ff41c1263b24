/*
 * Words the messages of a start that fails or needs a warning. Each refusal prints one line to
 * standard error and returns the exit status, so main can return the call itself; the louder ones
 * repeat the message in a box.
 */
#include "app/launch_messages.h"

#include "app/game.h"
#include "engine/platform/log.h"

#include <fmt/core.h>

#include <cstdio>

namespace {

std::string firstLine(std::string_view text) {
    // Without a line break find gives npos, and substr then takes the whole text.
    return std::string(text.substr(0, text.find('\n')));
}

} // namespace

int refuse(std::string_view reason, int status) {
    std::fprintf(stderr, "%s: %s\n", gameFileName, firstLine(reason).c_str());
    return status;
}

int refuseAloud(std::string_view reason, int status, const ErrorBox& box) {
    refuse(reason, status);
    box(gameTitle, firstLine(reason));
    return status;
}

// Two copies on one folder would save over each other.
int refuseSecondCopy(const std::string& dataFolder, const ErrorBox& box) {
    // The folder name is escaped before it goes in, or a line break in it would make firstLine cut
    // the message short.
    const std::string reason =
        "another copy of the game is already running with its saves in " + oneLineName(dataFolder);
    refuse(reason, 1);
    box(gameTitle, "Sorry, " + reason + ". Close that one first.");
    return 1;
}

void warnUnlocked(const std::string& dataFolder, std::error_code why) {
    logLine(fmt::format("The saves folder {} can't be locked ({}), so another copy of the game could use it as well: "
                        "play one copy at a time",
                        oneLineName(dataFolder), why.message()));
}

std::string oneLineName(std::string_view name) {
    std::string shown;
    // The cast to unsigned char matters where char is signed: the bytes of a UTF-8 letter would be
    // negative there and count as control characters. Byte 0x1b is shown as \x1b.
    for (const char c : name) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else if (static_cast<unsigned char>(c) < ' ' || c == '\x7f')
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        else
            shown += c;
    }
    return shown;
}
