#pragma once

// The search buttons over a receiver that still waits for something the player does not have
// (the receivers' search-button handlers ask for one while the hero is in view). Each is a
// product of the level's SearchButtonsFactory keyed by its kind, floats over the receiver's
// price canvas raised by its template's offset and the handler's, pops in after 0.15 s and
// shrinks away in 0.15 s, both on unscaled time. A tap helps find what is missing:
// - SearchResourceButton: with exactly one resource still short it starts the not-enough
//   guidance for that resource directly (the amount still needed less the player's, the
//   receiver's product id as source; nothing when the player already holds enough, since the
//   handler hides the button at its next update); otherwise it opens the receiver's state screen,
//   which lists them all.
// - SearchQuestButton: opens the quest info screen on the quest that gives the receiver's
//   blueprint; asked to focus, it points at the task card while a quest runs, else at the quest's
//   giver, else at the first available princess or giver.

#include <memory>
#include <optional>
#include <tuple>

#include "buildings/world_control_button.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "production/production_services.h"
#include "settings/game_settings_fwd.h"
#include "settings/quest_settings.h"

namespace Game {

class LimitedResourceReceiverBase;

class SearchButton : public TypedWorldControlButton<SearchButtonType> {
public:
    // A shown button of `type` from the level's factory for `receiver`, over `anchor` moved by
    // `offset`; none (after a warning) without a factory or a template of the type.
    static Engine::Ref<SearchButton> Create(SearchButtonType type,
                                            Engine::Ref<Engine::SceneObject> anchor,
                                            LimitedResourceReceiverBase& receiver,
                                            const Engine::Vector3& offset);

    // The search-button handler's hold on a shown button: letting go hides it back into its
    // pool.
    static std::shared_ptr<ISearchButton> Hold(Engine::Ref<SearchButton> button);

    // What a tap does.
    virtual void ShowSearchScreen() = 0;

    const Engine::Ref<LimitedResourceReceiverBase>& Receiver() const { return _resourceReceiver; }

    template <class Self = SearchButton>
    static constexpr auto Fields() {
        return std::tuple_cat(TypedWorldControlButton<SearchButtonType>::Fields<Self>(),
                              std::tuple{Runtime::Field("_buttonOffset", &Self::_buttonOffset)});
    }

protected:
    void OnClicked() override { ShowSearchScreen(); }

    bool TryGetAnchorPosition(Engine::Vector3& position) const override;

    bool ShowsOnUnscaledTime() const override { return true; }

private:
    Engine::Vector3 _buttonOffset{0, 1.25f, 0.8f};
    Engine::Vector3 _additionalOffset;
    Engine::Ref<Engine::SceneObject> _followed;
    Engine::Ref<LimitedResourceReceiverBase> _resourceReceiver;
};

class SearchResourceButton final : public SearchButton {
public:
    void ShowSearchScreen() override;
};

class SearchQuestButton final : public SearchButton {
public:
    // The camera's flight to a quest giver, in seconds.
    static constexpr float FocusTime = 0.5f;

    void ShowSearchScreen() override;

    // The task card while a quest runs, else the camera on the quest's giver (when known and
    // registered), else on the first available princess giver, else on the first available one.
    static void FocusOn(const std::optional<SettingsRecords::QuestMissionDescriptor>& quest);
};

class SearchButtonsFactory final
    : public TypedFactory<SearchButtonsFactory, SearchButton, SearchButtonType> {};

RUNTIME_TYPE_NAME(SearchButtonType, "Game.SearchButtonType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(SearchButtonType);
RUNTIME_TYPE_NAME(SearchButton, "Game.SearchButton");
RUNTIME_TYPE_NAME(SearchResourceButton, "Game.SearchResourceButton");
RUNTIME_TYPE_NAME(SearchQuestButton, "Game.SearchQuestButton");
RUNTIME_TYPE_NAME(SearchButtonsFactory, "Game.SearchButtonsFactory");

// The conversions of these components' fields compile once, in search_buttons.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SearchResourceButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SearchQuestButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SearchButtonsFactory);

}  // namespace Game
