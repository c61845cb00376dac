#pragma once

// The mine page of the main event screen: it hosts the event's mine (the mine id of the event's
// mine settings, in the mode its pickaxe makes) and starts it once, when first shown, on the
// save's record of that mine, without the first visit's tutorial, its pickaxe buttons chosen by
// the mode. An event without settings, or
// whose mine the game does not know, logs it and the page tries again the next time it shows.
// Closing the page, or its going with the screen, ends the mine's session.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Game {

class GameEventsController;
class MineMiniGameBase;
class MineMiniGamePickaxeSelector;

class GameEventMinePage final : public Engine::Behaviour {
public:
    bool IsInitialized() const { return _isInitialized; }

    const Engine::Ref<MineMiniGameBase>& MiniGame() const { return _minigameBase; }

    const Engine::Ref<MineMiniGamePickaxeSelector>& PickaxeSelector() const {
        return _pickaxeSelector;
    }

    void EnableInteraction(bool enable);

    void Close();

    template <class Self = GameEventMinePage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_minigameBase", &Self::_minigameBase),
                          Field("_pickaxeSelector", &Self::_pickaxeSelector)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TryInitializePage(const GameEventsController& controller);

    Engine::Ref<Engine::UI::CanvasGroup> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<MineMiniGameBase> _minigameBase;
    Engine::Ref<MineMiniGamePickaxeSelector> _pickaxeSelector;
    bool _isInitialized = false;
};

RUNTIME_TYPE_NAME(GameEventMinePage, "Game.GameEventMinePage");

// The conversions of the page's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventMinePage);

}  // namespace Game
