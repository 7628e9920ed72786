// The main save and the named slots: a JSON object of strings.
#include "fuzz_support.h"
#include "game/save/file_save_data.h"
#include "game/save/string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzz::Quiet();
    (void)quiet;
    std::string_view in = fuzz::Text(data, size);
    StringTable table;
    std::string error;
    if (!BaseFileSaveData::ParseSaveBytes(in, &table, &error)) {
        fuzz::Require(!error.empty(), "a refused save says why");
        return 0;
    }
    // What the game writes from it reads back the same.
    StringTable again;
    fuzz::Require(StringTable::FromJson(table.ToJson(), &again, &error), "a written save reads back");
    fuzz::Require(again == table, "a written save reads back the same");
    return 0;
}
