#pragma once

// The views of a receiver's progress (they hold nothing but scene state):
// - ProductUnlockProgress: the product's icon on the price canvas with a shade that shrinks as
//   the receiver fills.
// - BuildingUnlockProgress: pieces of a building that pop up, each in its own range of progress,
//   replacing the earlier pieces they stand for; a piece may flash white for a second as it
//   shows, and refreshes its navigation obstacle once grown so agents walk around its new shape.
// - CellUnlockVfx: a bought land cell rises from below with its effects.
// - ProductUnlockSpawnChest: a bought product sometimes drops a chest offer a second later.
// - ProductPrice: names the receiver whose price an object shows.

#include <string>
#include <tuple>
#include <vector>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/navigation/nav_mesh_obstacle.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/aspect_ratio_fitter.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/custom_vfx_type.h"

namespace Game {

class LimitedResourceReceiverBase;
class LimitedResourceReceiver;

// Follows a receiver's fill from enabling (or Initialize) to disabling.
class BaseProductUnlockProgress : public FactoryProduct {
public:
    virtual void SetValue(float value) = 0;

    virtual void Initialize(LimitedResourceReceiverBase& receiver);

    const std::string& ProductId() const;

    void UpdateResource();

    void SubscribeResourceUpdatedEvent();

    void UnsubscribeResourceUpdatedEvent();

    template <class Self = BaseProductUnlockProgress>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceReceiver", &Self::_resourceReceiver)};
    }

protected:
    void OnEnable() override { SubscribeResourceUpdatedEvent(); }

    void OnDisable() override { UnsubscribeResourceUpdatedEvent(); }

    const Engine::Ref<LimitedResourceReceiverBase>& Receiver() const { return _resourceReceiver; }

private:
    Engine::Ref<LimitedResourceReceiverBase> _resourceReceiver;
    bool _subscribed = false;
    Runtime::ScopedSubscription _blueprintUsed;
    Runtime::ScopedSubscription _fillAmountUpdated;
};

RUNTIME_TYPE_NAME(BaseProductUnlockProgress, "Game.BaseProductUnlockProgress")

class ProductUnlockProgress final : public BaseProductUnlockProgress {
public:
    // One from its factory under the receiver's price canvas, following the receiver; none
    // without a factory.
    static Engine::Ref<ProductUnlockProgress> Create(LimitedResourceReceiverBase& receiver);

    // Follows the receiver, resets the local pose and shows the product's icon.
    void Initialize(LimitedResourceReceiverBase& receiver) override;

    // The shade covers 1 - value, the value clamped to 0..1.
    void SetValue(float value) override;

    // The fitter takes the sprite's aspect ratio.
    void SetSprite(Engine::Ref<Engine::Sprite> sprite);

    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::Image> shade,
                  Engine::Ref<Engine::UI::AspectRatioFitter> fitter) {
        _icon = std::move(icon);
        _shade = std::move(shade);
        _fitter = std::move(fitter);
    }

    template <class Self = ProductUnlockProgress>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(BaseProductUnlockProgress::Fields<Self>(),
                              std::tuple{Field("_icon", &Self::_icon),
                                         Field("_shade", &Self::_shade),
                                         Field("_fitter", &Self::_fitter)});
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::AspectRatioFitter> _fitter;
};

RUNTIME_TYPE_NAME(ProductUnlockProgress, "Game.ProductUnlockProgress")

class ProductUnlockProgressFactory final
    : public Factory<ProductUnlockProgressFactory, ProductUnlockProgress> {};

RUNTIME_TYPE_NAME(ProductUnlockProgressFactory, "Game.ProductUnlockProgressFactory")

// A range of progress (0..1), both ends included.
struct ProgressLimits {
    float min = 0;
    float max = 1;

    template <class Self = ProgressLimits>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Min", &Self::min), Field("Max", &Self::max)};
    }
};

class BuildingUnlockProgressPart final : public Engine::Behaviour {
public:
    bool IsVisible(float progress) const {
        return _limits.min <= progress && progress <= _limits.max;
    }

    void UpdateVisibility(float progress) {
        if (IsVisible(progress)) {
            Show();
        } else {
            Hide();
        }
    }

    // Grows into view after its delay (with its effect), then shrinks away the pieces it
    // replaces; a part already shown only hides those pieces.
    void Show();

    void Hide();

    void DestroyHiddenParts();

    void SetLimits(float min, float max) { _limits = {min, max}; }

    void SetDelay(float delay) { _delay = delay; }

    void SetPartsToHide(std::vector<Engine::Ref<BuildingUnlockProgressPart>> parts) {
        _partsToHide = std::move(parts);
    }

    void SetNavMeshObstacle(Engine::Ref<Engine::NavMeshObstacle> obstacle) {
        _navMeshObstacle = std::move(obstacle);
    }

    // Before the part wakes: the meshes below it are collected then.
    void SetShowFlash(bool value) { _showFlash = value; }

    // The part's own copy of the "Flash" material; none unless it flashes.
    const Engine::Ref<Engine::Material>& FlashMaterial() const { return _flashMaterial; }

    // Draws the collected meshes once more in white, fading out over a second.
    void Flash();

    template <class Self = BuildingUnlockProgressPart>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_navMeshObstacle", &Self::_navMeshObstacle),
                          Field("_vfx", &Self::_vfx),
                          Field("_limits", &Self::_limits),
                          Field("_delay", &Self::_delay),
                          Field("_partsToHide", &Self::_partsToHide),
                          Field("_partsToHideTime", &Self::_partsToHideTime),
                          Field("_showTime", &Self::_showTime),
                          Field("_showFlash", &Self::_showFlash)};
    }

protected:
    void Awake() override;

    void OnDisable() override { _sequence.Kill(); }

private:
    Engine::Routine FlashRoutine();
    void RefreshObstacle();

    Engine::Ref<Engine::NavMeshObstacle> _navMeshObstacle;
    bool _showFlash = false;
    std::vector<Engine::Ref<Engine::MeshFilter>> _filtersToFlash;
    Engine::Ref<Engine::Material> _flashMaterial;
    Engine::RoutineHandle _flashRoutine;
    CustomVfxType _vfx = CustomVfxType::None;
    ProgressLimits _limits;
    float _delay = 0;
    std::vector<Engine::Ref<BuildingUnlockProgressPart>> _partsToHide;
    float _partsToHideTime = 0.15f;
    float _showTime = 0.5f;
    Engine::Sequence _sequence;
};

RUNTIME_TYPE_NAME(BuildingUnlockProgressPart, "Game.BuildingUnlockProgressPart")

class BuildingUnlockProgress final : public BaseProductUnlockProgress {
public:
    void SetValue(float value) override;

    // The parts whose range holds 1 stay (their replaced pieces destroyed); the others go.
    void SetAsBuiltAndClear();

    void SetParts(std::vector<Engine::Ref<BuildingUnlockProgressPart>> parts) {
        _parts = std::move(parts);
    }

    template <class Self = BuildingUnlockProgress>
    static constexpr auto Fields() {
        return std::tuple_cat(BaseProductUnlockProgress::Fields<Self>(),
                              std::tuple{Runtime::Field("_parts", &Self::_parts)});
    }

private:
    std::vector<Engine::Ref<BuildingUnlockProgressPart>> _parts;
};

RUNTIME_TYPE_NAME(BuildingUnlockProgress, "Game.BuildingUnlockProgress")

class CellUnlockVfx final : public Engine::Behaviour {
public:
    static constexpr float kStartHeight = -2;
    static constexpr float kRiseTime = 0.3f;

    void SetReceiver(Engine::Ref<LimitedResourceReceiver> receiver);

    void SetVfxs(std::vector<CustomVfxType> vfxs) { _vfxs = std::move(vfxs); }

    template <class Self = CellUnlockVfx>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceReceiver", &Self::_resourceReceiver),
                          Field("_vfxs", &Self::_vfxs)};
    }

protected:
    void Awake() override;

    void OnDisable() override { _sequence.Kill(); }

    void OnDestroy() override;

private:
    void OnFull();

    Engine::Ref<LimitedResourceReceiver> _resourceReceiver;
    std::vector<CustomVfxType> _vfxs;
    Engine::Sequence _sequence;
    bool _subscribed = false;
    Runtime::ScopedSubscription _full;
};

RUNTIME_TYPE_NAME(CellUnlockVfx, "Game.CellUnlockVfx")

class ProductUnlockSpawnChest final : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "product_unlock_spawn_chest";

    void SetReceiver(Engine::Ref<LimitedResourceReceiver> receiver);

    template <class Self = ProductUnlockSpawnChest>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceReceiver", &Self::_resourceReceiver)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Spawn();
    Engine::Routine SpawnRoutine();

    Engine::Ref<LimitedResourceReceiver> _resourceReceiver;
    int _chance = 0;
    bool _subscribed = false;
    Runtime::ScopedSubscription _full;
};

RUNTIME_TYPE_NAME(ProductUnlockSpawnChest, "Game.ProductUnlockSpawnChest")

class ProductPrice final : public Engine::Behaviour {
public:
    const Engine::Ref<Game::LimitedResourceReceiver>& Receiver() const { return _resourceReceiver; }

    template <class Self = ProductPrice>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceReceiver", &Self::_resourceReceiver)};
    }

private:
    Engine::Ref<Game::LimitedResourceReceiver> _resourceReceiver;
};

RUNTIME_TYPE_NAME(ProductPrice, "Game.ProductPrice")

// The conversions of these components' fields compile once, in product_unlock_progress.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ProductUnlockProgress);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingUnlockProgressPart);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingUnlockProgress);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CellUnlockVfx);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ProductUnlockSpawnChest);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ProductPrice);

}  // namespace Game
