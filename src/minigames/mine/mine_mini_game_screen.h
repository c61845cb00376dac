#pragma once

// The screen of the island's own mine: it shows the mine of the parameters or, without one,
// the save's stand-alone mine, run by its controller in normal mode with the first-visit
// tutorial. Its close button (or the back button while it is interactable) asks for the
// leaving interstitial, then ends the mine's session and fades out; a second close does nothing.

#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/mine_mini_game_records.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
}  // namespace Engine::UI

namespace Game {

class MineMiniGameBase;

struct MineMiniGameScreenParameters {
    // Shown instead of the save's mine (the chunk editor's).
    std::shared_ptr<MineMiniGame::Container> Container;
};

class MineMiniGameScreen final
    : public Loomwork::UI::UIScreen<MineMiniGameScreen, MineMiniGameScreenParameters> {
public:
    using Parameters = MineMiniGameScreenParameters;

    static constexpr const char* LeavingInterstitial = "ad_interstitial_mineminigame_out";
    static constexpr float FadeSeconds = 0.3f;

    const Engine::Ref<MineMiniGameBase>& MineBase() const { return _mineBase; }

    void Close() { Close({}); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = MineMiniGameScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade), Field("_canvasGroup", &Self::_canvasGroup),
            Field("_closeButton", &Self::_closeButton), Field("_mineBase", &Self::_mineBase)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void SetInteraction(bool enabled);

    Engine::Ref<Engine::UI::CanvasGroup> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<MineMiniGameBase> _mineBase;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MineMiniGameScreen, "Game.MineMiniGameScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameScreen);

}  // namespace Game
