// What the program was built for, where that changes how it talks to the system.
#pragma once

#if defined(__linux__) && !defined(__ANDROID__)
inline constexpr bool onDesktopLinux = true;
#else
inline constexpr bool onDesktopLinux = false;
#endif
