// The frame's drawing: the camera's background, the world's renderers by
// sorting layer, order and depth, then the screen passes.
#include <algorithm>
#include <vector>

#include "engine/objects/step_motion.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"
#include "engine/render/copy_cache.h"
#include "engine/render/debug_gui_bridge.h"
#include "engine/render/device.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/render/pass_list.h"
#include "engine/render/present.h"
#include "engine/render/renderer.h"

namespace eng::render {

namespace {

struct Item {
    Renderer* renderer;
    long long key;
    float z;
};

void Collect(GameObject* go, std::vector<Item>& out) {
    if (!go->activeInHierarchy() || go->destroyed()) return;
    for (auto& c : go->components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled() && !r->destroyed())
            out.push_back({r, r->SortKey(), go->transform().position().z});
    for (auto& ch : go->children()) Collect(ch.get(), out);
}

void DrawWorld(Camera* cam, int w, int h) {
    static std::vector<Item> items;
    items.clear();
    World::Get().ForEachRoot([](GameObject* r) { Collect(r, items); });
    // Layer and order first; then farther (larger z) behind nearer; tree
    // order among equals.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.z > b.z;
    });
    static Renderer::DrawContext ctx;
    ctx.width = w, ctx.height = h;
    ctx.camera = cam->transform().position();
    ctx.ppu = h / (2 * std::max(cam->orthographicSize.value(), 1e-4f));
    for (auto& it : items) it.renderer->Draw(ctx);
}

}  // namespace

// The software renderer draws only what changed; the GPU, the debug GUI
// (which draws straight to the device) and --redraw always draw it all.
bool RedrawsInPart() {
    return Dev().software && FrameRecorder::enabled() && !DebugGuiOpen() && redrawMode() == RedrawMode::OnChange;
}

void DrawFrame() {
    auto& d = Dev();
    if (!d.renderer || d.drawing) return;
    d.drawing = true;
    int w, h;
    OutputSize(w, h);
    Camera* cam = Camera::main();
    SDL_Color bg = ToSdl(cam ? cam->backgroundColor.value() : Color{0, 0, 0, 1});
    // Drawn between the last two physics steps; the steps' poses come back after.
    StepMotion::Place();
    const bool inPart = RedrawsInPart();
    if (inPart) {
        FrameRecorder::Begin();
    } else {
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(d.renderer, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(d.renderer);
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    }
    if (cam) DrawWorld(cam, w, h);
    RunPasses();
    if (inPart) FrameRecorder::End(bg, w, h);
    else FrameRecorder::ForgetPicture();
    d.drewInPart = inPart && !FrameRecorder::wasWhole();
    CopyCache::EndFrame();
    StepMotion::Restore();
    d.drawing = false;
}

}  // namespace eng::render
