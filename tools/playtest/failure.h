// A command, an expectation or the bot has failed. The message is the answer's "error".
#pragma once

#include <stdexcept>

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
