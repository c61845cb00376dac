#pragma once

// The free resource offers that a level designer places in the world, taken for one rewarded ad
// or one ticket; both read the device clock for their cooldowns:
// - ResourceOfferHandler: a zone beside a source of one resource (a building unlocked with it).
//   Once enough of the resource entered its linked storages and the type's cooldown passed,
//   standing in it shows a ResourceOfferButton offering "+N"; taking it saves the time, raises
//   the type's offer level and drops the next level's amount as pickups at the zone. While the
//   player stays inside, the button comes back by itself when the cooldown ends.
// - ResourcePackOfferHandler: a pack of one resource standing in the world under its own entity
//   id. Walking into it while it is available shows a ResourcePackOfferButton; taking it makes
//   the pack bounce, pour out its amount and hide for the pack cooldown. A pack switched off by
//   the settings stays hidden without collider.
// A button accepts one payment per showing, so a second result while it shrinks away grants
// nothing; an offer whose amount is not positive shows no button.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/world_button_zone.h"
#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_storage.h"
#include "resources/resource_type.h"
#include "settings/upgrade_type.h"
#include "world/entity_id.h"

namespace Game {

class ResourceOfferConfig;

// What the player sees of the offers, raised so that a front end can show it: a button offering
// its amount, an offer taken (the amount dropped), a pack hiding for its cooldown and back.
enum class ResourceOfferStep {
    ButtonShown,
    Taken,
    PackHidden,
    PackShown,
};

// (the offer's zone, the step, the resource, the amount offered or dropped; for a pack hiding the
// seconds it stays away, for a pack back its amount)
Runtime::Event<Engine::SceneObject&, ResourceOfferStep, ResourceType, int>& ResourceOfferReported();

// The distributed drop of a taken pack of `amount`: one pickup every DropPeriod seconds, in
// about DropParts parts.
struct ResourcePackDrop {
    static float Period(int amount);
    static int Parts(int amount);
};

// The seconds left of a cooldown of `cooldown` seconds started at `last` (device UTC), as the
// offers count them: a resource offer's may be fractional and stays positive while `last` lies
// ahead of the clock; a pack's counts whole seconds and is over at once then.
double ResourceOfferCooldownLeft(Runtime::DateTime last, Runtime::DateTime now, int cooldown);
int ResourcePackTimeToShow(Runtime::DateTime last, Runtime::DateTime now, int cooldown);

// The HUD button of both offers: the resource's icon, "+N" and a ticket-or-ad payment, for the
// handler that showed it. `TSelf` names its placements `kAdPlacement` and `kTicketPlacement`.
template <class TSelf, class THandler>
class BaseResourceOfferButton : public WorldControlButton {
public:
    const Engine::Ref<TicketRewardedVideoButtonModule>& Module() const { return _module; }

    int OfferAmount() const { return _offerAmount; }

    ResourceType Resource() const { return _resourceType; }

    void SetOfferParts(Engine::Ref<TicketRewardedVideoButtonModule> module,
                       Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::UIText> text) {
        _module = std::move(module);
        _icon = std::move(icon);
        _text = std::move(text);
    }

    template <class Self = TSelf>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            WorldControlButton::Fields<Self>(),
            std::tuple{Field("_resourceType", &Self::_resourceType), Field("_icon", &Self::_icon),
                       Field("_text", &Self::_text),
                       Field("_ticketRewardedVideoButtonModule", &Self::_module)});
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Keeps the type, shows its icon, resets the payment and follows `anchor` for `handler`.
    void Begin(THandler& handler, ResourceType type, Engine::Ref<Engine::SceneObject> anchor);
    void SetOfferAmount(int amount);

    // The handler that showed the button; none once it is switched off.
    const Engine::Ref<THandler>& Handler() const { return _handler; }

    // The player paid (once per showing).
    virtual void Paid() = 0;

private:
    Engine::Ref<THandler> _handler;
    Engine::Ref<TicketRewardedVideoButtonModule> _module;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _text;
    ResourceType _resourceType = ResourceType::None;
    int _offerAmount = 0;
    bool _paid = false;
    // The template's choice, restored for each showing.
    bool _usesTickets = true;
    Runtime::ScopedSubscription _useCompleted;
};

class ResourceOfferHandler;
class ResourcePackOfferHandler;

class ResourceOfferButton final
    : public BaseResourceOfferButton<ResourceOfferButton, ResourceOfferHandler> {
public:
    static constexpr const char* kAdPlacement = "ad_rewarded_resource_offer";
    static constexpr const char* kTicketPlacement = "ResourceOffer";

    // A shown button of the scene's factory for `handler`; none without a factory.
    static Engine::Ref<ResourceOfferButton> Create(ResourceOfferHandler& handler, ResourceType type,
                                                   Engine::Ref<Engine::SceneObject> anchor,
                                                   UpgradeType upgradeType);

    // The amount of `level` of the type's config; 30 without one.
    static int LevelAmount(ResourceType type, int level);

protected:
    void OnDisable() override;
    void Paid() override;

private:
    Runtime::ScopedSubscription _level;
};

class ResourcePackOfferButton final
    : public BaseResourceOfferButton<ResourcePackOfferButton, ResourcePackOfferHandler> {
public:
    static constexpr const char* kAdPlacement = "ad_rewarded_resource_pack_offer";
    static constexpr const char* kTicketPlacement = "ResourcePackOffer";

    static Engine::Ref<ResourcePackOfferButton> Create(ResourcePackOfferHandler& handler,
                                                       ResourceType type, int offerAmount,
                                                       Engine::Ref<Engine::SceneObject> anchor);

protected:
    void Paid() override;
};

// A factory of one button whose template is authored with the HUD's canvas (the field is read,
// never written).
template <class TFactory, class TButton>
class CanvasButtonFactory : public Factory<TFactory, TButton> {
public:
    template <class Self = TFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

class ResourceOfferButtonFactory final
    : public CanvasButtonFactory<ResourceOfferButtonFactory, ResourceOfferButton> {};

class ResourcePackOfferButtonFactory final
    : public CanvasButtonFactory<ResourcePackOfferButtonFactory, ResourcePackOfferButton> {};

class ResourceOfferHandler final : public WorldButtonZone<ResourceOfferButton> {
public:
    static constexpr float kAvailableDelay = 0.5f;

    // The offered resource; found among the givers below the zone's unlockable when unset.
    ResourceType Type();

    void SetType(ResourceType type) { _resourceType = type; }

    UpgradeType OfferUpgradeType() const { return _upgradeType; }

    Engine::SceneObject& SpawnPoint() { return _spawnPoint ? *_spawnPoint : *SceneObject(); }

    // A config, not blocked, enough gathered and the type's cooldown over.
    bool IsAvailable();

    // Drops `offerAmount` of the resource at the spawn point.
    void GiveOffer(int offerAmount);

    void SetParts(Engine::Ref<Engine::SceneObject> spawnPoint,
                  std::vector<Engine::Ref<ResourceStorage>> linkedStorages,
                  bool availableAfterDelay) {
        _spawnPoint = std::move(spawnPoint);
        _linkedResourceStorages = std::move(linkedStorages);
        _availableAfterDelay = availableAfterDelay;
    }

    template <class Self = ResourceOfferHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            WorldButtonZone<ResourceOfferButton>::Fields<Self>(),
            std::tuple{Field("_spawnPoint", &Self::_spawnPoint),
                       Field("_availableAfterDelay", &Self::_availableAfterDelay),
                       Field("_linkededRourceStorage", &Self::_linkedResourceStorage),
                       Field("_linkedResourceStorages", &Self::_linkedResourceStorages),
                       Field("_upgradeType", &Self::_upgradeType),
                       Field("_resourceType", &Self::_resourceType)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<ResourceOfferButton> CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;

private:
    void StartWaiting();
    Engine::Routine WaitForOffer();
    Engine::Routine Unblock();
    void ListenTo(const Engine::Ref<ResourceStorage>& storage);
    void OfferTimeChanged(ResourceType type);
    std::string SourceId() const;

    Engine::Ref<Engine::SceneObject> _spawnPoint;
    bool _availableAfterDelay = true;
    Engine::Ref<ResourceStorage> _linkedResourceStorage;
    std::vector<Engine::Ref<ResourceStorage>> _linkedResourceStorages;
    UpgradeType _upgradeType = UpgradeType::None;
    ResourceType _resourceType = ResourceType::None;

    bool _isBlocked = true;
    const ResourceOfferConfig* _config = nullptr;
    Engine::RoutineHandle _interactionRoutine;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

class ResourcePackOfferHandler final : public WorldButtonZone<ResourcePackOfferButton> {
public:
    static constexpr float kAvailableDelay = 0.1f;

    ResourceType Type() const { return _resourceType; }

    int OfferAmount() const { return _offerAmount; }

    Engine::SceneObject& SpawnPoint() { return _spawnPoint ? *_spawnPoint : *SceneObject(); }

    // Active, not blocked, not switched off and its cooldown over.
    bool IsAvailable();

    // The whole seconds left of the pack's cooldown.
    int TimeToShow() const;

    // The entity id, empty without one.
    std::string PackOfferID() const;

    // Raises the pack level, bounces and pours out the (new) amount, then hides for the
    // cooldown.
    void GiveOffer();

    void SetParts(ResourceType type, Engine::Ref<EntityId> entityId,
                  Engine::Ref<Engine::SceneObject> viewBase,
                  Engine::Ref<Engine::SphereCollider> collider) {
        _resourceType = type;
        _enityId = std::move(entityId);
        _viewBase = std::move(viewBase);
        _collider = std::move(collider);
    }

    template <class Self = ResourcePackOfferHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            WorldButtonZone<ResourcePackOfferButton>::Fields<Self>(),
            std::tuple{Field("_resourceType", &Self::_resourceType),
                       Field("_offerAmount", &Self::_offerAmount),
                       Field("_spawnPoint", &Self::_spawnPoint),
                       Field("_viewBase", &Self::_viewBase),
                       Field("_availableAfterDelay", &Self::_availableAfterDelay),
                       Field("_enityId", &Self::_enityId),
                       Field("_offerAmountText", &Self::_offerAmountText),
                       Field("_boxCollider", &Self::_collider),
                       Field("_navMeshObstacle", &Self::_navMeshObstacle),
                       Field("_viewAnimationTimes", &Self::_viewAnimationTimes),
                       Field("_viewAnimationMaxScale", &Self::_viewAnimationMaxScale),
                       Field("_viewAnimationMinScale", &Self::_viewAnimationMinScale),
                       Field("_viewAnimationTimeDuration", &Self::_viewAnimationTimeDuration)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<ResourcePackOfferButton>
    CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;

private:
    bool OfferBlockedRemotely() const;
    void HidePackButton();
    void ShowPack();
    void HidePack();
    void ShowAmountText(bool shown);
    Engine::Routine Unblock();

    ResourceType _resourceType = ResourceType::None;
    int _offerAmount = 10;
    Engine::Ref<Engine::SceneObject> _spawnPoint;
    Engine::Ref<Engine::SceneObject> _viewBase;
    bool _availableAfterDelay = true;
    Engine::Ref<EntityId> _enityId;
    Engine::Ref<Engine::UI::UIText> _offerAmountText;
    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Ref<Engine::SceneObject> _navMeshObstacle;
    int _viewAnimationTimes = 10;
    float _viewAnimationMaxScale = 1.05f;
    float _viewAnimationMinScale = 0.94f;
    float _viewAnimationTimeDuration = 0.08f;

    bool _isBlocked = true;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ResourceOfferButton, "Game.ResourceOfferButton");
RUNTIME_TYPE_NAME(ResourcePackOfferButton, "Game.ResourcePackOfferButton");
RUNTIME_TYPE_NAME(ResourceOfferButtonFactory, "Game.ResourceOfferButtonFactory");
RUNTIME_TYPE_NAME(ResourcePackOfferButtonFactory, "Game.ResourcePackOfferButtonFactory");
RUNTIME_TYPE_NAME(ResourceOfferHandler, "Game.ResourceOfferHandler");
RUNTIME_TYPE_NAME(ResourcePackOfferHandler, "Game.ResourcePackOfferHandler");

// The conversions of these components' fields compile once, in resource_offers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceOfferButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourcePackOfferButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceOfferButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourcePackOfferButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceOfferHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourcePackOfferHandler);

}  // namespace Game
