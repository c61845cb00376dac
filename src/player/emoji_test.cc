/*
 * Checks how emoji are picked, flown and released, and how a character's trigger greets the hero
 * with them. EmojiTest builds a factory around a template with three sets, and the trigger tests
 * reuse it with a villager, a hero and a crate. Random draws are scripted, so each pick is known
 * in advance and the number of draws tells how many emoji were shown. Flights are followed through
 * the placements that the test services record.
 */
#include "player/emoji.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/json_codec.h"
#include "player/character_emoji_trigger.h"
#include "player/player_test_support.h"
#include "world/object_layer.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

Engine::Ref<Engine::Sprite> NewSprite() {
    return Engine::Ref<Engine::Sprite>(std::make_shared<Engine::Sprite>());
}

// An emoji factory whose template holds a set per mood, rising 2 units in 2 seconds along
// straight curves.
class EmojiTest : public Testing::PlayerTest {
protected:
    // The template sits under an inactive parent, so it does not run as an emoji itself. It needs
    // the RectTransform because SetPosition places nothing without one. The factory object is
    // switched on only after its template is set.
    EmojiTest() {
        auto templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("Emoji", templates->Transform());
        object->AddComponent<Engine::UI::RectTransform>();
        auto emoji = object->AddComponent<Emoji>();
        emoji->SetView(object->AddComponent<Engine::UI::Image>(),
                       {{EmojiType::Smile, smile, EmojiGroup::Joy},
                        {EmojiType::Heart, heart, EmojiGroup::Love},
                        {EmojiType::Money, money, EmojiGroup::Money | EmojiGroup::Joy}},
                       Engine::AnimationCurve::Linear(0, 0, 1, 1),
                       Engine::AnimationCurve::Linear(0, 1, 1, 0));
        auto factory = Engine::SceneObject::Create("Emojis");
        factory->SetActive(false);
        factory->AddComponent<EmojiFactory>()->SetTemplate(emoji);
        factory->SetActive(true);
    }

    // These initialisers run before the constructor body, so the sprites exist when SetView copies
    // them into the sets. Each is a separate object, which lets the tests tell them apart.
    Engine::Ref<Engine::Sprite> smile = NewSprite();
    Engine::Ref<Engine::Sprite> heart = NewSprite();
    Engine::Ref<Engine::Sprite> money = NewSprite();
};

TEST_F(EmojiTest, AGroupPicksAmongTheSetsThatShareAMood) {
    struct Case {
        const char* name;
        EmojiGroup group;
        int draw;
        int candidates;
        int set;  // smile, heart, money
    };

    // Money belongs to both Money and Joy. For Joy the candidates are therefore smile and money,
    // and draw 1 gives money, index 2. Joy with Love admits all three, and draw 1 gives heart,
    // index 1. Love leaves one candidate, yet a draw is still made.
    const Case cases[] = {
        {"joy: smile or money", EmojiGroup::Joy, 1, 2, 2},
        {"joy or love: all three", EmojiGroup::Joy | EmojiGroup::Love, 1, 3, 1},
        {"love alone", EmojiGroup::Love, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto random = Engine::Testing::ScriptedRandom::Install();
        random->Ints({c.draw});
        auto emoji = Emoji::Create(c.group, {});
        ASSERT_TRUE(emoji);
        EXPECT_EQ(emoji->Image()->Sprite(), (std::vector{smile, heart, money}[c.set]));
        // The recorded draw holds its bounds, from 0 up to the number of candidates, which the
        // upper bound excludes. This shows that sets without a shared mood were left out before
        // the draw.
        EXPECT_THAT(random->Draws(), ElementsAre(Engine::Testing::ScriptedRandom::Draw{
                                         true, 0, static_cast<double>(c.candidates)}));
        emoji->Destroy();
    }
    EXPECT_FALSE(Emoji::Create(EmojiGroup::Angry, {})->Image()->Sprite());  // no set: no sprite
    EXPECT_EQ(Emoji::Create(EmojiType::Heart, {})->Image()->Sprite(), heart);
}

TEST_F(EmojiTest, AnEmojiRisesFadesAndIsGoneAfterItsTime) {
    auto emoji = Emoji::Create(EmojiType::Smile, {1, 0, 1});
    // 1.5 s of the 2 s flight makes t = 0.75, so the emoji has risen 0.75 x 2 = 1.5 and its alpha
    // is 1 - 0.75 = 0.25.
    StepFrames(3, 0.5f);  // three quarters of the flight
    ASSERT_FALSE(services->placements.empty());
    EXPECT_EQ(services->placements.back(), (Engine::Vector3{1, 1.5f, 1}));
    EXPECT_NEAR(emoji->Image()->Color().a, 0.25f, 1e-5f);
    EXPECT_TRUE(emoji->SceneObject()->ActiveSelf());
    StepFrame(0.5f);  // t reaches 1
    // The routine yields once more after t reaches 1, so the emoji is released only in this frame.
    StepFrame(0.5f);
    EXPECT_FALSE(emoji->SceneObject()->ActiveSelf());  // back in its pool
}

TEST_F(EmojiTest, AFlightTimeOfZeroOrLessLandsAtOnce) {
    for (const char* time : {R"({"_time": 0})", R"({"_time": -1})"}) {
        SCOPED_TRACE(time);
        auto emoji = Emoji::Create(EmojiType::Smile, {1, 0, 1});
        // The time is written after Create has started the flight. It still counts, because the
        // routine reads it again on every pass.
        ASSERT_TRUE(Runtime::PopulateFromJsonText(time, Runtime::RecordRef(*emoji)));
        StepFrames(2, 0.5f);
        EXPECT_FALSE(emoji->SceneObject()->ActiveSelf());
        EXPECT_EQ(services->placements.back(), (Engine::Vector3{1, 2, 1}));  // at the top
    }
}

// A villager with a renderer and an emoji trigger, and the hero's collider on the Player layer.
class CharacterEmojiTriggerTest : public EmojiTest {
protected:
    // The villager stands at x = 4 so that the placement shows whose head the emoji is over. The
    // renderer is on a child beside the trigger's object, not on that object. Only the hero is
    // given the Player layer; the crate keeps its default one.
    CharacterEmojiTriggerTest() {
        auto villager = Engine::SceneObject::Create("Villager");
        villager->Transform().SetPosition({4, 0, 0});
        renderer = Engine::SceneObject::Create("Body", villager->Transform())
                       ->AddComponent<Engine::MeshRenderer>();
        auto zone = Engine::SceneObject::Create("Greeting", villager->Transform());
        trigger = zone->AddComponent<CharacterEmojiTrigger>();
        auto heroObject = Engine::SceneObject::Create("Hero");
        heroObject->SetLayer(ObjectLayer::Player());
        hero = heroObject->AddComponent<Engine::BoxCollider>();
        auto other = Engine::SceneObject::Create("Crate");
        crate = other->AddComponent<Engine::BoxCollider>();
    }

    // The emoji shown: each drew its set among the two joyful ones.
    int Shown() const { return static_cast<int>(random->Draws().size()); }

    // Each greeting draws between the two joyful sets, so 0 and 1 are both valid results. The
    // script must hold at least one number for every greeting a test expects.
    std::shared_ptr<Engine::Testing::ScriptedRandom> random = [] {
        auto scripted = Engine::Testing::ScriptedRandom::Install();
        scripted->Ints({0, 1, 0});
        return scripted;
    }();

    Engine::Ref<Engine::MeshRenderer> renderer;
    Engine::Ref<CharacterEmojiTrigger> trigger;
    Engine::Ref<Engine::BoxCollider> hero;
    Engine::Ref<Engine::BoxCollider> crate;
};

TEST_F(CharacterEmojiTriggerTest, AVisibleCharacterGreetsTheHeroAtMostOnceEveryTwoSeconds) {
    trigger->OnTriggerEnter(*crate);  // not the hero
    EXPECT_EQ(Shown(), 0);
    trigger->OnTriggerEnter(*hero);
    // The second entry falls within the pause and must show nothing.
    trigger->OnTriggerEnter(*hero);
    // 7 x 0.25 = 1.75 s, one frame short of the two seconds.
    StepFrames(7, 0.25f);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(trigger->IsPaused());
    StepFrame(0.25f);  // two seconds
    EXPECT_FALSE(trigger->IsPaused());
    trigger->OnTriggerEnter(*hero);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(services->placements.back().x, 4);  // over the character's head
}

TEST_F(CharacterEmojiTriggerTest, ACharacterOffScreenShowsNothing) {
    renderer->SetIsVisible(false);
    trigger->OnTriggerEnter(*hero);
    StepFrame(0.25f);
    EXPECT_EQ(Shown(), 0);
    // A greeting that was not shown does not start the pause, so the character can greet as soon
    // as it is visible and the hero enters again.
    EXPECT_FALSE(trigger->IsPaused());
}

}  // namespace
}  // namespace Game
