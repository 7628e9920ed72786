// The text tables (dialogues and labels); the first byte picks the language.
#include "fuzz_support.h"
#include "game/text/ng_text_mesh_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzz::Quiet();
    (void)quiet;
    if (size == 0) return 0;
    int language = data[0] % 8 - 1;  // -1 is no language at all
    std::string_view text = fuzz::Text(data + 1, size - 1);
    auto dialogs = NgTextMeshMgr::ReadDialogTable(text, language);
    auto labels = NgTextMeshMgr::ReadPropertyTable(text, language);
    for (auto& [id, sentences] : dialogs) {
        bool any = false;
        for (auto& s : sentences) any = any || s.has_value();
        fuzz::Require(any, "a dialogue read has a sentence");
    }
    (void)labels;
    return 0;
}
