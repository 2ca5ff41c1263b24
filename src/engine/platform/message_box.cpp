/*
 * Shows the box unless the environment rules out a display: SDL's windowless drivers do so
 * anywhere, and desktop Linux must also name an X11 or Wayland display.
 */
#include "engine/platform/message_box.h"

#include "engine/platform/host_system.h"

#include <SDL.h>

#include <string_view>

namespace {

bool hasDisplay() {
    const std::string_view driver = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    if (driver == "dummy" || driver == "offscreen") return false;
    if (!onDesktopLinux) return true;
    // A variable that is set but empty counts as unset.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace

void showErrorBox(const std::string& title, const std::string& text) {
    if (hasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}
