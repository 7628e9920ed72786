/*
 * Finds asset files by path, loads them through registered loaders and shares the results from a
 * cache; it also places copies of templates and live objects in the world. LoadAs answers from the
 * cache first, then refuses paths that lead outside, then tries the loaders in list order.
 * Prefetch starts work ahead of such a load and records it, and ReleaseUnused, run once per scene
 * change, clears out what nobody holds or took. These share one Store, while the Instantiate
 * overloads build a detached tree and hand it to World::Attach.
 */
#include "engine/objects/resources.h"

#include <filesystem>
#include <map>

#include "engine/objects/scene_file.h"
#include "engine/objects/world.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"

namespace eng {

namespace {

struct LoaderEntry {
    std::type_index type;
    std::vector<std::string> extensions;
    Resources::Loader load;
};

struct PrefetchEntry {
    std::vector<std::string> extensions;
    Resources::Prefetcher prefetch;
    Resources::PrefetchDrop drop;
};

struct Store {
    std::vector<LoaderEntry> loaders;
    std::vector<PrefetchEntry> prefetchers;
    // Keyed by the path as asked for plus the requested type, so one file loaded as Template and
    // as TextAsset has two entries.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> cache;
    // Full paths prefetched: the scene change they were asked for after, and
    // their prefetcher's index.
    std::map<std::string, std::pair<uint64_t, size_t>> prefetched;
    uint64_t sceneChanges = 0;
};

// The built-in loaders are added while the static is built, so they are in place before any
// RegisterLoader call can put one ahead of them. Their order matters when a plain Asset is asked
// for: a ".yaml" file then becomes a Template, not a TextAsset.
Store& St() {
    static Store s = [] {
        Store st;
        st.loaders.push_back(
            {typeid(Template), {".yaml"}, [](const std::string& full, std::string& error) -> std::shared_ptr<Asset> {
                 try {
                     auto t = std::make_shared<Template>();
                     t->desc = ParseSceneFile(full);
                     // Instantiate attaches only the first root, so a file with more would lose
                     // objects silently.
                     if (t->desc->roots.size() != 1) {
                         error = full + ": a template holds exactly one root object";
                         return nullptr;
                     }
                     return t;
                 } catch (const std::exception& e) {
                     error = e.what();
                     return nullptr;
                 }
             }});
        st.loaders.push_back({typeid(TextAsset),
                              {".txt", ".csv", ".json", ".bytes", ".yaml"},
                              [](const std::string& full, std::string& error) -> std::shared_ptr<Asset> {
                                  auto text = Files::ReadAll(full, &error);
                                  if (!text) return nullptr;
                                  auto t = std::make_shared<TextAsset>();
                                  t->text = std::move(*text);
                                  return t;
                              }});
        st.loaders.push_back({typeid(BinaryAsset),
                              {".png", ".jpg", ".jpeg", ".svg", ".wav", ".ogg", ".ttf", ".ttc", ".otf"},
                              [](const std::string& full, std::string& error) -> std::shared_ptr<Asset> {
                                  auto bytes = Files::ReadAll(full, &error);
                                  if (!bytes) return nullptr;
                                  auto b = std::make_shared<BinaryAsset>();
                                  b->bytes = std::move(*bytes);
                                  return b;
                              }});
        return st;
    }();
    return s;
}

// The path must be longer than the extension, so a bare ".png" does not count as having one.
bool HasExtension(std::string_view path, std::string_view ext) {
    return path.size() > ext.size() && path.ends_with(ext);
}

}  // namespace

// Gives the authored path even when neither file exists, so callers must check for the file
// themselves.
std::string Resources::FullPath(std::string_view path) {
    std::string authored = (std::filesystem::path(Paths::AssetsPath()) / std::string(path)).string();
    if (std::filesystem::exists(authored)) return authored;
    // Built assets (synthesised sounds) live beside the build, not in the tree.
    if (std::string built = Paths::BuiltAssetsPath(); !built.empty()) {
        std::string made = (std::filesystem::path(built) / std::string(path)).string();
        if (std::filesystem::exists(made)) return made;
    }
    return authored;
}

std::string Resources::OutsideProblem(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.front() == '/') return "an absolute path leads outside the assets folder";
    if (path.find('\0') != std::string_view::npos) return "the path holds a NUL byte";
    // Compares whole parts between slashes: "a/../b" is refused at its second part, while "a..b"
    // is one part and passes. The last part has no slash after it, so it ends at the path's size,
    // which catches "a/.." too.
    for (size_t from = 0; from <= path.size();) {
        size_t slash = path.find('/', from);
        if (slash == std::string_view::npos) slash = path.size();
        if (path.substr(from, slash - from) == "..") return "a '..' part leads outside the assets folder";
        from = slash + 1;
    }
    return {};
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    auto& l = St().loaders;
    // A newer loader for a type takes precedence over the built-in one.
    l.insert(l.begin(), {type, std::move(extensions), std::move(loader)});
}

// Drops only the cache's own references: assets held elsewhere live on, and a later load of the
// same path makes a new object.
void Resources::ClearCache() { St().cache.clear(); }

void Resources::ForEachCached(std::type_index type, const std::function<void(Asset&)>& fn) {
    // `fn` must not clear or release the cache, as the loop is standing on one of its entries.
    for (auto& [key, asset] : St().cache)
        if (key.second == type && asset) fn(*asset);
}

namespace {
const PrefetchEntry* PrefetcherFor(std::string_view path) {
    for (auto& p : St().prefetchers)
        for (auto& ext : p.extensions)
            if (HasExtension(path, ext)) return &p;
    return nullptr;
}
}  // namespace

void Resources::RegisterPrefetcher(std::vector<std::string> extensions, Prefetcher prefetch, PrefetchDrop drop) {
    St().prefetchers.push_back({std::move(extensions), std::move(prefetch), std::move(drop)});
}

// The path needs its extension here; unlike LoadAs, prefetching does not try adding one.
bool Resources::CanPrefetch(std::string_view path) { return PrefetcherFor(path) != nullptr; }

void Resources::Prefetch(std::string_view path, PrefetchFor use) {
    const PrefetchEntry* p = PrefetcherFor(path);
    if (!p || !OutsideProblem(path).empty()) return;  // its load says why
    // Scans instead of using find because the key also holds a type, and an asset loaded as any
    // type counts.
    for (auto& [key, asset] : St().cache)
        if (key.first == path) return;
    std::string full = FullPath(path);
    if (!std::filesystem::is_regular_file(full)) return;
    p->prefetch(full, use);
    // Keeps an index, not a pointer, since a later RegisterPrefetcher may move the entries; they
    // are only ever appended, so the index stays right. Asking again renews the stamp.
    St().prefetched[full] = {St().sceneChanges, static_cast<size_t>(p - St().prefetchers.data())};
}

void Resources::ReleaseUnused() {
    Store& st = St();
    // A sprite holds its texture: release until nothing more goes.
    for (bool released = true; released;) {
        released = false;
        for (auto it = st.cache.begin(); it != st.cache.end();) {
            // A count of 1 means the cache is the only holder. Erasing an asset can bring another
            // one down to 1 that this pass has already gone by, hence the outer loop.
            if (it->second.use_count() == 1) {
                it = st.cache.erase(it);
                released = true;
            } else {
                ++it;
            }
        }
    }
    for (auto it = st.prefetched.begin(); it != st.prefetched.end();) {
        auto [asked, index] = it->second;
        // A prefetch stamped 0 survives the first scene change (0 < 0 is false), after which the
        // counter is 1; the second change drops it (0 < 1).
        if (asked < st.sceneChanges) {
            // `drop` is optional, and an empty std::function would throw when called.
            if (auto& drop = st.prefetchers[index].drop) drop(it->first);
            it = st.prefetched.erase(it);
        } else {
            ++it;
        }
    }
    ++st.sceneChanges;
}

size_t Resources::CachedCount() { return St().cache.size(); }

std::shared_ptr<Asset> Resources::LoadAs(std::string_view pathView, std::type_index type) {
    std::string path(pathView);
    auto key = std::make_pair(path, type);
    if (auto it = St().cache.find(key); it != St().cache.end()) return it->second;
    if (std::string why = OutsideProblem(path); !why.empty()) {
        Log::Error("Resources: '" + path + "' is refused: " + why);
        return nullptr;
    }
    std::string error;
    // Asking for the base type Asset accepts whichever loader finds a file first.
    bool any = type == std::type_index(typeid(Asset));
    for (auto& l : St().loaders) {
        if (!any && l.type != type) continue;
        for (auto& ext : l.extensions) {
            // "UI/clickCircle" is tried as "UI/clickCircle.png" and so on through the list; a path
            // that already ends in the extension is used unchanged.
            std::string candidate = HasExtension(path, ext) ? path : path + ext;
            std::string full = FullPath(candidate);
            if (!std::filesystem::is_regular_file(full)) continue;
            auto asset = l.load(full, error);
            // A file that exists but does not load ends the search, with no fallback to other
            // extensions or loaders. Nothing is cached, so the next request tries again.
            if (!asset) {
                Log::Error("Resources: '" + path + "' failed to load: " + error);
                return nullptr;
            }
            asset->path = path;
            St().cache[key] = asset;
            return asset;
        }
    }
    Log::Error("Resources: no asset at '" + path + "' under " + Paths::AssetsPath());
    return nullptr;
}

std::shared_ptr<Asset> LoadAssetForField(const std::string& path, std::type_index type) {
    return Resources::LoadAs(path, type);
}

GameObject* Instantiate(const Template& t, GameObject* parent) {
    if (!t.desc) return nullptr;
    try {
        // Building reads the authored values and can throw; the tree is still detached then, so a
        // failure leaves the world untouched.
        auto roots = BuildObjects(*t.desc);
        if (roots.empty()) return nullptr;
        return World::Get().Attach(std::move(roots.front()), parent);
    } catch (const std::exception& e) {
        Log::Error(std::string("Instantiate '") + t.path + "' failed: " + e.what());
        return nullptr;
    }
}

GameObject* Instantiate(const std::shared_ptr<Template>& t, GameObject* parent) {
    if (!t) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    return Instantiate(*t, parent);
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || original->destroyed()) {
        Log::Error("Instantiate: the original object is missing");
        return nullptr;
    }
    auto copy = CloneTree(*original);
    // Without a parent the copy becomes a root, where local and world placement are the same, so
    // the original's world position and rotation are written as local ones. With a parent, the
    // cloned local placement is left alone.
    if (!parent) {
        copy->transform().SetLocalPosition(original->transform().position());
        copy->transform().SetLocalRotation(original->transform().rotation());
    }
    return World::Get().Attach(std::move(copy), parent);
}

GameObject* Instantiate(const GameObject* original, Vec3 position, Quat rotation, GameObject* parent) {
    if (!original || original->destroyed()) {
        Log::Error("Instantiate: the original object is missing");
        return nullptr;
    }
    auto copy = CloneTree(*original);
    // Taken before the move below empties `copy`.
    GameObject* raw = copy.get();
    // Placed before it wakes, so Awake sees where it stands.
    if (parent) {
        // World rotation is the parent's times the local one, so the parent's inverse goes on the
        // left: under a parent turned 90 degrees about z, a wanted 90 about z becomes a local 0.
        // The position is likewise brought into the parent's space.
        copy->transform().SetLocalRotation(parent->transform().rotation().Inverse() * rotation);
        Vec3 local = parent->transform().InverseTransformPoint(position);
        copy->transform().SetLocalPosition(local);
    } else {
        copy->transform().SetLocalPosition(position);
        copy->transform().SetLocalRotation(rotation);
    }
    World::Get().Attach(std::move(copy), parent);
    return raw;
}

}  // namespace eng
