#pragma once
// The on-screen log window of test builds: every message of the engine log
// is kept (the most recent `maxLine` + 1), and a movable "Logger" window of
// the debug GUI lists them with type filters, can open by itself on an
// error or a warning, and has Close, Copy and Clear. F12, or a tap with
// three fingers, shows and hides it.
//
// The game creates it at start in Debug and RelWithDebInfo builds; in a
// Release build only when asked for with --log-window.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/math.h"

struct LogLine {
    std::string content;
    int logType = 3;  // 0 error, 1 assertion, 2 warning, 3 plain message, 4 exception
    std::string stackTrace;
};

class KivLogOutput : public eng::Component {
public:
    static inline KivLogOutput* instance = nullptr;

    bool logOnGUI = false;
    int maxLine = 100;  // 0: keep everything
    std::deque<LogLine> mLines;
    std::vector<LogLine> cacheLine;
    eng::Vec2 scrollPos{0, 0};
    bool allToggle = true, errorToggle = true, warnToggle = true, logToggle = true;
    bool expandToggle = true;
    bool warnOpenToggle = false, errorOpenToggle = false;

    // Makes the viewer "LogOnGUI" when there is none (closed, 100 lines).
    static void CheckCreate();
    // Whether this run should have the viewer: test builds, or --log-window.
    static bool WantedInThisBuild();
    // Lets the game create the viewer on its first frame when wanted.
    static void CreateAtStartWhenWanted();

    // Receives one log message (any thread; only while the game plays).
    void HandleLog(const std::string& logString, const std::string& stackTrace, int type);

    // What one drawing shows, oldest first, by the filters (also fills cacheLine).
    const std::vector<LogLine>& CollectShownLines();
    // The text Copy puts on the clipboard, from cacheLine.
    std::string CopyText() const;
    void ClickClose() { logOnGUI = false; }
    void ClickCopy();
    void ClickClear();
    size_t LineCount() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Draw();
    mutable std::mutex mutex_;
    int logListener_ = 0;
    int guiCallback_ = 0;
};
