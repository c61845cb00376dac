/*
 * Redraws storage views from the resource counts in the save, in two families. The step views turn
 * a count into the index of the last visible object, through LastShownStep, and Show switches the
 * row to match. The following views redraw through UpdateView and also listen for a change of the
 * storage's entity id, since the save subscription is made by id. Both families draw once on
 * enabling if they can, then on every update, and drop their subscriptions on disabling.
 */
#include "production/storage_fill_views.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "world/custom_vfx_type.h"

namespace Game {

namespace {

constexpr float kBounceScale = 1.5f;
constexpr float kBounceHalfTime = 0.15f;
constexpr float kMaxFillValue = 0.999f;
constexpr float kScaleGrowth = 0.3f;

// The count of `type` in the product's authored price, 0 when it does not ask for it.
int FullAmount(const LimitedResourceReceiverBase& receiver, ResourceType type) {
    // A product without a price gives null and counts as 0, which PercentFillStorageView treats as
    // nothing to show.
    const std::vector<ResourceSet>* price =
        GameSettings::Get().ProductsSettings().GetProductPrice(receiver.ProductId(), false);
    if (price == nullptr) {
        return 0;
    }
    // The first entry of the type decides; further entries of the same type are not added up.
    for (const ResourceSet& set : *price) {
        if (set.Type() == type) {
            return set.Count();
        }
    }
    return 0;
}

}  // namespace

void StorageStepsView::OnEnable() {
    if (_resourceStorage) {
        _subscription = CurrentSaveArea<ResourceStorageArea>()->SubscribeResourceUpdates(
            _resourceStorage->Id(), this, &StorageStepsView::OnResourceUpdated);
    }
    // A full receiver overrides the stored count, so the whole row shows whatever the storage
    // holds. Neither branch asks for the sound, but puffs and bounces still play on enabling if
    // they are switched on.
    if (_receiver && _receiver->IsFull()) {
        FillCompletely();
    } else {
        UpdateFilling(false);
    }
}

void StorageStepsView::OnDisable() {
    // Finds the bounces by the id that Show gives them, so none goes on scaling a step after the
    // view is off.
    Engine::Tweens::Kill(this);
    _subscription.clear();
}

void StorageStepsView::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    UpdateFilling(true);
}

void StorageStepsView::Show(int last, bool feedback) {
    bool shown = false;
    for (std::size_t i = 0; i < _views.size(); ++i) {
        const Engine::Ref<Engine::SceneObject>& view = _views[i];
        // An empty slot is skipped but keeps its index, so the later steps do not move up.
        if (!view) {
            continue;
        }
        // The index is cast to int because `last` may be -1: compared as unsigned, -1 would become
        // the largest value and show every step. With three views and `last` 1, views 0 and 1 are
        // on and view 2 is off.
        const bool active = static_cast<int>(i) <= last;
        view->SetActive(active);
        if (!active) {
            continue;
        }
        shown = true;
        if (_swapWithPoof) {
            PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof,
                                                view->Transform().Position(),
                                                Engine::Quaternion::Identity());
        }
        if (_swapWithBounce) {
            Engine::Tweens::Kill(this);
            Engine::Sequence bounce = Engine::Tweens::Sequence();
            bounce.SetId(this);
            bounce.Append(
                Engine::TransformTweens::Scale(view->Transform(), kBounceScale, kBounceHalfTime)
                    .SetEase(Engine::Ease::OutSine));
            bounce.Append(Engine::TransformTweens::Scale(view->Transform(), 1.0f, kBounceHalfTime)
                              .SetEase(Engine::Ease::InSine));
        }
    }
    // Outside the loop, so a redraw that shows five steps still plays one sound.
    if (feedback && shown && _swapWithSound) {
        ProductionServices::Current().PlayPutAnimalFeedback();
    }
    // Comes last, when the active states of the whole row are settled.
    if (_staticBatch) {
        _staticBatch->Batch();
    }
}

int PercentFillStorageView::LastShownStep() const {
    const int full = _receiver ? FullAmount(*_receiver, _resourceType) : 0;
    if (!_resourceStorage || full <= 0) {
        return -1;
    }
    const double f = static_cast<double>(_resourceStorage->GetResource(_resourceType))
                     / static_cast<double>(full);
    const int n = static_cast<int>(_views.size());
    // With 4 views, 5 held of 10 gives 0.5 * 4 - 1 = 1, so views 0 and 1 show. 3 held of 8 gives
    // 0.5, which rounds to the even 0. 1 held of 10 gives -0.6, which the clamp lifts to 0: any
    // positive amount shows at least the first step.
    const double c = f >= 1 ? n - 1 : f * n - 1;
    return f <= 0 ? -1 : std::clamp(static_cast<int>(std::nearbyint(c)), 0, n - 1);
}

int ResourceStorageDiscreteFillView::LastShownStep() const {
    // Turns a count into an index: 3 held gives 2, so three views show, and an empty or absent
    // storage gives -1. A count beyond the number of views simply shows them all.
    return (_resourceStorage ? _resourceStorage->GetResource(_resourceType) : 0) - 1;
}

void StorageFollowingView::OnEnable() {
    if (!_resourceStorage) {
        return;
    }
    const Engine::Ref<EntityId>& entity = _resourceStorage->GetEntityId();
    if (entity) {
        // Subscribed whether or not the id is valid yet, so an id assigned or changed later still
        // reaches OnIdChanged.
        _idChanged = entity->IdChanged.Subscribe(this, &StorageFollowingView::OnIdChanged);
        _entityListened = entity;
    }
    if (entity && entity->IsValid()) {
        Listen();
    }
}

void StorageFollowingView::OnDisable() {
    _idChanged.Reset();
    _entityListened = nullptr;
    _subscription.clear();
}

void StorageFollowingView::Listen() {
    _subscription = CurrentSaveArea<ResourceStorageArea>()->SubscribeResourceUpdates(
        _resourceStorage->Id(), this, &StorageFollowingView::OnResourceUpdated);
    // Draws the counts already held, without waiting for the next change.
    UpdateView();
}

void StorageFollowingView::OnIdChanged(EntityId& entity, const std::string&, const std::string&) {
    // Updates of the old id must stop first. If the new id is invalid, the view keeps its last
    // picture and waits for another id change.
    _subscription.clear();
    if (entity.IsValid()) {
        Listen();
    }
}

void StorageFollowingView::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    UpdateView();
}

void ResourceStorageFillView::UpdateView() {
    const int limit = _resourceStorage ? _resourceStorage->GetResourceLimit() : 0;
    if (limit <= 0) {
        return;
    }
    const int total = _resourceStorage->GetResourcesTotal();
    if (_fillingAnimator) {
        // 40 held of 50 gives 0.8; 50 of 50 is cut from 1 to 0.999.
        _fillingAnimator->SetFloat(
            Engine::Animator::StringToHash("Value"),
            std::clamp(static_cast<float>(total) / static_cast<float>(limit), 0.0f, kMaxFillValue));
        _fillingAnimator->Update(0);
    }
    const bool full = total == limit;
    // Sent on a change of state only. The state is remembered only once an animator has been told,
    // so while none is set the next redraw tries again.
    if (_fullBackpackAnimation && full != _fullBackpack && _characterAnimator) {
        _characterAnimator->SetFloat(Engine::Animator::StringToHash("FullBackpack"),
                                     full ? 1.0f : 0.0f);
        _fullBackpack = full;
    }
    // A redraw during the wait needs no second routine: the pending batch runs later and covers it
    // too.
    if (_staticBatch && SceneObject()->ActiveInHierarchy() && !_batchRoutine.IsRunning()) {
        _batchRoutine = StartRoutine(BatchNextFrame());
    }
}

Engine::Routine ResourceStorageFillView::BatchNextFrame() {
    co_yield nullptr;
    // Checked again because the batch may have been replaced or cleared during the wait.
    if (_staticBatch) {
        _staticBatch->Batch();
    }
}

void ResourceStorageScaleFillView::UpdateView() {
    const int limit = _resourceStorage ? _resourceStorage->GetResourceLimit() : 0;
    if (!_root || limit <= 0) {
        return;
    }
    const float fill = std::clamp(static_cast<float>(_resourceStorage->GetResourcesTotal())
                                      / static_cast<float>(limit),
                                  0.0f, 1.0f);
    // Sets the scale from one rather than multiplying the current one, so repeated redraws do not
    // add up: 25 held of 50 always gives 1.15.
    _root->Transform().SetLocalScale(Engine::Vector3::One() * (1 + kScaleGrowth * fill));
}

RUNTIME_RECORD_CONVERSIONS(PercentFillStorageView)
RUNTIME_RECORD_CONVERSIONS(ResourceStorageDiscreteFillView)
RUNTIME_RECORD_CONVERSIONS(ResourceStorageFillView)
RUNTIME_RECORD_CONVERSIONS(ResourceStorageScaleFillView)

void RegisterStorageFillViewsComponentTypes() {
    using Engine::ComponentTypes;
    // The two base classes are left out: they are abstract, so no scene object could hold one
    // directly.
    ComponentTypes::Register<PercentFillStorageView>();
    ComponentTypes::Register<ResourceStorageDiscreteFillView>();
    ComponentTypes::Register<ResourceStorageFillView>();
    ComponentTypes::Register<ResourceStorageScaleFillView>();
    // The views' batch of their piles.
    ComponentTypes::Register<StaticBatch>();
    // The looks of the logs that pile up on the building sites and of the plankmill's planks.
    Engine::RegisterBuiltInMaterials({"Site_Log", "Site_Bark", "Mill_Plank"});
}

}  // namespace Game
