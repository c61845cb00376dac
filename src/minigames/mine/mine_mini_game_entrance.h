#pragma once

// The gate of the island's mine. It stays shut until the player buys the mine's unlock with
// island resources at the receiver in front of it; the purchase focuses the camera on the gate,
// plays the opening and, if the hero is still in front of it, shows the enter button. A bought
// mine opens at once when the island loads (or shows its placeholder while the settings switch
// the mine off). The button, shown while the hero stands in the inner zone, opens the mine
// screen once its content is there; closing the screen brings the button back. The first time a
// save finds the mine available and shut, the camera shows the gate and an arrow stays over it.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/player_triggers.h"

namespace Engine {
class Animator;
class Collider;
class SceneObject;
}  // namespace Engine

namespace Game {

class HintArrow;
class MineMiniGameButton;
class UnlockableByResource;

class MineMiniGameEntrance final : public PlayerTrigger {
public:
    static constexpr const char* PurchaseId = "MineMiniGameUnlockPurchase";
    // The mine's key, a blueprint the island's dig sites drop.
    static constexpr const char* ProductId = "MineMiniGameUnlock";
    static constexpr const char* ScreenKey = "MineMiniGameScreen";
    static constexpr float FocusSeconds = 2;
    static constexpr float OpeningFeedbackDelay = 0.5f;
    static constexpr float OpeningRest = 1.5f;

    // The entrance enabled now, or none.
    static const Engine::Ref<MineMiniGameEntrance>& Instance();
    // The settings have the mine on and its unlock mission (if any) completed.
    static bool IsAvailable();
    static bool IsPurchased();
    static bool PlayerHasKey();

    // The gate opened for the mine screen.
    Runtime::Event<> Opened;

    bool IsLocked() const;

    bool Entered() const { return _entered; }

    bool HasButton() const;

    // The purple arrow over the gate, until the gate opens or the hero comes in front of it.
    void ShowHintArrow();
    void HideHintArrow();

    bool HasHintArrow() const;

    // The camera on the gate for two seconds, through the island session's queue.
    void Focus(std::function<void()> focused, std::function<void()> completed);

    template <class Self = MineMiniGameEntrance>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_unlockable", &Self::_unlockable),
            Field("_animator", &Self::_animator),
            Field("_buttonTrigger", &Self::_buttonTrigger),
            Field("_buttonRoot", &Self::_buttonRoot),
            Field("_purchasedButLockedPlaceholder", &Self::_purchasedButLockedPlaceholder),
            Field("_entranceCollider", &Self::_entranceCollider)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(PlayerCharacterTarget& player) override;

private:
    void OpenGate();
    void SetGatesLocked(bool locked);
    // Once per save, while the mine is available and shut: reports it and shows the player the
    // gate, the arrow over it on arrival.
    void IntroduceOnce();
    void OnPurchased();
    void OnButtonTriggered(bool inside);
    void ShowButton();
    void HideButton();
    void Enter();
    Engine::Routine OpeningRoutine();

    Engine::Ref<UnlockableByResource> _unlockable;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<PlayerTrigger> _buttonTrigger;
    Engine::Ref<Engine::SceneObject> _buttonRoot;
    Engine::Ref<Engine::SceneObject> _purchasedButLockedPlaceholder;
    Engine::Ref<Engine::Collider> _entranceCollider;

    bool _entered = false;
    bool _hasPlayer = false;
    bool _opening = false;
    Engine::Ref<MineMiniGameButton> _button;
    Engine::Ref<HintArrow> _hintArrow;
    Engine::RoutineHandle _openingRoutine;
    Runtime::ScopedSubscription _purchased;
    Runtime::ScopedSubscription _triggered;
    Runtime::ScopedSubscription _pressed;
};

RUNTIME_TYPE_NAME(MineMiniGameEntrance, "Game.MineMiniGameEntrance");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEntrance);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEntrance);

}  // namespace Game
