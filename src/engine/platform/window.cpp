/*
 * Opens an SDL window with its renderer, keeps it within the display's usable area and moves it in
 * and out of full screen. Construction starts SDL's video, tries an accelerated renderer where a
 * graphics card seems likely and falls back to a software one. `resize` takes pixels while SDL
 * sizes windows in desktop units, so `unitsOf` converts between them. `place` leaves a pending
 * placement in `unsettled`, which calls to `settle` finish over the next frames. `scaledFrom` is
 * set only while a full screen is scaled up, and both `size` and `letterbox` answer from it.
 */
#include "engine/platform/window.h"

#include "engine/platform/files.h"
#include "engine/platform/host_system.h"
#include "engine/platform/muted_terminal.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr PixelSize commonResolutions[] = {{640, 360}, {960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
constexpr const char* noDisplay = "there is no display to open a window on";
constexpr int usualRate = 60;
// A window's frame is known only once the window manager has drawn it, a few frames after the window is shown. Until
// then it is taken for a usual title bar with thin sides. A second is long enough to wait for it.
constexpr FrameBorders likelyBorders{32, 1, 1, 1};
constexpr int framesToFrame = 60;

Surface newSurface(PixelSize size, Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, format), SDL_FreeSurface};
}

// SDL gives a rate of 0 when it is unknown, which becomes 60 here. Modes are compared only after
// passing through this, so that an unknown rate matches a wanted 60.
DisplayMode modeOf(const SDL_DisplayMode& mode) {
    return {{mode.w, mode.h}, mode.refresh_rate > 0 ? mode.refresh_rate : usualRate};
}

bool videoDriverIs(std::string_view name) {
    return SDL_GetCurrentVideoDriver() == name;
}

// Loading an emulated GL only to ask its name costs a fifth of a second and much memory. Without a device file for a
// graphics card the answer is known beforehand.
bool mayHaveGraphicsCard() {
    if (!onDesktopLinux) return true;
    const char* devices[] = {"/dev/dri/renderD128", "/dev/dri/renderD129", "/dev/nvidiactl", "/dev/dxg", "/dev/mali0"};
    return std::any_of(std::begin(devices), std::end(devices), fileExists);
}

// Asks the GL context that is current once a GL renderer has been created. With no context, as
// when the renderer uses another graphics interface, the answer is no.
bool glIsEmulated() {
    constexpr unsigned glRendererName = 0x1F01;
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(glRendererName) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") || SDL_strstr(name, "Software"));
}

} // namespace

Window::Video::Video(bool headless) {
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (onDesktopLinux && !driverChosen) {
        // Left to itself SDL would settle for a driver that shows nothing.
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        // SDL tries the names in order, so Wayland is used only when X11 can't be started.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(noDisplay);
}

// `video` is the first member of Window and so is destroyed last, after the renderer and the
// window that depend on it.
Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Closer::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

Window::Window(const WindowOptions& options)
    : video(options.headless), windowedSize(options.size), headless(options.headless) {
    // The order matters: `glIsEmulated` needs the context that `open` has just made. When GL turns
    // out to be emulated, the second `open` drops that window and renderer and starts again with
    // the software one.
    const bool accelerated = !headless && mayHaveGraphicsCard() && open(options, true) && !glIsEmulated();
    if (!accelerated && !open(options, false))
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (!headless) {
        SDL_SetWindowMinimumSize(frame.get(), smallestSize.width, smallestSize.height);
        place(options.size, likelyBorders);
        SDL_ShowWindow(frame.get());
    }
}

// May run twice, so it first lets go of what an earlier try left, the renderer before the window
// it draws to. True only when both exist.
bool Window::open(const WindowOptions& options, bool accelerated) {
    drawer.reset();
    frame.reset();
    // Otherwise the software renderer's picture would still reach the screen through GL.
    if (!accelerated && (headless || videoDriverIs("x11"))) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    frame.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.size.width, options.size.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (headless ? 0 : SDL_WINDOW_HIDDEN)));
    if (!frame) return false;
    const Uint32 kind = accelerated ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE;
    drawer.reset(SDL_CreateRenderer(frame.get(), -1, kind | SDL_RENDERER_TARGETTEXTURE));
    return drawer != nullptr;
}

// Places the window at once with the borders as guessed, and gives `settle` up to 60 calls to
// learn the real ones. A later call replaces a placement still pending.
void Window::place(PixelSize units, FrameBorders borders) {
    placeWithin(units, borders);
    unsettled = Placement{units, borders, framesToFrame};
}

void Window::placeWithin(PixelSize units, FrameBorders borders) {
    SDL_Rect usable;
    // A display index below zero means that SDL found none, and the first display is tried
    // instead. If its bounds are unknown, only the size is set and the position stays.
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(frame.get())), &usable) != 0)
        return SDL_SetWindowSize(frame.get(), units.width, units.height);
    const DesktopArea inside = placeWindow({usable.x, usable.y, {usable.w, usable.h}}, borders, units, smallestSize);
    SDL_SetWindowSize(frame.get(), inside.size.width, inside.size.height);
    SDL_SetWindowPosition(frame.get(), inside.x, inside.y);
}

// Borders that are all zero count as not drawn yet, and each such call uses up one of the 60
// frames. The 60th goes on with no borders at all. Once settled, the placement is forgotten, so
// that later moves by the player are left alone.
void Window::settle() {
    if (!unsettled || fullScreen) return;
    FrameBorders borders;
    const bool framed =
        SDL_GetWindowBordersSize(frame.get(), &borders.top, &borders.left, &borders.bottom, &borders.right) == 0 &&
        borders != FrameBorders{};
    if (!framed && --unsettled->framesLeft > 0) return;
    // Without a frame by then, there is no window manager to draw one.
    if (!framed) borders = {};
    // Starts from the size first wanted, not the present one, so a window shrunk for too large a
    // guess can grow back.
    if (borders != unsettled->borders) placeWithin(unsettled->units, borders);
    lastBorders = borders;
    unsettled.reset();
}

PixelSize Window::windowPixels() const {
    PixelSize pixels;
    SDL_GetWindowSizeInPixels(frame.get(), &pixels.width, &pixels.height);
    return pixels;
}

PixelSize Window::size() const {
    return scaledFrom.value_or(windowPixels());
}

std::optional<Letterbox> Window::letterbox() const {
    if (!scaledFrom) return std::nullopt;
    return Letterbox{*scaledFrom, windowPixels()};
}

void Window::present() {
    SDL_RenderPresent(renderer());
}

// Of the whole screen, as the player sees it, and so after any scaling.
bool Window::saveScreenshot(const std::string& path) const {
    const Surface picture = newSurface(windowPixels(), SDL_PIXELFORMAT_RGB24);
    return picture &&
           SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
           IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

std::vector<DisplayMode> Window::displayModes() const {
    std::vector<DisplayMode> modes;
    if (headless) {
        // Inserting at the front turns the table round: the largest size comes first, as in SDL's
        // own lists.
        for (const PixelSize size : commonResolutions) modes.insert(modes.begin(), {size, refreshRate()});
        return modes;
    }
    const int display = SDL_GetWindowDisplayIndex(frame.get());
    SDL_DisplayMode mode;
    for (int i = 0; SDL_GetDisplayMode(display, i, &mode) == 0; ++i) modes.push_back(modeOf(mode));
    return modes;
}

int Window::refreshRate() const {
    SDL_DisplayMode desktop;
    const bool known = !headless && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(frame.get()), &desktop) == 0;
    return known ? modeOf(desktop).refreshRate : usualRate;
}

void Window::resize(PixelSize pixels) {
    windowedSize = pixels;
    if (fullScreen && !headless) return;
    const PixelSize units = unitsOf(pixels);
    SDL_SetWindowSize(frame.get(), units.width, units.height);
}

// Scales by the window's present ratio of units to pixels. If it is 640 units and 1280 pixels
// wide, 1920 pixels become 1920 * 640 / 1280 = 960 units. Fractions are dropped, and the window
// must have at least one pixel each way.
PixelSize Window::unitsOf(PixelSize pixels) const {
    PixelSize units;
    SDL_GetWindowSize(frame.get(), &units.width, &units.height);
    const PixelSize now = windowPixels();
    return {pixels.width * units.width / now.width, pixels.height * units.height / now.height};
}

void Window::setFullScreen(bool on) {
    if (on == fullScreen) return;
    fullScreen = on;
    if (headless) return;
    scaledFrom.reset();
    // Read before the switch, since afterwards it would be the size of the full screen.
    if (on) windowedSize = windowPixels();
    SDL_SetWindowFullscreen(frame.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (on) unsettled.reset();
    // As the window left it: the window manager frames it again as it comes back.
    if (!on) place(unitsOf(windowedSize), lastBorders);
}

void Window::setScreenMode(DisplayMode mode, bool on) {
    if (headless) {
        fullScreen = on;
        return resize(mode.size);
    }
    scaledFrom.reset();
    if (!on) {
        // Cleared before `resize`, which leaves the window alone while this is set.
        fullScreen = false;
        SDL_SetWindowFullscreen(frame.get(), 0);
        return resize(mode.size);
    }
    // Only when coming from a window: a change from one full-screen mode to another must not
    // overwrite the size to go back to.
    if (!fullScreen) windowedSize = windowPixels();
    fullScreen = true;
    if (switchDisplayTo(mode)) return;
    SDL_SetWindowFullscreen(frame.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_DisplayMode desktop;
    // Only sizes are compared, so the desktop's size at another rate needs no scaling. On a
    // 2560x1440 desktop, a 1280x720 mode that can't be switched to sets `scaledFrom`, and `size`
    // then answers 1280x720.
    const bool isDesktop = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(frame.get()), &desktop) == 0 &&
                           PixelSize{desktop.w, desktop.h} == mode.size;
    if (!isDesktop) scaledFrom = mode.size;
}

// Another mode than the desktop's, when the display offers it and lets the window have it.
bool Window::switchDisplayTo(DisplayMode mode) const {
    const int display = SDL_GetWindowDisplayIndex(frame.get());
    SDL_DisplayMode offered;
    if (SDL_GetDesktopDisplayMode(display, &offered) != 0 || modeOf(offered) == mode) return false;
    // The mode has to be set on the window first, because real full screen switches the display to
    // whatever mode the window holds. If either call fails, the caller covers the desktop instead.
    for (int i = 0; SDL_GetDisplayMode(display, i, &offered) == 0; ++i)
        if (modeOf(offered) == mode)
            return SDL_SetWindowDisplayMode(frame.get(), &offered) == 0 &&
                   SDL_SetWindowFullscreen(frame.get(), SDL_WINDOW_FULLSCREEN) == 0;
    return false;
}

void Window::setCursorVisible(bool visible) {
    cursorVisible = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::setIcon(const std::string& file, int x, int y, PixelSize partSize) {
    constexpr int iconPixels = 128;
    if (headless) return;
    // A whole factor keeps the pixels even: a part 48 wide gets 128 / 48 = 2 and an icon 96 wide,
    // while one wider than 128 keeps its size. The width must not be zero.
    const int zoom = std::max(1, iconPixels / partSize.width);
    const MutedTerminal muted;
    const Surface picture(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface icon = newSurface({partSize.width * zoom, partSize.height * zoom}, SDL_PIXELFORMAT_ARGB8888);
    if (!picture || !icon) return;
    const SDL_Rect part{x, y, partSize.width, partSize.height};
    // Copies colour and alpha as they are. Blended onto the clear icon, half-clear pixels would
    // come out darker.
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(picture.get(), &part, icon.get(), nullptr);
    SDL_SetWindowIcon(frame.get(), icon.get());
}
