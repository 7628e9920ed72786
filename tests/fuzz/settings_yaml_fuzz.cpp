// The settings files: named axes and pad buttons, read from YAML.
#include "engine/input/input.h"
#include "engine/objects/yaml.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzz::Quiet();
    (void)quiet;
    std::string_view text = fuzz::Text(data, size);
    (void)eng::Input::LoadSettingsText(text, "fuzz.yaml");
    return 0;
}
