#pragma once
// Shared bits for the platform tests: a private temporary folder, scoped
// environment changes and a log recorder, so no test leaves traces behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace eng::testing_support {

// A fresh folder under /tmp, removed with everything in it at scope end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = "/tmp/pawprints-test-XXXXXX";
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have made parts read-only; give them back so removal works.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Sets (or with nullopt, unsets) an environment variable, restoring it later.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) ::setenv(name_.c_str(), value->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    std::string name_;
    std::optional<std::string> old_;
};

// Records log entries and keeps provoked errors off the console.
class LogRecorder {
public:
    LogRecorder() {
        Log::SetConsoleEcho(false);
        id_ = Log::Subscribe([this](const LogEntry& e) { entries_.push_back(e); });
    }
    ~LogRecorder() {
        Log::Unsubscribe(id_);
        Log::SetConsoleEcho(true);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // How many entries of `type` mention `text`.
    int Count(LogType type, const std::string& text) const {
        int n = 0;
        for (const auto& e : entries_)
            if (e.type == type && e.message.find(text) != std::string::npos) ++n;
        return n;
    }
    const std::vector<LogEntry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    int id_ = 0;
    std::vector<LogEntry> entries_;
};

}  // namespace eng::testing_support
