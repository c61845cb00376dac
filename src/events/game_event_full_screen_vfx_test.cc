#include "events/game_event_full_screen_vfx.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "events/game_event_full_screen_vfx_test_support.h"
#include "events/game_events_view_library.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game {
namespace GameEventFullScreenVfxTesting {

// "fair" snows on the first island only; "cup" names no level.
constexpr const char* kEvents = R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [
    {"_id": "fair", "_gameEventFullScreenFxType": "Snow", "_fullScreenVfxLevels": ["Level"]},
    {"_id": "cup", "_gameEventFullScreenFxType": "Rain"}]}})";

// The running event as the effect reads it.
class RunningEvent final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    bool IsEventActive() const override { return !id.empty(); }

    std::string ActiveEventId() const override { return id; }

    std::string id;
};

class GameEventFullScreenVfxTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameEventFullScreenVfxTest() {
        Testing::InstallSettings(kEvents);
        RegisterEventsComponentTypes();
        manager =
            Engine::SceneObject::Create("GameManager", Engine::SceneManager::KeptObjectsScene())
                ->AddComponent<GameManager>();
        manager->SetGameEventsController(events);
    }

    // The level's root in a scene of that name.
    void Load(const std::string& level) {
        Engine::SceneManager::AddSceneToApplication(level, [](Engine::Scene scene) {
            Engine::SceneObject::Create("Level", scene)->AddComponent<Location>();
        });
        (void)Engine::SceneManager::LoadSceneAsync(level, Engine::LoadSceneMode::Single);
        StepFrames(2, 0.1f);
    }

    // A snow effect whose particles start `falling` or not.
    static Engine::Ref<GameEventFullScreenVFX> Effect(bool falling) {
        const auto effect =
            Engine::SceneObject::Create("Snow", Engine::SceneManager::KeptObjectsScene())
                ->AddComponent<GameEventFullScreenVFX>();
        const auto root = Engine::SceneObject::Create("Snowflakes");
        root->Transform().SetParent(&effect->Transform());
        root->SetActive(falling);
        effect->SetEffectRoot(root);
        return effect;
    }

    std::shared_ptr<RunningEvent> events = std::make_shared<RunningEvent>();
    Engine::Ref<GameManager> manager;
};

// With a level list the particles fall exactly on the listed levels and never without an event;
// without a list they stay as they were.
TEST_F(GameEventFullScreenVfxTest, TheParticlesFollowTheEventsLevelsAndStayWithoutAList) {
    struct Case {
        const char* event;
        const char* level;
        bool fallingBefore;
        bool fallingAfter;
    };

    const Case cases[] = {
        {"fair", "Level", false, true}, {"fair", "Hub", true, false},   {"", "Level", true, false},
        {"cup", "Hub", true, true},     {"cup", "Level", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " on " + c.level);
        Load(c.level);
        events->id = c.event;
        const auto effect = Effect(c.fallingBefore);
        effect->CheckActivate();
        EXPECT_EQ(effect->EffectRoot()->ActiveSelf(), c.fallingAfter);
        Engine::Object::Destroy(effect->SceneObject().Get());
        StepFrame(0);
    }
}

// An enabled effect checks itself after each of the controller's updates, and no more once it
// is disabled.
TEST_F(GameEventFullScreenVfxTest, AnEnabledEffectChecksAfterEachUpdate) {
    Load("Level");
    const auto effect = Effect(false);
    events->id = "fair";
    events->EventsUpdated.Raise();
    EXPECT_TRUE(effect->EffectRoot()->ActiveSelf());
    events->id.clear();
    events->EventsUpdated.Raise();
    EXPECT_FALSE(effect->EffectRoot()->ActiveSelf());
    effect->SetEnabled(false);
    events->id = "fair";
    events->EventsUpdated.Raise();
    EXPECT_FALSE(effect->EffectRoot()->ActiveSelf());
}

// Without the factory nothing is made; with it the type's template is copied and given back.
TEST_F(GameEventFullScreenVfxTest, TheFactoryMakesTheTypesEffectAndTakesItBack) {
    EXPECT_FALSE(GameEventFullScreenVFX::Create(GameEventFullScreenVFXType::Snow, {}));
    const auto factory = Testing::MakeWeatherFactory(GameEventFullScreenVFXType::Snow);
    const auto& product = factory->Templates().front();

    EXPECT_FALSE(GameEventFullScreenVFX::Create(GameEventFullScreenVFXType::Rain, {}));
    const auto made = GameEventFullScreenVFX::Create(GameEventFullScreenVFXType::Snow, {});
    ASSERT_TRUE(made);
    EXPECT_NE(made.Get(), product.Get());
    EXPECT_EQ(made->Type(), GameEventFullScreenVFXType::Snow);
    EXPECT_TRUE(made->SceneObject()->ActiveInHierarchy());
    made->Destroy();
    EXPECT_FALSE(made->SceneObject()->ActiveInHierarchy());
}

}  // namespace GameEventFullScreenVfxTesting
}  // namespace Game
