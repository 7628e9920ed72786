#include "engine/render/svg_size.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/objects/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace eng {

float SvgRasterScale() {
    // Scene cameras are fitted to at least 5 units of half height, so that
    // is the zoom to prepare for when no camera exists yet.
    float ortho = 5;
    // A scene being prepared is drawn by its own camera, not today's.
    if (auto prepared = Scenes::PreparedCameraSize()) ortho = std::max(0.5f, *prepared);
    else if (Camera* cam = Camera::main()) ortho = std::max(0.5f, cam->orthographicSize.value());
    // Exactly one texture pixel per screen pixel at that zoom: sharp, and
    // drawn without resampling every frame.
    return std::clamp(Screen::height() / (2 * ortho * 100), 0.25f, 4.0f);
}

namespace render {

bool IsSvg(const std::string& path) {
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    return ext == ".svg";
}

namespace {

// The quoted value of an attribute of the <svg> element; none when absent.
std::optional<std::string> SvgAttribute(std::string_view head, std::string_view name) {
    for (size_t at = head.find(name); at != std::string_view::npos; at = head.find(name, at + 1)) {
        bool word = at > 0 && std::isspace(static_cast<unsigned char>(head[at - 1]));
        size_t eq = at + name.size();
        if (!word || eq + 1 >= head.size() || head[eq] != '=' || (head[eq + 1] != '"' && head[eq + 1] != '\''))
            continue;
        return std::string(head.substr(eq + 2, head.find(head[eq + 1], eq + 2) - (eq + 2)));
    }
    return std::nullopt;
}

// A length attribute ("2000", "2000px"); 0 when absent or in other units.
double SvgLength(std::string_view head, std::string_view name) {
    auto value = SvgAttribute(head, name);
    if (!value) return 0;
    char* end = nullptr;
    double v = std::strtod(value->c_str(), &end);
    std::string unit = end ? std::string(end) : "";
    return (unit.empty() || unit == "px") && v > 0 ? v : 0;
}

}  // namespace

// The drawing's own size from its <svg> element (width and height, else
// the view box), so it is rasterised once, at the scale wanted; false when
// the element does not say.
bool SvgNaturalSize(std::string_view bytes, int& w, int& h) {
    size_t open = bytes.find("<svg");
    if (open == std::string_view::npos) return false;
    size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return false;
    std::string_view head = bytes.substr(open, close - open);
    double width = SvgLength(head, "width"), height = SvgLength(head, "height");
    if (width <= 0 || height <= 0) {
        auto box = SvgAttribute(head, "viewBox");
        if (!box) return false;
        std::replace(box->begin(), box->end(), ',', ' ');
        double x, y;
        if (std::sscanf(box->c_str(), "%lf %lf %lf %lf", &x, &y, &width, &height) != 4 || width <= 0 || height <= 0)
            return false;
    }
    // Far past any picture we would draw, but still an int.
    constexpr double kHuge = 1e9;
    w = static_cast<int>(std::ceil(std::min(width, kHuge)));
    h = static_cast<int>(std::ceil(std::min(height, kHuge)));
    return true;
}

}  // namespace render

}  // namespace eng
