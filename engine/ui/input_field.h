#pragma once
// A one-line text field. A click focuses it and turns on the platform's
// text input, so an input method can compose (Chinese names, for one); the
// composition shows in the field until committed. Return submits; a press
// elsewhere ends the edit too. The limit counts characters, not bytes.
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace eng {

enum class ContentType {
    Standard,       // any text on one line
    IntegerNumber,  // digits, with an optional leading minus
    Name,           // letters of any script, spaces, apostrophes, hyphens and dots; words capitalised
};

class InputField : public Selectable, public IPointerClickHandler {
public:
    std::string text;
    Handle<Text> textComponent;   // shows the text
    Handle<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;       // 0: none
    ContentType contentType = ContentType::Standard;
    // Personal data (a name, an ID number): input recordings keep it masked.
    bool privateText = false;
    ValueEvent<std::string> onValueChanged;
    ValueEvent<std::string> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();             // ends the edit (onEndEdit)
    void SetText(const std::string& value);  // filtered and limited, notifies
    void SetTextWithoutNotify(const std::string& value);

    // What the keyboard delivers while focused (Update feeds these from the
    // input module; tests may call them).
    void Type(std::string_view utf8);
    void Backspace();
    void Submit();
    void SetComposition(std::string composing);

    void OnPointerClick(PointerEventData& e) override;

    template <class B> static void Describe(B& b) {
        Selectable::Describe(b);
        b.field("text", &InputField::text)
            .field("textComponent", &InputField::textComponent)
            .field("placeholder", &InputField::placeholder)
            .field("characterLimit", &InputField::characterLimit)
            .field("contentType", &InputField::contentType)
            .field("privateText", &InputField::privateText)
            .field("onValueChanged", &InputField::onValueChanged)
            .field("onEndEdit", &InputField::onEndEdit);
    }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // `incoming` filtered for the content type, appended to `base`, limited.
    std::string Accept(const std::string& base, std::string_view incoming) const;
    void Changed(const std::string& before);

    bool focused_ = false;
    std::string composition_;
};

}  // namespace eng
