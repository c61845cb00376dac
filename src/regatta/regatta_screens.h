#pragma once

// The popup that tells a player the race is not open to them, as the race screen opens it: the
// clan joined a season already under way, or the race is not available. It pops in and out as
// the race's popups do; its close closes the race screen under it too, then itself. Back does
// nothing; the race's end closes only the popup, at once.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_force_exit_handler.h"
#include "ui/screens/ui_screen.h"

namespace Sunmeadow {
class BasicPopupAnimation;
}

namespace Engine::UI {
class CanvasGroup;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Regatta {

struct RegattaStatus;

class RegattaCantParticipateScreen final
    : public Loomwork::UI::UIScreen<RegattaCantParticipateScreen>,
      public IRegattaForceExitHandler {
public:
    static constexpr const char* SceneName = "RegattaCantParticipateScreen";
    static constexpr const char* JoinedTooLateDescription = "regatta_cant_join_message_key";
    static constexpr const char* NotAvailableDescription = "regatta_not_available_message_key";

    // The description's key: too late while the server's status says a season runs and the
    // race has not seen it end (`seasonUnderWay`: its own state is the active season; after the
    // end the status stays until the next one comes).
    [[nodiscard]] static const char* DescriptionKey(const RegattaStatus* status,
                                                    bool seasonUnderWay);

    const Engine::Ref<Engine::UI::UIText>& Description() const { return _description; }

    // Once the entrance has ended and until the way out.
    [[nodiscard]] bool IsInteractable() const { return _interactable && !IsClosing(); }

    // The close button: the way out, then the race screen's close and this one's.
    void Leave();

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;
    void OnForceExit() override;

    template <class Self = RegattaCantParticipateScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_popupAnimation", &Self::_popupAnimation),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_description", &Self::_description),
                          Field("_btnClose", &Self::_btnClose)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    Engine::Ref<Sunmeadow::BasicPopupAnimation> _popupAnimation;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::UIText> _description;
    Engine::Ref<Loomwork::UI::LoomButton> _btnClose;
    bool _interactable = false;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(RegattaCantParticipateScreen, "Game.Regatta.RegattaCantParticipateScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaCantParticipateScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaCantParticipateScreen);

}  // namespace Game::Regatta
