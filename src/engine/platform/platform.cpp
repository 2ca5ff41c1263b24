#include "engine/platform/platform.h"

#include "engine/platform/files.h"
#include "engine/platform/host_system.h"
#include "engine/platform/log.h"

#include <SDL.h>

#include <ctime>
#include <filesystem>

namespace {

// Takes over a folder name that SDL allocated, which ends in a slash.
std::string adoptFolder(char* path) {
    if (!path) return ".";
    std::string folder = path;
    SDL_free(path);
    folder.pop_back();
    return folder;
}

// An empty or relative value counts as none, as the base-directory convention has it.
std::optional<std::filesystem::path> absoluteFolder(const char* variable) {
    const char* value = SDL_getenv(variable);
    if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
    return std::filesystem::path(value);
}

// Under the folder that the base-directory convention gives for data.
std::optional<std::string> desktopDataFolder(const std::string& application) {
    std::optional<std::filesystem::path> data = absoluteFolder("XDG_DATA_HOME");
    if (!data)
        if (const std::optional<std::filesystem::path> home = absoluteFolder("HOME")) data = *home / ".local/share";
    if (!data) return std::nullopt;
    const std::filesystem::path folder = (*data / application).lexically_normal();
    std::error_code unmade;
    std::filesystem::create_directories(folder, unmade);
    if (unmade) return std::nullopt;
    return folder.string();
}

// Made if it is missing. Empty when the system has none to offer.
std::optional<std::string> systemDataFolder(const std::string& application) {
    if (onDesktopLinux) return desktopDataFolder(application);
    char* folder = SDL_GetPrefPath("", application.c_str());
    return folder ? std::optional(adoptFolder(folder)) : std::nullopt;
}

// Without a home folder the system has no place for it, and saves would otherwise go wherever the game was started
// from without a word.
std::string userDataFolder(const std::string& application) {
    if (std::optional<std::string> folder = systemDataFolder(application)) return std::move(*folder);
    std::error_code unknown;
    std::string here = std::filesystem::current_path(unknown).string();
    if (unknown) here = ".";
    logLine("There is no usable HOME or XDG_DATA_HOME, so saves and settings go in " + here);
    return here;
}

PlatformKind hostKind() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Windows") return PlatformKind::Windows;
    if (name == "iOS") return PlatformKind::IPhone;
    if (name == "Android") return PlatformKind::Android;
    return PlatformKind::Linux;
}

} // namespace

Platform Platform::host(const std::string& application, const std::string& chosenFolder) {
    return {.kind = hostKind(), .dataFolder = chosenFolder.empty() ? userDataFolder(application) : chosenFolder};
}

Date Platform::today() const {
    if (fixedDate) return *fixedDate;
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void Platform::openUrl(const std::string& url) const {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        logLine("refused to open: " + url);
    else if (!opensLinks)
        logLine("open: " + url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        logLine("could not open " + url + ": " + SDL_GetError());
}

std::string findAssetFolder(const std::string& application) {
    const std::string programFolder = adoptFolder(SDL_GetBasePath());
    const std::string installed = programFolder + "/../share/" + application + "/assets";
    const std::string built = programFolder + "/assets";
    return !fileExists(built) && fileExists(installed) ? installed : built;
}
