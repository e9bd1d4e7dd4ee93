#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace ch {

class World;

/// A timed sequence owned by a component, written as a C++20 coroutine:
///
///     Routine Door::openLater() { co_await seconds(0.3f); open(); }
///     startRoutine(openLater());
///
/// It runs at once up to its first wait. Waits are resumed by the world: scaled seconds and next frame
/// in step 5 of the frame, next physics step right after that step's contact callbacks.
class Routine {
  public:
    enum class Wait { None, Seconds, Frame, PhysicsStep };

    struct promise_type {
        World* world = nullptr;
        Wait wait = Wait::None;
        double resumeAt = 0.0;    // scaled world time
        uint64_t afterCount = 0;  // frame or physics step count it waits past

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    Handle handle_;
};

/// Identifies a started routine so that it can be stopped; 0 is never a valid id.
using RoutineId = uint32_t;

namespace detail {
double worldTime(const World& w);
uint64_t worldFrameCount(const World& w);
uint64_t worldPhysicsStepCount(const World& w);
}  // namespace detail

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Seconds;
        p.afterCount = p.world ? detail::worldFrameCount(*p.world) : 0;  // never resumes in the same frame
        p.resumeAt = (p.world ? detail::worldTime(*p.world) : 0.0) + static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Frame;
        p.afterCount = p.world ? detail::worldFrameCount(*p.world) : 0;
    }
    void await_resume() const noexcept {}
};

struct WaitNextPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::PhysicsStep;
        p.afterCount = p.world ? detail::worldPhysicsStepCount(*p.world) : 0;
    }
    void await_resume() const noexcept {}
};

/// Waits this many seconds of scaled time (it does not advance while the time scale is 0).
inline WaitSeconds seconds(float s) {
    return WaitSeconds{s};
}
inline WaitNextFrame nextFrame() {
    return {};
}
inline WaitNextPhysicsStep nextPhysicsStep() {
    return {};
}

}  // namespace ch
