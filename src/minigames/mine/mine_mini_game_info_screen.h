#pragma once

// The mine explained in a row of pages: a dot per page and one button that leads through them,
// reading "next_key" until the last page and "got_it_key" on it. The cross leads page by page
// too, so that the screen closes only after the last page. `OnClosed` tells the opener once,
// as the screen starts closing, that the player has read it through.
//
//     MineMiniGameInfoScreen::Show({}, false, {}, [](MineMiniGameInfoScreen& screen) {
//         screen.OnClosed.Subscribe(...);
//     });

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class MineMiniGameInfoScreen final : public Loomwork::UI::UIScreen<MineMiniGameInfoScreen> {
public:
    static constexpr const char* NextKey = "next_key";
    static constexpr const char* GotItKey = "got_it_key";
    static constexpr float PopSeconds = 0.2f;
    static constexpr float PageFadeSeconds = 0.1f;
    static constexpr float ShadeAlpha = 0.5f;

    // Raised once as the screen starts closing; its handlers are dropped then.
    Runtime::Event<> OnClosed;

    int Step() const { return _step; }

    // Another page, shown with the page animation; the dots keep their colours.
    void SetStep(int step);

    int PageCount() const { return static_cast<int>(_pages.size()); }

    // One page on; past the last page the screen closes.
    void OnNextButtonClicked();

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    struct Views {
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> nextButtonText;
        Engine::Ref<Loomwork::UI::LoomButton> closeButton;
        Engine::Ref<Loomwork::UI::LoomButton> nextButton;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        std::vector<Engine::Ref<Engine::UI::CanvasGroup>> pages;
    };

    // Scene configuration, before the screen wakes.
    void SetViews(Views parts) {
        _nextButtonText = std::move(parts.nextButtonText);
        _closeButton = std::move(parts.closeButton);
        _nextButton = std::move(parts.nextButton);
        _canvasGroup = std::move(parts.canvasGroup);
        _pages = std::move(parts.pages);
    }

    template <class Self = MineMiniGameInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_nextButtonText", &Self::_nextButtonText),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_nextButton", &Self::_nextButton),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_pages", &Self::_pages),
                          Field("_points", &Self::_points),
                          Field("_activePointColor", &Self::_activePointColor),
                          Field("_inactivePointColor", &Self::_inactivePointColor)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void UpdatePages(bool animated);
    void UpdatePoints();

    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _nextButtonText;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _nextButton;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _pages;
    std::vector<Engine::Ref<Engine::UI::Image>> _points;
    Engine::Color _activePointColor{1, 1, 1, 1};
    Engine::Color _inactivePointColor{1, 1, 1, 1};
    int _step = 0;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MineMiniGameInfoScreen, "Game.MineMiniGameInfoScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameInfoScreen);

}  // namespace Game
