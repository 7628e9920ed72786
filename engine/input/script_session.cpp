/*
 * Starts and ends the input replay and recording asked for on the command line. The recording path
 * is the state shared by both ends: empty means no recording, so stopping then does nothing.
 */
#include "engine/input/script_session.h"

#include <string>

#include "engine/app/app.h"
#include "engine/input/input_script.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"

namespace eng {

ENG_OPTION({"input-script", "FILE", "replay a script of timed input events, frame-exactly"});
ENG_OPTION({"record-input", "FILE", "record this session's input into such a script, written at quit", true});

namespace {
std::string& RecordPath() {
    static std::string path;
    return path;
}
}  // namespace

void input_detail::StartScriptSession() {
    const Options& opt = Options::Global();
    if (opt.Has("input-script")) {
        InputScript script;
        if (script.Load(opt.Get("input-script"))) {
            InputScriptPlayer::Start(std::move(script));
        } else {
            // A replay that can't load ends the run with exit code 1 instead of playing on without
            // its input.
            Log::Error("input: the input script did not load; quitting");
            App::Quit(1);
        }
    }
    RecordPath() = opt.Get("record-input");
    if (!RecordPath().empty()) InputRecorder::Start();
}

void input_detail::StopScriptSession() {
    if (RecordPath().empty()) return;
    InputRecorder::Save(RecordPath());
    InputRecorder::Stop();
    // With the path cleared, a second call returns early and doesn't write the file again.
    RecordPath().clear();
}

}  // namespace eng
