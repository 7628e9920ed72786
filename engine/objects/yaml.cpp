#include "engine/objects/yaml.h"

#include <yaml.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "engine/platform/files.h"

namespace eng {

namespace {

// A growing list kept in fixed chunks, so a large document never moves what
// it already read nor asks for one huge block.
template <class T> class Chunked {
public:
    static constexpr size_t kChunk = 1024;
    void Reserve(size_t n) { firstReserve_ = std::min(n, kChunk); }
    T& emplace_back() {
        if (size_ % kChunk == 0 && size_ / kChunk == chunks_.size()) {
            chunks_.emplace_back();
            chunks_.back().reserve(chunks_.size() == 1 ? firstReserve_ : kChunk);
        }
        ++size_;
        return chunks_.back().emplace_back();
    }
    T& operator[](size_t i) { return chunks_[i / kChunk][i % kChunk]; }
    const T& operator[](size_t i) const { return chunks_[i / kChunk][i % kChunk]; }
    T& back() { return chunks_.back().back(); }
    size_t size() const { return size_; }

private:
    std::vector<std::vector<T>> chunks_;
    size_t size_ = 0;
    size_t firstReserve_ = kChunk;
};

}  // namespace

struct Yaml::Document {
    struct Node {
        Kind kind = Kind::Null;
        bool quoted = false;
        int line = 0;
        uint32_t first = 0;  // into kids: items, or key, value, key, value...
        uint32_t count = 0;  // entries in kids
        std::string text;
    };
    // Nodes in fixed chunks, like Chunked. Nearly every text fits in its
    // string's own room; only the nodes whose text took memory of its own
    // are destroyed one by one, so freeing a large document does not read
    // all of it once more.
    class Nodes {
    public:
        static constexpr size_t kChunk = 1024;
        Nodes() = default;
        Nodes(const Nodes&) = delete;
        Nodes& operator=(const Nodes&) = delete;
        ~Nodes() {
            for (uint32_t i : ownText_) (*this)[i].~Node();
        }
        void Reserve(size_t n) { firstReserve_ = std::clamp<size_t>(n, 1, kChunk); }
        Node& emplace_back() {
            size_t at = size_ % kChunk;
            if (at == 0 || at == capacity_) Grow(at);
            ++size_;
            return *new (Slot(size_ - 1)) Node();
        }
        // After a node's text was set.
        void TextSet(uint32_t i) {
            if ((*this)[i].text.capacity() > kInline) ownText_.push_back(i);
        }
        Node& operator[](size_t i) { return *std::launder(reinterpret_cast<Node*>(Slot(i))); }
        const Node& operator[](size_t i) const { return const_cast<Nodes&>(*this)[i]; }
        Node& back() { return (*this)[size_ - 1]; }
        size_t size() const { return size_; }

    private:
        struct Chunk {
            alignas(Node) std::byte bytes[sizeof(Node)];
        };
        static inline const size_t kInline = std::string().capacity();
        void* Slot(size_t i) { return chunks_[i / kChunk].get() + i % kChunk; }
        // A new chunk, or a larger first one for a document that outgrew
        // the guess (its nodes still hold no memory: they are moved bytes).
        void Grow(size_t at) {
            if (at == 0 && size_ / kChunk == chunks_.size()) {
                capacity_ = chunks_.empty() ? firstReserve_ : kChunk;
                chunks_.emplace_back(new Chunk[capacity_]);
                return;
            }
            size_t bigger = std::min(kChunk, capacity_ * 2);
            std::unique_ptr<Chunk[]> grown(new Chunk[bigger]);
            for (size_t k = 0; k < at; ++k) {
                Node& old = (*this)[k];
                new (&grown[k]) Node(std::move(old));
                old.~Node();
            }
            chunks_.back() = std::move(grown);
            capacity_ = bigger;
        }
        std::vector<std::unique_ptr<Chunk[]>> chunks_;
        std::vector<uint32_t> ownText_;
        size_t size_ = 0;
        size_t capacity_ = 0;  // of the last chunk
        size_t firstReserve_ = kChunk;
    };
    Nodes nodes;
    std::vector<uint32_t> kids;
};

namespace {

using Doc = Yaml::Document;
using Kind = Yaml::Kind;

class Builder {
public:
    explicit Builder(std::string_view text) {
        shape_.Reserve(text.size() / 6 + 4);
        yaml_parser_initialize(&parser_);
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    ~Builder() { yaml_parser_delete(&parser_); }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // Returns the root node's index.
    uint32_t Run(Doc& doc) {
        doc_ = &doc;
        for (;;) {
            yaml_event_t e;
            if (!yaml_parser_parse(&parser_, &e)) Fail();
            Event guard{&e};
            switch (e.type) {
                case YAML_STREAM_END_EVENT: return root_ >= 0 ? static_cast<uint32_t>(root_) : AddNull();
                case YAML_DOCUMENT_END_EVENT:
                    if (root_ >= 0) return static_cast<uint32_t>(root_);  // later documents are ignored
                    break;
                case YAML_SCALAR_EVENT: {
                    std::string_view v(reinterpret_cast<const char*>(e.data.scalar.value), e.data.scalar.length);
                    bool plain = e.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
                    uint32_t i = Add(IsNullText(v) && plain ? Kind::Null : Kind::Scalar, e.start_mark);
                    doc.nodes[i].quoted = !plain;
                    doc.nodes[i].text.assign(v);
                    doc.nodes.TextSet(i);
                    Anchor(e.data.scalar.anchor, i);
                    Attach(i);
                    break;
                }
                case YAML_SEQUENCE_START_EVENT:
                case YAML_MAPPING_START_EVENT: {
                    bool map = e.type == YAML_MAPPING_START_EVENT;
                    uint32_t i = Add(map ? Kind::Map : Kind::Sequence, e.start_mark);
                    Anchor(map ? e.data.mapping_start.anchor : e.data.sequence_start.anchor, i);
                    Open(i);
                    break;
                }
                case YAML_SEQUENCE_END_EVENT:
                case YAML_MAPPING_END_EVENT: Attach(Close()); break;
                case YAML_ALIAS_EVENT:
                    Attach(Alias(reinterpret_cast<const char*>(e.data.alias.anchor), e.start_mark));
                    break;
                default: break;
            }
        }
    }

private:
    struct Event {
        yaml_event_t* e;
        ~Event() { yaml_event_delete(e); }
    };

    static bool IsNullText(std::string_view v) {
        return v.empty() || v == "~" || v == "null" || v == "Null" || v == "NULL";
    }

    [[noreturn]] void Fail() {
        std::string msg = parser_.problem ? parser_.problem : "malformed YAML";
        if (parser_.context) msg += std::string(" ") + parser_.context;
        throw YamlError(msg, static_cast<int>(parser_.problem_mark.line) + 1);
    }

    uint32_t Add(Kind k, const yaml_mark_t& mark) {
        doc_->nodes.emplace_back();
        doc_->nodes.back().kind = k;
        doc_->nodes.back().line = static_cast<int>(mark.line) + 1;
        // A container's shape is known when it closes; until then height 0
        // with kind Map or Sequence marks it as still open.
        shape_.emplace_back() = {0, 1};
        return static_cast<uint32_t>(doc_->nodes.size() - 1);
    }

    // An alias is the node it names, shared, not copied; what bounds a walk
    // over the document is the shape it would have with every alias expanded.
    uint32_t Alias(const char* name, const yaml_mark_t& mark) {
        int line = static_cast<int>(mark.line) + 1;
        auto it = anchors_.find(name);
        if (it == anchors_.end()) throw YamlError("unknown alias '" + std::string(name) + "'", line);
        uint32_t target = it->second;
        const Shape& t = shape_[target];
        if (t.height == 0 && doc_->nodes[target].kind != Kind::Scalar && doc_->nodes[target].kind != Kind::Null)
            throw YamlError("alias '" + std::string(name) + "' is used inside the node it names", line);
        if (depth_ + t.height > Yaml::kMaxDepth)
            throw YamlError("nesting deeper than " + std::to_string(Yaml::kMaxDepth) + " levels (through alias '" +
                                std::string(name) + "')",
                            line);
        aliased_ += t.nodes;
        if (aliased_ > Yaml::kMaxAliasNodes)
            throw YamlError("aliases expand to more than " + std::to_string(Yaml::kMaxAliasNodes) +
                                " nodes (at alias '" + std::string(name) + "')",
                            line);
        return target;
    }
    uint32_t AddNull() { return Add(Kind::Null, yaml_mark_t{}); }

    void Anchor(const yaml_char_t* name, uint32_t i) {
        if (name) anchors_[reinterpret_cast<const char*>(name)] = i;
    }

    // Children of open containers collect on per-depth lists that are reused,
    // then move to the document's shared array in one piece when it closes.
    void Open(uint32_t i) {
        // Checked as the events arrive, so the reader stops early and no walk
        // over a document ever recurses past the limit.
        if (depth_ >= Yaml::kMaxDepth)
            throw YamlError("nesting deeper than " + std::to_string(Yaml::kMaxDepth) + " levels", doc_->nodes[i].line);
        if (depth_ == pending_.size()) pending_.emplace_back();
        pending_[depth_].clear();
        open_.push_back(i);
        ++depth_;
    }

    uint32_t Close() {
        --depth_;
        uint32_t i = open_.back();
        open_.pop_back();
        auto& items = pending_[depth_];
        Doc::Node& n = doc_->nodes[i];
        if (n.kind == Kind::Map) CheckKeys(items, n.line);
        Shape& sh = shape_[i];
        sh.height = 1;
        for (uint32_t k : items) {
            sh.height = std::max(sh.height, shape_[k].height + 1);
            sh.nodes += shape_[k].nodes;
        }
        n.first = static_cast<uint32_t>(doc_->kids.size());
        n.count = static_cast<uint32_t>(items.size());
        doc_->kids.insert(doc_->kids.end(), items.begin(), items.end());
        return i;
    }

    void Attach(uint32_t i) {
        if (depth_ == 0) {
            if (root_ < 0) root_ = static_cast<int64_t>(i);
            return;
        }
        pending_[depth_ - 1].push_back(i);
    }

    // A repeated key would silently drop an authored value. Small maps are
    // compared pairwise; a large one through a set, so a map of many keys
    // stays linear.
    void CheckKeys(const std::vector<uint32_t>& items, int line) {
        auto duplicate = [&](const Doc::Node& k) {
            throw YamlError("duplicate key '" + k.text + "' in the map of line " + std::to_string(line), k.line);
        };
        if (items.size() <= 32) {
            for (size_t a = 0; a + 1 < items.size(); a += 2) {
                const Doc::Node& ka = doc_->nodes[items[a]];
                if (ka.kind != Kind::Scalar) continue;
                for (size_t b = a + 2; b + 1 < items.size(); b += 2) {
                    const Doc::Node& kb = doc_->nodes[items[b]];
                    if (kb.kind == Kind::Scalar && kb.text == ka.text) duplicate(kb);
                }
            }
            return;
        }
        keys_.clear();
        for (size_t a = 0; a + 1 < items.size(); a += 2) {
            const Doc::Node& k = doc_->nodes[items[a]];
            if (k.kind == Kind::Scalar && !keys_.insert(k.text).second) duplicate(k);
        }
    }

    yaml_parser_t parser_{};
    Doc* doc_ = nullptr;
    std::vector<std::vector<uint32_t>> pending_;
    std::vector<uint32_t> open_;
    size_t depth_ = 0;
    int64_t root_ = -1;
    std::unordered_map<std::string, uint32_t> anchors_;
    // Per node: container height (0 for a scalar or an open container) and
    // node count, both with aliases expanded.
    struct Shape {
        size_t height;
        uint64_t nodes;
    };
    Chunked<Shape> shape_;
    uint64_t aliased_ = 0;  // nodes added by aliases so far
    std::unordered_set<std::string_view> keys_;
};

const std::string& Empty() {
    static const std::string e;
    return e;
}

}  // namespace

Yaml Yaml::Parse(std::string_view text) {
    auto doc = std::make_shared<Document>();
    // A node takes about seven characters in a scene file.
    doc->nodes.Reserve(text.size() / 6 + 4);
    doc->kids.reserve(text.size() / 6 + 4);
    uint32_t root = Builder(text).Run(*doc);
    return Yaml(std::move(doc), root);
}

Yaml Yaml::ParseFile(const std::string& path) {
    std::string error;
    auto text = Files::ReadAll(path, &error);
    if (!text) throw YamlError(error, 0);
    try {
        return Parse(*text);
    } catch (const YamlError& e) {
        throw YamlError(path + ":" + std::to_string(e.line) + ": " + e.what(), e.line);
    }
}

Yaml::Kind Yaml::kind() const { return doc_ ? doc_->nodes[index_].kind : Kind::Undefined; }

const std::string& Yaml::Scalar() const {
    return doc_ && doc_->nodes[index_].kind == Kind::Scalar ? doc_->nodes[index_].text : Empty();
}

bool Yaml::IsQuoted() const { return doc_ && doc_->nodes[index_].quoted; }

int Yaml::line() const { return doc_ ? doc_->nodes[index_].line : 0; }

size_t Yaml::size() const {
    if (!doc_) return 0;
    const auto& n = doc_->nodes[index_];
    return n.kind == Kind::Map ? n.count / 2 : n.kind == Kind::Sequence ? n.count : 0;
}

Yaml Yaml::operator[](size_t i) const {
    if (!IsSequence() || i >= size()) return {};
    return Yaml(doc_, doc_->kids[doc_->nodes[index_].first + i]);
}

Yaml Yaml::operator[](std::string_view key) const {
    if (!IsMap()) return {};
    const auto& n = doc_->nodes[index_];
    for (uint32_t k = n.first; k < n.first + n.count; k += 2) {
        const auto& kn = doc_->nodes[doc_->kids[k]];
        if (kn.kind == Kind::Scalar && kn.text == key) return Yaml(doc_, doc_->kids[k + 1]);
    }
    return {};
}

Yaml Yaml::KeyAt(size_t i) const {
    if (!IsMap() || i >= size()) return {};
    return Yaml(doc_, doc_->kids[doc_->nodes[index_].first + 2 * i]);
}

Yaml Yaml::ValueAt(size_t i) const {
    if (!IsMap() || i >= size()) return {};
    return Yaml(doc_, doc_->kids[doc_->nodes[index_].first + 2 * i + 1]);
}

YamlEntry Yaml::Iterator::operator*() const {
    if (n_->IsMap()) return {n_->KeyAt(i_), n_->ValueAt(i_)};
    return {Yaml(), (*n_)[i_]};
}

}  // namespace eng
