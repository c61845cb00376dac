#pragma once

// The small popup that tells the player the missing resource comes from the harbour and offers
// to show the way: its search button closes with FocusOn, the close button and a tap outside
// close without a result (read as FocusOn false). Taps in its first 0.2 s, while the panel pops
// in, are ignored; the first close wins.

#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

struct HarbourResourceInfoScreenResult {
    bool FocusOn = false;
};

class HarbourResourceInfoScreen final
    : public Loomwork::UI::UIScreen<HarbourResourceInfoScreen, Loomwork::UI::UntypedScreenValue,
                                    std::shared_ptr<const HarbourResourceInfoScreenResult>> {
public:
    using Result = std::shared_ptr<const HarbourResourceInfoScreenResult>;

    // Closes without a result.
    void Close() { Close(nullptr); }

    void Close(const Result& result) override;

    // The search button's press.
    void Search();

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = HarbourResourceInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_searchButton", &Self::_searchButton)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void SetInteraction(bool enabled);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Button> _searchButton;
    bool _interactive = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(HarbourResourceInfoScreen, "Game.HarbourResourceInfoScreen");

// The conversions of the screen's fields compile once, in harbour_resource_info_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HarbourResourceInfoScreen);

}  // namespace Game
