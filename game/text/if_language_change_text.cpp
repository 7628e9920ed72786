/*
 * Writes one property text into the label at "back/Text" under the parent when enabled, and
 * listens for language changes until disabled.
 */
#include "game/text/if_language_change_text.h"

#include "engine/objects/registry.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "game/text/text_target.h"

ENG_COMPONENT(ifLanguageChangeText)

void ifLanguageChangeText::OnEnable() {
    Apply();
    NgTextMeshMgr::OnChangeLanguageHandle += Bind(this, &ifLanguageChangeText::OnLanguage);
}

void ifLanguageChangeText::OnDisable() {
    NgTextMeshMgr::OnChangeLanguageHandle -= Bind(this, &ifLanguageChangeText::OnLanguage);
}

void ifLanguageChangeText::Apply() {
    eng::GameObject* parent = gameObject()->parent();
    eng::GameObject* label = parent ? parent->FindChild("back/Text") : nullptr;
    if (!label) return;
    // None blanks the label without a lookup; an id missing from the table blanks it too, but
    // GetText logs an error.
    _text = propertyLanguageIndex == PropertyLanguageIndex::None ? std::string()
                                                                 : NgTextMeshMgr::GetText(propertyLanguageIndex);
    SetAnyText(label, _text);
}
