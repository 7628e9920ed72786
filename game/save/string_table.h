#pragma once
// The content of a file save container: string keys to string values,
// enumerated in insertion order (the order the save file lists them), with
// its two text forms: a compact JSON object of strings, and the flat
// "key#_#value#;#" form.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class StringTable {
public:
    using Entry = std::pair<std::string, std::string>;

    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Adds at the end, or replaces in place.
    void Set(std::string_view key, std::string value);
    // False when it was absent.
    bool Remove(std::string_view key);
    void Clear();
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    bool operator==(const StringTable& o) const { return entries_ == o.entries_; }

    // Compact JSON: no white space, members in enumeration order.
    std::string ToJson() const;
    void AppendJson(std::string& out) const;
    // Reads one JSON object whose values are all strings. A repeated member
    // keeps its last value. On failure `out` is untouched and `error` says
    // why. JSON null yields an empty table when `allowNull` is set.
    static bool FromJson(std::string_view json, StringTable* out, std::string* error, bool allowNull = false);

    // key#_#value#;# for each entry; empty table, empty text.
    std::string ToFlatText() const;
    // Pieces split at "#;#" (empty ones dropped), each split at "#_#"; pieces
    // with fewer than two parts are skipped, parts past the second ignored.
    // A repeated key is an error.
    static bool FromFlatText(std::string_view text, StringTable* out, std::string* error);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};
