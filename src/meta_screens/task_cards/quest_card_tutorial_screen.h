#pragma once

// The one-time tutorial about the HUD's two task cards: the story's card and the card of the
// other tasks, and that a tap on the small one swaps them. Its button and the back button close
// it; the first close wins.

#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/loom_button.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Game {

class QuestCardTutorialScreen final
    : public Loomwork::UI::UIScreen<QuestCardTutorialScreen, Loomwork::UI::UntypedScreenValue,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "QuestCardTutorialScreen";

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = QuestCardTutorialScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(QuestCardTutorialScreen, "Game.QuestCardTutorialScreen");

// The conversions of the screen's fields compile once, in quest_card_tutorial_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuestCardTutorialScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(QuestCardTutorialScreen);

}  // namespace Game
