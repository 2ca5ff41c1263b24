// A mistake in a content source. The bake prints it as "file:line: message" and fails the build.
#pragma once

#include <stdexcept>
#include <string>

namespace bake {

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, int line, const std::string& message);
};

} // namespace bake
