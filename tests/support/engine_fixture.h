#pragma once
// A headless engine per test: its own temporary assets and data folders,
// fixed 1/60 s frames, and a clean world afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/objects/scene.h"
#include "engine/objects/world.h"
#include "engine/app/app.h"
#include "engine/platform/log.h"
#include "engine/render/screen.h"
#include "engine/routines/time.h"
#include "support/temp_dir.h"

namespace testing_support {

// Collects log lines of the given types while alive.
class LogCapture {
public:
    LogCapture() {
        eng::Log::SetConsoleEcho(false);
        id_ = eng::Log::Subscribe([this](const eng::LogEntry& e) { entries.push_back(e); });
    }
    ~LogCapture() {
        eng::Log::Unsubscribe(id_);
        eng::Log::SetConsoleEcho(true);
    }
    bool Contains(const std::string& text) const {
        for (auto& e : entries)
            if (e.message.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<eng::LogEntry> entries;

private:
    int id_;
};

// Tests may replace the pointer seams (camera conversion, interface hit,
// sort key); the services' own ones come back afterwards.
class PointerSeams {
public:
    PointerSeams()
        : toWorld_(eng::Pointer::screenToWorld),
          toScreen_(eng::Pointer::worldToScreen),
          hit_(eng::Pointer::interfaceHit),
          sortKey_(eng::Pointer::sortKey) {}
    ~PointerSeams() {
        eng::Pointer::Reset();
        eng::Pointer::screenToWorld = toWorld_;
        eng::Pointer::worldToScreen = toScreen_;
        eng::Pointer::interfaceHit = hit_;
        eng::Pointer::sortKey = sortKey_;
    }

private:
    std::function<eng::Vec3(eng::Vec2)> toWorld_;
    std::function<eng::Vec2(eng::Vec3)> toScreen_;
    std::function<bool(eng::Vec2)> hit_;
    std::function<int(const eng::GameObject*)> sortKey_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::App::Reset();
        eng::Input::Reset();
        assets.Write("settings/scenes.yaml", "scenes: []\n");
        eng::App::InitHeadless(assets.path(), data.path());
        seams_.emplace();  // after the services opened and set theirs
    }
    void TearDown() override {
        eng::App::Reset();
        eng::Input::Reset();
        seams_.reset();
        // The offscreen target outlives a test; later ones expect its usual size.
        eng::Screen::SetResolution(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight, false);
    }

    // Writes a scene file and makes the catalogue list the given scenes.
    void AddScene(const std::string& name, const std::string& yaml) {
        assets.Write("scenes/" + name + ".yaml", yaml);
        catalogue.push_back(name);
        eng::Scenes::SetCatalogue(catalogue);
    }
    void Frames(int n) { eng::App::RunFrames(n); }

    TempDir assets, data;
    std::vector<std::string> catalogue;

private:
    std::optional<PointerSeams> seams_;
};

}  // namespace testing_support
