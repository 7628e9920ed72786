#pragma once
// Read-only YAML documents for scene, template and settings files.
// Parsed by libyaml into one flat array of nodes: a large scene file loads
// several times faster than through a tree of reference-counted nodes.
// A Yaml value is a cheap handle (document + index) and keeps its document
// alive; a missing key or index gives an undefined value, false in tests.
//
// A parsed document is bounded, so code may walk it recursively: lists and
// maps nest at most kMaxDepth deep and aliases add at most kMaxAliasNodes
// nodes to a full walk, counting aliases inside aliased nodes; a text past
// either limit, or with an alias inside the node it names, fails to parse.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct YamlError : std::runtime_error {
    int line;  // 1-based, 0 when unknown
    YamlError(const std::string& msg, int l) : std::runtime_error(msg), line(l) {}
};

class Yaml {
public:
    enum class Kind : uint8_t { Undefined, Null, Scalar, Sequence, Map };

    static constexpr size_t kMaxDepth = 256;
    static constexpr uint64_t kMaxAliasNodes = 100000;

    Yaml() = default;
    // Throws YamlError (the first document of the text is read).
    static Yaml Parse(std::string_view text);
    // Throws YamlError naming the file.
    static Yaml ParseFile(const std::string& path);

    Kind kind() const;
    bool IsDefined() const { return kind() != Kind::Undefined; }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsScalar() const { return kind() == Kind::Scalar; }
    bool IsSequence() const { return kind() == Kind::Sequence; }
    bool IsMap() const { return kind() == Kind::Map; }
    explicit operator bool() const { return IsDefined(); }

    // The text of a scalar ("" for anything else).
    const std::string& Scalar() const;
    // Quoted or block scalars are always text, never numbers or null.
    bool IsQuoted() const;
    int line() const;  // 1-based, 0 for an undefined value

    size_t size() const;                          // items of a list, pairs of a map
    Yaml operator[](size_t index) const;          // a list item
    Yaml operator[](std::string_view key) const;  // a map value
    Yaml operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Yaml operator[](int index) const { return (*this)[static_cast<size_t>(index)]; }
    Yaml KeyAt(size_t i) const;  // the i-th pair of a map
    Yaml ValueAt(size_t i) const;

    // Iterates a map's pairs as {first, second}, or a list's items:
    // `for (Yaml item : list)`.
    class Iterator;
    Iterator begin() const;
    Iterator end() const;

    struct Document;

private:
    Yaml(std::shared_ptr<const Document> d, uint32_t i) : doc_(std::move(d)), index_(i) {}
    std::shared_ptr<const Document> doc_;
    uint32_t index_ = 0;
};

struct YamlEntry {
    Yaml first, second;  // first is undefined for a list item
    operator Yaml() const { return second; }
};

class Yaml::Iterator {
public:
    Iterator(const Yaml* n, size_t i) : n_(n), i_(i) {}
    YamlEntry operator*() const;
    Iterator& operator++() {
        ++i_;
        return *this;
    }
    bool operator!=(const Iterator& o) const { return i_ != o.i_; }

private:
    const Yaml* n_;
    size_t i_;
};

inline Yaml::Iterator Yaml::begin() const { return {this, 0}; }
inline Yaml::Iterator Yaml::end() const { return {this, size()}; }

}  // namespace eng
