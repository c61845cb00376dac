#pragma once

// The full-size main event screen: the shared main screen with the event's logo, the section's
// gradients and its pages' body lowered under the header, further under the pass's progress bar
// on the sections that show it.
//
//     GameEventScreenBase::Show("GameEventScreenFull", parameters, closed, false, {}, shown);

#include <functional>
#include <tuple>
#include <vector>

#include "events_ui/game_event_screen_base.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class Graphic;
}
}  // namespace Engine

namespace Game {

class PageBodyOffset;

class GameEventScreenFull final : public GameEventScreenBase {
public:
    // How far the pages' body sits below the header: lower with the pass's progress bar under
    // the section's tabs.
    static constexpr float kBodyOffset = 150;
    static constexpr float kBodyOffsetWithPassProgress = 246;

    GameEventScreenFull();
    ~GameEventScreenFull() override;

    // While a reward is shown on the hero: the whole screen fades to `target` over `duration`
    // (real time) taking no input, then takes input again and runs `callback`. Meanwhile a
    // close from outside and the back button are ignored.
    Engine::Tween DoFade(float target, float duration, std::function<void()> callback);

    bool IsProcessing() const { return _isProcessing; }

    void ForceClose(std::function<void()> onClosed) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventScreenFull>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(GameEventScreenBase::Fields<Self>(),
                              std::tuple{Field("_logo", &Self::_logo),
                                         Field("_headerBack", &Self::_headerBack),
                                         Field("_iapPremiumDecor", &Self::_iapPremiumDecor),
                                         Field("_sectionDecorRoot", &Self::_sectionDecorRoot),
                                         Field("_bodyOffset", &Self::_bodyOffset),
                                         Field("_topGradient", &Self::_topGradient),
                                         Field("_botGradient", &Self::_botGradient)});
    }

protected:
    // Announced as the variant, not as the base it opens through.
    Runtime::TypeKey ScreenType() const override { return Runtime::TypeOf<GameEventScreenFull>(); }

    void InitializeExtendedElements(GameEventScreenSectionType section) override;
    void UpdateSectionSettings(GameEventScreenSectionType section) override;

private:
    Engine::Ref<Engine::SceneObject> _logo;
    Engine::Ref<Engine::SceneObject> _headerBack;
    std::vector<Engine::Ref<Engine::SceneObject>> _iapPremiumDecor;
    Engine::Ref<Engine::SceneObject> _sectionDecorRoot;
    Engine::Ref<PageBodyOffset> _bodyOffset;
    Engine::Ref<Engine::UI::Graphic> _topGradient;
    Engine::Ref<Engine::UI::Graphic> _botGradient;
    bool _isProcessing = false;
};

RUNTIME_TYPE_NAME(GameEventScreenFull, "Game.GameEventScreenFull");

// The conversions of GameEventScreenFull's fields compile once, in game_event_screen_full.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenFull);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenFull);

}  // namespace Game
