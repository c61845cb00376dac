/*
 * Drives one PlayerNameField through a scene built in code and a test save. The fixture puts the
 * save in place first, assembles the row while it is inactive and activates it last. A test then
 * picks a mode with one of the Init calls, feeds text through the input field and reads back the
 * text, the preferred width or the saved name. Where the save is the subject, the row is destroyed
 * and a frame stepped before the final read.
 */
#include "hud/player_name_field.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/font.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_save_services.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// A header row holding the name's input (with its layout element) and the mirror text, and a
// placeholder 200 wide; every character of the font is 20 wide. The save's name is "Rowan".
class PlayerNameFieldTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    PlayerNameFieldTest() {
        // The services and the loaded provider have to stand before CurrentSaveArea is used below;
        // the name is set before the field exists, so InitAsEditablePlayerName finds "Rowan" to
        // start from.
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        CurrentSaveArea<CoreSaveArea>()->SetPlayerName("Rowan");

        _font = Engine::Ref<Engine::Font>(Engine::ScriptableObject::CreateInstance<Engine::Font>());
        _font->SetMetrics(10, 10, 10);
        Engine::CharacterInfo glyph;
        glyph.advance = 20;
        // Characters are given an advance one by one, so a text's width is its length times 20:
        // "Rowan" measures 100.
        for (const char32_t c :
             std::u32string(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz \u00E9")) {
            _font->SetCharacterInfo(c, glyph);
        }

        _root = Engine::SceneObject::Create("NameRow");
        // Activation waits until SetParts has run, so the field's enabling callbacks find their
        // parts in place.
        _root->SetActive(false);
        _root->AddComponent<Engine::UI::RectTransform>();
        const auto header = _root->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        const auto input = Engine::SceneObject::Create("PlayerName", _root->Transform());
        input->AddComponent<Engine::UI::RectTransform>();
        input->AddComponent<Engine::UI::LayoutElement>();
        _input = input->AddComponent<Engine::UI::InputField>();
        const auto mirror = Engine::SceneObject::Create("FakePlayerName", _root->Transform());
        mirror->AddComponent<Engine::UI::RectTransform>();
        const auto mirrorText = mirror->AddComponent<Engine::UI::UIText>();
        mirrorText->SetFont(_font);
        mirrorText->SetFontSize(10);
        const auto placeholder = Engine::SceneObject::Create("Placeholder", input->Transform());
        placeholder->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 40});
        const auto placeholderText = placeholder->AddComponent<Engine::UI::UIText>();
        _field = _root->AddComponent<PlayerNameField>();
        _field->SetParts({header, _input, mirrorText, placeholderText});
        _root->SetActive(true);
    }

    ~PlayerNameFieldTest() override { GameSaveServices::SetCurrent(nullptr); }

    static std::string SavedName() { return CurrentSaveArea<CoreSaveArea>()->PlayerName(); }

    // Reads the layout element that sits beside the input; -1 means that no preferred width has
    // been set on it yet.
    float Width() const {
        return _input->SceneObject()->GetComponent<Engine::UI::LayoutElement>()->PreferredWidth();
    }

    // Replaces the text as a player would. EndEdit closes the edit, and the expectations on a
    // restored name hold after it.
    void TypeAndLeave(const std::string& text) {
        _input->Clear();
        for (const char each : text) {
            _input->Type(each);
        }
        _input->EndEdit();
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    Engine::Ref<Engine::Font> _font;
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::UI::InputField> _input;
    Engine::Ref<PlayerNameField> _field;
};

TEST_F(PlayerNameFieldTest, AnEditedNameIsKeptOnlyWhenValidAndReachesTheSaveAtTheEnd) {
    _field->InitAsEditablePlayerName();
    EXPECT_EQ(_field->PlayerName(), "Rowan");
    EXPECT_FALSE(_field->IsReadOnly());

    struct Case {
        std::string typed;
        std::string shown;
        std::string kept;
    };

    // The cases share one field and run in this order. The two refused names come first, while the
    // last valid name is still "Rowan"; placed after "Mira" they would put back "Mira" instead.
    const Case cases[] = {
        {"R", "Rowan", "Rowan"},    // one letter: put back
        {"   ", "Rowan", "Rowan"},  // blank: put back
        {" Ed ", " Ed ", "Ed"},     // two letters, trimmed in the save only
        {"Mira", "Mira", "Mira"},
    };
    for (const Case& c : cases) {
        TypeAndLeave(c.typed);
        EXPECT_EQ(_field->PlayerName(), c.shown) << c.typed;
        EXPECT_EQ(_field->LastValidPlayerName(), c.kept) << c.typed;
    }
    EXPECT_EQ(SavedName(), "Rowan") << "the save changes only as the field goes";
    Engine::Object::Destroy(_root.Get());
    // The name is read after a stepped frame, so the destruction has taken effect and the field
    // has handed over its last valid name.
    StepFrame(0.1f);
    EXPECT_EQ(SavedName(), "Mira");
}

TEST_F(PlayerNameFieldTest, ANameViewShowsTheNameAndNeverChangesTheSave) {
    _field->InitAsNameView("Marlow");
    EXPECT_EQ(_field->PlayerName(), "Marlow");
    EXPECT_TRUE(_field->IsReadOnly());
    Engine::Object::Destroy(_root.Get());
    StepFrame(0.1f);
    EXPECT_EQ(SavedName(), "Rowan");
}

TEST_F(PlayerNameFieldTest, CharactersTheFontsCannotShowAreRefused) {
    struct Case {
        const char* typed;
        const char* shown;
    };

    // The escapes are UTF-8 and reach the input a byte at a time, so a refused character has to
    // vanish whole: the emoji's four bytes leave "Ana", while the two bytes of the accented letter
    // stay together.
    const Case cases[] = {
        {"Ana\xF0\x9F\x98\x80", "Ana"},  // an emoji, beyond the basic plane
        {"Ana\xCC\x81", "Ana"},          // a combining acute accent on its own
        {"Ana\xC2\xB4", "Ana"},          // a modifier symbol (the spacing acute)
        {"Ana\xE2\x98\x85", "Ana"},      // an other symbol (a star)
        {"Ana\x07", "Ana"},              // a control character
        {"Ana\xE2\x80\xAE", "Ana"},      // a format character (a right-to-left override)
        {"Jos\xC3\xA9", "Jos\xC3\xA9"},  // an accented letter typed as one character
    };
    _field->InitAsEditablePlayerName();
    for (const Case& c : cases) {
        _input->Clear();
        for (const char* each = c.typed; *each != '\0'; ++each) {
            _input->Type(*each);
        }
        EXPECT_EQ(_input->Text(), c.shown) << c.typed;
    }
}

TEST_F(PlayerNameFieldTest, TheFieldGrowsWithTheNameUpToThePlaceholdersWidth) {
    _field->InitAsEditablePlayerName();
    EXPECT_EQ(Width(), 100) << "five characters of 20";
    // Fifteen characters would need 15 * 20 = 300, more than the placeholder's 200, so the width
    // stops there.
    TypeAndLeave("Abcdefghijklmno");
    EXPECT_EQ(Width(), 200) << "as wide as the placeholder, not wider";
    _input->Clear();
    EXPECT_EQ(Width(), 200) << "an empty field takes the placeholder's width";
}

TEST_F(PlayerNameFieldTest, ABlankNameIsLaidOutAfterADelayAndTheHeaderIsLaidOutAgainAFrameLater) {
    const auto header = _root->GetComponent<Engine::UI::HorizontalLayoutGroup>();
    _field->Init("");
    EXPECT_EQ(Width(), -1) << "not laid out yet";
    // The delay lies between the two steps: 0.05 s is too early, 0.05 + 0.06 = 0.11 s is past it.
    StepFrame(0.05f);
    EXPECT_EQ(Width(), -1);
    StepFrame(0.06f);
    EXPECT_EQ(Width(), 200);
    // The header's layout group is found switched off once the width is set and on again after the
    // next step, which makes it lay the row out anew with that width.
    EXPECT_FALSE(header->Enabled());
    StepFrame(0.02f);
    EXPECT_TRUE(header->Enabled());
}

}  // namespace
}  // namespace Game
