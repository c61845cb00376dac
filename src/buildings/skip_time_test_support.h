#pragma once

// For the tests of the skip screens and buttons: the skip settings (items worth 5, 15, 60 and
// 240 minutes in one group, the price in Gold, a tutorial grant of three 5-minute items above 10
// minutes), the two screens' scenes built in code with their item factories, and player
// services that record placements and effects.

#include <memory>
#include <string>
#include <vector>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "buildings/skip_time_quick_screen.h"
#include "buildings/skip_time_screen.h"
#include "buildings/skip_time_widgets.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/culture_info.h"
#include "player/player_services.h"
#include "save/player_storage.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game::Testing {

inline const std::string kSkipSettings = R"({"_skipTimeSettings": {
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

class SkipScreensPlayerServices final : public PlayerServices {
public:
    explicit SkipScreensPlayerServices(std::shared_ptr<std::vector<std::string>> trace)
        : _trace(std::move(trace)) {}

    void CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                   const Engine::Quaternion&) override {
        _trace->push_back("vfx " + std::to_string(static_cast<int>(type)) + " at "
                          + std::to_string(static_cast<int>(position.x)));
    }

    // Places the element at the world point's x and z, as a camera looking down would.
    void PlaceWorldToRectPoint(Engine::UI::RectTransform& element,
                               const Engine::Vector3& position) override {
        element.Transform().SetLocalPosition({position.x, position.z, 0});
    }

private:
    std::shared_ptr<std::vector<std::string>> _trace;
};

class SkipScreensTest : public BuildingsTest {
protected:
    // A fresh process with the skip settings, the localization service, both screens' scenes
    // and the screen manager.
    void StartScreens(std::shared_ptr<GameSaveData> saved = nullptr) {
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
        Engine::SceneManager::AddSceneToApplication(
            "SkipTimeScreen", [this](Engine::Scene scene) { BuildSkipTimeScreen(scene); });
        Engine::SceneManager::AddSceneToApplication(
            "SkipTimeQuickScreen", [this](Engine::Scene scene) { BuildQuickScreen(scene); });
    }

    ~SkipScreensTest() override { PlayerServices::SetCurrent(nullptr); }

    void Give(ResourceType type, int count) {
        (void)save->AddResource(std::string(PlayerStorage::kPlayerStorageId), type, count, "test",
                                true);
    }

    int Held(ResourceType type) {
        return save->GetResource(std::string(PlayerStorage::kPlayerStorageId), type);
    }

    template <class TScreen>
    static Engine::Ref<TScreen> Open() {
        Engine::Ref<TScreen> found;
        for (const auto& screen : Loomwork::UI::UIScreenLayout::Screens()) {
            if (auto typed = std::dynamic_pointer_cast<TScreen>(screen)) {
                found = Engine::Ref<TScreen>(typed);
            }
        }
        return found;
    }

    SkipTimeScreen::Views views;
    SkipTimeQuickScreen::Views quickViews;

private:
    // A factory whose template (kept inactive) shows an item's count and time texts.
    template <class TFactory, class TProduct, class SetUp>
    static void AddItemFactory(Engine::Transform& parent, const SetUp& setUp) {
        auto templates = Element("Templates", parent);
        templates->SetActive(false);
        auto item = Element("Item", templates->Transform());
        auto product = item->AddComponent<TProduct>();
        // No icon: the settings here have none.
        product->SetParts({},
                          Element("Count", item->Transform())->AddComponent<Engine::UI::UIText>(),
                          Element("Time", item->Transform())->AddComponent<Engine::UI::UIText>());
        setUp(*product);
        auto factory = Element("Items", parent)->AddComponent<TFactory>();
        factory->SetTemplate(product);
    }

    void BuildSkipTimeScreen(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("SkipTimeScreen", scene);
        Engine::Transform& under = root->Transform();
        views = {};
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.canvasGroup = Element("Panel", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.closeButton = Element("Close", under)->AddComponent<Engine::UI::Button>();
        views.touchBlocker = Element("Blocker", under)->AddComponent<Engine::UI::Button>();
        views.applyButton = Element("Apply", under)->AddComponent<Engine::UI::Button>();
        views.quickButton = Element("Quick", under)->AddComponent<Engine::UI::Button>();
        views.addResourceButton = Element("Add", under)->AddComponent<Engine::UI::Button>();
        views.removeResourceButton = Element("Remove", under)->AddComponent<Engine::UI::Button>();
        auto complete = Element("Complete", under);
        views.completeButton = complete->AddComponent<ResourceButtonModuleLegacy>();
        views.completeButton->SetParts(
            complete->AddComponent<Engine::UI::Button>(),
            Element("Price", complete->Transform())->AddComponent<Engine::UI::UIText>(), {});
        views.progressBar = Element("Progress", under)->AddComponent<Engine::UI::Image>();
        views.progressBarTimer = Element("Timer", under)->AddComponent<Engine::UI::UIText>();
        views.resourceSlider = Element("Slider", under)->AddComponent<Engine::UI::Slider>();
        views.resourceSlider->SetWholeNumbers(true);
        views.resourceSlider->SetHandleRect(Element("Handle", views.resourceSlider->Transform())
                                                ->GetComponent<Engine::UI::RectTransform>());
        views.selectedResourceCounter =
            Element("Selected", under)->AddComponent<Engine::UI::UIText>();
        views.timeToSkip = Element("TimeToSkip", under)->AddComponent<Engine::UI::UIText>();
        views.minHeight = 400;
        views.maxHeight = 520;
        AddItemFactory<SkipTimeScreenResourceSelectorFactory, SkipTimeScreenResourceSelector>(
            under, [](SkipTimeScreenResourceSelector& selector) {
                Engine::Transform& item = selector.Transform();
                selector.SetSelectorParts(
                    selector.SceneObject()->AddComponent<Engine::UI::Button>(),
                    Element("Frame", item), Element("Plus", item));
            });
        auto screen = root->AddComponent<SkipTimeScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        root->SetActive(true);
    }

    void BuildQuickScreen(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("SkipTimeQuickScreen", scene);
        Engine::Transform& under = root->Transform();
        quickViews = {};
        quickViews.shade = Element("Shade", under)->AddComponent<Engine::UI::CanvasGroup>();
        quickViews.canvasGroup = Element("Panel", under)->AddComponent<Engine::UI::CanvasGroup>();
        quickViews.closeButton = Element("Close", under)->AddComponent<Engine::UI::Button>();
        quickViews.touchBlocker = Element("Blocker", under)->AddComponent<Engine::UI::Button>();
        quickViews.skipButton = Element("Skip", under)->AddComponent<Engine::UI::Button>();
        quickViews.progressBar = Element("Progress", under)->AddComponent<Engine::UI::Image>();
        quickViews.progressBarTimer = Element("Timer", under)->AddComponent<Engine::UI::UIText>();
        AddItemFactory<SkipTimeScreenResourceIndicatorFactory, SkipTimeScreenResourceIndicator>(
            under, [](SkipTimeScreenResourceIndicator& indicator) {
                indicator.SetUnusedParts({Element("Plus", indicator.Transform())}, {});
            });
        auto screen = root->AddComponent<SkipTimeQuickScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(quickViews);
        root->SetActive(true);
    }
};

}  // namespace Game::Testing
