// Preloaded into a program, this ends it the moment its first frame is on the screen. The launch of the real game can
// so be timed from outside, in the same way as the floor's.
#include <SDL_render.h>
#include <dlfcn.h>

#include <cstdlib>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::_Exit(0);
}
