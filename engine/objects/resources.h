#pragma once
// Assets loaded by path from the assets folder, cached. A path may leave
// out the extension ("UI/clickCircle"); the loaders' extensions are tried.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/objects/game_object.h"

namespace eng {

struct SceneDesc;

class Asset {
public:
    virtual ~Asset() = default;
    std::string path;  // as asked for, relative to the assets folder
};

class TextAsset : public Asset {
public:
    std::string text;
};

// Raw bytes of a file no decoder has claimed yet (images, sounds, fonts
// until their back ends register loaders).
class BinaryAsset : public Asset {
public:
    std::string bytes;
};

// An object tree in the scene-file format, for Instantiate.
class Template : public Asset {
public:
    std::shared_ptr<SceneDesc> desc;
};

// What a prefetch is for: a scene that may be loaded later, or the one
// loaded next, in a moment. Pictures for the next scene are also made
// ready on the drawing device ahead of its first frame, which costs their
// device memory at once.
enum class PrefetchFor { Later, NextScene };

class Resources {
public:
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAs(path, typeid(T)));
    }
    // nullptr (and an error naming the path) when nothing loads.
    static std::shared_ptr<Asset> LoadAs(std::string_view path, std::type_index type);

    // A loader makes one asset type from files with these extensions; it
    // fills `error` and returns nullptr on failure.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& fullPath, std::string& error)>;
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);

    // Work a later load can skip, started now off the main thread (decoding
    // pictures): a prefetcher per file extension gets the full path, and
    // the matching loader picks its result up. Unknown extensions, missing
    // files and assets already loaded are left alone.
    // `drop` forgets a prefetch that no load took.
    using Prefetcher = std::function<void(const std::string& fullPath, PrefetchFor use)>;
    using PrefetchDrop = std::function<void(const std::string& fullPath)>;
    static void RegisterPrefetcher(std::vector<std::string> extensions, Prefetcher prefetch, PrefetchDrop drop = {});
    static bool CanPrefetch(std::string_view path);
    // Pictures a load does not find prefetched are decoded by the prefetch
    // workers and wait for their first draw (which takes them, or decodes
    // them itself when no worker has begun), rather than hold up the load:
    // a scene is built in the time its files take to read, and what it
    // never shows is decoded off the main thread. The game turns it on;
    // off, as tests and tools have it, a load decodes its pictures itself.
    static inline bool decodeInBackground = false;
    static void Prefetch(std::string_view path, PrefetchFor use = PrefetchFor::Later);

    // A scene change: assets only the cache still holds are released, and
    // so are prefetches asked for before the scene just left (the ones
    // asked for while in it are for the scene that comes next, or were
    // taken by the load).
    static void ReleaseUnused();
    static size_t CachedCount();

    static std::string FullPath(std::string_view path);
    // Why an authored path would lead outside the assets folder (absolute,
    // or with a ".." part), or "" when it stays inside. Such paths are
    // refused wherever one is read: a scene file or catalogue must not open
    // the player's other files.
    static std::string OutsideProblem(std::string_view path);
    static void ClearCache();
    // Every cached asset loaded as `type` (to refresh them in place).
    static void ForEachCached(std::type_index type, const std::function<void(Asset&)>& fn);
};

// Copies that wake at once, under `parent` or at the root of the active
// scene. A template's copy keeps its authored local placement; a live
// object's copy without a parent keeps the original's world placement.
GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Template>& t, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vec3 position, Quat rotation, GameObject* parent = nullptr);

}  // namespace eng
