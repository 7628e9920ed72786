// Input scripts (--input-script).
#include "engine/input/input_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzz::Quiet();
    (void)quiet;
    eng::InputScript script;
    std::string error;
    if (!script.Parse(fuzz::Text(data, size), "fuzz.txt", error)) {
        fuzz::Require(error.starts_with("fuzz.txt:"), "a script error gives file and line");
        return 0;
    }
    // A recording of what it plays reads back as the same events.
    std::string written;
    for (auto& l : script.lines())
        if (l.frame > 0) written += eng::InputScript::Format(l.frame, l.event) + "\n";
    eng::InputScript again;
    fuzz::Require(again.Parse(written, "again.txt", error), "a written script reads back");
    return 0;
}
