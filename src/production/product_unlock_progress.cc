/*
 * Turns a resource receiver's progress into things seen in the scene. A progress view gets the
 * fill pushed by FillAmountUpdated, or pulled by UpdateResource on subscribing and when a
 * blueprint is used; both paths end in the virtual SetValue, which moves a shade or shows and
 * hides building parts. The cell effect and the chest drop ignore partial progress and wait for
 * the receiver's Full event. A _subscribed flag guards the subscriptions, so a change of receiver
 * has to unsubscribe first.
 */
#include "production/product_unlock_progress.h"

#include <algorithm>

#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/graphics.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/shader.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/limited_resource_receiver.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

void BaseProductUnlockProgress::Initialize(LimitedResourceReceiverBase& receiver) {
    // Must come first: with _subscribed still set, the subscribe call below would return early and
    // the view would keep following the earlier receiver.
    UnsubscribeResourceUpdatedEvent();
    _resourceReceiver = Engine::Ref<LimitedResourceReceiverBase>::From(&receiver);
    SubscribeResourceUpdatedEvent();
}

const std::string& BaseProductUnlockProgress::ProductId() const {
    // Static, because the returned reference has to outlive the call.
    static const std::string none;
    return _resourceReceiver ? _resourceReceiver->ProductId() : none;
}

void BaseProductUnlockProgress::UpdateResource() {
    if (_resourceReceiver) {
        SetValue(_resourceReceiver->GetFillAmount());
    }
}

void BaseProductUnlockProgress::SubscribeResourceUpdatedEvent() {
    if (_subscribed || !_resourceReceiver) {
        return;
    }
    _blueprintUsed = _resourceReceiver->BlueprintUsed.Subscribe(
        this, &BaseProductUnlockProgress::UpdateResource);
    _fillAmountUpdated =
        _resourceReceiver->FillAmountUpdated.Subscribe(this, &BaseProductUnlockProgress::SetValue);
    // The events tell of later changes, so the present fill is pulled once here; otherwise the
    // view would keep its old look until the next change.
    UpdateResource();
    _subscribed = true;
}

void BaseProductUnlockProgress::UnsubscribeResourceUpdatedEvent() {
    if (!_subscribed) {
        return;
    }
    _blueprintUsed.Reset();
    _fillAmountUpdated.Reset();
    _subscribed = false;
}

Engine::Ref<ProductUnlockProgress>
ProductUnlockProgress::Create(LimitedResourceReceiverBase& receiver) {
    const Engine::Ref<ProductUnlockProgressFactory>& factory =
        ProductUnlockProgressFactory::Instance();
    if (!factory) {
        return {};
    }
    // With the canvas as parent, the pose that Initialize resets is relative to it; a receiver
    // without a canvas gives a null parent.
    Engine::Ref<ProductUnlockProgress> progress =
        factory->Create(receiver.Canvas() ? &receiver.Canvas()->Transform() : nullptr);
    if (progress) {
        progress->Initialize(receiver);
    }
    return progress;
}

void ProductUnlockProgress::Initialize(LimitedResourceReceiverBase& receiver) {
    // Subscribing in the base already calls this class's SetValue, so the shade is set before the
    // icon is looked up.
    BaseProductUnlockProgress::Initialize(receiver);
    Transform().SetLocalPosition(Engine::Vector3::Zero());
    Transform().SetLocalScale(Engine::Vector3::One());
    Transform().SetLocalRotation(Engine::Quaternion::Identity());
    const SpriteReference* icon =
        GameSettings::Get().ProductsSettings().GetProductIcon(receiver.ProductId());
    if (icon != nullptr && icon->Asset()) {
        SetSprite(Engine::Ref<Engine::Sprite>(icon->Asset()));
    }
}

void ProductUnlockProgress::SetValue(float value) {
    if (_shade) {
        // A value of 0.25 leaves 0.75 shaded; 1.2 is clamped to 1 and leaves no shade.
        _shade->SetFillAmount(1 - std::clamp(value, 0.0f, 1.0f));
    }
}

void ProductUnlockProgress::SetSprite(Engine::Ref<Engine::Sprite> sprite) {
    if (!_icon) {
        return;
    }
    _icon->SetSprite(sprite);
    // The height test avoids a division by zero. A 128 by 64 sprite gives a ratio of 2; without a
    // sprite the fitter keeps its last ratio.
    if (_fitter && sprite && sprite->Rect().height > 0) {
        _fitter->SetAspectRatio(sprite->Rect().width / sprite->Rect().height);
    }
}

void BuildingUnlockProgressPart::Awake() {
    // Without the flag nothing is collected, and FlashRoutine ends at once on the empty list.
    if (!_showFlash) {
        return;
    }
    _filtersToFlash = SceneObject()->GetComponentsInChildren<Engine::MeshFilter>(true);
    _flashMaterial = Engine::Material::Create("Flash");
}

void BuildingUnlockProgressPart::Flash() {
    // Two running fades would both write the alpha of the one _flashMaterial, so the old one is
    // stopped and the fade starts again from full white.
    StopRoutine(_flashRoutine);
    _flashRoutine = StartRoutine(FlashRoutine());
}

Engine::Routine BuildingUnlockProgressPart::FlashRoutine() {
    if (_filtersToFlash.empty() || !_flashMaterial) {
        co_return;
    }
    static const int colorId = Engine::Shader::PropertyToID("_Color");
    // The extra draw is repeated after each yield. With frames of 0.25 s the alpha goes 1, 0.75,
    // 0.5, 0.25, 0, which makes five draws per mesh.
    for (float t = 1; t >= 0; t -= Engine::Time::DeltaTime()) {
        _flashMaterial->SetColor(colorId, Engine::Color{1, 1, 1, t});
        for (const Engine::Ref<Engine::MeshFilter>& filter : _filtersToFlash) {
            if (filter && filter->SharedMesh()) {
                Engine::Graphics::DrawMesh(
                    filter->SharedMesh(), filter->Transform().LocalToWorldMatrix(), _flashMaterial);
            }
        }
        co_yield nullptr;
    }
}

void BuildingUnlockProgressPart::RefreshObstacle() {
    if (_navMeshObstacle) {
        // Switching it off and on makes the obstacle take in the part's final size; it ends up
        // enabled even if it was off before.
        _navMeshObstacle->SetEnabled(false);
        _navMeshObstacle->SetEnabled(true);
    }
}

void BuildingUnlockProgressPart::Show() {
    // BuildingUnlockProgress calls this on each fill update inside the range, so an active part
    // must not start growing again; it switches the replaced pieces off without a tween.
    if (SceneObject()->ActiveSelf()) {
        for (const Engine::Ref<BuildingUnlockProgressPart>& part : _partsToHide) {
            if (part) {
                part->SceneObject()->SetActive(false);
            }
        }
        return;
    }
    SceneObject()->SetActive(true);
    // Zero scale keeps the part unseen during _delay, although its object is already active.
    Transform().SetLocalScale(Engine::Vector3::Zero());
    _sequence.Kill();
    _sequence = Engine::Tweens::Sequence();
    _sequence.SetId(this);
    _sequence.AppendInterval(_delay);
    // This callback uses the part itself. OnDisable kills the sequence, so hiding the part during
    // the delay also cancels the effect and the flash.
    _sequence.AppendCallback([this] {
        if (_vfx != CustomVfxType::None) {
            PlayerServices::Current().CreateVfx(_vfx, Transform().Position(),
                                                Engine::Quaternion::Identity());
        }
        if (_showFlash) {
            Flash();
        }
    });
    // OutBack overshoots the full size before settling, so the obstacle is refreshed on
    // completion, when the scale is final.
    _sequence.Append(Engine::TransformTweens::Scale(Transform(), 1.0f, _showTime)
                         .SetEase(Engine::Ease::OutBack)
                         .OnComplete([this] { RefreshObstacle(); }));
    for (const Engine::Ref<BuildingUnlockProgressPart>& part : _partsToHide) {
        if (!part) {
            continue;
        }
        // Append runs the shrinks one after another: with the default times and no delay, growth
        // ends at 0.5 s and two pieces are gone at 0.65 s and 0.8 s.
        _sequence.Append(Engine::TransformTweens::Scale(part->Transform(), 0.0f, _partsToHideTime));
        // Captures its own copy of the reference, since _partsToHide may be cleared before this
        // runs, and tests it again because the piece may be gone by then.
        _sequence.AppendCallback([part] {
            if (part) {
                part->SceneObject()->SetActive(false);
            }
        });
    }
}

void BuildingUnlockProgressPart::Hide() {
    if (SceneObject()->ActiveSelf()) {
        SceneObject()->SetActive(false);
    }
}

void BuildingUnlockProgressPart::DestroyHiddenParts() {
    for (const Engine::Ref<BuildingUnlockProgressPart>& part : _partsToHide) {
        if (part) {
            Engine::Object::Destroy(part->SceneObject().Get());
        }
    }
    _partsToHide.clear();
}

void BuildingUnlockProgress::SetValue(float value) {
    // Both ends of a range count, so parts ranged 0 to 0.5 and 0.5 to 1 are both visible at
    // exactly 0.5.
    for (const Engine::Ref<BuildingUnlockProgressPart>& part : _parts) {
        if (part) {
            part->UpdateVisibility(value);
        }
    }
}

void BuildingUnlockProgress::SetAsBuiltAndClear() {
    for (const Engine::Ref<BuildingUnlockProgressPart>& part : _parts) {
        if (!part) {
            continue;
        }
        // Activates the part directly instead of through Show, so a finished building appears
        // without delay, growth or effects. A part ranged 0 to 0.5 fails this test and is
        // destroyed.
        if (part->IsVisible(1)) {
            part->DestroyHiddenParts();
            part->SceneObject()->SetActive(true);
        } else {
            Engine::Object::Destroy(part->SceneObject().Get());
        }
    }
}

void CellUnlockVfx::SetReceiver(Engine::Ref<LimitedResourceReceiver> receiver) {
    // Used here as a plain unsubscribe: it clears _subscribed, without which Awake would skip the
    // new receiver. A null receiver leaves the object unsubscribed.
    OnDestroy();
    _resourceReceiver = std::move(receiver);
    Awake();
}

void CellUnlockVfx::Awake() {
    if (_resourceReceiver && !_subscribed) {
        _full = _resourceReceiver->Full.Subscribe(this, &CellUnlockVfx::OnFull);
        _subscribed = true;
    }
}

void CellUnlockVfx::OnDestroy() {
    _full.Reset();
    _subscribed = false;
}

void CellUnlockVfx::OnFull() {
    // Flat and at kStartHeight, the cell starts below the ground; x and z keep their place.
    Transform().SetLocalScale({1, 0, 1});
    Engine::Vector3 position = Transform().Position();
    position.y = kStartHeight;
    Transform().SetPosition(position);
    _sequence.Kill();
    _sequence = Engine::Tweens::Sequence();
    _sequence.SetId(this);
    _sequence.Append(Engine::TransformTweens::Scale(Transform(), 1.0f, kRiseTime)
                         .SetEase(Engine::Ease::OutBack));
    // Join runs the move alongside the scaling, so the cell gains height while it rises to y = 0,
    // both within kRiseTime.
    _sequence.Join(
        Engine::TransformTweens::Move(Transform(), {position.x, 0, position.z}, kRiseTime)
            .SetEase(Engine::Ease::OutBack));
    // The effects start at once at the final ground position and do not follow the rising cell.
    for (CustomVfxType vfx : _vfxs) {
        PlayerServices::Current().CreateVfx(vfx, {position.x, 0, position.z},
                                            Engine::Quaternion::Identity());
    }
}

void ProductUnlockSpawnChest::SetReceiver(Engine::Ref<LimitedResourceReceiver> receiver) {
    OnDestroy();
    _resourceReceiver = std::move(receiver);
    Awake();
}

void ProductUnlockSpawnChest::Awake() {
    // Read on waking and again on SetReceiver; a later change of the services' answer does not
    // reach _chance by itself.
    _chance = ProductionServices::Current().ChestOfferDropChance();
    if (_resourceReceiver && !_subscribed) {
        _full = _resourceReceiver->Full.Subscribe(this, &ProductUnlockSpawnChest::Spawn);
        _subscribed = true;
    }
}

void ProductUnlockSpawnChest::OnDestroy() {
    _full.Reset();
    _subscribed = false;
}

void ProductUnlockSpawnChest::Spawn() {
    StartRoutine(SpawnRoutine());
}

Engine::Routine ProductUnlockSpawnChest::SpawnRoutine() {
    co_yield Engine::WaitForSeconds{1};
    // The cast keeps the division from being an integer one: a chance of 25 gives 0.25, where 25 /
    // 100 would give 0.
    if (Engine::Random::Value() <= static_cast<float>(_chance) / 100) {
        ProductionServices::Current().DropChestOffer(Transform().Position(), Placement);
    }
}

// Each name here has an ELSEWHERE line in the header; keep the two lists in step.
RUNTIME_RECORD_CONVERSIONS(ProductUnlockProgress)
RUNTIME_RECORD_CONVERSIONS(BuildingUnlockProgressPart)
RUNTIME_RECORD_CONVERSIONS(BuildingUnlockProgress)
RUNTIME_RECORD_CONVERSIONS(CellUnlockVfx)
RUNTIME_RECORD_CONVERSIONS(ProductUnlockSpawnChest)
RUNTIME_RECORD_CONVERSIONS(ProductPrice)

void RegisterProductUnlockProgressComponentTypes() {
    using Engine::ComponentTypes;
    // BaseProductUnlockProgress is left out because it is abstract; its receiver field reaches the
    // derived views through their Fields().
    ComponentTypes::Register<ProductUnlockProgress>();
    ComponentTypes::Register<ProductUnlockProgressFactory>();
    ComponentTypes::Register<BuildingUnlockProgressPart>();
    ComponentTypes::Register<BuildingUnlockProgress>();
    ComponentTypes::Register<CellUnlockVfx>();
    ComponentTypes::Register<ProductUnlockSpawnChest>();
    ComponentTypes::Register<ProductPrice>();
}

}  // namespace Game
