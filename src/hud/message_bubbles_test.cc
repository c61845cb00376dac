/*
 * Assembles bubble templates under a canvas and steps frames by hand to check the composed text,
 * the timing, the button, the icon lookups and the typing. The fixture installs texts, services
 * and a save; tests that show a bubble first build its factory, since creation gives none without
 * one. The time scale separates the two clocks: at 0 game time stands still while real-time
 * animations go on.
 */
#include "hud/message_bubbles.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "hud/hud_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

class MessageBubblesTest : public Testing::EnglishTextsTest {
protected:
    // The texts serve edge cases: blank_key is a single space, blank but not empty, and story_key
    // has exactly 30 one-byte characters, so that typing can be counted in frames.
    MessageBubblesTest()
        : EnglishTextsTest({{"name_key", "Sawmill"},
                            {"desc_key", "Needs planks"},
                            {"blank_key", " "},
                            {"story_key", "012345678901234567890123456789"}}) {
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<MessageInfo>();
        Engine::ComponentTypes::Register<MessageInfoFactory>();
        Engine::ComponentTypes::Register<Message>();
        Engine::ComponentTypes::Register<MessageFactory>();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        GameSaveServices::SetCurrent(_services);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        auto canvas = Engine::SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({1000, 1000});
        canvas->AddComponent<Engine::UI::Canvas>();
        _canvas = canvas;
    }

    // The time scale and the current services outlive the fixture, so both are put back; a test
    // that ends with the scale at 0 would otherwise leave the next one paused.
    ~MessageBubblesTest() override {
        Engine::Time::SetTimeScale(1);
        GameSaveServices::SetCurrent(nullptr);
    }

    Engine::Ref<Engine::SceneObject> Child(const std::string& name, Engine::Transform& parent) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetParent(&parent, false);
        object->AddComponent<Engine::UI::RectTransform>();
        return object;
    }

    // The factory with one template of each layout; the button layout's button.
    Engine::Ref<MessageInfoFactory> InfoFactory() {
        auto factoryObject = Child("MessageInfoFactory", _canvas->Transform());
        // Inactive while the templates and tables are attached and switched on as the last step,
        // so the factory is fully configured when it becomes active.
        factoryObject->SetActive(false);
        auto templates = Child("Templates", factoryObject->Transform());
        // This parent is never activated, so the templates stay inactive in the hierarchy even
        // after the factory object is switched on.
        templates->SetActive(false);
        std::vector<Engine::Ref<MessageInfo>> list;
        for (const MessageInfoType type :
             {MessageInfoType::Base, MessageInfoType::Icon, MessageInfoType::BaseButton}) {
            auto bubble = Child("Bubble", templates->Transform());
            bubble->AddComponent<Engine::UI::CanvasGroup>();
            auto text = Child("Text", bubble->Transform())->AddComponent<Engine::UI::UIText>();
            auto icon = Child("Icon", bubble->Transform())->AddComponent<Engine::UI::Image>();
            auto info = bubble->AddComponent<MessageInfo>();
            info->SetType(type);
            SetInfoParts(
                *info, text, icon,
                type == MessageInfoType::BaseButton
                    ? Child("Button", bubble->Transform())->AddComponent<Loomwork::UI::LoomButton>()
                    : Engine::Ref<Loomwork::UI::LoomButton>{});
            list.push_back(info);
        }
        auto factory = factoryObject->AddComponent<MessageInfoFactory>();
        factory->SetTemplates(list);
        // One row in each table leaves Pickaxe and Chicken without one, which the lookup test
        // relies on.
        factory->SetIconTables({{UpgradeType::Axe, Engine::Sprite::Create("Axe", {})}},
                               {{AIAnimalType::Sheep, Engine::Sprite::Create("Sheep", {})}});
        factoryObject->SetActive(true);
        return factory;
    }

    static void SetInfoParts(MessageInfo& info, Engine::Ref<Engine::UI::UIText> text,
                             Engine::Ref<Engine::UI::Image> icon,
                             Engine::Ref<Loomwork::UI::LoomButton> button) {
        info.SetParts(std::move(text), std::move(icon), std::move(button));
    }

    // Steps whole frames until the given time is covered. The tolerance absorbs float rounding of
    // the running sum: 0.35 at 0.05 a frame is 7 steps, and a sum just under 0.35 must not add an
    // eighth.
    static void Run(float seconds, float frame = 0.05f) {
        for (float done = 0; done < seconds - 1e-4f; done += frame) {
            StepFrame(frame);
        }
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    Engine::Ref<Engine::SceneObject> _canvas;
};

// Reports itself in progress from the first Execute on; nothing resets it, so a caller that
// honours InProgress runs it once.
class RecordingFocus final : public IMessageFocusAction {
public:
    bool InProgress() const override { return running; }

    void Execute() override {
        ++runs;
        running = true;
    }

    bool running = false;
    int runs = 0;
};

TEST_F(MessageBubblesTest, TheTextJoinsTheNameAndTheBoldDescription) {
    struct Case {
        std::string name;
        std::string description;
        bool keyFallback;
        std::string text;
    };

    // The line break needs both lines to be non-blank: the single space of blank_key stays in the
    // text but brings no break. With the fallback the same name turns into its key.
    for (const Case& c : {Case{"name_key", "", false, "Sawmill<b></b>"},
                          Case{"name_key", "desc_key", false, "Sawmill\n<b>Needs planks</b>"},
                          Case{"", "desc_key", false, "<b>Needs planks</b>"},
                          Case{"blank_key", "desc_key", false, " <b>Needs planks</b>"},
                          Case{"blank_key", "", true, "blank_key<b></b>"}}) {
        SCOPED_TRACE(c.text);
        MessageInfoData data;
        data.NameKey = c.name;
        data.DescriptionKey = c.description;
        EXPECT_EQ(ComposeMessageInfoText(data, c.keyFallback), c.text);
    }
    MessageInfoData formatted;
    formatted.DescriptionKey = "desc_key";
    formatted.Formatter = [](const Runtime::CulturePtr&, const std::string& text) {
        return "[" + text + "]";
    };
    EXPECT_EQ(ComposeMessageInfoText(formatted, false), "[<b>Needs planks</b>]");
}

TEST_F(MessageBubblesTest, AnInfoBubblePopsInOnGameTimeAndGoesBackOnRealTime) {
    auto factory = InfoFactory();
    auto anchor = Engine::SceneObject::Create("Anchor");
    MessageInfoData data;
    data.DescriptionKey = "desc_key";
    data.Icon = factory->GetIcon(UpgradeType::Axe);
    Engine::Time::SetTimeScale(0);
    auto bubble = MessageInfo::Create(MessageInfoType::Icon, &anchor->Transform(), data);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->Text()->Text(), "<b>Needs planks</b>");
    EXPECT_TRUE(bubble->IconImage()->SceneObject()->ActiveSelf());
    auto group = bubble->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    Run(1);
    EXPECT_EQ(group->Alpha(), 0);  // paused: no pop-in
    Engine::Time::SetTimeScale(1);
    // Seven frames of 0.05 s, more than twice ShowTime, give the pop-in room to finish once game
    // time runs again.
    Run(0.35f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    Engine::Time::SetTimeScale(0);
    bubble->HideAndDestroy();
    Run(0.2f);
    EXPECT_FALSE(bubble->SceneObject()->ActiveSelf());  // back in the pool
    EXPECT_TRUE(factory->ActiveProducts().empty());
}

TEST_F(MessageBubblesTest, AButtonBubbleWorksOnlyOncePoppedInAndRunsItsFocusOnce) {
    InfoFactory();
    // The bubble's data holds the focus only weakly, so this local pointer is what keeps it alive
    // until the clicks.
    auto focus = std::make_shared<RecordingFocus>();
    MessageInfoData data;
    data.DescriptionKey = "desc_key";
    data.FocusCameraInfoAction = focus;
    auto bubble = MessageInfo::Create(MessageInfoType::BaseButton, nullptr, data);
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->Button()->IsInteractable());
    Run(0.35f);
    EXPECT_TRUE(bubble->Button()->IsInteractable());
    // No frame passes between the two clicks, so it is the focus being in progress, not elapsed
    // time, that stops the second one.
    bubble->Button()->OnClick.Raise();
    bubble->Button()->OnClick.Raise();
    EXPECT_EQ(focus->runs, 1);  // the second click comes while the focus runs
    EXPECT_TRUE(CurrentSaveArea<ExperienceArea>()->IsResourceTipTutorialWasShown());
    bubble->HideAndDestroy();
    Run(0.2f);
}

TEST_F(MessageBubblesTest, TheFactoryFindsIconsByTypeFromTheTablesItFirstSaw) {
    auto factory = InfoFactory();
    EXPECT_EQ(factory->GetIcon(UpgradeType::Axe)->Name(), "Axe");
    EXPECT_FALSE(factory->GetIcon(UpgradeType::Pickaxe));
    EXPECT_EQ(factory->GetIcon(AIAnimalType::Sheep)->Name(), "Sheep");
    EXPECT_TRUE(factory->IsMessageInfoResourceTypeAvailable(UpgradeType::Axe));
    EXPECT_FALSE(factory->IsMessageInfoResourceTypeAvailable(AIAnimalType::Chicken));
    // The question about Chicken above already fixed the list of available animals, so the new
    // table doesn't change that answer, while GetIcon searches the current rows and finds the new
    // sprite.
    factory->SetIconTables({}, {{AIAnimalType::Chicken, Engine::Sprite::Create("Chicken", {})}});
    EXPECT_FALSE(factory->IsMessageInfoResourceTypeAvailable(AIAnimalType::Chicken));
    EXPECT_TRUE(factory->GetIcon(AIAnimalType::Chicken));
}

TEST_F(MessageBubblesTest, TheHiddenColourSplitsAtCodePointsAndKeepsTagsWhole) {
    EXPECT_EQ(Message::HiddenFrom("abc", 1), "a<color=#f5f3e6>bc</color>");
    // Each accented letter is two UTF-8 bytes but one code point, so index 1 falls after both
    // bytes.
    EXPECT_EQ(Message::HiddenFrom("\xC3\xA9t\xC3\xA9", 1),
              "\xC3\xA9<color=#f5f3e6>t\xC3\xA9</color>");
    // Only a and b count towards index 2, and the closing tag stays in the visible part, so the
    // colour tag opens outside the bold pair.
    EXPECT_EQ(Message::HiddenFrom("<b>ab</b>c", 2), "<b>ab</b><color=#f5f3e6>c</color>");
    EXPECT_EQ(Message::HiddenFrom("ab", 0), "<color=#f5f3e6>ab</color>");
    // An index past the end hides nothing but still adds the empty colour pair.
    EXPECT_EQ(Message::HiddenFrom("ab", 9), "ab<color=#f5f3e6></color>");
}

TEST_F(MessageBubblesTest, AStoryBubbleTypesACharacterAFrameAndCompletesFromOutside) {
    auto factoryObject = Child("MessageFactory", _canvas->Transform());
    factoryObject->SetActive(false);
    auto templates = Child("Templates", factoryObject->Transform());
    templates->SetActive(false);
    auto bubbleObject = Child("Message", templates->Transform());
    bubbleObject->AddComponent<Engine::UI::CanvasGroup>();
    auto text = Child("Text", bubbleObject->Transform())->AddComponent<Engine::UI::UIText>();
    auto templ = bubbleObject->AddComponent<Message>();
    templ->SetParts(text);
    factoryObject->AddComponent<MessageFactory>()->SetTemplate(templ);
    factoryObject->SetActive(true);

    Engine::Time::SetTimeScale(0);  // the story bubble plays on real time
    auto message = Message::Create(nullptr, "story_key");
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->AnimationInProgress());
    Run(0.3f, 1.0f / 60);  // the pop-in
    int frames = 0;
    while (message->AnimationInProgress() && frames < 120) {
        StepFrame(1.0f / 60);
        ++frames;
    }
    // A frame of about 0.0167 s is longer than CharacterTime, so the limit of one character a
    // frame decides: 30 characters take about 30 frames, not the 0.36 s that 30 times 0.012 would
    // give.
    EXPECT_NEAR(frames, 30, 2);  // about 0.5 s at 60 frames a second
    EXPECT_EQ(message->Text()->Text(), "012345678901234567890123456789");

    // Showing the same bubble again restarts the typing. 0.35 s is 21 frames, too few for 30
    // characters, so CompleteAnimation still has text to finish.
    message->Show();
    Run(0.35f, 1.0f / 60);
    EXPECT_TRUE(message->AnimationInProgress());
    message->CompleteAnimation();
    EXPECT_FALSE(message->AnimationInProgress());
    EXPECT_EQ(message->Text()->Text(), "012345678901234567890123456789");
    message->HideAndDestroy();
    Run(0.2f, 1.0f / 60);
}

}  // namespace
}  // namespace Game
