/*
 * Runs coroutines step by step on behalf of a frame loop and holds the frame clock's reset. Each
 * co_await goes through an await_transform overload, which records in the coroutine's promise what
 * it waits for and either suspends or carries on at once. The Resume calls sweep the scheduler's
 * list and step the routines whose wait is over. The scheduler's list shares ownership of the
 * records while handles hold weak references, so a handle never keeps a routine alive. Ending a
 * routine destroys its coroutine at once, but its record stays listed until a later compaction.
 */
#include "engine/routines/routine.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <utility>

#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace eng {

void Time::Reset() {
    time = unscaledTime = fixedTime = 0;
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    frameCount = fixedStepCount = 0;
    targetFrameRate = 60;
    fixedDeltaTime = 0.02f;
    inFixedStep = false;
}

// Only the first call counts. done_ is set before the callbacks run, so one that registers another
// callback has it run at once instead of growing the list being walked.
void AsyncOperation::Complete(std::string error) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    auto fns = std::move(completed_);
    for (auto& fn : fns) fn(*this);
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) fn(*this);
    else completed_.push_back(std::move(fn));
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->stopped && !s->finished;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

// Only a routine that was never started is still held here: Start empties the object through
// Release, and Finish destroys the coroutine from then on.
Routine::~Routine() {
    if (h_) h_.destroy();
}

// Storing the exception lets the coroutine reach its final suspend point, so resume() returns
// normally and Step can log the error.
void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

using P = Routine::promise_type;

P::Awaiter P::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameTime;
    until = Time::time + w.seconds;
    // The frame number makes even a wait of zero seconds last until a later frame. Waiting 0.5 s
    // at time 10 sets until to 10.5.
    setFrame = Time::frameCount;
    return {false};
}
P::Awaiter P::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealTime;
    until = Time::unscaledTime + w.seconds;
    setFrame = Time::frameCount;
    return {false};
}
P::Awaiter P::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    setFrame = Time::frameCount;
    return {false};
}
P::Awaiter P::await_transform(WaitForEndOfFrame) {
    wait = WaitKind::EndOfFrame;
    return {false};
}
P::Awaiter P::await_transform(WaitForFixedUpdate) {
    wait = WaitKind::FixedStep;
    // Only a higher step count ends the wait: one made at count 7 resumes at 8 or later.
    setStep = Time::fixedStepCount;
    return {false};
}
P::Awaiter P::await_transform(WaitUntil w) {
    // A condition that already holds costs no frame. An empty one still suspends, and ResumeFrame
    // then takes it as met on the next frame.
    if (w.condition && w.condition()) return {true};
    wait = WaitKind::Condition;
    condition = std::move(w.condition);
    setFrame = Time::frameCount;
    return {false};
}
P::Awaiter P::await_transform(WaitWhile w) {
    auto cond = std::move(w.condition);
    // The wrapper is never empty itself, so an empty condition here gives true and the routine
    // goes on without suspending.
    return await_transform(WaitUntil{[cond] { return !cond || !cond(); }});
}
P::Awaiter P::await_transform(AsyncOp o) {
    if (!o || o->isDone()) return {true};
    wait = WaitKind::Async;
    op = std::move(o);
    setFrame = Time::frameCount;
    return {false};
}
P::Awaiter P::await_transform(RoutineHandle h) {
    if (!h.IsRunning()) return {true};
    wait = WaitKind::Routine;
    other = std::move(h);
    return {false};
}

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> list;
    size_t finished = 0;  // finished records still in the list
    int depth = 0;        // nesting of resume passes; compaction waits for 0
    // Live routines per owner, so stopping an owner's routines touches only
    // those, and an owner without routines costs nothing.
    std::unordered_map<const Component*, std::vector<std::shared_ptr<RoutineState>>> perOwner;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

// Marks the record first, so a nested call made while the coroutine's locals are being destroyed
// returns at once. Must not run while the coroutine is executing, since it destroys its frame.
void Finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    ++S().finished;
    if (s.owner) {
        auto it = S().perOwner.find(s.owner);
        if (it != S().perOwner.end()) {
            auto& mine = it->second;
            auto at = std::find_if(mine.begin(), mine.end(), [&s](auto& p) { return p.get() == &s; });
            if (at != mine.end()) {
                // Swapping with the last entry avoids shifting the rest; the order within an
                // owner's list is therefore not kept.
                std::swap(*at, mine.back());
                mine.pop_back();
            }
            if (mine.empty()) S().perOwner.erase(it);
        }
    }
    if (s.coroutine) {
        s.coroutine.destroy();
        s.coroutine = {};
    }
}

// A routine that threw has ended; the log names it and its owner.
void LogThrow(RoutineState& s) {
    std::string who = "routine";
    if (!s.name.empty()) who += " '" + s.name + "'";
    if (s.owner && Routines::describeOwner) who += " of " + Routines::describeOwner(s.owner);
    try {
        std::rethrow_exception(std::exchange(s.coroutine.promise().error, nullptr));
    } catch (const std::exception& e) {
        Log::Exception(who + " threw: " + e.what());
    } catch (...) {
        Log::Exception(who + " threw an unknown exception");
    }
}

// Runs one step; returns after the routine's next wait or its end.
void Step(const std::shared_ptr<RoutineState>& s) {
    auto& p = s->coroutine.promise();
    p.wait = WaitKind::None;
    p.condition = nullptr;
    p.op.reset();
    p.other = {};
    // While this is set, Halt leaves the coroutine alone, so a routine can stop itself or its
    // owner without its frame being destroyed under it.
    s->running = true;
    s->coroutine.resume();
    s->running = false;
    // Logging comes before Finish because the stored exception lives in the promise, which goes
    // away with the coroutine.
    if (p.error) LogThrow(*s);
    if (s->stopped || s->coroutine.done()) Finish(*s);
}

// A running routine ends when it next waits; any other ends now.
void Halt(RoutineState& s) {
    s.stopped = true;
    if (!s.running) Finish(s);
}

// Drops finished records once they are at least half the list, so each
// record costs its removal once however many routines start and stop.
void Compact() {
    auto& sch = S();
    // With 10 records, 4 finished ones stay (8 < 10) and a fifth triggers the sweep. Inside a
    // pass, erasing would shift the indexes Pass is using.
    if (sch.depth != 0 || sch.finished * 2 < sch.list.size() || sch.finished == 0) return;
    auto& l = sch.list;
    l.erase(std::remove_if(l.begin(), l.end(), [](auto& s) { return s->finished; }), l.end());
    sch.finished = 0;
}

template <class Ready> void Pass(Ready ready) {
    auto& l = S().list;
    ++S().depth;
    // Routines started during the pass already ran their first step.
    size_t n = l.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a step may start routines, and the list can then reallocate.
        std::shared_ptr<RoutineState> s = l[i];
        if (s->finished || s->stopped || s->running) continue;
        if (ready(s->coroutine.promise())) Step(s);
    }
    --S().depth;
    Compact();
}

}  // namespace

RoutineHandle Routines::Start(Routine r, Component* owner, std::string name) {
    auto h = r.Release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->coroutine = h;
    s->owner = owner;
    s->name = std::move(name);
    // Listed before its first step, so that step can already find and stop it by owner or name.
    S().list.push_back(s);
    if (owner) S().perOwner[owner].push_back(s);
    ++S().depth;
    Step(s);  // the first step runs in the frame that starts it
    --S().depth;
    Compact();
    return RoutineHandle(s);
}

void Routines::Stop(const RoutineHandle& h) {
    auto s = h.state();
    if (!s || s->finished) return;
    Halt(*s);
}

namespace {

// A copy of the owner's routines: halting one takes it off the owner's list.
template <class Pick> void HaltOwned(Component* owner, Pick pick) {
    auto it = S().perOwner.find(owner);
    if (it == S().perOwner.end()) return;
    // Taking shared pointers also keeps each record alive through the loop.
    auto mine = it->second;
    for (auto& s : mine)
        if (!s->finished && pick(*s)) Halt(*s);
    Compact();
}

}  // namespace

void Routines::StopAllOf(Component* owner) {
    HaltOwned(owner, [](RoutineState&) { return true; });
}

void Routines::StopByName(Component* owner, std::string_view name) {
    // Every match is halted, not just the first. Without an owner, only routines that have none
    // are searched.
    if (owner) return HaltOwned(owner, [name](RoutineState& s) { return s.name == name; });
    for (auto& s : S().list)
        if (!s->owner && !s->finished && s->name == name) Halt(*s);
    Compact();
}

void Routines::ResumeFixedStep() {
    Pass([](P& p) { return p.wait == WaitKind::FixedStep && Time::fixedStepCount > p.setStep; });
}

void Routines::ResumeFrame() {
    Pass([](P& p) {
        switch (p.wait) {
            case WaitKind::GameTime: return Time::frameCount > p.setFrame && Time::time >= p.until;
            case WaitKind::RealTime: return Time::frameCount > p.setFrame && Time::unscaledTime >= p.until;
            case WaitKind::Frame: return Time::frameCount > p.setFrame;
            case WaitKind::Condition: return Time::frameCount > p.setFrame && (!p.condition || p.condition());
            // Neither this wait nor the next checks the frame number, so either can end in the
            // frame it began. A routine waiting on one listed after it notices the end a pass
            // later.
            case WaitKind::Async: return !p.op || p.op->isDone();
            case WaitKind::Routine: return !p.other.IsRunning();
            default: return false;
        }
    });
}

void Routines::ResumeEndOfFrame() {
    Pass([](P& p) { return p.wait == WaitKind::EndOfFrame; });
}

size_t Routines::RunningCount() {
    size_t n = 0;
    for (auto& s : S().list)
        if (!s->finished && !s->stopped) ++n;
    return n;
}

void Routines::StopAll() {
    // A routine that calls this from its own step is only marked here; Step finishes it at its
    // next wait.
    for (auto& s : S().list) Halt(*s);
    Compact();
}

}  // namespace eng
