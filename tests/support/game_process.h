#pragma once
// Runs the real game binary as a player's shell would, collecting what it
// prints and how it ended. A run that does not end is killed and marked, so
// a hang fails the test instead of stopping the suite.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    int exitCode = -1;  // when it exited
    int signal = 0;     // when a signal ended it
    bool hung = false;
    std::string output;  // stdout and stderr together
    int Lines() const {
        int n = 0;
        for (char c : output) n += c == '\n';
        return n;
    }
};

struct GameLaunch {
    std::vector<std::string> args;
    bool display = false;      // false: no display and no video driver named
    std::vector<int> signals;  // sent once `signalAfter` was printed
    std::string signalAfter = "playing scene";
    double limitSeconds = 60;
};

inline GameRun RunGame(const GameLaunch& launch);
inline GameRun RunGame(std::vector<std::string> args) {
    GameLaunch launch;
    launch.args = std::move(args);
    return RunGame(launch);
}

inline GameRun RunGame(const GameLaunch& launch) {
    GameRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        close(out[1]);
        if (!launch.display) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("SDL_VIDEODRIVER");
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        std::string bin = PAWPRINTS_BIN;
        argv.push_back(bin.data());
        std::vector<std::string> args = launch.args;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(launch.limitSeconds);
    bool signalled = launch.signals.empty();
    char buf[4096];
    for (;;) {
        if (!signalled && run.output.find(launch.signalAfter) != std::string::npos) {
            for (int s : launch.signals) kill(pid, s);
            signalled = true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.hung = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 200))) <= 0) continue;
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        run.output.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

}  // namespace testing_support
