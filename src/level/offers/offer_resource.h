#pragma once

// The offer pickups: chests and glowing tools lying in the world, whose action decides what
// collecting them grants (a tool boost or an animal form through their offer screens, coins or
// resources, a home product). A tool or form pickup that goes uncollected (its lifetime ran
// out) keeps its offer waiting in the world for the offer time.
//
// CanCreate tells the creators (emitters, unlock receivers) whether they may drop an offer of a
// type now: never while a pickup of the type is out or an offer screen is open; only tool and
// animal-form offers, while their family is enabled, can create and waits for no active offer;
// then forced once (ForceCreateOffer) or by a draw of the type's own generator in 1..99 below
// the chance. Pickups of a type are counted, so a second one out (missions and the console
// create without asking) keeps the type out until both are gone.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "level/objects/base_resource.h"
#include "level/objects/pickup_factory.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/offer_settings.h"
#include "settings/random_source.h"
#include "settings/upgrade_type.h"

namespace Game {

// What collecting an offer pickup does.
class BaseOfferResourceAction : public Engine::Behaviour {
public:
    virtual void OnCollected() = 0;

    // The pickup went back to its pool uncollected.
    virtual void OnNotCollected() {}
};

RUNTIME_TYPE_NAME(BaseOfferResourceAction, "Game.BaseOfferResourceAction");

// The model shown for one kind of offer.
template <class T>
struct TypedViewContainer {
    T _type{};
    Engine::Ref<Engine::SceneObject> _object;

    // Shown exactly for its own kind.
    void Switch(T type) const {
        if (_object) {
            _object->SetActive(_type == type);
        }
    }

    template <class Self = TypedViewContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_object", &Self::_object)};
    }
};

using ToolViewContainer = TypedViewContainer<UpgradeType>;
using AnimalFormViewContainer = TypedViewContainer<PlayerAnimalFormType>;

template <class TContainer, class TType>
class TypedOfferResourceAction : public BaseOfferResourceAction {
public:
    TType Type() const { return _type; }

    // Offers `type` and shows its model.
    void Initialize(TType type) {
        _type = type;
        for (const TContainer& container : _viewContainers) {
            container.Switch(type);
        }
    }

    void SetViewContainers(std::vector<TContainer> containers) {
        _viewContainers = std::move(containers);
    }

    template <class Self = TypedOfferResourceAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_viewContainers", &Self::_viewContainers),
                          Field("_type", &Self::_type)};
    }

private:
    std::vector<TContainer> _viewContainers;
    TType _type{};
};

// A golden tool: its screen offers the boost.
class ToolOfferResourceAction final
    : public TypedOfferResourceAction<ToolViewContainer, UpgradeType> {
public:
    void OnCollected() override;
    void OnNotCollected() override;
};

// An animal form: its screen offers the form.
class AnimalFormOfferResourceAction final
    : public TypedOfferResourceAction<AnimalFormViewContainer, PlayerAnimalFormType> {
public:
    void OnCollected() override;
    void OnNotCollected() override;
};

class OfferResource final : public BaseResource<OfferResourceType> {
public:
    // Whether an offer of `type` may be dropped now (see the top of this file).
    static bool CanCreate(OfferResourceType type);

    // A pickup of the type from the scene's factory at `position`; a forced type is no longer
    // forced. None without a template.
    static Engine::Ref<OfferResource>
    Create(OfferResourceType type, const Engine::Vector3& position, const std::string& placement);
    // A tool offer showing `upgradeType` (the template's own tool for None or on a template
    // whose action offers no tool).
    static Engine::Ref<OfferResource> CreateUpgradeOffer(OfferResourceType type,
                                                         UpgradeType upgradeType,
                                                         const Engine::Vector3& position,
                                                         const std::string& placement);
    // An animal-form offer of `form`, reported as dropped.
    static Engine::Ref<OfferResource> CreateAnimalFormOffer(PlayerAnimalFormType form,
                                                            const Engine::Vector3& position,
                                                            const std::string& placement);

    // The type whose next creation check passes whatever the draw (None: no type).
    static OfferResourceType ForceCreateOffer();
    static void SetForceCreateOffer(OfferResourceType type);

    // Whether a pickup of the type is out.
    static bool IsInstanced(OfferResourceType type);

    // The type's own generator of the creation draws, seeded from the settings' shared draws at
    // first use; tests hand in their own.
    static RandomSource& Random(OfferResourceType type);
    static void SetRandom(OfferResourceType type, std::unique_ptr<RandomSource> random);

    // Placed, with its spawn feedback; it goes after its lifetime when that is above 0.
    void Initialize(const Engine::Vector3& position, const std::string& placement);
    using BaseResource<OfferResourceType>::Initialize;

    const Engine::Ref<BaseOfferResourceAction>& Action() const { return _offerResourceAction; }

    void SetAction(Engine::Ref<BaseOfferResourceAction> action, float lifetime = -1) {
        _offerResourceAction = std::move(action);
        _lifetime = lifetime;
    }

    // Back to the pool; uncollected, its action hears of it first.
    void Destroy() override;

    template <class Self = OfferResource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseResource, Self>(),
                              std::tuple{Field("_offerResourceAction", &Self::_offerResourceAction),
                                         Field("_lifetime", &Self::_lifetime)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollected(Engine::Transform& target) override;

private:
    Engine::Ref<BaseOfferResourceAction> _offerResourceAction;
    float _lifetime = -1;
    // The type counted as out by this pickup while it is enabled.
    bool _counted = false;
    OfferResourceType _countedType = OfferResourceType::None;
};

class OfferResourceFactory final
    : public PickupFactory<OfferResourceFactory, OfferResource, OfferResourceType> {};

RUNTIME_TYPE_NAME(ToolOfferResourceAction, "Game.ToolOfferResourceAction");
RUNTIME_TYPE_NAME(AnimalFormOfferResourceAction, "Game.AnimalFormOfferResourceAction");
RUNTIME_TYPE_NAME(OfferResource, "Game.OfferResource");
RUNTIME_TYPE_NAME(OfferResourceFactory, "Game.OfferResourceFactory");

// The conversions of these components' fields compile once, in offer_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OfferResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OfferResourceFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ToolOfferResourceAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalFormOfferResourceAction);

}  // namespace Game
