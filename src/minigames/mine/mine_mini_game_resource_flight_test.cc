// Collected resources on their way to their counter: how an amount splits over the icons, the
// floating "+N" of each portion, the icons' fades, and when each portion is credited.

#include "minigames/mine/mine_mini_game_resource_flight.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/mine/mine_mini_game_collect_resource_counter.h"
#include "minigames/mine/mine_mini_game_component_types.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace MineFlightTests {

constexpr float kFlightFrame = 0.05f;

// Empty, since Fly() asks of its owner only whether it is active and enabled.
class FlightOwner final : public Engine::Behaviour {};

// A field object that owns the flight, the counter it flies to 500 units right of the source,
// over a save of its own, and the floating counters' factory with its template; the settings
// allow `maxIcons` icons.
class MineResourceFlightTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // Builds the whole scene anew, so the loop over cases calls Restart() before it each time.
    void Install(int maxIcons) {
        Engine::UI::RegisterComponentTypes();
        RegisterMineMiniGameComponentTypes();
        Testing::InstallSettings(
            R"({"_mineMiniGameSettings": {"_maxResourceIconCountInRewardVfx": )"
            + std::to_string(maxIcons) + "}}");
        provider = std::make_shared<Testing::RecordingProvider>();
        Testing::InstallSaveProvider(provider);
        owner = Engine::SceneObject::Create("Field")->AddComponent<FlightOwner>();
        target = Engine::SceneObject::Create("Counter");
        target->Transform().SetPosition({500, 0, 0});
        counters = Engine::SceneObject::Create("Counters")
                       ->AddComponent<MineMiniGameCollectResourceCounterFactory>();
        const Engine::Ref<Engine::SceneObject> templates =
            Engine::SceneObject::Create("Templates", counters->Transform());
        // The template is instantiated under an inactive parent, so it is not active in the scene
        // itself.
        templates->SetActive(false);
        // The _text field names component 4, the UIText on the child object, which ties the
        // counter to its text once the file is instantiated.
        const auto file = Engine::SceneFile::Parse("CounterTemplate", R"({"objects": [
            {"id": 1, "name": "CollectResourceCounter", "components": [{"id": 2,
                "type": "Game.MineMiniGameCollectResourceCounter", "fields": {"_text": 4}}]},
            {"id": 3, "name": "Text", "parent": 1, "components": [
                {"id": 4, "type": "Engine.UI.UIText"}]}]})");
        counters->SetTemplate(
            file->Instantiate(Engine::SceneManager::GetActiveScene(), &templates->Transform())
                .front()
                ->GetComponent<MineMiniGameCollectResourceCounter>());
        subscription = MineMiniGameCollectResourceCounter::Shown().Subscribe(
            [this](const std::string& text) { shown.push_back(text); });
    }

    // The owner's own transform is the icons' parent, which is what lets Icons() find them below
    // it; the credit is on and its sound off.
    void Fly(int amount) {
        MineResourceFlight::Fly(*owner, owner->Transform(), {0, 0, 0}, &target->Transform(),
                                ResourceType::Stone, amount, "mine", true, false);
    }

    // Reads the stock from the provider's save data, where a landed portion must show up.
    int Held() const {
        return AreaOf<ResourceStorageArea>(*provider->Data())
            .GetResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Stone);
    }

    std::vector<Engine::Ref<Engine::UI::Image>> Icons() const {
        return owner->SceneObject()->GetComponentsInChildren<Engine::UI::Image>();
    }

    // Steps whole frames until the time is covered: 0.25 s takes 5 of 0.05 s. The small tolerance
    // keeps a rounding error in the float sum from adding a sixth.
    static void Run(float seconds) {
        for (float done = 0; done < seconds - 1e-4f; done += kFlightFrame) {
            StepFrame(kFlightFrame);
        }
    }

    std::shared_ptr<Testing::RecordingProvider> provider;
    Engine::Ref<FlightOwner> owner;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<MineMiniGameCollectResourceCounterFactory> counters;
    std::vector<std::string> shown;
    // Declared after shown, so it is destroyed first and its callback can't reach a vector that is
    // gone.
    Runtime::ScopedSubscription subscription;
};

TEST_F(MineResourceFlightTest, AnAmountFliesInPortionsEachWithItsCounterAndLandsOnArrival) {
    struct Case {
        int maxIcons;
        int amount;
        std::vector<std::string> counters;
    };

    // Uneven splits put the larger portions first, an amount below the limit gets one icon per
    // unit, and a limit of 0 still flies one icon with it all.
    for (const Case& c : std::vector<Case>{
             {5, 7, {"+2", "+2", "+1", "+1", "+1"}}, {5, 3, {"+1", "+1", "+1"}}, {0, 3, {"+3"}}}) {
        SCOPED_TRACE("at most " + std::to_string(c.maxIcons) + " icons for "
                     + std::to_string(c.amount));
        Restart();
        shown.clear();
        Install(c.maxIcons);
        Fly(c.amount);
        EXPECT_EQ(Icons().size(), c.counters.size());
        // At 0.25 s each puff leg of 0.2 s is over, and the counters show before the staggered
        // pause; the first landing is at 0.9 s.
        Run(MineResourceFlight::PuffSeconds + kFlightFrame);
        EXPECT_EQ(shown, c.counters) << "one counter per icon at its puff point";
        EXPECT_EQ(Held(), 0) << "nothing is credited before an icon lands";
        // Brings the time to 1.15 s, past the last of five landings at 0.9 + 4 * 0.03 = 1.02 s.
        Run(MineResourceFlight::FlySeconds + 0.2f);
        EXPECT_EQ(Held(), c.amount);
        EXPECT_TRUE(Icons().empty());
    }
}

TEST_F(MineResourceFlightTest, IconsFadeInAndOutAndFlyToTheirCounter) {
    Install(1);
    Fly(1);
    const Engine::Ref<Engine::UI::Image> icon = Icons().at(0);
    EXPECT_EQ(icon->Color().a, 0) << "an icon starts transparent";
    // 0.15 s, past the 0.1 s fade in.
    Run(MineResourceFlight::FadeSeconds + kFlightFrame);
    EXPECT_EQ(icon->Color().a, 1);
    // 0.55 s more makes 0.7 s, which is 0.5 s into the 0.7 s flight leg that starts at 0.2 s.
    Run(MineResourceFlight::PuffSeconds + MineResourceFlight::FlySeconds / 2);
    const Engine::Vector3 halfway = icon->Transform().Position();
    EXPECT_GT(halfway.x, 0);
    EXPECT_LT(halfway.x, 500) << "half way along its flight";
    float last = 1;
    // The reference turns false once the icon is destroyed on landing, so last keeps the alpha
    // from the final frame it was alive; steps of 0.01 s are fine enough to sample the 0.05 s of
    // fade out.
    while (icon) {
        last = icon->Color().a;
        StepFrame(0.01f);  // the fade out begins 0.05 s before the icon lands
    }
    EXPECT_LT(last, 1) << "fading out as it nears the counter";
}

// The "+N" over the puff point, from the counters' factory, rises 75 units in one second of real
// time while it fades, then goes back to the factory, which hands it out again with its count
// anew; disabled while it shows, it goes back at once. Without the factory there is none.
TEST_F(MineResourceFlightTest, ACounterRisesFadesAndGoes) {
    Install(1);
    const Engine::Ref<MineMiniGameCollectResourceCounter> counter =
        MineMiniGameCollectResourceCounter::Create(owner->Transform(), {10, 20, 0}, 4);
    // Adds to the 4 it was created with and rewrites the text.
    counter->AddCount(3);
    EXPECT_EQ(counter->Value(), 7);
    EXPECT_EQ(counter->Text()->Text(), "+7");
    EXPECT_TRUE(counter->IsShowing());
    EXPECT_EQ(counter->Text()->Color().a, 1);
    // Half of the second gives half of the 75 units, 37.5.
    Run(0.5f);
    EXPECT_NEAR(counter->Text()->Transform().LocalPosition().y, 37.5f, 0.1f);
    EXPECT_GT(counter->Text()->Color().a, 0);
    EXPECT_LT(counter->Text()->Color().a, 1);
    Run(0.5f + kFlightFrame);
    EXPECT_FALSE(counter->IsShowing());
    EXPECT_FALSE(counter->SceneObject()->ActiveSelf()) << "back in the factory after its second";
    EXPECT_TRUE(counters->ActiveProducts().empty());

    // Equal references prove the reuse, and a text of +1 shows that nothing of the earlier 7 is
    // left.
    const Engine::Ref<MineMiniGameCollectResourceCounter> again =
        MineMiniGameCollectResourceCounter::Create(owner->Transform(), {}, 1);
    EXPECT_EQ(again, counter) << "the pooled counter";
    EXPECT_TRUE(again->SceneObject()->ActiveSelf());
    EXPECT_EQ(again->Text()->Text(), "+1");
    again->SceneObject()->SetActive(false);
    StepFrame(kFlightFrame);
    EXPECT_FALSE(again->IsShowing());
    EXPECT_TRUE(counters->ActiveProducts().empty()) << "disabled, it went back";

    // The destruction has taken effect after the next frame; Create() then has no factory to ask
    // and returns an empty reference.
    Engine::Object::Destroy(counters->SceneObject().Shared());
    StepFrame(kFlightFrame);
    EXPECT_FALSE(MineMiniGameCollectResourceCounter::Create(owner->Transform(), {}, 1));
}

}  // namespace MineFlightTests
}  // namespace Game
