/*
 * Joins file, line and message into the text that what() returns.
 */
#include "bake/content_error.h"

#include <fmt/core.h>

namespace bake {

ContentError::ContentError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

} // namespace bake
