#pragma once
// Timed routines: C++20 coroutines owned by a component. A routine runs its
// first step at once, then resumes after each wait on the main thread.
//
//   Routine Door::_IE() {
//       co_await WaitForSeconds{0.5f};   // game time, stands still at scale 0
//       co_await Scenes::LoadAsync("2");
//   }
#include <coroutine>
#include <exception>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
struct RoutineState;

// Something that finishes on a later frame (scene load, web request).
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    // An error text when the operation failed; empty on success.
    const std::string& error() const { return error_; }
    void SetProgress(float p) { progress_ = p; }
    void Complete(std::string error = {});
    // Runs once the operation is done (at once when it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

private:
    bool done_ = false;
    float progress_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};
using AsyncOp = std::shared_ptr<AsyncOperation>;

// Waits. Game-time waits are scaled; real-time waits are not.
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A started routine; empty once it finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, GameTime, RealTime, Frame, EndOfFrame, FixedStep, Condition, Async, Routine };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        uint64_t setFrame = 0;
        uint64_t setStep = 0;
        std::function<bool()> condition;
        AsyncOp op;
        RoutineHandle other;
        std::exception_ptr error;  // what the last step threw, logged by the scheduler

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(AsyncOp op);
        Awaiter await_transform(RoutineHandle h);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    // The coroutine itself: the same before and after the routine started,
    // so whoever made the routine can name it later to stop it.
    Handle coroutine() const { return h_; }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

// The scheduler record of one running routine.
struct RoutineState {
    Routine::Handle coroutine;
    Component* owner = nullptr;  // nullptr for routines of plain objects
    std::string name;
    bool running = false;  // inside resume()
    bool stopped = false;
    bool finished = false;
};

// Resumption points, called by the frame loop.
class Routines {
public:
    // Starts a routine that belongs to no component (runs until it ends or
    // is stopped). Component routines go through Component::StartRoutine.
    static RoutineHandle Start(Routine r, Component* owner = nullptr, std::string name = {});
    // Names a routine's owner in the log line of a routine that threw (its
    // type and object path); the object floor sets it.
    static inline std::string (*describeOwner)(const Component* owner) = nullptr;
    static void Stop(const RoutineHandle& h);
    static void StopAllOf(Component* owner);
    static void StopByName(Component* owner, std::string_view name);

    static void ResumeFixedStep();
    static void ResumeFrame();
    static void ResumeEndOfFrame();
    static size_t RunningCount();
    static void StopAll();
};

}  // namespace eng
