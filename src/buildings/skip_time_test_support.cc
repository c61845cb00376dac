/*
 * Builds the skip screens' test world in memory and gives tests a handle on it. StartScreens first
 * starts the session from the settings text, then puts the engine pieces, player services and
 * screen manager in place, and last registers one builder for each screen's scene. A builder fills
 * `views` or `quickViews` when the scene manager calls it, so neither holds parts before that.
 * Give and Held work on the same save, and the player services write to the trace the tests read.
 */
#include "buildings/skip_time_test_support.h"

#include "buildings/buildings_component_types.h"
#include "buildings/skip_time_screen_scenes.h"
#include "buildings/skip_time_widgets.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"

namespace Game::Testing {

const std::string kSkipSettings = R"({"_skipTimeSettings": {
    "_skipTimeDesourceDescriptors": [
        {"_resourceType": "SkipTimeTier0", "_minutesToSkip": 5},
        {"_resourceType": "SkipTimeTier1", "_minutesToSkip": 15},
        {"_resourceType": "SkipTimeTier2", "_minutesToSkip": 60},
        {"_resourceType": "SkipTimeTier3", "_minutesToSkip": 240}],
    "_tutorialSettings": {"_tutorialResourceSets": [{"_type": "SkipTimeTier0", "_count": 3}],
                          "_tutorialMinutesToSkip": 10},
    "_skipTimeGroups": [{"_resourceTypes": ["SkipTimeTier0", "SkipTimeTier1", "SkipTimeTier2",
                                            "SkipTimeTier3"]}],
    "_skipTimePrice": {"_resourceType": "Gold", "_multiplier": 1}}})";

// The trace is shared with the fixture, so effects land in the same list as its other entries, in
// call order. It is used without a check and must not be null.
SkipScreensPlayerServices::SkipScreensPlayerServices(
    std::shared_ptr<std::vector<std::string>> trace)
    : _trace(std::move(trace)) {}

SkipScreensPlayerServices::~SkipScreensPlayerServices() = default;

void SkipScreensPlayerServices::CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                                          const Engine::Quaternion&) {
    // The x position is cut to a whole number to keep the entry easy to compare: type 2 at x 3.7
    // gives "vfx 2 at 3". The other coordinates and the rotation are not recorded.
    _trace->push_back("vfx " + std::to_string(static_cast<int>(type)) + " at "
                      + std::to_string(static_cast<int>(position.x)));
}

void SkipScreensPlayerServices::PlaceWorldToRectPoint(Engine::UI::RectTransform& element,
                                                      const Engine::Vector3& position) {
    // World z becomes the local y and the height is dropped, so the point (4, 1, 7) puts the
    // element at (4, 7, 0).
    element.Transform().SetLocalPosition({position.x, position.z, 0});
}

SkipScreensTest::SkipScreensTest() = default;

SkipScreensTest::~SkipScreensTest() {
    // The current services are kept outside the fixture, so without this they would outlast the
    // test together with its trace.
    PlayerServices::SetCurrent(nullptr);
}

void SkipScreensTest::StartScreens(std::shared_ptr<GameSaveData> saved) {
    Start(kSkipSettings, std::move(saved));
    Engine::Tweens::Install();
    Engine::UI::RegisterComponentTypes();
    RegisterBuildingsComponentTypes();
    PlayerServices::SetCurrent(std::make_shared<SkipScreensPlayerServices>(trace));
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    StartEnglishTexts({{"timer_hours_many_key", "{0} hours"},
                       {"timer_hours_one_key", "{0} hour"},
                       {"timer_min_key", "{0} min"}});
    // Both builders capture the fixture itself, so neither scene may be built after the fixture is
    // gone.
    Engine::SceneManager::AddSceneToApplication(
        "SkipTimeScreen", [this](Engine::Scene scene) { BuildSkipTimeScreen(scene); });
    Engine::SceneManager::AddSceneToApplication(
        "SkipTimeQuickScreen", [this](Engine::Scene scene) { BuildQuickScreen(scene); });
}

// The result of adding is dropped; a test that depends on the items having arrived can confirm it
// with Held, which reads the same storage.
void SkipScreensTest::Give(ResourceType type, int count) {
    (void)SaveArea<ResourceStorageArea>(save)->AddResource(
        std::string(PlayerStorage::kPlayerStorageId), type, count, "test", true);
}

int SkipScreensTest::Held(ResourceType type) {
    return SaveArea<ResourceStorageArea>(save)->GetResource(
        std::string(PlayerStorage::kPlayerStorageId), type);
}

void SkipScreensTest::BuildSkipTimeScreen(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("SkipTimeScreen", scene);
    views = AddSkipTimeScreenParts(root->Transform());
    auto screen = root->AddComponent<SkipTimeScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(views);
    // Switched on last, once the parts and views are set, so that code running on activation finds
    // them.
    root->SetActive(true);
}

void SkipScreensTest::BuildQuickScreen(Engine::Scene scene) {
    auto root = Loomwork::UI::NewScreenRoot("SkipTimeQuickScreen", scene);
    // Each build overwrites the stored views, so a copy taken earlier still refers to the previous
    // screen's parts.
    quickViews = AddSkipTimeQuickScreenParts(root->Transform());
    auto screen = root->AddComponent<SkipTimeQuickScreen>();
    screen->SetParts(Loomwork::UI::QuietScreenParts());
    screen->SetViews(quickViews);
    root->SetActive(true);
}

}  // namespace Game::Testing
