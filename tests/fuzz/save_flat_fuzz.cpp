// The flat "key#_#value#;#" save text.
#include "fuzz_support.h"
#include "game/save/base_save_data.h"
#include "game/save/string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzz::Quiet();
    (void)quiet;
    std::string_view in = fuzz::Text(data, size);
    StringTable table;
    std::string error;
    if (!StringTable::FromFlatText(in, &table, &error)) {
        fuzz::Require(!error.empty(), "a refused text says why");
        return 0;
    }
    (void)BaseSaveData::ByteToDictionary(in);
    // The format is ambiguous where a separator forms across a boundary;
    // keys and values without its characters read back the same.
    auto plainText = [](const std::string& t) { return t.find_first_of("#_;") == std::string::npos; };
    bool plain = true;
    for (auto& [k, v] : table.entries()) plain = plain && !k.empty() && plainText(k) && plainText(v);
    if (!plain || table.empty()) return 0;
    StringTable again;
    fuzz::Require(StringTable::FromFlatText(table.ToFlatText(), &again, &error), "a written text reads back");
    fuzz::Require(again == table, "a written text reads back the same");
    return 0;
}
