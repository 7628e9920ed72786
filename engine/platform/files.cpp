#include "engine/platform/files.h"
#include "engine/platform/persist.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace eng {
namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

int FsyncRetry(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// Unique per process and per call, so two threads or two running copies of
// the game never write into the same temporary file.
constexpr std::string_view kTempMark = ".tmp.";
fs::path TempPathFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    fs::path temp = target;
    temp += std::string(kTempMark) + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return temp;
}

// The writer's process id of a temporary file's name, or 0 for any other name.
long TempWriter(const std::string& name) {
    size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark == 0) return 0;
    std::string_view rest = std::string_view(name).substr(mark + kTempMark.size());
    size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string_view::npos || dot + 1 == rest.size()) return 0;
    for (size_t i = 0; i < rest.size(); ++i)
        if (i != dot && !std::isdigit(static_cast<unsigned char>(rest[i]))) return 0;
    if (dot > 9) return 0;
    return std::stol(std::string(rest.substr(0, dot)));
}

bool ProcessRuns(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

std::mutex writeFailureMutex;
std::optional<std::string> writeFailure;

std::optional<std::string> WriteFailure() {
    std::lock_guard lock(writeFailureMutex);
    return writeFailure;
}

// Without this the rename itself may be lost on power failure, bringing back
// the old file (or no file) even though the write "succeeded".
bool SyncFolder(const fs::path& folder, std::string* error, const fs::path& target) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error,
                 "Wrote " + Quoted(target) + " but could not open its folder to sync it: " + std::strerror(errno));
        return false;
    }
    bool ok = true;
    if (FsyncRetry(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        // EINVAL/ENOTSUP: the file system cannot sync folders; nothing to do.
        SetError(error, "Wrote " + Quoted(target) + " but could not sync its folder: " + std::strerror(errno));
        ok = false;
    }
    ::close(fd);
    return ok;
}

}  // namespace

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::CreateFolder(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

std::optional<std::string> Files::ReadAll(const fs::path& path, std::string* error) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        SetError(error, "Could not open " + Quoted(path) + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::string data;
    // Sized up front: growing by doubling held a large file (the font) about
    // one and a half times over while it was read.
    std::error_code sizeError;
    if (auto size = fs::file_size(path, sizeError); !sizeError) data.reserve(size);
    char buffer[16 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
    if (std::ferror(f)) {
        int err = errno;
        std::fclose(f);
        SetError(error, "Could not read " + Quoted(path) + ": " + std::strerror(err));
        return std::nullopt;
    }
    std::fclose(f);
    return data;
}

bool Files::WriteAllAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
    // The temporary file must live in the target's folder: rename is only
    // atomic within one file system.
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const fs::path temp = TempPathFor(path);
    if (auto reason = WriteFailure()) {
        SetError(error, "Could not write " + Quoted(path) + ": " + *reason);
        return false;
    }

    auto fail = [&](const std::string& what, int err) {
        SetError(error, what + ": " + std::strerror(err));
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    };

    // Never reuse someone else's file (O_EXCL), and readable by the player
    // only: saves and preferences hold personal data (a birthday, spending).
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        return fail("Could not create temporary file " + Quoted(temp) + " for " + Quoted(path), err);
    }

    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        int err = errno;
        std::fclose(f);
        return fail("Could not write " + Quoted(path), err);
    }
    if (std::fflush(f) != 0 || FsyncRetry(::fileno(f)) != 0) {
        int err = errno;
        std::fclose(f);
        return fail("Could not flush " + Quoted(path) + " to disk", err);
    }
    if (std::fclose(f) != 0) return fail("Could not close " + Quoted(path), errno);

    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("Could not replace " + Quoted(path), errno);

    bool synced = SyncFolder(folder, error, path);
    Persist::AfterWrite();
    return synced;
}

bool Files::Copy(const fs::path& from, const fs::path& to, std::string* error) {
    // Save files are small; reading whole keeps the copy atomic for free.
    auto data = ReadAll(from, error);
    if (!data) return false;
    return WriteAllAtomic(to, *data, error);
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (removed) Persist::AfterWrite();
    return !ec;
}

int Files::RemoveStaleTemporaries(const fs::path& folder) {
    // The game writes two levels down at most (saves/capture/x.png); a data
    // folder pointed somewhere large is not searched through.
    constexpr int kDepth = 2;
    int removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it.depth() >= kDepth) it.disable_recursion_pending();
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        long pid = TempWriter(it->path().filename().string());
        if (pid <= 0 || (pid != ::getpid() && ProcessRuns(pid))) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

void Files::SetWriteFailure(std::optional<std::string> reason) {
    std::lock_guard lock(writeFailureMutex);
    writeFailure = std::move(reason);
}

}  // namespace eng
