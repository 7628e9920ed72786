/*
 * Runs two kinds of speech bubble with routines that start when the object is enabled and, once
 * the player has confirmed, can switch it off again. chatBubble shows the sentences of an
 * NgTextMesh and waits for a press after each; chat types its own text into child lines, character
 * by character. In both, Update records presses in _mouseDown, the typing side raises _soundOn
 * while text appears, and a separate endless routine turns that flag into sound. Hand tells the
 * game manager when the pointer should show that a press is awaited.
 */
#include "game/text/chat_bubble.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/key_codes.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/routines/time.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/text/ng_text_mesh.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "game/text/text_target.h"

template <class B> void chatBubble::Describe(B& b) {
    b.field("_npc", &chatBubble::_npc)
        .field("_anima1", &chatBubble::_anima1)
        .field("_anima2", &chatBubble::_anima2)
        .field("onlyText", &chatBubble::onlyText)
        .field("ngTextMesh", &chatBubble::ngTextMesh);
    // StartRoutine finds these by their text names, so a renamed routine must change here and at
    // its StartRoutine calls.
    b.routine("_IEwordcn", &chatBubble::_IEwordcn)
        .routine("_IEWordSound", &chatBubble::_IEWordSound)
        .routine("_IEwordcn2", &chatBubble::_IEwordcn2)
        .routine("_IEendChat", &chatBubble::_IEendChat);
}
ENG_COMPONENT(chatBubble)

template <class B> void chat::Describe(B& b) {
    b.field("_nameCN", &chat::_nameCN)
        .field("_wordCN", &chat::_wordCN)
        .field("_word2CN", &chat::_word2CN)
        .field("_nameEN", &chat::_nameEN)
        .field("_wordEN", &chat::_wordEN)
        .field("_word2EN", &chat::_word2EN)
        .field("_textColor", &chat::_textColor);
    // _IEendChat is not listed, which is why _IEword passes the routine itself along with the
    // name.
    b.routine("_IEword", &chat::_IEword).routine("_IEWordSound", &chat::_IEWordSound);
}
ENG_COMPONENT(chat)

namespace {

// The primary pointer pressed or released this frame, through the facade.
void TrackPointer(bool& mouseDown) {
    // The routines poll this flag between waits, so it stays up while the button is held.
    if (InputManager::GetMouseButtonDown(0)) mouseDown = true;
    if (InputManager::GetMouseButtonUp(0)) mouseDown = false;
}

}  // namespace

// ---- chatBubble -----------------------------------------------------------

void chatBubble::Awake() {
    _gameManager = eng::GameObject::FindObjectOfType<gameManager>();
    if (!ngTextMesh) ngTextMesh = gameObject()->GetComponentInChildren<NgTextMesh>(true);
}

void chatBubble::OnEnable() {
    if (ngTextMesh) ngTextMesh->Clear();
    // Enabling again must not leave an earlier typing or sound routine running beside the new
    // ones.
    StopAllRoutines();
    // A text-only bubble asks for no press, so it takes no keys from the room.
    _listening = !onlyText;
    if (onlyText) {
        StartRoutine("_IEwordcn2");
    } else {
        StartRoutine("_IEwordcn");
        StartRoutine("_IEWordSound");
    }
}

void chatBubble::OnDisable() {
    // Dropped first, so the bubble takes no more keys once it is put away.
    _listening = false;
    if (ngTextMesh) ngTextMesh->Clear();
    StopAllRoutines();
    // Put away while waiting for the player: nobody waits any more.
    Hand(false);
}

void chatBubble::Hand(bool on) {
    // Repeated calls with the same state do nothing, so OnDisable may call Hand(false) whether or
    // not the hand is up.
    if (on == _handShown) return;
    _handShown = on;
    // A bubble that woke before the manager's scene was added finds it now.
    if (!_gameManager) _gameManager = eng::GameObject::FindObjectOfType<gameManager>();
    if (!_gameManager) return;
    if (on) _gameManager->_mouseTohand();
    else _gameManager->_mouseBack();
}

void chatBubble::Update() {
    TrackPointer(_mouseDown);
    // A bubble that waits for nobody leaves the presses to the room.
    if (!_listening) return;
    // Unlike the mouse button, a pad or key press has no release here; the flag stays up until a
    // routine clears it or the pointer is released.
    if (InputManager::TakeKeyDown(static_cast<int>(eng::KeyCode::Joystick1Button0))) _mouseDown = true;
    // Enter or Space, unless a menu over the room took the key.
    gameManager* gm = _gameManager.get();
    // The window test comes first so that TakeKeyboardConfirmDown is not even called while a menu
    // has the keys. With no manager the key is taken.
    if (!(gm && gm->WindowHasKeys()) && InputManager::TakeKeyboardConfirmDown()) _mouseDown = true;
}

void chatBubble::PlayOnSpeaker(const std::string& state) {
    if (!_npc) return;
    if (auto* animator = _npc->GetComponent<eng::Animator>()) animator->Play(state);
}

eng::Routine chatBubble::_IEwordcn() {
    co_await eng::WaitForSeconds{0.5f};
    // Show is not told the index; i just counts how many sentences to run. With no text mesh the
    // loop is skipped and closing begins after 0.5 + 0.05 seconds.
    for (int i = 0; ngTextMesh && i < ngTextMesh->sentenceCount(); ++i) {
        auto onStart = [this] {
            _talking = true;
            _soundOn = true;
            PlayOnSpeaker(_anima1);
        };
        // A press made while typing is dropped here: the player presses
        // again once the sentence stands.
        auto onTyped = [this] {
            _soundOn = false;
            PlayOnSpeaker(_anima2);
            _mouseDown = false;
            _talking = false;
        };
        // Runs beside this routine; the two callbacks are how it reports that typing began and
        // ended.
        StartRoutine(ngTextMesh->Show(onStart, onTyped));
        Hand(true);
        // Clears a press left from the sentence before, which would otherwise count for this one.
        _mouseDown = false;
        // Polls every 0.05 seconds and goes on when typing is over and a press has come since.
        do {
            co_await eng::WaitForSeconds{0.05f};
        } while (_talking || !_mouseDown);
        Hand(false);
    }
    co_await eng::WaitForSeconds{0.05f};
    // Ends the endless sound routine. The closing routine has to start after this call, or it
    // would be stopped as well.
    StopAllRoutines();
    StartRoutine("_IEendChat");
}

eng::Routine chatBubble::_IEWordSound() {
    for (;;) {
        co_await eng::WaitForSeconds{0.085f};
        // The loop keeps ticking between sentences; the flag decides whether a tick makes a sound,
        // so no restart is needed for the next one.
        if (!_soundOn) continue;
        if (auto blip = eng::Resources::Load<eng::Template>("sound/sound_chat")) eng::Instantiate(*blip);
    }
}

eng::Routine chatBubble::_IEwordcn2() {
    co_await eng::WaitForSeconds{0.02f};
    // No callbacks: a text-only bubble moves no speaker, plays no typing sound, and does not close
    // itself.
    if (ngTextMesh) StartRoutine(ngTextMesh->Show({}, {}));
}

eng::Routine chatBubble::_IEendChat() {
    _listening = false;  // a press while the bubble fades is the room's again
    // Cleared by hand next to a direct _mouseBack, so that the Hand(false) in OnDisable finds
    // nothing left to undo.
    _handShown = false;
    if (_gameManager) _gameManager->_mouseBack();
    // Passes about 0.9 down to about 0.1 to SetHide in steps of 0.1, 0.03 seconds apart.
    for (float x = 0.1f; x < 1; x += 0.1f) {
        if (ngTextMesh) ngTextMesh->SetHide(1 - x);
        co_await eng::WaitForSeconds{0.03f};
    }
    co_await eng::WaitForSeconds{0.1f};
    gameObject()->SetActive(false);
}

// ---- chat -----------------------------------------------------------------

void chat::OnEnable() {
    _gameManager = eng::GameObject::Find("gameManager");
    gameManager* gm = gameManager::Of(_gameManager);
    // Only Chinese and English are authored: the other languages read English.
    if (!gm || gm->_language == 0) {
        _word1 = _wordCN;
        _word2 = _word2CN;
        // Seconds per character, before charTimeScale is applied; the English text below uses
        // 0.01.
        _speed = 0.05f;
    } else {
        _word1 = _wordEN;
        _word2 = _word2EN;
        _speed = 0.01f;
    }
    StartRoutine("_IEWordSound");
    StartRoutine("_IEword");
    eng::GameObject* lines = Lines();
    for (int i = 0; lines && i < 4 && i < lines->childCount(); ++i) {
        eng::Color c{_textColor.x, _textColor.y, _textColor.z, 1};
        eng::GameObject* line = lines->GetChild(i);
        if (auto* text = line->GetComponent<eng::Text>()) text->color = c;
        else if (auto* mesh = line->GetComponent<eng::TextMesh>()) mesh->color = c;
    }
}

void chat::Update() { TrackPointer(_mouseDown); }

// The first child holds the text lines and also the audio source that _IEWordSound switches.
eng::GameObject* chat::Lines() const { return gameObject()->GetChild(0); }

// Switched off while waiting for a press, the bubble must give the pointer back.
void chat::OnDisable() { Hand(false); }

void chat::Hand(bool on) {
    if (on == _handShown) return;
    _handShown = on;
    gameManager* gm = gameManager::Of(_gameManager);
    if (!gm) return;
    if (on) gm->_mouseTohand();
    else gm->_mouseBack();
}

void chat::SetLine(int line, const std::string& text) {
    eng::GameObject* lines = Lines();
    // A template with fewer lines than the text needs drops the extra ones.
    if (lines && line < lines->childCount()) SetAnyText(lines->GetChild(line), text);
}

eng::Routine chat::_IEword() {
    _soundOn = false;
    int line = 1;
    co_await eng::WaitForSeconds{1};
    // Counted in bytes of whole characters, so a Chinese text types one
    // character a step.
    const std::string& word = _word1;
    size_t count = 0;
    while (count < word.size()) {
        // Steps over UTF-8 continuation bytes to the next character's start: a three-byte
        // character at 0 moves next from 1 to 3, so no half character is shown.
        size_t next = count + 1;
        while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
        _soundOn = true;
        const bool slash = word[count] == '/';
        if (line == 1) {
            if (slash) {
                line = 2;
                _wordLength = static_cast<int>(next);
            } else SetLine(1, word.substr(0, next));
        } else if (line == 2) {
            if (slash) {
                line = 3;
                _wordLength = static_cast<int>(next);
            } else SetLine(2, word.substr(static_cast<size_t>(_wordLength), next - static_cast<size_t>(_wordLength)));
        } else {
            // The third line is the last, so a further slash is typed as an ordinary character.
            SetLine(3, word.substr(static_cast<size_t>(_wordLength), next - static_cast<size_t>(_wordLength)));
        }
        count = next;
        // At a scale of zero there is no wait and the whole text appears in one step.
        if (float wait = _speed * NgTextMeshMgr::charTimeScale; wait > 0) co_await eng::WaitForSeconds{wait};
    }
    _soundOn = false;
    Hand(true);
    // A press made during typing does not count; the player confirms the finished text.
    _mouseDown = false;
    while (!_mouseDown) co_await eng::WaitForSeconds{0.05f};
    Hand(false);
    if (_word2.empty()) {
        // Stops the sound loop before the closing routine starts, for the same reason as in
        // chatBubble.
        StopAllRoutines();
        StartRoutine("_IEendChat", _IEendChat());
    }
}

eng::Routine chat::_IEWordSound() {
    for (;;) {
        co_await eng::WaitForSeconds{0.1f};
        eng::GameObject* voice = Lines();
        // Switches one source on and off instead of creating sounds; it follows the flag up to 0.1
        // seconds late.
        if (auto* source = voice ? voice->GetComponent<eng::AudioSource>() : nullptr) source->SetEnabled(_soundOn);
    }
}

eng::Routine chat::_IEendChat() {
    co_await eng::WaitForSeconds{0.5f};
    gameObject()->SetActive(false);
}
