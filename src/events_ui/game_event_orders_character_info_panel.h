#pragma once

// A panel of the event's info popup about one event character that places unlimited orders on
// the islands: locked or not, what its current order still needs (one tile a resource), when new
// orders come once the interval's orders are used up, and a search button that closes the event
// screens and leads the player to the character. At the event pass's top level it only says the
// character is done. It fills itself once, when it starts, and does not follow later changes.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"
#include "resources/resource_set.h"

namespace Engine {
class SceneObject;

namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
namespace Localization {
class LocalizedTextModule;
}

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventInfoPopup;
class UnlimitedStageProductEconomyDescriptor;
class UnlimitedStageUnlockableByResource;

// One resource of the order: its count still needed, or a check mark once it is all stored.
class GameEventOrderResourceIndicator final : public ResourceIndicator {
public:
    struct Look {
        Engine::Ref<Engine::SceneObject> checkMark;
        Engine::Color normalColor = Engine::Color::White();
        Engine::Color fullColor = Engine::Color::White();
        Engine::Ref<Engine::UI::Image> fadedImage;
        Engine::Ref<Engine::SceneObject> amount;
    };

    void SetLook(Look look) {
        _checkMark = std::move(look.checkMark);
        _normalColor = look.normalColor;
        _fullColor = look.fullColor;
        _fadedImage = std::move(look.fadedImage);
        _amount = std::move(look.amount);
    }

    void CheckState(int amountRequired);

    template <class Self = GameEventOrderResourceIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceIndicator, Self>(),
                              std::tuple{Field("_checkMark", &Self::_checkMark),
                                         Field("_normalColor", &Self::_normalColor),
                                         Field("_fullColor", &Self::_fullColor),
                                         Field("_fadedImage", &Self::_fadedImage),
                                         Field("_amount", &Self::_amount)});
    }

private:
    Engine::Ref<Engine::SceneObject> _checkMark;
    Engine::Color _normalColor = Engine::Color::White();
    Engine::Color _fullColor = Engine::Color::White();
    Engine::Ref<Engine::UI::Image> _fadedImage;
    Engine::Ref<Engine::SceneObject> _amount;
};

RUNTIME_TYPE_NAME(GameEventOrderResourceIndicator, "Game.GameEventOrderResourceIndicator");

class GameEventOrdersCharacterInfoPanel final : public Engine::Behaviour {
public:
    static constexpr const char* kNoOrdersMessageKey =
        "ev_lunar_ny_info_request_limit_reached_character_key";

    struct Parts {
        Engine::Ref<GameEventInfoPopup> parentPopup;
        std::string receiverId;
        std::vector<std::string> characterLevels;
        Engine::Ref<Engine::SceneObject> requimentsContainer;
        Engine::Ref<GameEventOrderResourceIndicator> resourceItemTemplate;
        Engine::Ref<Engine::SceneObject> completedState;
        Engine::Ref<Engine::SceneObject> characterLockedState;
        Engine::Ref<Engine::SceneObject> infoState;
        Engine::Ref<Loomwork::UI::LoomButton> searchButton;
        Engine::Ref<Engine::SceneObject> noOrdersRoot;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> noOrdersText;
    };

    void SetParts(Parts parts);

    // The receiver's in the game settings, read each time; none without.
    [[nodiscard]] const UnlimitedStageProductEconomyDescriptor* Descriptor() const;

    const std::vector<Engine::Ref<GameEventOrderResourceIndicator>>& Tiles() const {
        return _tiles;
    }

    const std::string& ReceiverId() const { return _receiverId; }

    // The states as the player sees them, in the panel's order: "completed", "locked", "orders"
    // and "no orders", each while it shows.
    [[nodiscard]] std::vector<std::string> ShownStates() const;

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& NoOrdersText() const {
        return _noOrdersText;
    }

    // On the character's island: closes the popup and, once it has closed, the event screen,
    // then looks at the nearest of the character's buildings (the popup stays open when the
    // island has none). Elsewhere: the same closes, then the way to a ship.
    void SearchCharacter();

    // The camera looks at `target` for the tutorials' focus time; nothing without one.
    static void Focus(Engine::SceneObject* target);

    template <class Self = GameEventOrdersCharacterInfoPanel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_parentPopup", &Self::_parentPopup),
                          Field("_receiverId", &Self::_receiverId),
                          Field("_storageId", &Self::_storageId),
                          Field("_characterLevels", &Self::_characterLevels),
                          Field("_requimentsContainer", &Self::_requimentsContainer),
                          Field("_resourceItemTemplate", &Self::_resourceItemTemplate),
                          Field("_completedState", &Self::_completedState),
                          Field("_characterLockedState", &Self::_characterLockedState),
                          Field("_infoState", &Self::_infoState),
                          Field("_searchButton", &Self::_searchButton),
                          Field("_noOrdersRoot", &Self::_noOrdersRoot),
                          Field("_noOrdersMessageKey", &Self::_noOrdersMessageKey),
                          Field("_noOrdersText", &Self::_noOrdersText),
                          Field("_ordersOwner", &Self::_ordersOwner),
                          Field("_isJustSearch", &Self::_isJustSearch)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Fill();
    void ShowTiles(const std::vector<ResourceSet>& order);
    void ShowRefreshTime();
    // Runs `then` once the popup has closed and the event screen with it, or at once after the
    // popup when no event screen is open.
    void CloseScreensThen(std::function<void()> then);

    Engine::Ref<GameEventInfoPopup> _parentPopup;
    std::string _receiverId;
    std::string _storageId;
    std::vector<std::string> _characterLevels;
    Engine::Ref<Engine::SceneObject> _requimentsContainer;
    Engine::Ref<GameEventOrderResourceIndicator> _resourceItemTemplate;
    Engine::Ref<Engine::SceneObject> _completedState;
    Engine::Ref<Engine::SceneObject> _characterLockedState;
    Engine::Ref<Engine::SceneObject> _infoState;
    Engine::Ref<Loomwork::UI::LoomButton> _searchButton;
    Engine::Ref<Engine::SceneObject> _noOrdersRoot;
    std::string _noOrdersMessageKey = kNoOrdersMessageKey;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _noOrdersText;
    Engine::Ref<UnlimitedStageUnlockableByResource> _ordersOwner;
    bool _isJustSearch = false;

    std::vector<Engine::Ref<GameEventOrderResourceIndicator>> _tiles;
    Runtime::ScopedSubscription _search;
    Runtime::ScopedSubscription _popupClosed;
};

RUNTIME_TYPE_NAME(GameEventOrdersCharacterInfoPanel, "Game.GameEventOrdersCharacterInfoPanel");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventOrderResourceIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventOrderResourceIndicator);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventOrdersCharacterInfoPanel);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventOrdersCharacterInfoPanel);

}  // namespace Game
