// Input fields: typed text through the input feed, limits and content types.
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

// The field sits in the middle of the canvas, so a click at (640, 360) hits it and a press at (50,
// 50) misses. The label and hint are named by their full paths from the root.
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
        // The listener records into the fixture, so a test can check both the final text and how
        // many times an edit ended.
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ClickFocusesTypedTextIsLimitedAndReturnSubmits) {
    // Text that arrives without focus is dropped, not kept for later: the result below has no
    // leading "ab".
    InputFeed::TextTyped("ab");
    Frames(1);
    EXPECT_EQ(field->text, "");  // not focused yet
    Click({640, 360});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    InputFeed::TextTyped("小明");
    Frames(1);
    // Two of the five places are taken, so only "abc" fits; the rest of the string is cut off
    // rather than the whole input refused.
    InputFeed::TextTyped("abcdef");
    Frames(1);
    EXPECT_EQ(field->text, "小明abc");  // five characters, whatever their bytes
    EXPECT_EQ(Get<Text>("Canvas/name/label")->text, "小明abc");
    EXPECT_FALSE(Get<Text>("Canvas/name/hint")->enabled());
    InputFeed::Key(static_cast<int>(KeyCode::Backspace), true);
    Frames(1);
    InputFeed::Key(static_cast<int>(KeyCode::Backspace), false);
    InputFeed::Key(static_cast<int>(KeyCode::Return), true);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"小明ab"}));
    EXPECT_FALSE(Input::textInputActive());
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
    Click({640, 360});
    // Nothing was typed, yet the end of the edit is still reported once.
    Press({50, 50});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 1u);
}

struct TypeCase {
    ContentType type;
    int limit;
    const char* typed;
    const char* result;
};

class ContentTypes : public InputFieldTest, public ::testing::WithParamInterface<TypeCase> {};

// The fixture's scene sets a limit of 5, so each case must replace it before typing. Type feeds
// the field directly, without the input feed or a frame.
TEST_P(ContentTypes, FilterWhatIsTyped) {
    field->contentType = GetParam().type;
    field->characterLimit = GetParam().limit;
    field->ActivateInputField();
    field->Type(GetParam().typed);
    EXPECT_EQ(field->text, GetParam().result);
}

// A limit of 0 means none: "Anna Maria-lee" has 14 characters. Name drops the leading space and
// the digit, joins double spaces and capitalises after a space but not after a hyphen.
// IntegerNumber keeps a minus only at the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTypes,
    ::testing::Values(TypeCase{ContentType::Standard, 0, "a b\nc\t!", "a bc!"},
                      TypeCase{ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
                      TypeCase{ContentType::IntegerNumber, 3, "98765", "987"},
                      TypeCase{ContentType::Name, 0, " anna  maria-lee7", "Anna Maria-lee"},
                      TypeCase{ContentType::Name, 4, "欧阳·娜娜", "欧阳·娜"}));

}  // namespace
