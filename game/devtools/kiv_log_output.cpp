/*
 * Collects engine log messages and shows them in a debug GUI window. Until the first frame a plain
 * listener buffers them; then, if the window is wanted, the viewer is created, subscribes itself
 * and takes over the buffer. From there HandleLog stores lines under a mutex, since it may run on
 * any thread, Update adds or removes the drawing callback, and Draw lists a filtered copy. That
 * copy, cacheLine, is also what the Copy button reads, so the clipboard gets what was last shown.
 */
#include "game/devtools/kiv_log_output.h"

#include <imgui.h>

#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/objects/world.h"
#include "engine/app/app.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"

ENG_OPTION({"log-window", "", "have the on-screen log window (F12 or a three-finger tap shows it) in any build"});

namespace {

constexpr int kError = 0, kAssert = 1, kWarning = 2, kMessage = 3, kException = 4;

int TypeNumber(eng::LogType t) {
    switch (t) {
        case eng::LogType::Error: return kError;
        case eng::LogType::Assert: return kAssert;
        case eng::LogType::Warning: return kWarning;
        case eng::LogType::Message: return kMessage;
        case eng::LogType::Exception: return kException;
    }
    // A value outside the enumeration counts as a plain message.
    return kMessage;
}

// Shared by Draw and CopyText, so the window and the clipboard agree on which types carry their
// stack trace.
bool WithStackTrace(int type) { return type == kError || type == kWarning || type == kException; }

// Messages of the start-up, before the viewer exists, so it shows them too.
struct EarlyLines {
    std::mutex mutex;
    std::deque<LogLine> lines;
    int listener = 0;
};
// A function-local static is built on first use, so the buffer is ready however early the first
// caller comes.
EarlyLines& Early() {
    static EarlyLines e;
    return e;
}
constexpr size_t kEarlyLimit = 100;

}  // namespace

void KivLogOutput::CheckCreate() {
    if (instance) return;
    auto* go = eng::GameObject::Create("LogOnGUI");
    auto* viewer = go->AddComponent<KivLogOutput>();
    viewer->logOnGUI = false;
    viewer->maxLine = 100;
}

bool KivLogOutput::WantedInThisBuild() {
#ifdef PAWPRINTS_LOG_WINDOW
    return true;
#else
    return eng::Options::Global().Has("log-window");
#endif
}

void KivLogOutput::CreateAtStartWhenWanted() {
    // The first frame, once the first scene is there to hold it.
    static bool done = false;
    // A listener number of 0 means not subscribed yet. The check keeps a repeated call from
    // buffering each message twice, and `done` lets only the first hook run do the work.
    if (!done && !Early().listener)
        Early().listener = eng::Log::Subscribe([](const eng::LogEntry& e) {
            std::lock_guard lock(Early().mutex);
            if (Early().lines.size() >= kEarlyLimit) Early().lines.pop_front();
            Early().lines.push_back({e.message, TypeNumber(e.type), e.stackTrace});
        });
    eng::World::Get().AddHook(eng::FramePhase::BeginFrame, [] {
        if (done) return;
        done = true;
        if (WantedInThisBuild()) CheckCreate();
        // Dropped after the viewer has been created, so the two subscriptions overlap instead of
        // leaving a gap between them.
        eng::Log::Unsubscribe(Early().listener);
        std::lock_guard lock(Early().mutex);
        if (KivLogOutput* viewer = KivLogOutput::instance) {
            // The only place that holds both locks, the early one first. Code that needs both must
            // take them in this order, or two threads could block each other.
            std::lock_guard own(viewer->mutex_);
            // Put at the front because these lines are older than what the viewer has received by
            // itself.
            viewer->mLines.insert(viewer->mLines.begin(), Early().lines.begin(), Early().lines.end());
        }
        Early().lines.clear();
    });
}

void KivLogOutput::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
    logListener_ =
        eng::Log::Subscribe([this](const eng::LogEntry& e) { HandleLog(e.message, e.stackTrace, TypeNumber(e.type)); });
}

void KivLogOutput::OnDestroy() {
    // Both callbacks capture `this`, so they must be gone before the object is.
    eng::Log::Unsubscribe(logListener_);
    if (guiCallback_) eng::DebugGui::Remove(guiCallback_);
    // Another viewer may have taken the pointer since; it is cleared only if it still names this
    // one.
    if (instance == this) instance = nullptr;
}

void KivLogOutput::HandleLog(const std::string& logString, const std::string& stackTrace, int type) {
    if (!eng::App::isPlaying()) return;
    std::lock_guard lock(mutex_);
    // The size is tested before the new line goes in: with maxLine 100, the 101st line is still
    // added, and from the 102nd on one old line leaves for each new one, which holds the count at
    // 101.
    if (maxLine != 0 && static_cast<int>(mLines.size()) > maxLine) mLines.pop_front();
    mLines.push_back({logString, type, stackTrace});
    if ((type == kError && errorOpenToggle) || (type == kWarning && warnOpenToggle)) {
        // Only the flags change here; the drawing callback is added by the next Update, on the
        // thread that runs the components.
        logOnGUI = true;
        expandToggle = true;
    }
}

size_t KivLogOutput::LineCount() const {
    std::lock_guard lock(mutex_);
    return mLines.size();
}

void KivLogOutput::Update() {
    bool gesture = false;
    // Requires a touch that began in this frame, so three resting fingers do not flip the window
    // again every frame.
    if (eng::Input::touchCount() == 3)
        for (int i = 0; i < 3; ++i) gesture |= eng::Input::GetTouch(i).phase == eng::TouchPhase::Began;
    if (eng::Input::GetKeyDown(eng::KeyCode::F12) || gesture) logOnGUI = !logOnGUI;
    // The debug GUI (and its font atlas) is only started once the window is
    // first shown, and draws nothing while it is closed.
    if (logOnGUI && !guiCallback_) {
        guiCallback_ = eng::DebugGui::Add([this] { Draw(); });
    } else if (!logOnGUI && guiCallback_) {
        eng::DebugGui::Remove(guiCallback_);
        guiCallback_ = 0;
    }
}

// Copies the matching lines under the lock, so Draw can go through them while other threads keep
// logging. The returned reference is to cacheLine and is refilled by the next call.
const std::vector<LogLine>& KivLogOutput::CollectShownLines() {
    cacheLine.clear();
    std::lock_guard lock(mutex_);
    for (const LogLine& line : mLines) {
        bool shown = false;
        switch (line.logType) {
            case kError:
            case kException: shown = allToggle || errorToggle; break;
            case kWarning: shown = allToggle || warnToggle; break;
            case kMessage: shown = allToggle || logToggle; break;
            // Assertions have no filter of their own and show whatever the boxes say.
            case kAssert: shown = true; break;
        }
        if (shown) cacheLine.push_back(line);
    }
    return cacheLine;
}

std::string KivLogOutput::CopyText() const {
    std::vector<std::string> parts;
    for (const LogLine& line : cacheLine) {
        parts.push_back(line.content);
        // The leading line break adds to the one put between parts, so a blank line separates a
        // message from its stack trace.
        if (WithStackTrace(line.logType)) parts.push_back("\n" + line.stackTrace);
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '\n';
        out += parts[i];
    }
    return out;
}

void KivLogOutput::ClickCopy() { eng::Clipboard::SetText(CopyText()); }

void KivLogOutput::ClickClear() {
    std::lock_guard lock(mutex_);
    mLines.clear();
}

void KivLogOutput::Draw() {
    if (!logOnGUI) return;
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    ImGui::SetNextWindowPos(ImVec2(5, 20), ImGuiCond_FirstUseEver);  // movable from there
    // Applied every frame so that Expand takes effect at once: on a 1920 by 1080 screen the window
    // is 640 by 1030 open and 100 by 50 folded.
    ImGui::SetNextWindowSize(expandToggle ? ImVec2(w / 3, h - 50) : ImVec2(100, 50), ImGuiCond_Always);
    ImGui::Begin("Logger###1", nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    ImGui::Checkbox("Expand", &expandToggle);
    if (expandToggle) {
        ImGui::Checkbox("OpenWhenError", &errorOpenToggle);
        ImGui::SameLine();
        ImGui::Checkbox("OpenWhenWarning", &warnOpenToggle);
        float buttonsHeight = ImGui::GetFrameHeightWithSpacing();
        // A negative height tells ImGui to stop that far above the bottom, which leaves one row
        // for the buttons below the list.
        ImGui::BeginChild("lines", ImVec2(0, -buttonsHeight), false);
        if (float v = eng::Input::GetAxis("Vertical"); v != 0) ImGui::SetScrollY(ImGui::GetScrollY() + v);
        ImGui::Checkbox("All", &allToggle);
        ImGui::BeginDisabled(allToggle);
        ImGui::SameLine();
        ImGui::Checkbox("Log", &logToggle);
        ImGui::SameLine();
        ImGui::Checkbox("Error", &errorToggle);
        ImGui::SameLine();
        ImGui::Checkbox("Warning", &warnToggle);
        ImGui::EndDisabled();
        ImGui::Dummy(ImVec2(0, 10));
        for (const LogLine& line : CollectShownLines()) {
            ImVec4 colour(1, 1, 1, 1);
            std::string text = line.content;
            if (line.logType == kError || line.logType == kException || line.logType == kAssert)
                colour = ImVec4(1, 0, 0, 1);
            else if (line.logType == kWarning) colour = ImVec4(1, 0.92156863f, 0.015686275f, 1);
            if (WithStackTrace(line.logType)) text += "\n" + line.stackTrace;
            ImGui::PushStyleColor(ImGuiCol_Text, colour);
            // The text goes through "%s" because a log message may itself contain percent signs,
            // which would otherwise be read as formatting.
            ImGui::TextWrapped("%s", text.c_str());
            ImGui::PopStyleColor();
        }
        scrollPos = {ImGui::GetScrollX(), ImGui::GetScrollY()};
        ImGui::EndChild();
        // Only clears logOnGUI; the callback is removed by a later Update, not while it is still
        // running.
        if (ImGui::Button("Close")) ClickClose();
        ImGui::SameLine();
        if (ImGui::Button("Copy")) ClickCopy();
        ImGui::SameLine();
        if (ImGui::Button("Clear")) ClickClear();
    }
    // ImGui needs an End for each Begin, folded or not, so this stays outside the Expand branch.
    ImGui::End();
}

ENG_COMPONENT(KivLogOutput)
