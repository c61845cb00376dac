/*
 * Feeds an input field byte by byte and checks the text it ends with, the code points its
 * validator saw and the events it raised.
 */
#include "platform/engine/ui/input_field.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine::UI {
namespace {

class InputFieldTest : public Testing::SceneTest, public ::testing::Test {};

void TypeText(InputField& field, const std::string& text) {
    for (const char added : text) {
        field.Type(added);
    }
}

TEST_F(InputFieldTest, WholeCharactersAreCheckedAndTheLimitCountsCodePoints) {
    auto field = SceneObject::Create("Input")->AddComponent<InputField>();
    std::vector<char32_t> checked;
    field->OnValidateCharacter = [&checked](char32_t codePoint) {
        checked.push_back(codePoint);
        return codePoint != U'\U0001F600';
    };
    field->SetCharacterLimit(4);
    // The refused emoji reaches the validator but takes no room, so the text holds two characters
    // after this line.
    TypeText(*field, "a\u2661\U0001F600\xA9");  // a stray continuation byte reads as nothing
    // These two bytes wait in the pending buffer until `b` discards them, so neither the text nor
    // `checked` shows them.
    TypeText(*field, "\xE2\x99");               // cut short by the next character
    // `b` and the degree sign fill the limit of four; `c` is stopped by the limit before
    // validation, hence its absence from `checked`.
    TypeText(*field, "b\u00B0c");
    EXPECT_EQ(field->Text(), "a\u2661b\u00B0");
    EXPECT_EQ(checked, (std::vector<char32_t>{U'a', U'\u2661', U'\U0001F600', U'b', U'\u00B0'}));
}

TEST_F(InputFieldTest, EnterSubmitsASingleLineBoxOnly) {
    auto field = SceneObject::Create("Input")->AddComponent<InputField>();
    std::vector<std::string> submitted;
    std::vector<std::string> ended;
    field->OnSubmit.Add([&submitted](const std::string& text) { submitted.push_back(text); });
    field->OnEndEdit.Add([&ended](const std::string& text) { ended.push_back(text); });
    TypeText(*field, "hi");
    field->Submit();
    field->SetLineType(InputField::LineType::MultiLineNewline);
    // Submit skips OnSubmit in this mode but still ends the editing, so only `ended` grows.
    field->Submit();
    EXPECT_EQ(submitted, (std::vector<std::string>{"hi"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"hi", "hi"}));
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace Engine::UI
