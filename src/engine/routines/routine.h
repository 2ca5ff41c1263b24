// Anything that spans frames is a Routine: a coroutine that reads top to bottom and waits between its steps.
//
//     Routine Door::open() {
//         sprite->setSprite("door_open");
//         co_await seconds(0.5);
//         co_await fades().FadetoBlack(); // runs inside this routine, to its end
//     }
//
// Calling such a function runs nothing yet. Await the result, or hand it to a component's startRoutine. A routine
// outlives the call that made it, so its parameters are values or Handles, never references or string views.
#pragma once

#include <coroutine>
#include <utility>

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class For { EndOfFrame, Seconds, Routine };

        For what = For::EndOfFrame;
        double seconds = 0;
        Coroutine routine = nullptr;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Coroutine waiter) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    Wait operator co_await() const noexcept { return {.what = Wait::For::Routine, .routine = coroutine}; }

private:
    friend class Scheduler;

    explicit Routine(Coroutine body) : coroutine(body) {}

    Coroutine coroutine;
};

inline void Routine::Wait::await_suspend(Coroutine waiter) const noexcept {
    waiter.promise().wait = *this;
}

// Resumes after this frame is drawn, or after the next one for a routine that was itself resumed at the end of a frame.
[[nodiscard]] inline Routine::Wait endOfFrame() {
    return {};
}

// Resumes after that much scaled time, and never in the same frame.
[[nodiscard]] inline Routine::Wait seconds(double duration) {
    return {.what = Routine::Wait::For::Seconds, .seconds = duration};
}

// Waits for the end of that many frames.
inline Routine frames(int count) {
    for (int i = 0; i < count; ++i) co_await endOfFrame();
}
