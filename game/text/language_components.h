#pragma once
// Small scene components around the language: show objects for one
// language, and pick a language from a menu.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"

namespace eng {
class GameObject;
}

// Shows, when enabled, the object authored for the current language (and
// `_more0ShowObject` whatever the language). It never hides anything.
class ifLanguageShow : public eng::Component {
public:
    eng::Handle<eng::GameObject> _cn, _en, _jp, _french, _spa, _german, _kr;
    eng::Handle<eng::GameObject> _more0ShowObject, _0showObject;

    template <class B> static void Describe(B& b) {
        b.field("_cn", &ifLanguageShow::_cn)
            .field("_en", &ifLanguageShow::_en)
            .field("_jp", &ifLanguageShow::_jp)
            .field("_french", &ifLanguageShow::_french)
            .field("_spa", &ifLanguageShow::_spa)
            .field("_german", &ifLanguageShow::_german)
            .field("_kr", &ifLanguageShow::_kr)
            .field("_more0ShowObject", &ifLanguageShow::_more0ShowObject)
            .field("_0showObject", &ifLanguageShow::_0showObject);
    }

protected:
    void OnEnable() override;
};

// One entry of a language picker: enabling it switches the game to
// `_language` and, a moment later, closes the picker (its grandparent).
class en_changeLanguage : public eng::Component {
public:
    int _language = 0;

    template <class B> static void Describe(B& b) { b.field("_language", &en_changeLanguage::_language); }

protected:
    void OnEnable() override;

private:
    eng::Routine _IEClose();
};

// Marks a text whose lines are broken by hand; it has no behaviour.
class textChangeLine : public eng::Component {
public:
    template <class B> static void Describe(B&) {}
};
