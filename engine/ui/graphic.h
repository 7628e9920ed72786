#pragma once
// Drawn interface elements. A Graphic fills its RectTransform; with
// raycastTarget it also catches the pointer there.
#include <memory>
#include <string>

#include "engine/objects/registry.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace eng {

class Graphic : public Component {
public:
    Visible<Color> color;  // alpha included
    bool raycastTarget = true;

    // Set by buttons and toggles for their pressed and hover looks;
    // multiplies `color` when drawn.
    Visible<Color> stateTint;
    // The colour drawn: color x stateTint x the canvas groups' alpha.
    Color drawColor() const;

    template <class B> static void Describe(B& b) {
        b.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
    }
};

// A sprite stretched over the rectangle, or a plain colour without one.
// Scene files name it "Image" (the pixel buffer type holds the C++ name).
class UiImage : public Graphic {
public:
    Visible<std::shared_ptr<Sprite>> sprite;
    Visible<bool> preserveAspect = false;  // fit the sprite inside, centred

    // Where the sprite lands within a rectangle.
    Rect DrawRect(const Rect& r) const;
    // Sizes the rectangle to the sprite's authored size (100 canvas units
    // per world unit of sprite), with the anchors drawn together so the
    // size no longer follows the parent. Nothing without a sprite.
    void SetNativeSize();

    template <class B> static void Describe(B& b) {
        Graphic::Describe(b);
        b.field("sprite", &UiImage::sprite).field("preserveAspect", &UiImage::preserveAspect);
    }
};

enum class HorizontalWrapMode { Wrap, Overflow };

// Text laid out inside the rectangle. The font size is in canvas units;
// the text is shaped at the canvas's pixel scale so it stays sharp. Lines
// wrap at the rectangle's width unless horizontalOverflow is Overflow.
class Text : public Graphic {
public:
    Visible<std::string> text;
    Visible<std::shared_ptr<Font>> font;  // nullptr: the default CJK font
    Visible<int> fontSize = 28;
    Visible<TextAnchor> alignment = TextAnchor::UpperLeft;
    Visible<bool> richText = true;
    Visible<float> lineSpacing = 1.0f;
    Visible<HorizontalWrapMode> horizontalOverflow = HorizontalWrapMode::Wrap;

    Text() { raycastTarget = false; }
    // The shaped text at a pixel scale, wrapped to `widthPixels` when it
    // wraps (re-shaped when anything changed).
    const TextLayout& LayoutAt(float scale, float widthPixels) const;

    template <class B> static void Describe(B& b) {
        Graphic::Describe(b);
        b.field("text", &Text::text)
            .field("font", &Text::font)
            .field("fontSize", &Text::fontSize)
            .field("alignment", &Text::alignment)
            .field("richText", &Text::richText)
            .field("lineSpacing", &Text::lineSpacing)
            .field("horizontalOverflow", &Text::horizontalOverflow);
    }

private:
    mutable TextLayout layout_;
    mutable std::string shapedText_;
    mutable int shapedSize_ = -1;
    mutable bool shapedRich_ = true;
    mutable float shapedSpacing_ = 0;
    mutable const Font* shapedFont_ = nullptr;
    mutable TextAnchor shapedAnchor_ = TextAnchor::UpperLeft;
    mutable float shapedWrap_ = -1;
};

}  // namespace eng
