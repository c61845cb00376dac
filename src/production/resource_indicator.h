#pragma once

// The pooled widgets that show a resource, an icon and a number in the framework's short
// notation (one fractional digit, cut):
// - ResourceIndicator: the plain one; a new count bounces it (1.3 back to 1 in 0.2 s, on
//   unscaled time; a second change while it bounces snaps the scale to 1 instead);
// - ResourceCounter: follows a storage of the save, showing its count, or count/limit for the
//   Comparable kind;
// - ResourceReceiverCounter: over a receiver, the count still missing, a check mark once nothing
//   is missing (for the kinds that have one);
// - ResourceIconPopup: an icon that rises and fades out once.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/factories/factory.h"
#include "content/factories/typed_factory.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator_type.h"
#include "resources/resource_type.h"
#include "world/entity_id.h"

namespace Game {

class LimitedResourceReceiverBase;

class ResourceIndicator : public TypedFactoryProduct<ResourceIndicatorType> {
public:
    ResourceType GetResourceType() const { return _resourceType; }

    // Stores the type and, unless it is None or the icon is not updated, shows its icon.
    void SetResourceType(ResourceType type);

    int Count() const { return _resourceCount; }

    // A count other than the one shown bounces first; the text is refreshed in any case.
    void SetCount(int value);

    // Shows the count without a bounce.
    void SetCounterValue(int value);

    void Init(ResourceType type, int count);

    Loomwork::AANotationNumberFormatter& Formatter();

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    const Engine::Ref<Engine::UI::UIText>& Counter() const { return _counter; }

    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::UIText> counter) {
        _icon = std::move(icon);
        _counter = std::move(counter);
    }

    void SetIconAutoUpdateEnabled(bool value) { _iconAutoUpdateEnabled = value; }

    template <class Self = ResourceIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct, Self>(),
            std::tuple{Field("_resourceType", &Self::_resourceType), Field("_icon", &Self::_icon),
                       Field("_counter", &Self::_counter),
                       Field("_iconAutoUpdateEnabled", &Self::_iconAutoUpdateEnabled)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual std::string GetCounterText();

    virtual void CountWasChanged() {}

    std::string Short(int value);

private:
    void Bounce();

    ResourceType _resourceType = ResourceType::None;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _counter;
    bool _iconAutoUpdateEnabled = true;
    Engine::Sequence _sequence;
    Loomwork::AANotationNumberFormatter* _formatter = nullptr;
    int _resourceCount = 0;
};

RUNTIME_TYPE_NAME(ResourceIndicator, "Game.ResourceIndicator");

class ResourceCounter : public ResourceIndicator {
public:
    // Follows the storage of `entityId`, from the count it holds now, also when bound before.
    void Initialize(Engine::Ref<EntityId> entityId);

    int Destination() const { return _destination; }

    // The storage is a player storage and the type a system currency.
    bool IsTrackingCurrency() const;

    template <class Self = ResourceCounter>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<ResourceIndicator, Self>(),
                              std::tuple{Runtime::Field("_enityId", &Self::_enityId)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::string GetCounterText() override;

    // The Comparable kind's limit: the storage's unless a kind says otherwise.
    [[nodiscard]] virtual int ResourceLimit(int storageLimit) const { return storageLimit; }

    // Whether the Comparable kind follows the storage's limit changes.
    [[nodiscard]] virtual bool FollowsStorageLimit() const { return true; }

private:
    // Once until the next disable: listens to the storage and shows its count.
    void Initialize();
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void OnLimitUpdated(int limit);
    void OnCurrencyChanged(int currency, int value, int change, const std::string& placement);
    void Unsubscribe();

    Engine::Ref<EntityId> _enityId;
    // The storage id listened to; empty while not listening.
    std::string _subscribedId;
    int _destination = 0;
    bool _initialized = false;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
    std::vector<Runtime::ScopedSubscription> _limitUpdates;
    Runtime::ScopedSubscription _currencyChanged;
};

RUNTIME_TYPE_NAME(ResourceCounter, "Game.ResourceCounter");

class ResourceReceiverCounter : public ResourceIndicator {
public:
    // A counter of the receiver's kind from its factory, under `parent`; none without a factory
    // or a template of that kind.
    static Engine::Ref<ResourceReceiverCounter>
    Create(ResourceType type, LimitedResourceReceiverBase& receiver, Engine::Transform* parent);

    void Initialize(ResourceType type, LimitedResourceReceiverBase& receiver);

    // Shows the whole need again.
    void ForceResetCounter() { UpdateCount(0); }

    // The check mark stands for "nothing missing" on the Simple, Floor, TransparentBackground
    // and HW24 kinds, when the template has one and it is switched on.
    bool UseCheck() const;

    void SetCheckParts(bool checkEnabled, Engine::Ref<Engine::UI::Image> backImage,
                       Engine::Ref<Engine::SceneObject> checkImage,
                       Engine::Ref<Engine::Sprite> defaultBackSprite,
                       Engine::Ref<Engine::Sprite> checkBackSprite);

    void TryUnSubscribe();

    // Stops listening, forgets the receiver and goes back to the pool.
    void Destroy() override;

    template <class Self = ResourceReceiverCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceIndicator, Self>(),
                              std::tuple{Field("_isCheckEnable", &Self::_isCheckEnable),
                                         Field("_backImage", &Self::_backImage),
                                         Field("_checkImage", &Self::_checkImage),
                                         Field("_defaultBackSprite", &Self::_defaultBackSprite),
                                         Field("_checkBackSprite", &Self::_checkBackSprite)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string GetCounterText() override;
    void CountWasChanged() override;

private:
    // The receiver counted for, while it lives.
    [[nodiscard]] Engine::Ref<LimitedResourceReceiverBase> Receiver() const;
    void UpdateCount(int delivered);
    void Subscribe();
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    bool _isCheckEnable = false;
    Engine::Ref<Engine::UI::Image> _backImage;
    Engine::Ref<Engine::SceneObject> _checkImage;
    Engine::Ref<Engine::Sprite> _defaultBackSprite;
    Engine::Ref<Engine::Sprite> _checkBackSprite;
    // Weak: the receiver owns its counters, so a strong handle back would keep both alive.
    std::weak_ptr<LimitedResourceReceiverBase> _resourceReceiver;
    int _currentCount = 0;
    int _targetCount = 0;
    // The storage's updates, while listening.
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

RUNTIME_TYPE_NAME(ResourceReceiverCounter, "Game.ResourceReceiverCounter");

class ResourceReceiverCounterFactory final
    : public TypedFactory<ResourceReceiverCounterFactory, ResourceReceiverCounter,
                          ResourceIndicatorType> {};

RUNTIME_TYPE_NAME(ResourceReceiverCounterFactory, "Game.ResourceReceiverCounterFactory");

class ResourceIconPopup : public FactoryProduct {
public:
    // A popup of `type` from its factory at `position`; none without a factory.
    static Engine::Ref<ResourceIconPopup> Create(ResourceType type,
                                                 const Engine::Vector3& position);

    // Shows the icon at `position`, rising `_distance` over `_moveTime` while it fades in over
    // `_fadeTime`, then fades out over `_fadeTime` and goes back to the pool.
    void Initialize(ResourceType type, const Engine::Vector3& position);

    // Told as each popup starts to rise, so that what a player sees can be reported.
    static Runtime::Event<const ResourceIconPopup&>& Shown();

    ResourceType Type() const { return _type; }

    void SetImage(Engine::Ref<Engine::UI::Image> image) { _image = std::move(image); }

    template <class Self = ResourceIconPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_image", &Self::_image), Field("_distance", &Self::_distance),
                          Field("_moveTime", &Self::_moveTime),
                          Field("_fadeTime", &Self::_fadeTime)};
    }

protected:
    void OnDisable() override { _sequence.Kill(); }

private:
    Engine::Ref<Engine::UI::Image> _image;
    float _distance = 200;
    float _moveTime = 1.5f;
    float _fadeTime = 0.25f;
    ResourceType _type = ResourceType::None;
    Engine::Sequence _sequence;
};

RUNTIME_TYPE_NAME(ResourceIconPopup, "Game.ResourceIconPopup");

class ResourceIconPopupFactory final : public Factory<ResourceIconPopupFactory, ResourceIconPopup> {
public:
    template <class Self = ResourceIconPopupFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(ResourceIconPopupFactory, "Game.ResourceIconPopupFactory");

// The conversions of these components' fields compile once, in resource_indicator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceIndicator);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceReceiverCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceReceiverCounterFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceIconPopup);

}  // namespace Game
