#pragma once
// Speech bubbles. `chatBubble` types every sentence of an `NgTextMesh`
// dialogue with a talking sound and the speaker's talking animation, waits
// for a click or pad button after each, and fades out after the last.
// `chat` types a text authored on the component (Chinese or English) over
// up to three lines split by "/".
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

namespace eng {
class GameObject;
}
class NgTextMesh;
class gameManager;

class chatBubble : public eng::Component {
public:
    eng::Handle<eng::GameObject> _npc;
    std::string _anima1, _anima2;
    bool onlyText = false;
    eng::Handle<NgTextMesh> ngTextMesh;

    template <class B> static void Describe(B& b);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Routine _IEwordcn();
    eng::Routine _IEWordSound();
    eng::Routine _IEwordcn2();
    eng::Routine _IEendChat();
    void PlayOnSpeaker(const std::string& state);
    // The manager's hand cursor while this bubble waits for the player.
    void Hand(bool on);

    bool _mouseDown = false;
    bool _talking = false;
    bool _soundOn = false;
    bool _handShown = false;
    // From the start until the last sentence is moved on: the confirm
    // presses are this bubble's, and it takes them.
    bool _listening = false;
    eng::Handle<gameManager> _gameManager;
};

class chat : public eng::Component {
public:
    std::string _nameCN, _wordCN, _word2CN;
    std::string _nameEN, _wordEN, _word2EN;
    eng::Vec3 _textColor{1, 1, 1};

    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Routine _IEword();
    eng::Routine _IEWordSound();
    eng::Routine _IEendChat();
    void SetLine(int line, const std::string& text);
    // The first child: the talking sound and the four text lines.
    eng::GameObject* Lines() const;
    void Hand(bool on);  // as chatBubble's

    std::string _word1, _word2;
    int _wordLength = 0;
    float _speed = 0.05f;
    bool _mouseDown = false;
    bool _soundOn = false;
    bool _handShown = false;
    eng::Handle<eng::GameObject> _gameManager;
};
