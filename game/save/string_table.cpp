/*
 * Holds string pairs in a vector that keeps insertion order, with a hash index from key to
 * position, and converts them to and from JSON and a flat text. Writers walk the vector, so output
 * order is entry order. Readers fill a local table and move it into the result after the whole
 * text is accepted, so a failed read leaves the target alone. Whatever changes the vector must
 * keep the index in step.
 */
#include "game/save/string_table.h"

#include <nlohmann/json.hpp>

#include "engine/platform/utf8.h"

const std::string* StringTable::Find(std::string_view key) const {
    auto it = index_.find(key);
    // Points into the vector, so it holds until the table is next changed.
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void StringTable::Set(std::string_view key, std::string value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        // The entry keeps its place, so its index stays right and the output order does not move.
        entries_[it->second].second = std::move(value);
        return;
    }
    // The size before the append is the new entry's position: with two entries stored, the third
    // gets 2. Appending first would make it one too high.
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::move(value));
}

bool StringTable::Remove(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    // Read before the erase, which invalidates the iterator.
    size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<long>(at));
    // Later entries have moved down by one. Removing a from a, b, c turns b from 1 to 0 and c from
    // 2 to 1. The cost grows with the number of entries behind the removed one.
    for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
}

void StringTable::Clear() {
    entries_.clear();
    index_.clear();
}

namespace {

void AppendJsonString(std::string& out, std::string_view s) {
    static const char* hex = "0123456789abcdef";
    out.push_back('"');
    size_t run = 0;  // start of the pending run of plain bytes
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            size_t n = eng::Utf8SequenceLength(s, i);
            if (n) {
                // A valid sequence stays in the pending run. The loop adds the last step itself: a
                // three-byte character at 4 moves i to 6, then to 7.
                i += n - 1;
                continue;
            }
            // A file with broken UTF-8 would not read back: keep it readable.
            out.append(s.data() + run, i - run);
            // One bad byte gives one replacement character, and the byte after it is examined
            // afresh.
            run = i + 1;
            out += "\ufffd";
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(s.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                out += "\\u00";
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
        }
    }
    // Flushes what follows the last escape, or the whole string when nothing needed escaping.
    out.append(s.data() + run, s.size() - run);
    out.push_back('"');
}

// Accepts exactly one flat object of strings and refuses anything nested at
// once, so a hostile file cannot make the reader build a deep tree.
class TableReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TableReader(StringTable* table) : table_(table) {}
    std::string error;
    bool sawNull = false;

    bool null() override {
        if (depth_ == 0) {
            // A bare null is let through here and judged by FromJson, which knows whether the
            // caller allows it.
            sawNull = true;
            return true;
        }
        return Refuse("null");
    }
    bool boolean(bool) override { return Refuse("a boolean"); }
    bool number_integer(number_integer_t) override { return Refuse("a number"); }
    bool number_unsigned(number_unsigned_t) override { return Refuse("a number"); }
    bool number_float(number_float_t, const string_t&) override { return Refuse("a number"); }
    bool binary(binary_t&) override { return Refuse("binary data"); }
    bool string(string_t& val) override {
        // Depth 1 is inside the one object; a string standing alone at the top is refused.
        if (depth_ != 1) return Refuse("a string");
        // With {"a":"1","b":"2","a":"3"} the result is a=3, then b=2: last value, first position.
        table_->Set(key_, std::move(val));
        return true;
    }
    bool start_object(std::size_t) override {
        if (depth_ != 0) return Refuse("an object");
        ++depth_;
        return true;
    }
    bool key(string_t& val) override {
        // Kept for the value that follows and for the message if that value is refused.
        key_ = std::move(val);
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override { return Refuse("an array"); }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error = ex.what();
        return false;
    }

private:
    bool Refuse(const char* what) {
        // {"hp":5} gives: member "hp" is a number, not a string. A bare 5 gives: expected an
        // object of strings, found a number. Returning false stops the parser.
        error = depth_ == 0 ? std::string("expected an object of strings, found ") + what
                            : "member \"" + key_ + "\" is " + what + ", not a string";
        return false;
    }
    StringTable* table_;
    int depth_ = 0;
    std::string key_;
};

}  // namespace

void StringTable::AppendJson(std::string& out) const {
    // Adds to what out already holds, so a table can be written into a larger text.
    out.push_back('{');
    bool first = true;
    for (auto& [k, v] : entries_) {
        if (!first) out.push_back(',');
        first = false;
        AppendJsonString(out, k);
        out.push_back(':');
        AppendJsonString(out, v);
    }
    out.push_back('}');
}

std::string StringTable::ToJson() const {
    std::string out;
    size_t guess = 2;
    // Six is four quotes, a colon and a comma; the starting 2 is the braces. Escapes may need
    // more, and the string then simply grows.
    for (auto& [k, v] : entries_) guess += k.size() + v.size() + 6;
    out.reserve(guess);
    AppendJson(out);
    return out;
}

bool StringTable::FromJson(std::string_view json, StringTable* out, std::string* error, bool allowNull) {
    StringTable table;
    TableReader reader(&table);
    // The last two arguments make trailing text after the value an error and disallow comments.
    bool ok = nlohmann::json::sax_parse(json.data(), json.data() + json.size(), &reader,
                                        nlohmann::json::input_format_t::json, true, false);
    if (ok && reader.sawNull && !allowNull) {
        ok = false;
        reader.error = "expected an object of strings, found null";
    }
    if (!ok) {
        if (error) *error = reader.error.empty() ? "not a JSON object of strings" : reader.error;
        return false;
    }
    *out = std::move(table);
    return true;
}

std::string StringTable::ToFlatText() const {
    std::string out;
    for (auto& [k, v] : entries_) {
        out += k;
        out += "#_#";
        out += v;
        out += "#;#";
    }
    return out;
}

bool StringTable::FromFlatText(std::string_view text, StringTable* out, std::string* error) {
    static constexpr std::string_view kEntryEnd = "#;#", kSeparator = "#_#";
    StringTable table;
    size_t pos = 0;
    // After a closing mark pos equals the size, and one more pass finds an empty piece. For
    // "a#_#1#;#", 8 bytes, pos goes 0, 8, 11 and the loop ends.
    while (pos <= text.size()) {
        size_t end = text.find(kEntryEnd, pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(pos, end - pos);
        pos = end + kEntryEnd.size();
        if (piece.empty()) continue;
        size_t sep = piece.find(kSeparator);
        if (sep == std::string_view::npos) continue;
        std::string_view key = piece.substr(0, sep);
        std::string_view rest = piece.substr(sep + kSeparator.size());
        // With no further separator find gives npos and the whole rest is the value; "k#_#v#_#x"
        // gives v.
        std::string_view value = rest.substr(0, rest.find(kSeparator));
        // Tested before Set, which would quietly replace the earlier value.
        if (table.Contains(key)) {
            if (error) *error = "repeated key \"" + std::string(key) + "\"";
            return false;
        }
        table.Set(key, std::string(value));
    }
    *out = std::move(table);
    return true;
}
