#pragma once

// What is new in this version: a few pages with a "next" button and page points. The session
// shows it once per application version (after a mission of the settings), the update-info
// letter of the inbox at any time. The next button closes it on the last step; it always closes
// unread.

#include <string>
#include <tuple>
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
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

struct GameUpdateInfoResult {
    bool IsRead = false;
};

class GameUpdateInfoScreen final
    : public Loomwork::UI::UIScreen<GameUpdateInfoScreen, Loomwork::UI::UntypedScreenValue,
                                    GameUpdateInfoResult> {
public:
    static constexpr const char* SceneName = "GameUpdateInfoScreen";

    int Step() const { return _step; }

    // A new step redraws the pages, animated, and the points.
    void SetStep(int step);

    int MaxStepCount() const { return _maxStepCount; }

    // Closes when the popup takes taps; otherwise the press is swallowed.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;
    void Close(const GameUpdateInfoResult& result) override;

    template <class Self = GameUpdateInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_popupGroup", &Self::_popupGroup),
                          Field("_shade", &Self::_shade),
                          Field("_nextButton", &Self::_nextButton),
                          Field("_titleText", &Self::_titleText),
                          Field("_buttonText", &Self::_buttonText),
                          Field("_pages", &Self::_pages),
                          Field("_points", &Self::_points),
                          Field("_icons", &Self::_icons),
                          Field("_titleKeys", &Self::_titleKeys),
                          Field("_inactivePointColor", &Self::_inactivePointColor),
                          Field("_activePointColor", &Self::_activePointColor),
                          Field("_titles", &Self::_titles),
                          Field("_isHasTitles", &Self::_isHasTitles),
                          Field("_maxStepCount", &Self::_maxStepCount)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void UpdatePages(bool animated);
    void UpdatePoints();
    void Next();

    Engine::Ref<Engine::UI::CanvasGroup> _popupGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Loomwork::UI::LoomButton> _nextButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _titleText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _buttonText;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _pages;
    std::vector<Engine::Ref<Engine::UI::Image>> _points;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> _icons;
    std::vector<std::string> _titleKeys;
    Engine::Color _inactivePointColor{1, 1, 1, 0.5f};
    Engine::Color _activePointColor{1, 1, 1, 1};
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _titles;
    bool _isHasTitles = false;
    int _maxStepCount = 1;
    int _step = 0;
    bool _interactive = false;
    Runtime::ScopedSubscription _next;
};

RUNTIME_TYPE_NAME(GameUpdateInfoScreen, "Game.GameUpdateInfoScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameUpdateInfoScreen);

}  // namespace Game
