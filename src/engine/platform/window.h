// Where the picture goes: a resizable window on the player's display or, headless, a picture in memory that needs no
// display. Sizes are in pixels, also on dense displays.
#pragma once

#include "engine/math/vec2.h"
#include "engine/platform/window_placement.h"
#include "engine/render/letterbox.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

struct DisplayMode {
    PixelSize size;
    int refreshRate = 60;

    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

struct WindowOptions {
    std::string title;
    PixelSize size{1280, 720};
    bool headless = false;
};

class Window {
public:
    static constexpr PixelSize smallestSize{640, 360};

    // Throws, with a message for the player, when there is no display. On a display too small for the size asked
    // for, the window opens smaller, so that all of it, frame included, fits the display's usable area.
    explicit Window(const WindowOptions& options);

    // The same one for the window's whole life, so textures outlive a change of size.
    SDL_Renderer* renderer() const { return drawer.get(); }
    // What the game is drawn at: the window's pixels, or the size that a full screen is scaled up from.
    PixelSize size() const;
    // How the picture is scaled up to fill the screen, when it is.
    std::optional<Letterbox> letterbox() const;
    void present();
    // A PNG of what has been drawn since the last present.
    [[nodiscard]] bool saveScreenshot(const std::string& path) const;

    // The modes that the display offers, in its own order; a rate that it doesn't tell is taken for the usual one.
    // Headless there is no display, and the common sizes stand in for one.
    std::vector<DisplayMode> displayModes() const;
    // Of the display it is on, in hertz.
    int refreshRate() const;
    // In full screen it takes effect on the way back to a window.
    void resize(PixelSize pixels);
    // Full screen covers the desktop at the desktop's own size. The window it goes back to fits the display, as the
    // first one does. Headless, only the answer changes.
    void setFullScreen(bool on);
    // In a window, the window takes the mode's size. In full screen the player sees the mode's size fill the screen:
    // the display switches to the mode when it offers it, and otherwise the game is drawn at that size and scaled up
    // to the desktop. Headless, a full screen is as large as its mode.
    void setScreenMode(DisplayMode mode, bool fullScreen);
    bool isFullScreen() const { return fullScreen; }
    // Once a frame. A window that has just opened or come back from full screen is moved to fit its real frame as
    // soon as the window manager has drawn it.
    void settle();

    void setCursorVisible(bool visible);
    bool isCursorVisible() const { return cursorVisible; }
    // The icon is that part of a picture file, enlarged without blurring.
    void setIcon(const std::string& file, int x, int y, PixelSize partSize);

private:
    struct Video {
        explicit Video(bool headless);
        ~Video();
    };
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
    };

    bool open(const WindowOptions& options, bool accelerated);
    // The size in the desktop's units, shrunk and moved as far as the display's usable area asks, and again once the
    // window manager tells the real frame.
    void place(PixelSize units, FrameBorders borders);
    void placeWithin(PixelSize units, FrameBorders borders);
    PixelSize unitsOf(PixelSize pixels) const;
    PixelSize windowPixels() const;
    bool switchDisplayTo(DisplayMode mode) const;

    Video video;
    std::unique_ptr<SDL_Window, Closer> frame;
    std::unique_ptr<SDL_Renderer, Closer> drawer;
    PixelSize windowedSize;
    std::optional<PixelSize> scaledFrom;
    struct Placement {
        PixelSize units;
        FrameBorders borders;
        int framesLeft = 0;
    };
    std::optional<Placement> unsettled;
    // Of the window as it was last framed, since full screen has no frame.
    FrameBorders lastBorders;
    bool headless;
    bool fullScreen = false;
    bool cursorVisible = true;
};
