/*
 * Turns each log call into a LogEntry, prints it and hands it to the subscribed listeners. The
 * shorthand methods all end in Write, which adds a stack trace for the serious types. Listeners
 * and the echo switch share one LogState behind a mutex; Write copies both under the lock, then
 * prints and calls out after releasing it.
 */
#include "engine/platform/log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, LogListener> listeners;
    int nextId = 1;
    bool echo = true;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState s;
    return s;
}

// A readable backtrace of the caller, demangled where possible.
std::string CaptureStackTrace() {
    void* frames[32];
    int n = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, n);
    std::string out;
    for (int i = 2; i < n && symbols; ++i) {  // skip this function and Write
        std::string line = symbols[i];
        auto open = line.find('(');
        auto plus = line.find('+', open);
        // For `game(_Z3runv+0x1c)` this cuts out `_Z3runv`, and the whole line becomes `run()`. In
        // `game(+0x1c)` no name stands between the marks, so the raw line stays.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            if (status == 0 && demangled) line = demangled;
            std::free(demangled);
        }
        out += line;
        out += '\n';
    }
    // The strings live in the same block as the array, so one free releases them all.
    std::free(symbols);
    return out;
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Message: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view text) {
    LogEntry entry{type, std::string(text), {}};
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception)
        entry.stackTrace = CaptureStackTrace();
    // Working on a copy lets a listener subscribe or unsubscribe from inside its call without
    // deadlock. Such a change counts from the next entry, so a listener just removed can still
    // receive this one.
    std::map<int, LogListener> listeners;
    bool echo;
    {
        std::lock_guard lock(State().mutex);
        listeners = State().listeners;
        echo = State().echo;
    }
    if (echo) {
        FILE* out = (type == LogType::Message) ? stdout : stderr;
        std::fprintf(out, "[%s] %s\n", ToString(type), entry.message.c_str());
        std::fflush(out);
    }
    for (auto& [id, fn] : listeners) fn(entry);
}

void Log::Message(std::string_view text) { Write(LogType::Message, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Assert(std::string_view text) { Write(LogType::Assert, text); }
void Log::Exception(std::string_view text) { Write(LogType::Exception, text); }

int Log::Subscribe(LogListener listener) {
    std::lock_guard lock(State().mutex);
    // Ids count up and the map is ordered by id, so listeners run in the order they subscribed.
    int id = State().nextId++;
    State().listeners[id] = std::move(listener);
    return id;
}

void Log::Unsubscribe(int id) {
    std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

void Log::SetConsoleEcho(bool on) {
    std::lock_guard lock(State().mutex);
    State().echo = on;
}

}  // namespace eng
