#pragma once

// The clans screen's guide for a player without a clan, once per save: a shade over the screen
// and two hint bubbles in turn, first at the create-clan control, then at the find-clan control;
// each tap on the shade moves it on. Only its end is saved: a screen closed halfway starts over
// at its next opening. A tap while a bubble is still hiding hides it again, and the guide steps
// on once, when that hiding is over.

#include <functional>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Clans {

enum class ClanTutorialState {
    NotStarted = 0,
    Completed = 1
};

// A hint bubble of the clan screens' guides: it pops in at an anchor and follows it, above it by
// its offset; it pops out before it goes. Its animations run on the unscaled clock.
class ClanTutorialMessage final : public Engine::Behaviour {
public:
    static constexpr float kDefaultAppearSeconds = 0.5f;

    void ShowAt(Engine::Ref<Engine::UI::RectTransform> target);

    // Stops a running animation without its follow-up, pops the bubble out, deactivates it and
    // then runs `hidden` (which may be empty).
    void Hide(std::function<void()> hidden);

    [[nodiscard]] bool IsShown() const;

    void SetCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> group) {
        _canvasGroup = std::move(group);
    }

    template <class Self = ClanTutorialMessage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_appearTime", &Self::_appearTime), Field("_offset", &Self::_offset),
            Field("_canvasGroup", &Self::_canvasGroup), Field("_target", &Self::_target)};
    }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float _appearTime = kDefaultAppearSeconds;
    float _offset = 0;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::RectTransform> _target;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
};

class ClanScreenTutorial final : public Engine::Behaviour {
public:
    // The step reached: 1 once the find-clan hint shows, 2 at the end.
    Runtime::Event<int> InternalStateChanged;

    ClanTutorialState State() const { return _state; }

    int Step() const { return _internalState; }

    // The bubble that shows, or none.
    [[nodiscard]] Engine::Ref<ClanTutorialMessage> ShownHint() const;

    struct Parts {
        Engine::Ref<Loomwork::UI::LoomButton> shade{};
        Engine::Ref<ClanTutorialMessage> createClanHint{};
        Engine::Ref<ClanTutorialMessage> findClanHint{};
        Engine::Ref<Engine::UI::RectTransform> createHintPlace{};
        Engine::Ref<Engine::UI::RectTransform> findHintPlace{};
    };

    void SetParts(Parts parts);

    template <class Self = ClanScreenTutorial>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_btnShade", &Self::_btnShade),
                          Field("_createClanHintBubble", &Self::_createClanHintBubble),
                          Field("_findClanHintBubble", &Self::_findClanHintBubble),
                          Field("_createHintPlace", &Self::_createHintPlace),
                          Field("_findHintPlace", &Self::_findHintPlace)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnShadeClicked();
    void SetStep(int step);

    Engine::Ref<Loomwork::UI::LoomButton> _btnShade;
    Engine::Ref<ClanTutorialMessage> _createClanHintBubble;
    Engine::Ref<ClanTutorialMessage> _findClanHintBubble;
    Engine::Ref<Engine::UI::RectTransform> _createHintPlace;
    Engine::Ref<Engine::UI::RectTransform> _findHintPlace;
    ClanTutorialState _state = ClanTutorialState::NotStarted;
    int _internalState = 0;
    Runtime::ScopedSubscription _shadeClicked;
};

RUNTIME_TYPE_NAME(ClanTutorialMessage, "Game.Clans.ClanTutorialMessage");
RUNTIME_TYPE_NAME(ClanScreenTutorial, "Game.Clans.ClanScreenTutorial");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanTutorialMessage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanTutorialMessage);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanScreenTutorial);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanScreenTutorial);

}  // namespace Game::Clans
