#pragma once

// The search button over a receiver that still waits for resources the player does not carry
// (the receivers' search-button handlers ask for it while the hero is in view). A tap helps find
// what is missing: with exactly one resource still short it starts the not-enough guidance for
// that resource directly (the amount still needed less the player's, the receiver's product id
// as source); otherwise it opens the receiver's state screen, which lists them all. The button
// follows the receiver's price canvas, raised by its template's offset and the handler's.

#include <memory>
#include <tuple>

#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/production_services.h"

namespace Game {

class LimitedResourceReceiverBase;

class SearchResourceButton final : public WorldControlButton {
public:
    // A shown button from the level's factory for `receiver`, over `anchor`; none without a
    // factory.
    static Engine::Ref<SearchResourceButton> Create(LimitedResourceReceiverBase& receiver,
                                                    Engine::Ref<Engine::SceneObject> anchor,
                                                    const Engine::Vector3& offset);

    // The search-button handler's hold on a shown button: letting go hides it back into its
    // pool.
    static std::shared_ptr<ISearchButton> Hold(Engine::Ref<SearchResourceButton> button);

    // What a tap does.
    void ShowSearchScreen();

    const Engine::Ref<LimitedResourceReceiverBase>& Receiver() const { return _resourceReceiver; }

    template <class Self = SearchResourceButton>
    static constexpr auto Fields() {
        return std::tuple_cat(WorldControlButton::Fields<Self>(),
                              std::tuple{Runtime::Field("_buttonOffset", &Self::_buttonOffset)});
    }

protected:
    void OnClicked() override { ShowSearchScreen(); }

    bool TryGetAnchorPosition(Engine::Vector3& position) const override;

private:
    Engine::Vector3 _buttonOffset{0, 1.25f, 0.8f};
    Engine::Vector3 _additionalOffset;
    Engine::Ref<Engine::SceneObject> _followed;
    Engine::Ref<LimitedResourceReceiverBase> _resourceReceiver;
};

class SearchButtonsFactory final : public Factory<SearchButtonsFactory, SearchResourceButton> {
public:
    template <class Self = SearchButtonsFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(SearchResourceButton, "Game.SearchResourceButton");
RUNTIME_TYPE_NAME(SearchButtonsFactory, "Game.SearchButtonsFactory");

// The conversions of these components' fields compile once, in search_resource_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SearchResourceButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SearchButtonsFactory);

}  // namespace Game
