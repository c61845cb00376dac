/*
 * Shows resource amounts in small widgets that bounce when the number changes, and icons that rise
 * and fade away. The plain indicator keeps the type, the number and the bounce, and the two
 * counters built on it supply their own text. One counter follows an entity's storage in the
 * current save, the other what a receiver still lacks. Both drop their subscriptions when disabled
 * and pass new amounts through SetCount, which updates the text and then calls CountWasChanged.
 */
#include "production/resource_indicator.h"

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_component_types.h"
#include "production/resource_counters_list.h"
#include "production/resource_icons.h"
#include "production/widget_helpers.h"
#include "save/currency.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/resource_storage_container.h"
#include "ui/widgets/graphic_alpha.h"

namespace Game {

namespace {

void RebuildLayout(Engine::SceneObject& object) {
    // A text of another width moves its neighbours, so the layout is redone at once. An object
    // without a RectTransform is left alone.
    if (Engine::Ref<Engine::UI::RectTransform> rect =
            object.GetComponent<Engine::UI::RectTransform>()) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace

void ResourceIndicator::SetResourceType(ResourceType type) {
    // The type is stored in any case, but None, a disabled auto update or a missing image leaves
    // the icon as it was.
    _resourceType = type;
    if (type != ResourceType::None && _iconAutoUpdateEnabled && _icon) {
        SetResourceIcon(*_icon, type);
    }
}

void ResourceIndicator::SetCount(int value) {
    // The comparison has to come before SetCounterValue overwrites the old number. An equal value
    // gives no bounce, yet CountWasChanged still runs.
    if (value != _resourceCount) {
        Bounce();
    }
    SetCounterValue(value);
    CountWasChanged();
}

void ResourceIndicator::SetCounterValue(int value) {
    // The number is stored first because GetCounterText reads it. Nothing bounces here, which
    // suits first values and changes of the limit.
    _resourceCount = value;
    if (_counter) {
        _counter->SetText(GetCounterText());
    }
}

void ResourceIndicator::Init(ResourceType type, int count) {
    SetResourceType(type);
    SetCounterValue(count);
}

Loomwork::AANotationNumberFormatter& ResourceIndicator::Formatter() {
    if (_formatter == nullptr) {
        _formatter = &Loomwork::AANotationNumberFormatter::Default();
    }
    return *_formatter;
}

void ResourceIndicator::OnEnable() {
    Transform().SetLocalScale(Engine::Vector3::One());
}

void ResourceIndicator::OnDisable() {
    // A killed bounce can stop anywhere between 1.3 and 1, so the scale is put back by hand.
    _sequence.Kill();
    Transform().SetLocalScale(Engine::Vector3::One());
}

std::string ResourceIndicator::GetCounterText() {
    return Short(_resourceCount);
}

std::string ResourceIndicator::Short(int value) {
    return Formatter().FormatNumber(value);
}

// Quick changes alternate: the first starts a bounce, a second within its 0.2 s ends it, and a
// third starts a new one.
void ResourceIndicator::Bounce() {
    if (_sequence.IsActive()) {
        // A bounce that is still on ends where it would have: at the plain scale.
        _sequence.Kill();
        Transform().SetLocalScale(Engine::Vector3::One());
        return;
    }
    Engine::Transform& transform = Transform();
    // The scale jumps to 1.3 and eases back to 1. Unscaled time keeps the bounce going while game
    // time is paused, and the link ties the sequence to the object whose transform it holds by
    // reference.
    transform.SetLocalScale(Engine::Vector3::One() * 1.3f);
    _sequence =
        Engine::Tweens::Sequence()
            .Append(
                Engine::TransformTweens::Scale(transform, 1, 0.2f).SetEase(Engine::Ease::OutQuint))
            .AppendCallback([&transform] { transform.SetLocalScale(Engine::Vector3::One()); })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetLink(SceneObject());
}

void ResourceCounter::Initialize(Engine::Ref<EntityId> entityId) {
    _enityId = std::move(entityId);
    // A counter bound again (a list's reused element, perhaps of another type) reads afresh.
    if (_initialized) {
        // With the flag still set Initialize() would return at once, and the old entity's
        // subscriptions must go before `_subscribedId` is replaced.
        _initialized = false;
        Unsubscribe();
    }
    Initialize();
}

bool ResourceCounter::IsTrackingCurrency() const {
    // The currency event matters only for the player's own storage and only for types that are
    // currencies.
    return _enityId && PlayerStorage::IsPlayerStorage(_enityId->Id())
           && ResourceStorageContainer::IsCurrency(GetResourceType());
}

void ResourceCounter::OnEnable() {
    ResourceIndicator::OnEnable();
    // A counter enabled before it has an id waits for Initialize(entityId) to bind it.
    if (_enityId) {
        Initialize();
    }
}

void ResourceCounter::OnDisable() {
    ResourceIndicator::OnDisable();
    // Clearing the flag makes the next enable subscribe again and read the amount afresh, as it
    // may have changed meanwhile.
    _initialized = false;
    Unsubscribe();
}

std::string ResourceCounter::GetCounterText() {
    if (Type() == ResourceIndicatorType::Comparable) {
        return Short(Count()) + "/" + Short(_destination);
    }
    return ResourceIndicator::GetCounterText();
}

void ResourceCounter::Initialize() {
    if (_initialized || !_enityId) {
        return;
    }
    std::shared_ptr<GameSaveData> save = CurrentSave();
    // Without a save the flag stays false, so a later enable or binding tries again.
    if (!save) {
        return;
    }
    _initialized = true;
    // Setting the type it already has is done for the side effect: it puts the icon on the image.
    SetResourceType(GetResourceType());
    // A copy of the id is kept for the calls below. It also marks the counter as subscribed, since
    // Unsubscribe does nothing while it is empty.
    _subscribedId = _enityId->Id();
    _resourceUpdates = SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdates(
        _subscribedId, this, &ResourceCounter::OnResourceUpdated);
    if (IsTrackingCurrency()) {
        _currencyChanged = SaveArea<Loomwork::LoomGameSaveData>(save)->CurrencyChanged.Subscribe(
            this, &ResourceCounter::OnCurrencyChanged);
    }
    if (Type() == ResourceIndicatorType::Comparable) {
        if (FollowsStorageLimit()) {
            _limitUpdates = SaveArea<ResourceStorageArea>(save)->SubscribeResourceLimitUpdates(
                _subscribedId, this, &ResourceCounter::OnLimitUpdated);
        }
        _destination =
            ResourceLimit(SaveArea<ResourceStorageArea>(save)->GetResourcesLimit(_subscribedId));
    }
    // Subscriptions report later changes only, so the present amount is read here. `_destination`
    // has to be set by now, because a comparable counter's text includes it.
    SetCount(SaveArea<ResourceStorageArea>(save)->GetResource(_subscribedId, GetResourceType()));
    RebuildLayout(*SceneObject());
}

void ResourceCounter::OnResourceUpdated(ResourceType type, int count, int, const std::string&) {
    // The subscription covers the whole storage, so updates of other types are passed over.
    if (type == GetResourceType()) {
        SetCount(count);
    }
}

void ResourceCounter::OnLimitUpdated(int limit) {
    _destination = limit;
    // Only the text changes with a new limit; the amount is the same, so there is no bounce.
    SetCounterValue(Count());
}

void ResourceCounter::OnCurrencyChanged(int currency, int value, int, const std::string&) {
    if (ToResource(currency) == GetResourceType()) {
        SetCount(value);
    }
}

void ResourceCounter::Unsubscribe() {
    if (_subscribedId.empty()) {
        return;
    }
    _resourceUpdates.clear();
    _limitUpdates.clear();
    _currencyChanged.Reset();
    _subscribedId.clear();
}

Engine::Ref<ResourceReceiverCounter>
ResourceReceiverCounter::Create(ResourceType type, LimitedResourceReceiverBase& receiver,
                                Engine::Transform* parent) {
    const Engine::Ref<ResourceReceiverCounterFactory>& factory =
        ResourceReceiverCounterFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<ResourceReceiverCounter> counter = factory->Create(receiver.CounterType(), parent);
    // The result is empty when there is no factory or it makes no counter, so callers have to test
    // it.
    if (counter) {
        counter->Initialize(type, receiver);
    }
    return counter;
}

void ResourceReceiverCounter::Initialize(ResourceType type, LimitedResourceReceiverBase& receiver) {
    Transform().SetLocalPosition(Engine::Vector3::Zero());
    // The type and the receiver must both be set before UpdateCount, which asks the receiver for
    // the count of this type.
    SetResourceType(type);
    _resourceReceiver = Engine::Ref<LimitedResourceReceiverBase>::From(&receiver).Shared();
    UpdateCount(receiver.GetResourceStorage()->GetResource(type));
    Subscribe();
    if (UseCheck()) {
        CountWasChanged();
    }
}

// The check mark needs its image, the switch turned on, a living receiver and one of the four
// types below. A comparable counter falls to the default and keeps its numbers.
bool ResourceReceiverCounter::UseCheck() const {
    const Engine::Ref<LimitedResourceReceiverBase> receiver = Receiver();
    if (!_checkImage || !_isCheckEnable || !receiver) {
        return false;
    }
    switch (receiver->CounterType()) {
    case ResourceIndicatorType::Simple:
    case ResourceIndicatorType::Floor:
    case ResourceIndicatorType::TransparentBackground:
    case ResourceIndicatorType::HW24:
        return true;
    default:
        return false;
    }
}

void ResourceReceiverCounter::SetCheckParts(bool checkEnabled,
                                            Engine::Ref<Engine::UI::Image> backImage,
                                            Engine::Ref<Engine::SceneObject> checkImage,
                                            Engine::Ref<Engine::Sprite> defaultBackSprite,
                                            Engine::Ref<Engine::Sprite> checkBackSprite) {
    _isCheckEnable = checkEnabled;
    _backImage = std::move(backImage);
    _checkImage = std::move(checkImage);
    _defaultBackSprite = std::move(defaultBackSprite);
    _checkBackSprite = std::move(checkBackSprite);
}

void ResourceReceiverCounter::TryUnSubscribe() {
    _resourceUpdates.clear();
}

void ResourceReceiverCounter::Destroy() {
    TryUnSubscribe();
    // Without a receiver a later Subscribe returns early, so the counter cannot attach itself
    // again.
    _resourceReceiver.reset();
    ResourceIndicator::Destroy();
}

void ResourceReceiverCounter::OnEnable() {
    ResourceIndicator::OnEnable();
    // Before Initialize there is no receiver and this does nothing; on later enables it restores
    // what OnDisable dropped.
    Subscribe();
}

void ResourceReceiverCounter::OnDisable() {
    ResourceIndicator::OnDisable();
    TryUnSubscribe();
}

void ResourceReceiverCounter::OnDestroy() {
    TryUnSubscribe();
}

std::string ResourceReceiverCounter::GetCounterText() {
    if (const Engine::Ref<LimitedResourceReceiverBase> receiver = Receiver();
        receiver && receiver->CounterType() == ResourceIndicatorType::Comparable) {
        return Short(_currentCount) + "/" + Short(_targetCount);
    }
    return ResourceIndicator::GetCounterText();
}

void ResourceReceiverCounter::CountWasChanged() {
    if (UseCheck()) {
        // The number is what is still missing, so 0 means the delivery is complete: the check mark
        // then takes the place of the text.
        const bool done = Count() == 0;
        if (_backImage) {
            _backImage->SetSprite(done ? _checkBackSprite : _defaultBackSprite);
        }
        _checkImage->SetActive(done);
        if (Counter()) {
            Counter()->SceneObject()->SetActive(!done);
        }
    }
    RebuildLayout(*SceneObject());
}

Engine::Ref<LimitedResourceReceiverBase> ResourceReceiverCounter::Receiver() const {
    // The receiver is held weakly, so the counter does not keep it alive. Once it is gone the
    // result is empty, which the callers test for.
    return Engine::Ref<LimitedResourceReceiverBase>(_resourceReceiver.lock());
}

void ResourceReceiverCounter::UpdateCount(int delivered) {
    // With 3 delivered of 10 wanted, the fields become 3 and 10 and SetCount gets 7; a comparable
    // counter shows the first two, the others the 7. Both fields are set before SetCount because
    // the text is built from them.
    _currentCount = delivered;
    const Engine::Ref<LimitedResourceReceiverBase> receiver = Receiver();
    _targetCount = receiver ? receiver->GetCount(GetResourceType()) : 0;
    SetCount(_targetCount - delivered);
}

void ResourceReceiverCounter::Subscribe() {
    const Engine::Ref<LimitedResourceReceiverBase> receiver = Receiver();
    // A list with entries means already subscribed, so Initialize and OnEnable may both call this
    // without doubling the updates.
    if (!_resourceUpdates.empty() || !receiver) {
        return;
    }
    Engine::Ref<ResourceStorage> storage = receiver->GetResourceStorage();
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!storage || !save) {
        return;
    }
    _resourceUpdates = save->SubscribeResourceUpdates(storage->Id(), this,
                                                      &ResourceReceiverCounter::OnResourceUpdated);
}

void ResourceReceiverCounter::OnResourceUpdated(ResourceType type, int count, int,
                                                const std::string&) {
    if (type == GetResourceType()) {
        UpdateCount(count);
    }
}

Engine::Ref<ResourceIconPopup> ResourceIconPopup::Create(ResourceType type,
                                                         const Engine::Vector3& position) {
    const Engine::Ref<ResourceIconPopupFactory>& factory = ResourceIconPopupFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<ResourceIconPopup> popup = factory->Create();
    popup->Initialize(type, position);
    return popup;
}

Runtime::Event<const ResourceIconPopup&>& ResourceIconPopup::Shown() {
    // A single event shared by all popups, created on the first call.
    static Runtime::Event<const ResourceIconPopup&> event;
    return event;
}

void ResourceIconPopup::Initialize(ResourceType type, const Engine::Vector3& position) {
    _type = type;
    SetResourceIcon(*_image, type);
    Transform().SetPosition(position);
    Engine::UI::Image& image = *_image;
    // The icon starts invisible, as the first fade below runs up to full alpha.
    Loomwork::UI::SetGraphicAlpha(image, 0);
    auto color = [&image] {
        return image.Color();
    };
    auto setColor = [&image](Engine::Color value) {
        image.SetColor(value);
    };
    _sequence.Kill();
    // The rise and the fade-in start together, and the fade-out waits for the longer of them. A
    // move of 0.5 s with fades of 0.2 s would start fading out at 0.5 s and destroy the popup at
    // 0.7 s.
    _sequence = Engine::Tweens::Sequence()
                    .Append(Engine::TransformTweens::LocalMoveY(
                        Transform(), Transform().LocalPosition().y + _distance, _moveTime))
                    .Join(Engine::Tweens::ToAlpha(color, setColor, 1, _fadeTime))
                    .Append(Engine::Tweens::ToAlpha(color, setColor, 0, _fadeTime))
                    .AppendCallback([this] { Destroy(); })
                    .SetLink(SceneObject());
    // Raised last, so that listeners get a popup whose type, position and animation are already
    // set.
    Shown().Raise(*this);
}

RUNTIME_RECORD_CONVERSIONS(ResourceIndicator)
ENGINE_COMPONENT_TYPE(ResourceIndicator)
RUNTIME_RECORD_CONVERSIONS(ResourceCounter)
RUNTIME_RECORD_CONVERSIONS(ResourceReceiverCounter)
RUNTIME_RECORD_CONVERSIONS(ResourceReceiverCounterFactory)
RUNTIME_RECORD_CONVERSIONS(ResourceIconPopup)

void RegisterResourceIndicatorComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceIndicator>();
    ComponentTypes::Register<ResourceCounter>();
    ComponentTypes::Register<ResourceReceiverCounter>();
    ComponentTypes::Register<ResourceReceiverCounterFactory>();
    ComponentTypes::Register<ResourceIconPopup>();
    ComponentTypes::Register<ResourceIconPopupFactory>();
    // The list of counters is registered along with the widgets, although it is declared in a
    // header of its own.
    ComponentTypes::Register<ResourceCountersList>();
}

}  // namespace Game
