#pragma once

// For the tests of the skip screens and buttons: the skip settings (items worth 5, 15, 60 and
// 240 minutes in one group, the price in Gold, a tutorial grant of three 5-minute items above 10
// minutes), the two screens' scenes built in code with their item factories, and player
// services that record placements and effects.

#include <memory>
#include <string>
#include <vector>

#include "buildings/buildings_test_support.h"
#include "buildings/skip_time_quick_screen.h"
#include "buildings/skip_time_screen.h"
#include "platform/engine/ref.h"
#include "player/player_services.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen_layout.h"

namespace Engine {
class Scene;
}

namespace Game {
class GameSaveData;
}

namespace Game::Testing {

extern const std::string kSkipSettings;

class SkipScreensPlayerServices final : public PlayerServices {
public:
    explicit SkipScreensPlayerServices(std::shared_ptr<std::vector<std::string>> trace);
    ~SkipScreensPlayerServices() override;

    void CreateVfx(CustomVfxType type, const Engine::Vector3& position,
                   const Engine::Quaternion&) override;

    // Places the element at the world point's x and z, as a camera looking down would.
    void PlaceWorldToRectPoint(Engine::UI::RectTransform& element,
                               const Engine::Vector3& position) override;

private:
    std::shared_ptr<std::vector<std::string>> _trace;
};

class SkipScreensTest : public BuildingsTest {
protected:
    SkipScreensTest();

    // A fresh process with the skip settings, the localization service, both screens' scenes
    // and the screen manager.
    void StartScreens(std::shared_ptr<GameSaveData> saved = nullptr);

    ~SkipScreensTest() override;

    void Give(ResourceType type, int count);

    int Held(ResourceType type);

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
    // The shipped screens' parts, kept in `views` and `quickViews`.
    void BuildSkipTimeScreen(Engine::Scene scene);

    void BuildQuickScreen(Engine::Scene scene);
};

}  // namespace Game::Testing
