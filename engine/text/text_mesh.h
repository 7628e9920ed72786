#pragma once
// Text in the world, drawn like a sprite in the sorting order. Glyphs are
// laid out at `fontSize` pixels; 100 such pixels make one world unit at
// `characterSize` 1 (before the object's scale). The transform's position
// is the anchor point of the text block.
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace eng {

class TextMesh : public Renderer {
public:
    Visible<std::string> text;
    Visible<std::shared_ptr<Font>> font;  // nullptr: the default CJK font
    Visible<int> fontSize = 32;
    Visible<float> characterSize = 1.0f;
    Visible<float> lineSpacing = 1.0f;
    Visible<TextAnchor> anchor = TextAnchor::UpperLeft;
    Visible<TextAlignment> alignment = TextAlignment::Left;
    Visible<Color> color;
    Visible<bool> richText = true;

    // The axis-aligned box around what it draws, in world units; measure this
    // to break lines. Zero size when the text is empty.
    Rect bounds() const override;
    // The shaped text at the current fields (re-shaped when they change).
    const TextLayout& layout() const;
    void Draw(DrawContext& ctx) override;

    template <class B> static void Describe(B& b) {
        Renderer::Describe(b);
        b.field("text", &TextMesh::text)
            .field("font", &TextMesh::font)
            .field("fontSize", &TextMesh::fontSize)
            .field("characterSize", &TextMesh::characterSize)
            .field("lineSpacing", &TextMesh::lineSpacing)
            .field("anchor", &TextMesh::anchor)
            .field("alignment", &TextMesh::alignment)
            .field("color", &TextMesh::color)
            .field("richText", &TextMesh::richText);
    }

private:
    TextStyle Style() const;
    mutable TextLayout layout_;
    mutable std::string shapedText_;
    mutable TextStyle shapedStyle_;
    mutable bool shaped_ = false;
    TextLayout drawLayout_;  // at the size it covers on screen
    float drawScale_ = 0;
    uint64_t drawKey_ = 0;
};

}  // namespace eng
