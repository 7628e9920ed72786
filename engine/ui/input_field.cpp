/*
 * Edits one line of UTF-8 text from the keyboard and shows it through a separate Text. At most one
 * field holds the focus, and while it does, Update feeds it the frame's typed text, composition
 * and keys. Typed and assigned text both pass through Accept, which applies the content type and
 * the character limit. LateUpdate then copies the result, with any unfinished composition, to the
 * display.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/ui/ui_events.h"

namespace eng {

ENG_COMPONENT(InputField)

namespace {

const bool kEnums = RegisterEnum<ContentType>(
    {{"Standard", ContentType::Standard}, {"IntegerNumber", ContentType::IntegerNumber}, {"Name", ContentType::Name}});

// The only field taking keys: focusing one ends the edit of another.
Handle<InputField> gFocused;

// Byte length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
size_t SeqLen(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Steps from lead byte to lead byte, so a three-byte Chinese character counts once.
size_t CountChars(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += SeqLen(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

bool NameChar(std::string_view ch) {
    unsigned char c = static_cast<unsigned char>(ch[0]);
    if (c >= 0x80) return true;  // any other script, and the middle dot of transliterated names
    return std::isalpha(c) || c == ' ' || c == '\'' || c == '-' || c == '.';
}

}  // namespace

// Only `incoming` is filtered; `base` is kept as it is, but counts towards the limit and decides
// what may follow it.
std::string InputField::Accept(const std::string& base, std::string_view incoming) const {
    std::string out = base;
    size_t count = CountChars(out);
    for (size_t i = 0; i < incoming.size();) {
        // A sequence cut short by the end of the input is clipped to the bytes there are.
        size_t len = std::min(SeqLen(static_cast<unsigned char>(incoming[i])), incoming.size() - i);
        std::string_view ch = incoming.substr(i, len);
        i += len;
        unsigned char c = static_cast<unsigned char>(ch[0]);
        if (c < 0x20 || c == 0x7F) continue;  // one line: no control characters
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        std::string add(ch);
        switch (contentType) {
            case ContentType::Standard: break;
            case ContentType::IntegerNumber:
                // `out` includes the base, so a minus is taken only as the very first character:
                // "-1-2" becomes "-12".
                if (!(std::isdigit(c) || (c == '-' && out.empty()))) continue;
                break;
            case ContentType::Name:
                if (!NameChar(ch)) continue;
                if (c == ' ' && (out.empty() || out.back() == ' ')) continue;  // no leading or double spaces
                // With the space rule above, "  li  ming" becomes "Li Ming".
                if (std::isalpha(c) && (out.empty() || out.back() == ' ')) add[0] = static_cast<char>(std::toupper(c));
                break;
        }
        out += add;
        ++count;
    }
    return out;
}

// Callers copy the text before changing it; input that was refused entirely leaves it equal and
// raises no event.
void InputField::Changed(const std::string& before) {
    if (text != before) onValueChanged.Invoke(text, *this, "onValueChanged", warned_);
}

// Starts from an empty base, so the whole value is filtered. Unlike typing, this works without
// focus.
void InputField::SetTextWithoutNotify(const std::string& value) { text = Accept("", value); }

void InputField::SetText(const std::string& value) {
    std::string before = text;
    SetTextWithoutNotify(value);
    Changed(before);
}

void InputField::Type(std::string_view utf8) {
    if (!focused_ || utf8.empty()) return;
    std::string before = text;
    text = Accept(text, utf8);
    Changed(before);
}

void InputField::Backspace() {
    if (!focused_ || text.empty()) return;
    std::string before = text;
    // For "a" followed by a three-byte character, i goes from 3 back to 1 and the erase leaves
    // "a".
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;  // back to the lead byte
    text.erase(i);
    Changed(before);
}

// Kept apart from `text`, so a composition is not filtered, counted or notified.
void InputField::SetComposition(std::string composing) { composition_ = focused_ ? std::move(composing) : ""; }

void InputField::Submit() {
    if (focused_) DeactivateInputField();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // The other field must finish first: its StopTextInput would otherwise end the text input
    // started below.
    if (InputField* other = gFocused.get(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    gFocused = this;
    Input::StartTextInput(privateText);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit runs, so a handler that deactivates this field again returns at
    // once.
    focused_ = false;
    composition_.clear();
    if (gFocused.get() == this) {
        gFocused = nullptr;
        Input::StopTextInput();
    }
    onEndEdit.Invoke(text, *this, "onEndEdit", warned_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) return DeactivateInputField();
    // A press that began on something else ends the edit.
    if (Pointer::Current().pressed) {
        // A press on a child, such as the field's own text, still counts as inside.
        GameObject* p = UiEvents::pressed();
        if (!p || (p != gameObject() && !p->IsChildOf(gameObject()))) return DeactivateInputField();
    }
    // Typed text goes in before Return is looked at, so onEndEdit sees it. Each call checks the
    // focus again, as an onValueChanged handler may have ended the edit.
    Type(Input::inputString());
    SetComposition(Input::compositionString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) Submit();
}

void InputField::LateUpdate() {
    if (Text* t = textComponent.get()) t->text = composition_.empty() ? text : text + composition_;
    // The placeholder gives way as soon as composing starts, though `text` is still empty.
    if (Graphic* p = placeholder.get()) p->SetEnabled(text.empty() && composition_.empty());
}

void InputField::OnDisable() {
    // Ends an edit in progress, so a hidden field does not keep the platform's text input on.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace eng
