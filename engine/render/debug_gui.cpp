// The debug GUI: Dear ImGui with its SDL platform back end for input and
// windowing, drawn by our own bridge onto the SDL renderer.
#include "engine/render/debug_gui.h"

#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <filesystem>
#include <vector>

#include "engine/objects/redraw.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/render/debug_gui_bridge.h"
#include "engine/render/device.h"
#include "engine/render/screen_draw.h"
#include "engine/routines/time.h"

namespace eng {

namespace {

struct GuiState {
    std::vector<std::pair<int, std::function<void()>>> callbacks;
    int nextId = 1;
    // 0 until the first Add registers DrawPass; it then stays registered, even with no callbacks
    // left.
    int passId = 0;
    bool started = false;
    uint64_t generation = 0;  // renderer the font texture was made on
    SDL_Texture* fontTexture = nullptr;
};
GuiState& G() {
    static GuiState g;
    return g;
}

// SDL calls this for each event as it is queued and ignores the result of a watch. Without a
// started GUI there is no ImGui context to take the event.
int OnEvent(void*, SDL_Event* e) {
    if (G().started) ImGui_ImplSDL2_ProcessEvent(e);
    return 0;
}

// Uploads ImGui's font atlas to the current renderer, at the start and again whenever the
// renderer's generation changes. The old texture is not destroyed here, because it went with its
// renderer.
void MakeFontTexture() {
    auto& g = G();
    auto& d = render::Dev();
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    g.fontTexture = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (g.fontTexture) {
        SDL_UpdateTexture(g.fontTexture, nullptr, pixels, w * 4);
        SDL_SetTextureBlendMode(g.fontTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(g.fontTexture, SDL_ScaleModeLinear);
    }
    // Draw commands carry this id back to RenderDrawData as their texture, so it must be set
    // before the next frame is built.
    io.Fonts->SetTexID(static_cast<ImTextureID>(g.fontTexture));
    g.generation = d.generation;
}

// Returns false while the window or renderer is missing; DrawPass then skips the frame and asks
// again at the next one.
bool Start() {
    auto& g = G();
    auto& d = render::Dev();
    if (!d.window || !d.renderer) return false;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window placement is not worth a file
    io.LogFilename = nullptr;
    // The CJK font, so log lines in any of the game's languages read.
    if (std::filesystem::is_regular_file(System::kCjkFontFile)) {
        ImFontConfig cfg;
        // One horizontal sample per glyph keeps the atlas small, as the range below holds
        // thousands of characters.
        cfg.OversampleH = 1;
        io.Fonts->AddFontFromFileTTF(System::kCjkFontFile, 16.0f, &cfg,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(d.window);
    MakeFontTexture();
    SDL_AddEventWatch(OnEvent, nullptr);
    // Set last: OnEvent and the wants... queries take it to mean that the context and the SDL back
    // end exist.
    g.started = true;
    return true;
}

// Our bridge: ImGui's triangle lists straight into SDL_RenderGeometryRaw.
void RenderDrawData(ImDrawData* data) {
    SDL_Renderer* ren = render::Dev().renderer;
    if (!ren || !data) return;
    // ImGui works in window units and the scale turns them into pixels: at scale 2, x = 100 lands
    // on pixel 200. SDL scales clip rectangles too, so those stay in window units below.
    ImVec2 scale = data->FramebufferScale;
    float oldX, oldY;
    SDL_RenderGetScale(ren, &oldX, &oldY);
    SDL_RenderSetScale(ren, scale.x, scale.y);
    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        const ImDrawIdx* idx = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value, not a function, and must not
                // be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            // ClipRect holds two corners, not a size: (10, 20, 110, 70) with origin (0, 0) becomes
            // x 10, y 20, 100 wide and 50 high.
            SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - origin.x), static_cast<int>(cmd.ClipRect.y - origin.y),
                          static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                          static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(ren, &clip);
            // The command's indices count from VtxOffset, so the pointer and the vertex count
            // shift together: offset 400 in a list of 1000 leaves 600.
            const ImDrawVert* first = vtx + cmd.VtxOffset;
            // Positions are relative to DisplayPos (0, 0 for the main viewport).
            SDL_RenderGeometryRaw(ren, static_cast<SDL_Texture*>(cmd.GetTexID()), &first->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert), &first->uv.x,
                                  sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  idx + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // Clip and scale belong to the shared renderer, so they are put back for whatever draws next.
    SDL_RenderSetClipRect(ren, nullptr);
    SDL_RenderSetScale(ren, oldX, oldY);
}

void DrawPass() {
    auto& g = G();
    if (g.callbacks.empty()) return;
    if (!g.started && !Start()) return;
    if (g.generation != render::Dev().generation) MakeFontTexture();  // a new renderer
    // The back end writes its own DeltaTime here, so the engine's value has to be set after this
    // call and before ImGui::NewFrame, which needs it above zero.
    ImGui_ImplSDL2_NewFrame();
    // Frame time from the engine clock, so headless runs are repeatable.
    ImGui::GetIO().DeltaTime = Time::unscaledDeltaTime > 0 ? Time::unscaledDeltaTime : 1.0f / 60.0f;
    ImGui::NewFrame();
    auto callbacks = g.callbacks;  // a callback may add or remove others
    // Because this is a copy, a callback added during the loop first runs next frame, and one
    // removed during it still runs in this one.
    for (auto& [id, fn] : callbacks) {
        // A std::exception ends only its own callback: the others still run, and ImGui::Render
        // still closes the frame.
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Exception(std::string("DebugGui: a window callback failed: ") + e.what());
        }
    }
    ImGui::Render();
    RenderDrawData(ImGui::GetDrawData());
    // Immediate mode: an open window reads input and draws anew every frame.
    Redraw::Mark();
}

}  // namespace

int DebugGui::Add(std::function<void()> draw) {
    auto& g = G();
    // Only the pass is registered here; ImGui itself starts in the first DrawPass that finds a
    // window and renderer.
    if (!g.passId) g.passId = ScreenDraw::AddPass(ScreenDraw::kDebugGuiOrder, DrawPass);
    int id = g.nextId++;
    g.callbacks.emplace_back(id, std::move(draw));
    Redraw::Mark();
    return id;
}

void DebugGui::Remove(int id) {
    auto& c = G().callbacks;
    // An unknown id removes nothing. Ids are not handed out twice, so a stale one cannot hit a
    // newer callback.
    std::erase_if(c, [id](auto& p) { return p.first == id; });
    Redraw::Mark();
}

// The started test comes first because ImGui::GetIO needs a live context.
bool DebugGui::wantsMouse() { return G().started && ImGui::GetIO().WantCaptureMouse; }
bool DebugGui::wantsKeyboard() { return G().started && ImGui::GetIO().WantCaptureKeyboard; }

// True as soon as a callback is registered, even before ImGui has started.
bool render::DebugGuiOpen() { return !G().callbacks.empty(); }

void render::ShutdownDebugGui() {
    auto& g = G();
    if (!g.started) return;
    // Goes first, so that no event reaches the back end or context while they are torn down.
    // Callbacks and the pass remain, so a later DrawPass can start the GUI again.
    SDL_DelEventWatch(OnEvent, nullptr);
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    // A texture from an earlier generation was already freed with its renderer; destroying it
    // again would use a dead pointer.
    if (g.fontTexture && g.generation == Dev().generation && Dev().renderer) SDL_DestroyTexture(g.fontTexture);
    g.fontTexture = nullptr;
    g.started = false;
}

}  // namespace eng
