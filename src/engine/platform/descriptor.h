// An open file of the system's own, closed when it goes.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <utility>

// The mode of the files that the game makes: its player's to change, everyone's to read.
inline constexpr mode_t readableByAll = 0644;

class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : number(descriptor) {}
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return number >= 0; }
    int get() const { return number; }
    // Whether it closed cleanly, which is when a write can still fail.
    bool close() { return ::close(std::exchange(number, -1)) == 0; }

private:
    int number;
};
