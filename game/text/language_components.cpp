/*
 * Shows the scene object that belongs to the current language, and lets a menu entry change the
 * language simply by being enabled, after which its picker is hidden.
 */
#include "game/text/language_components.h"

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/routines/time.h"
#include "game/core/game_manager.h"

ENG_COMPONENT(ifLanguageShow)
ENG_COMPONENT(en_changeLanguage)
ENG_COMPONENT(textChangeLine)

void ifLanguageShow::OnEnable() {
    gameManager* gm = gameManager::Ins();
    const int language = gm ? gm->_language : 0;
    // The position is the language number, so 2 picks _jp; a number outside 0 to 6 shows none of
    // them.
    const eng::Handle<eng::GameObject>* byLanguage[] = {&_cn, &_en, &_jp, &_french, &_spa, &_german, &_kr};
    for (int i = 0; i < 7; ++i)
        if (language == i && *byLanguage[i]) (*byLanguage[i])->SetActive(true);
    if (_more0ShowObject) _more0ShowObject->SetActive(true);
}

void en_changeLanguage::OnEnable() {
    eng::GameObject* holder = eng::GameObject::Find("gameManager");
    // Without a manager the change is skipped, but the picker still closes.
    if (auto* gm = holder ? holder->GetComponent<gameManager>() : nullptr) gm->Changelanguage(_language);
    StartRoutine("_IEClose", _IEClose());
}

eng::Routine en_changeLanguage::_IEClose() {
    co_await eng::WaitForSeconds{0.1f};
    eng::GameObject* parent = gameObject()->parent();
    if (eng::GameObject* picker = parent ? parent->parent() : nullptr) picker->SetActive(false);
}
