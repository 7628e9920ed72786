#pragma once
// The engine log: every message goes to the console and to subscribers
// (the on-screen log window subscribes).
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogType { Error, Assert, Warning, Message, Exception };

const char* ToString(LogType type);

struct LogEntry {
    LogType type;
    std::string message;
    std::string stackTrace;  // filled for errors, assertions and exceptions
};

using LogListener = std::function<void(const LogEntry&)>;

class Log {
public:
    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Assert(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogType type, std::string_view text);

    // Returns an id for Unsubscribe.
    static int Subscribe(LogListener listener);
    static void Unsubscribe(int id);

    // Console echo can be silenced (tests that provoke errors on purpose).
    static void SetConsoleEcho(bool on);
};

}  // namespace eng
