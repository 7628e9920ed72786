#include "game/ui/tips_registry.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "game/ui/tips.h"

namespace {

int Rank(const tipsShowObject* tip) { return static_cast<int>(tip->tipsType); }

auto Find(const tipsShowObject* tip) {
    auto& cache = NgTipsShowGo::tipsCache;
    return std::find_if(cache.begin(), cache.end(), [tip](const auto& h) { return h.get() == tip; });
}

// Destroyed tips leave empty handles behind; they hold no button.
void DropDestroyed() {
    std::erase_if(NgTipsShowGo::tipsCache, [](const auto& h) { return !h; });
}

}  // namespace

void NgTipsShowGo::Register(tipsShowObject* tip) {
    if (!tip) return;
    if (auto it = Find(tip); it != tipsCache.end()) {
        eng::Log::Error("重复注册 :" + tip->gameObject()->name);
        tipsCache.erase(it);
        Refresh();
    }
    tipsCache.emplace_back(tip);
    Refresh();
}

void NgTipsShowGo::ClearRegister(tipsShowObject* tip) {
    if (!tip) return;
    auto it = Find(tip);
    if (it == tipsCache.end()) {
        eng::Log::Error("未注册 :" + tip->gameObject()->name);
        return;
    }
    tipsCache.erase(it);
    Refresh();
    tip->ReciptTipsState(ButtonName::None);
}

void NgTipsShowGo::Refresh() {
    DropDestroyed();
    if (tipsCache.empty()) return;
    // A lone tip needs no case of its own: it is both first (A) and, when
    // ranked negative, the last back-out (B).
    std::vector<tipsShowObject*> sorted;
    for (auto& h : tipsCache) sorted.push_back(h.get());
    // Stable, so tips of one rank keep the order they came in.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return Rank(a) > Rank(b); });
    if (Rank(sorted.back()) < 0) {
        sorted.back()->ReciptTipsState(ButtonName::B);
        sorted.pop_back();
    }
    constexpr ButtonName kByPosition[] = {ButtonName::A, ButtonName::X, ButtonName::Y};
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i]->ReciptTipsState(i < std::size(kByPosition) ? kByPosition[i] : ButtonName::B);
}

bool NgTipsShowGo::IsRegistered(const tipsShowObject* tip) { return Find(tip) != tipsCache.end(); }

void NgTipsShowGo::LoadScene() {
    DropDestroyed();
    while (!tipsCache.empty()) ClearRegister(tipsCache.back().get());
}
