/*
 * Turns pointer events on scene objects into changes of colour, scale, picture or active state,
 * and sets a font when a text is enabled. The handlers work independently, except that the quit
 * button adds its listener to the press event its base class invokes. Those that show and hide
 * objects go through the one local SetActive.
 */
#include "game/ui/menu_buttons.h"

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/routines/routine.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"

ENG_COMPONENT(ButtonVrk)
ENG_COMPONENT(MenuQuitButton)
ENG_COMPONENT(button)
ENG_COMPONENT(button2)
ENG_COMPONENT(button3)
ENG_COMPONENT(buttonShowHide)
ENG_COMPONENT(popupWindow_button)
ENG_COMPONENT(autoFont)

namespace {
// Ignores a missing object and one already in the wanted state, so repeated events cause no second
// switch.
void SetActive(eng::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void ButtonVrk::Awake() { spriteRenderer = GetComponent<eng::SpriteRenderer>(); }
void ButtonVrk::OnMouseEnter() {
    if (auto* s = MySpriteRenderer()) s->color = to;
}
void ButtonVrk::OnMouseExit() {
    if (auto* s = MySpriteRenderer()) s->color = form;
}
void ButtonVrk::OnMouseDown() { mouseDown.Invoke(); }

void MenuQuitButton::Start() {
    // The manager is looked up at the press, not here, so nothing is held between the two.
    mouseDown.AddListener([] {
        if (gameManager* gm = gameManager::Ins()) gm->Quit();
    });
}

void button::Start() { _scale = gameObject()->transform().localScale(); }
void button::OnMouseEnter() { gameObject()->transform().SetLocalScale(_scale * 1.15f); }
void button::OnMouseExit() { gameObject()->transform().SetLocalScale(_scale); }
void button::OnMouseDown() {
    // Factors apply to the scale saved in Start, so they never pile up: from 2, hover gives 2.3
    // and a press 2.6.
    gameObject()->transform().SetLocalScale(_scale * 1.3f);
    // A second press within 0.2 s restarts the wait. The reset then goes to the plain scale, even
    // with the pointer still over the button.
    StopRoutine("_IE");
    StartRoutine("_IE", [](button* self) -> eng::Routine {
        co_await eng::WaitForSeconds{0.2f};
        self->gameObject()->transform().SetLocalScale(self->_scale);
    }(this));
}

void button2::Show(const std::shared_ptr<eng::Sprite>& s) {
    if (auto* r = GetComponent<eng::SpriteRenderer>()) r->sprite = s;
}
void button2::OnMouseDown() { Show(_image2); }
void button2::OnMouseUp() { Show(_image1); }

void button3::OnMouseEnter() {
    SetActive(_object1.get(), false);
    SetActive(_object2.get(), true);
}
void button3::OnMouseExit() {
    SetActive(_object1.get(), true);
    SetActive(_object2.get(), false);
}

void buttonShowHide::OnMouseDown() {
    if (!_object) return;
    if (_show) SetActive(_object.get(), true);
    // With both flags set the object ends up hidden, as this runs last.
    if (_hide) SetActive(_object.get(), false);
}

void popupWindow_button::OnMouseDown() {
    if (gameObject()->name == "cancle") SetActive(gameObject()->parent(), false);
}

void autoFont::OnEnable() {
    _fout = eng::Resources::Load<eng::Font>("UI/font");
    gameManager::FindByName(_gameManager);
    if (!_fout) return;  // the text keeps its font
    if (auto* text = GetComponent<eng::Text>()) text->font = _fout;
    if (auto* mesh = GetComponent<eng::TextMesh>()) mesh->font = _fout;
}
