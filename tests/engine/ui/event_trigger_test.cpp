// Authored pointer-event calls: which event reaches which method, with the
// element it is about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_trigger.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

struct Popup : Component {
    std::vector<std::string> log;
    void Enter(GameObject* over) { log.push_back("enter:" + (over ? over->name : std::string("-"))); }
    void Exit(GameObject* over) { log.push_back("exit:" + (over ? over->name : std::string("-"))); }
    void Click(GameObject* on) { log.push_back("click:" + (on ? on->name : std::string("-"))); }
    void Note(int v) { log.push_back("note:" + std::to_string(v)); }
    template <class B> static void Describe(B& b) {
        b.method("Enter", &Popup::Enter).method("Exit", &Popup::Exit).method("Click", &Popup::Click);
        b.method("Note", &Popup::Note);
    }
};
ENG_COMPONENT(Popup)

// The popup and a canvas of 1280 x 720 at scale 1 whose text (200 x 80,
// `x` from the middle) carries an EventTrigger with `calls`; then `more`.
std::string Scene(const std::string& text, int x, const std::string& calls, const std::string& more = "") {
    return R"(
objects:
  - name: popup
    components: [ Popup: {} ]
  - name: Canvas
    components: [ Canvas: {} ]
    children:
      - name: )" +
           text + R"(
        components:
          - RectTransform: { anchoredPosition: [)" +
           std::to_string(x) + R"(, 0], sizeDelta: [200, 80] }
          - Image: {}
          - EventTrigger:
)" + calls +
           more;
}

// The confirm text spans 440..640 x 320..400, the cancel text 640..840.
const std::string kScene =
    Scene("textConfirm", -100, R"(              pointerEnter: [ { target: popup, method: Enter } ]
              pointerExit: [ { target: popup, method: Exit } ]
              pointerClick: [ { target: popup, method: Click }, { target: popup, method: Note, arg: 3 } ]
)",
          R"(      - name: textCancel
        components:
          - RectTransform: { anchoredPosition: [100, 0], sizeDelta: [200, 80] }
          - Image: {}
)");

class EventTriggerTest : public UiTest {};

TEST_F(EventTriggerTest, CallsItsMethodsWithTheElementTheEventIsAbout) {
    Load(kScene);
    auto& log = Get<Popup>("popup")->log;
    Move({500, 360});  // onto the confirm text
    Click({500, 360});
    Move({700, 360});  // across to the cancel text, which has no trigger
    Move({700, 100});
    std::vector<std::string> want{"enter:textConfirm", "click:textConfirm", "note:3", "exit:textCancel"};
    EXPECT_EQ(log, want);
}

TEST_F(EventTriggerTest, EachEventReportsAMissingMethodOnceOfItsOwn) {
    Load(Scene("text", 0, R"(              pointerEnter: [ { target: popup, method: Missing } ]
              pointerExit: [ { target: popup, method: Missing } ]
)"));
    testing_support::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        Move({640, 360});
        Move({640, 100});
    }
    int errors = 0;
    for (auto& e : log.entries)
        if (e.message.find("no method 'Missing'") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 2);  // one for entering, one for leaving, each once
}

}  // namespace
