#pragma once

// Buying a farm's animals where the farm stands.
// - AnimalControlHandler: the farm's zone. The hero walking in gets the farm's button over the
//   zone's anchor unless the farm is full; pressing it swaps the button for the purchase popup;
//   the popup hiding by itself (the stick pressed and let go) brings the button back while the
//   hero is inside; walking out removes both.
// - AnimalControlButton: the button, one template per animal kind in its factory.
// - AnimalPurchasePopup: "count / maximum" and the price of the next animal (placement the
//   animal kind's name); a paid price adds one animal to the farm's saved count, which the farm
//   follows, and reports "farm_factory_upgrade". A full farm hides the popup. Its button takes
//   no press while the popup hides, and a purchase that finds the farm full gives the price
//   back, so no animal is ever paid past the maximum.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "buildings/base_popup.h"
#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_type.h"
#include "settings/ai_animal_type.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game {

class BaseFarm;
class AnimalPurchasePopup;

class AnimalControlButton final : public TypedWorldControlButton<AIAnimalType> {
public:
    // A shown button of the kind from the scene's factory over `anchor`; none without one.
    static Engine::Ref<AnimalControlButton> Create(AIAnimalType type,
                                                   Engine::Ref<Engine::SceneObject> anchor);

    template <class Self = AnimalControlButton>
    static constexpr auto Fields() {
        return TypedWorldControlButton<AIAnimalType>::Fields<Self>();
    }
};

class AnimalControlButtonFactory final
    : public TypedFactory<AnimalControlButtonFactory, AnimalControlButton, AIAnimalType> {};

class AnimalControlHandler final : public ResourceCollectorTrigger {
public:
    AIAnimalType AnimalType() const { return _animalType; }

    // The farm's saved id; empty without a farm.
    std::string FarmId() const;

    const Engine::Ref<AnimalControlButton>& Button() const { return _button; }

    const Engine::Ref<AnimalPurchasePopup>& Popup() const { return _popup; }

    void ShowButton();
    void HideButton();
    void HidePopup();

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::SceneObject> anchor, AIAnimalType animalType,
                  Engine::Ref<BaseFarm> farm) {
        _anchor = std::move(anchor);
        _animalType = animalType;
        _farm = std::move(farm);
    }

    template <class Self = AnimalControlHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(ResourceCollectorTrigger::Fields<Self>(),
                              std::tuple{Field("_anchor", &Self::_anchor),
                                         Field("_animalType", &Self::_animalType),
                                         Field("_farm", &Self::_farm)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    void OnDisable() override;

private:
    void OnButtonProcessed();

    Engine::Ref<Engine::SceneObject> _anchor;
    AIAnimalType _animalType = AIAnimalType::Sheep;
    Engine::Ref<BaseFarm> _farm;

    bool _isInteracted = false;
    Engine::Ref<AnimalControlButton> _button;
    Engine::Ref<AnimalPurchasePopup> _popup;
    Runtime::ScopedSubscription _buttonProcessed;
    Runtime::ScopedSubscription _popupClosed;
};

// The popup's look for one animal kind: its title and the view shown.
struct AnimalPurchaseViewSet {
    AIAnimalType type = AIAnimalType::Sheep;
    std::string titleKey;
    Engine::Ref<Engine::SceneObject> view;

    template <class Self = AnimalPurchaseViewSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::type), Field("_titleKey", &Self::titleKey),
                          Field("_view", &Self::view)};
    }
};

class AnimalPurchasePopup final : public BasePopup<AnimalPurchasePopup> {
public:
    // A popup from the scene's factory for `handler` over `anchor`; none without a factory.
    static Engine::Ref<AnimalPurchasePopup> Create(AnimalControlHandler& handler,
                                                   Engine::Ref<Engine::SceneObject> anchor);

    void Initialize(AnimalControlHandler& handler, Engine::Ref<Engine::SceneObject> anchor);

    // The count and the next price; a full farm hides the popup.
    void UpdateState();

    // One more animal for the farm, while it has room; otherwise the paid price goes back.
    void AddAnimal();

    std::string CounterText() const;

    const Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>& PriceButton() const {
        return _priceButton;
    }

    using WorldPopup::Hide;
    void Hide() override;

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::UIText> counter,
                  Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> priceButton,
                  Engine::Ref<Loomwork::Localization::LocalizedTextModule> title,
                  std::vector<AnimalPurchaseViewSet> viewSets) {
        _counter = std::move(counter);
        _priceButton = std::move(priceButton);
        _title = std::move(title);
        _viewSets = std::move(viewSets);
    }

    template <class Self = AnimalPurchasePopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(WorldPopup::Fields<Self>(),
                              std::tuple{Field("_counter", &Self::_counter),
                                         Field("_priceButton", &Self::_priceButton),
                                         Field("_title", &Self::_title),
                                         Field("_viewSets", &Self::_viewSets)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetButtonInteractable(bool value);

    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    std::vector<AnimalPurchaseViewSet> _viewSets;

    Engine::Ref<AnimalControlHandler> _handler;
    ResourceType _priceType = ResourceType::Money;
    int _priceAmount = 0;
    Runtime::ScopedSubscription _paid;
    Runtime::ScopedSubscription _notEnough;
};

class AnimalPurchasePopupFactory final
    : public Factory<AnimalPurchasePopupFactory, AnimalPurchasePopup> {
public:
    template <class Self = AnimalPurchasePopupFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(AnimalControlButton, "Game.AnimalControlButton");
RUNTIME_TYPE_NAME(AnimalControlButtonFactory, "Game.AnimalControlButtonFactory");
RUNTIME_TYPE_NAME(AnimalControlHandler, "Game.AnimalControlHandler");
RUNTIME_TYPE_NAME(AnimalPurchaseViewSet, "Game.AnimalPurchaseViewSet");
RUNTIME_TYPE_NAME(AnimalPurchasePopup, "Game.AnimalPurchasePopup");
RUNTIME_TYPE_NAME(AnimalPurchasePopupFactory, "Game.AnimalPurchasePopupFactory");

// The conversions of these types' fields compile once, in animal_purchase.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalControlButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalControlButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalControlHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalPurchaseViewSet);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalPurchasePopup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalPurchasePopupFactory);

}  // namespace Game
