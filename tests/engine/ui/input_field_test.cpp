// Input fields: typed text through the input feed, limits and content types.
#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "engine/ui/input_field.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

// Drives one input field from raw input to stored text. Most tests queue events on InputFeed and
// run a frame so that the field takes them; the content type cases call the field's own Type
// directly. The shared scene ties the field to a label that shows its text and a hint shown while
// it is empty, and the fixture collects what onEndEdit reports. The last test also runs the
// recorder over the same path and compares what the field holds with what the script reveals.
constexpr const char* kField = R"(
objects:
  - name: Canvas
    components: [ Canvas: {} ]
    children:
      - name: name
        components:
          - RectTransform: { sizeDelta: [300, 60] }
          - Image: {}
          - InputField: { textComponent: Canvas/name/label, placeholder: Canvas/name/hint, characterLimit: 5 }
        children:
          - name: label
            components: [ Text: {} ]
          - name: hint
            components: [ Text: { text: "Your name" } ]
)";

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load(kField);
        field = Get<InputField>("Canvas/name");
        // Keeps the text handed over at the end of each edit, so tests can check both how often an
        // edit ended and with what.
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ClickFocusesTypedTextIsLimitedAndReturnSubmits) {
    InputFeed::TextTyped("ab");
    Frames(1);
    EXPECT_EQ(field->text, "");  // not focused yet
    Click({640, 360});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    // Two characters but six bytes in UTF-8. With a limit of 5 that leaves room for three of the
    // next six letters, so "abcdef" is cut to "abc"; a limit counted in bytes would already be
    // exceeded here.
    InputFeed::TextTyped("小明");
    Frames(1);
    InputFeed::TextTyped("abcdef");
    Frames(1);
    EXPECT_EQ(field->text, "小明abc");  // five characters, whatever their bytes
    EXPECT_EQ(Get<Text>("Canvas/name/label")->text, "小明abc");
    EXPECT_FALSE(Get<Text>("Canvas/name/hint")->enabled());
    InputFeed::Key(static_cast<int>(KeyCode::Backspace), true);
    Frames(1);
    // Backspace's release and Return's press share one frame. The edit must end with the text
    // after the deletion, "小明ab".
    InputFeed::Key(static_cast<int>(KeyCode::Backspace), false);
    InputFeed::Key(static_cast<int>(KeyCode::Return), true);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"小明ab"}));
    EXPECT_FALSE(Input::textInputActive());
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
    Click({640, 360});
    // The field covers 490..790 x 330..390, so this point is outside it. The press alone ends the
    // edit, with no release needed, and onEndEdit is called even though nothing was typed.
    Press({50, 50});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 1u);
}

struct TypeCase {
    ContentType type;
    // Counted in characters; 0 means no limit.
    int limit;
    const char* typed;
    const char* result;
};

// Takes the parameter through WithParamInterface because InputFieldTest already brings the gtest
// Test base, which TestWithParam would add a second time.
class ContentTypes : public InputFieldTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ContentTypes, FilterWhatIsTyped) {
    field->contentType = GetParam().type;
    field->characterLimit = GetParam().limit;
    // Focuses the field without a click, so Type can be checked at once with no frame in between.
    field->ActivateInputField();
    field->Type(GetParam().typed);
    EXPECT_EQ(field->text, GetParam().result);
}

// Standard text drops the line break and the tab but keeps spaces. An integer takes a minus only
// in front, so "-12a3-4" loses the letter and the second minus. A name loses leading and doubled
// spaces and digits, and gets a capital after a space but not after a hyphen. The middle dot
// counts as one of the four characters in the last case.
INSTANTIATE_TEST_SUITE_P(Cases, ContentTypes,
                         ::testing::Values(TypeCase{ContentType::Standard, 0, "a b\nc\t!", "a bc!"},
                                           TypeCase{ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
                                           TypeCase{ContentType::IntegerNumber, 3, "98765", "987"},
                                           TypeCase{ContentType::Name, 0, " anna  maria-lee7", "Anna Maria-lee"},
                                           TypeCase{ContentType::Name, 4, "欧阳·娜娜", "欧阳·娜"}));

// A recording holds no personal data: what is typed into a private field
// (a name, an ID number) is kept as stars, the keys that typed it are left
// out, and the field's own keys (Return) and other fields keep theirs.
TEST_F(InputFieldTest, RecordingsMaskWhatIsTypedIntoAPrivateField) {
    // Lifts the scene's limit of 5, as six characters are typed below.
    field->characterLimit = 0;
    field->privateText = true;
    InputRecorder::Start();
    Click({640, 360});
    ASSERT_TRUE(Input::textInputPrivate());
    // Each digit arrives as from a keyboard: key down and its text in one frame, key up in the
    // next. Both the key events and the text could give it away.
    for (char c : std::string("1101")) {
        InputFeed::Key(c, true);
        InputFeed::TextTyped(std::string(1, c));
        Frames(1);
        InputFeed::Key(c, false);
        Frames(1);
    }
    // Text without any key event, two characters at once, which is what the "**" below comes from.
    InputFeed::TextTyped("小明");
    Frames(1);
    EXPECT_EQ(field->text, "1101小明");  // the field itself gets what was typed
    InputFeed::Key(static_cast<int>(KeyCode::Return), true);
    Frames(1);
    InputFeed::Key(static_cast<int>(KeyCode::Return), false);
    Frames(1);
    EXPECT_FALSE(Input::textInputActive());

    // The same field, no longer private, is edited again in the same recording, to show that
    // masking ends with the private edit.
    field->privateText = false;
    Click({640, 360});
    InputFeed::TextTyped("abc");
    Frames(1);
    const std::string script = InputRecorder::Text();
    InputRecorder::Stop();
    // The digits are typed one at a time, so the whole "1101" could be absent even from an
    // unmasked script; the single-digit text and key forms catch that.
    for (const char* secret : {"1101", "\"1\"", "key down 1", "key up 0", "小明"})
        EXPECT_EQ(script.find(secret), std::string::npos) << secret << " in\n" << script;
    EXPECT_NE(script.find("text \"*\""), std::string::npos) << script;
    EXPECT_NE(script.find("text \"**\""), std::string::npos) << script;
    // Return is pressed only in the private edit, so this line can come from nowhere else.
    EXPECT_NE(script.find("key down return"), std::string::npos) << script;
    EXPECT_NE(script.find("text \"abc\""), std::string::npos) << script;
    // Stars must still leave a script that the parser accepts.
    InputScript replay;
    std::string error;
    EXPECT_TRUE(replay.Parse(script, "recording", error)) << error;
}

}  // namespace
