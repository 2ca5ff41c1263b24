/*
 * Points standard error at /dev/null and later back at a saved duplicate. This mutes the whole
 * process, other threads included.
 */
#include "engine/platform/muted_terminal.h"

#include <fcntl.h>
#include <unistd.h>

MutedTerminal::MutedTerminal() : terminal(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedTerminal::~MutedTerminal() {
    dup2(terminal, STDERR_FILENO);
    close(terminal);
}
