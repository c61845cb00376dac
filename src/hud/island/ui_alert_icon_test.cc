#include "hud/island/ui_alert_icon.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ai/enemies/active_enemies.h"
#include "ai/enemies/enemy_dummy.h"
#include "missions/guidance/hero_level_test_support.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "player/player_services.h"
#include "save/save_test_support.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

constexpr float kAlertFrame = 0.1f;

// A 1000 × 500 screen seen by an orthographic camera at z -10 looking along z with half a
// height of 5: 50 pixels a unit, the world's origin at the screen's centre. The hero stands
// 3 below the origin, so its raised point is the centre. The icon's area is 400 × 200 around
// the centre, the icon 40 × 40.
class UIAlertIconTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIAlertIconTest() {
        Testing::InstallSettings("{}");
        Engine::Screen::SetSize(1000, 500);
        Testing::StartHeroLevel(_heroServices, "Level");
        StepFrames(3, kAlertFrame);
        const Engine::Ref<GameplayCamera> rig =
            GameplayCamera::CreateRig(Engine::SceneManager::GetActiveScene());
        _camera = rig->Camera();
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(5);
        _camera->Transform().SetPositionAndRotation({0, 0, -10}, Engine::Quaternion::Identity());
        Hero().SetPosition({0, -3, 0});

        const auto area = Engine::SceneObject::Create("AlertArea");
        area->Transform().SetPosition({500, 250, 0});
        const auto rect = area->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({400, 200});
        const auto iconObject = Engine::SceneObject::Create("AlertIcon", area->Transform());
        iconObject->SetActive(false);
        iconObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({40, 40});
        const auto arrowObject = Engine::SceneObject::Create("Arrow", iconObject->Transform());
        _arrow = arrowObject->AddComponent<Engine::UI::RectTransform>();
        _arrowGroup = arrowObject->AddComponent<Engine::UI::CanvasGroup>();
        _icon = iconObject->AddComponent<UIAlertIcon>();
        _icon->SetParts(rect, _arrow, _arrowGroup);
        iconObject->SetActive(true);
        _changed = UIAlertIcon::Changed().Subscribe([this](const UIAlertIcon& icon) {
            _log.push_back(icon.Target()->SceneObject()->Name()
                           + (icon.ArrowShown() ? " arrow" : " no arrow"));
        });
    }

    ~UIAlertIconTest() override { LocationSetupServices::SetCurrent(nullptr); }

    static Engine::Transform& Hero() {
        return Location::Instance()->PlayerCharacter()->Transform();
    }

    static Engine::Ref<EnemyDummy> AddEnemy(const std::string& name, Engine::Vector3 at) {
        const auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->Transform().SetPosition(at);
        const auto dummy = object->AddComponent<EnemyDummy>();
        object->SetActive(true);
        return dummy;
    }

    Engine::Vector3 IconAt() const { return _icon->Transform().LocalPosition(); }

    std::shared_ptr<Testing::HeroServices> _heroServices =
        std::make_shared<Testing::HeroServices>();
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::UI::RectTransform> _arrow;
    Engine::Ref<Engine::UI::CanvasGroup> _arrowGroup;
    Engine::Ref<UIAlertIcon> _icon;
    std::vector<std::string> _log;
    Runtime::ScopedSubscription _changed;
};

TEST_F(UIAlertIconTest, TheIconHeadsForTheNearestEnemyInsideItsAreaAndPointsItsArrowOutside) {
    StepFrame(kAlertFrame);
    EXPECT_EQ(IconAt(), Engine::Vector3::Zero()) << "no enemy, nothing moves";

    int counted = 0;
    const Runtime::ScopedSubscription count =
        PlayerServices::EnemyCountChanged().Subscribe([&] { ++counted; });
    const auto near = AddEnemy("Near", {2, -3, 0});
    const auto far = AddEnemy("Far", {10, -3, 0});
    EXPECT_EQ(counted, 2);
    ASSERT_EQ(_camera->WorldToScreenPoint({10, 0, 0}), (Engine::Vector3{1000, 250, 10}));

    // Near lies at (100, 0) in the area: the icon makes half its way (0.1 s × 5) to (100, 0)
    // moved in by half its size, (80, -20), and the arrow hides.
    StepFrame(kAlertFrame);
    EXPECT_NEAR(IconAt().x, 40, 1e-3f);
    EXPECT_NEAR(IconAt().y, -10, 1e-3f);
    EXPECT_EQ(_arrowGroup->Alpha(), 0);

    // Next to Far, which lies past the area's right edge: clamped to 200, in to 180; the
    // arrow shows and points right across the screen.
    Hero().SetPosition({9, -3, 0});
    StepFrame(kAlertFrame);
    EXPECT_NEAR(IconAt().x, 110, 1e-3f);
    EXPECT_NEAR(IconAt().y, -15, 1e-3f);
    EXPECT_EQ(_arrowGroup->Alpha(), 1);
    EXPECT_NEAR(_arrow->Transform().Up().x, 1, 1e-4f);
    // A long frame goes the whole way, no further.
    StepFrame(1);
    EXPECT_NEAR(IconAt().x, 180, 1e-3f);

    far->SceneObject()->SetActive(false);
    StepFrame(kAlertFrame);
    EXPECT_EQ(_arrowGroup->Alpha(), 0);
    near->SceneObject()->SetActive(false);
    EXPECT_FALSE(ActiveEnemies::Any());
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(_log, (std::vector<std::string>{"Near no arrow", "Far arrow", "Near no arrow"}));
}

}  // namespace
}  // namespace Game
