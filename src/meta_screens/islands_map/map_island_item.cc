/*
 * Turns a state value into the look of one map island. SetState picks the lock, info block and
 * tint, while the choice between the coloured and the flat model is made separately in ShowModels,
 * ForceOpen and the opening animation. SetIsland creates the models; later the item either jumps
 * to the opened look through ForceOpen or plays AnimateIslandOpening, which ends by calling
 * SetState itself. Both paths rescale the icons gathered by SetResources, so it has to run first
 * for the icons to take part. Tweens carry the item as their id, so OnDestroy can stop them
 * together.
 */
#include "meta_screens/islands_map/map_island_item.h"

#include <algorithm>
#include <array>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hud/flag_view.h"
#include "hud/game/flag.h"
#include "hud/ui_3d_scene.h"
#include "meta_screens/islands_map/island_character_slots.h"
#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

constexpr Engine::Color kOpaque{1, 1, 1, 1};
// Icon i of an opening scales in 0.75 + 0.1 i seconds after its start, in 0.1 s.
constexpr float kIconsDelay = 0.75f;
constexpr float kIconsStep = 0.1f;
constexpr float kPartTime = 0.1f;

// An empty reference is skipped, so an island may leave optional parts unassigned.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

template <class TComponent>
void SetActive(const Engine::Ref<TComponent>& component, bool active) {
    if (component) {
        component->SceneObject()->SetActive(active);
    }
}

}  // namespace

// The table follows the enum's numeric order, so a new state needs its name at the same index. A
// value outside it, such as 6 or a negative one that wraps to a huge index, gives "None".
const char* MapIslandStateName(MapIslandState state) {
    static constexpr std::array kNames{"None",       "ComingSoon", "Locked",
                                       "Unexplored", "InPorgress", "Completed"};
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : "None";
}

void IslandObject::Awake() {
    const int mainColor = Engine::Shader::PropertyToID(kMainColor);
    for (const Engine::Ref<Engine::Renderer>& renderer :
         SceneObject()->GetComponentsInChildren<Engine::Renderer>()) {
        const std::vector<Engine::Ref<Engine::Material>> shared = renderer->SharedMaterials();
        for (std::size_t slot = 0; slot < shared.size(); ++slot) {
            if (!shared[slot]) {
                continue;
            }
            const Engine::Color color = shared[slot]->GetColor(mainColor);
            const float lengthSquared =
                color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
            // Fully transparent black (0, 0, 0, 0) sums to 0 and is left alone, while (0.5, 0, 0,
            // 0) sums to 0.25 and gets alpha 1. The shared material is only read; the write goes
            // through Materials() so other users of it keep their colour.
            if (color.a == 0 && lengthSquared >= 1e-10f) {
                renderer->Materials()[slot]->SetColor(mainColor, {color.r, color.g, color.b, 1});
            }
        }
    }
}

void IslandObject::SetInactive() {
    // The clouds are switched off around the search so that their renderers are not collected and
    // keep their own materials. They are on afterwards, whatever they were before.
    SetActive(_cloudsObject, false);
    for (const Engine::Ref<Engine::Renderer>& renderer :
         SceneObject()->GetComponentsInChildren<Engine::Renderer>()) {
        renderer->SetSharedMaterials(std::vector<Engine::Ref<Engine::Material>>(
            renderer->SharedMaterials().size(), _inactiveMaterial));
    }
    SetActive(_cloudsObject, true);
}

void MapIslandItem::Awake() {
    if (_button) {
        // The handler captures a bare this, so the subscription must not outlive the item;
        // OnDestroy resets it.
        _clicked = _button->OnClick.Subscribe([this] { OnSelected.Raise(); });
    }
}

void MapIslandItem::OnDestroy() {
    Engine::Tweens::Kill(this);
    _clicked.Reset();
}

// Each change first sets a common baseline (lock and info hidden, progress bar on, tint opaque),
// and the cases then alter only what differs. None keeps that baseline. The model objects are not
// switched here, only the coloured one's alpha.
void MapIslandItem::SetState(State state) {
    if (state == _currentState) {
        return;
    }
    _currentState = state;
    _isOpened = false;
    SetActive(_lockObject, false);
    SetActive(_islandInfo, false);
    SetActive(_progressBarObject, true);
    SetActiveSceneAlpha(1);
    switch (state) {
    case State::ComingSoon:
    case State::Locked:
        SetActiveSceneAlpha(0);
        SetActive(_lockObject, true);
        break;
    case State::Unexplored:
    case State::InPorgress:
        _isOpened = true;
        SetActive(_islandInfo, true);
        break;
    case State::Completed:
        _isOpened = true;
        SetActive(_islandInfo, true);
        SetActive(_progressBarObject, false);
        break;
    case State::None:
        break;
    }
}

void MapIslandItem::SetProgress(float progress) {
    if (_progressImage) {
        // Out-of-range progress is clamped, so 1.3 fills the bar just as 1 does.
        _progressImage->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
    }
}

void MapIslandItem::SetIslandName(const std::string& islandName) {
    if (_islandNameLocalizedModule) {
        _islandNameLocalizedModule->SetCustomText(islandName);
    }
}

void MapIslandItem::SetLocalizationKeyName(const std::string& key) {
    if (_islandNameLocalizedModule) {
        _islandNameLocalizedModule->SetKey(key);
    }
}

void MapIslandItem::InitializeFlag(const std::string& islandId) {
    _islandId = islandId;
    if (_flag) {
        DrawIslandFlag(*_flag, islandId);
    }
}

void MapIslandItem::SetResources(const std::vector<ResourceType>& resources) {
    if (!_resourceIconTemplate) {
        return;
    }
    std::vector<ResourceType> ordered = resources;
    const auto islands = CurrentSaveArea<IslandsArea>();
    const ResourceType hint =
        islands ? islands->GetLastIslandResourceFromHint() : ResourceType::None;
    if (hint != ResourceType::None) {
        if (const auto found = std::ranges::find(ordered, hint); found != ordered.end()) {
            // Moves the hinted resource to the front and keeps the order of the rest: Wood, Money,
            // Stone with the hint Stone becomes Stone, Wood, Money. With duplicates only the first
            // match moves; a hint that is not in the list changes nothing.
            std::rotate(ordered.begin(), found, found + 1);
        }
    }
    // The template itself serves as the first icon, so it is hidden only when there is nothing to
    // show. Further icons are clones of it.
    _resourceIconTemplate->SceneObject()->SetActive(!ordered.empty());
    Engine::Transform* parent = _resourcesParent ? &_resourcesParent->Transform()
                                                 : _resourceIconTemplate->Transform().Parent();
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        Engine::Ref<Engine::UI::Image> icon =
            i == 0 ? _resourceIconTemplate
                   : Tarn::Extensions::EngineClassesExtensions::Instantiate(*_resourceIconTemplate,
                                                                            parent);
        const SpriteReference* sprite = GameSettings::Get().GetResourceIcon(ordered[i]);
        icon->SetSprite(sprite != nullptr ? Engine::Ref<Engine::Sprite>(sprite->Asset()) : nullptr);
        _resourceIcons.push_back(std::move(icon));
    }
    _resources.insert(_resources.end(), ordered.begin(), ordered.end());
    if (_fader) {
        // Clones added under the same parent land after the fader, so it is moved back to the end
        // of the sibling order.
        _fader->Transform().SetAsLastSibling();
    }
}

void MapIslandItem::SetQuestIndicatorActive(bool active) {
    SetActive(_questIndicator, active);
}

void MapIslandItem::SetIsland(const IslandObject& islandTemplate, bool createImmediate) {
    using Tarn::Extensions::EngineClassesExtensions;
    if (_activeObjectUI3DScene) {
        _activeIslandObject =
            EngineClassesExtensions::Instantiate(islandTemplate, _activeObjectUI3DScene->Holder());
    }
    // The immediate path returns before the flat model is made, so _inactiveIslandObject stays
    // empty and later SetActive calls on it do nothing.
    if (createImmediate) {
        SetActive(_lockObject, false);
        SetActive(_shadowUI3DScene, false);
        SetActive(_activeObjectUI3DScene, true);
        ForceOpen();
        return;
    }
    if (_shadowUI3DScene) {
        _inactiveIslandObject =
            EngineClassesExtensions::Instantiate(islandTemplate, _shadowUI3DScene->Holder());
        _inactiveIslandObject->SetInactive();
    }
}

void MapIslandItem::SetVisible(bool isVisible) {
    if (isVisible == _isVisible) {
        return;
    }
    _isVisible = isVisible;
    if (!isVisible) {
        SetActive(_activeObjectUI3DScene, false);
        SetActive(_shadowUI3DScene, false);
        return;
    }
    // An item that is inactive in the hierarchy still records the new visibility, but its models
    // are not switched.
    if (SceneObject()->ActiveInHierarchy()) {
        ShowModels();
    }
}

// Shows one model with its scene and hides the other, by _isOpened. That flag comes from SetState,
// so the state should be set before the item is made visible.
void MapIslandItem::ShowModels() {
    SetActive(_inactiveIslandObject, !_isOpened);
    SetActive(_shadowUI3DScene, !_isOpened);
    SetActive(_activeIslandObject, _isOpened);
    SetActive(_activeObjectUI3DScene, _isOpened);
}

// The order matters: the opening scales these parts in one after another as listed. Resource icons
// are not in the list, so callers handle _resourceIcons on their own.
std::vector<Engine::Transform*> MapIslandItem::InfoParts() const {
    std::vector<Engine::Transform*> parts;
    if (_progressBarObject) {
        parts.push_back(&_progressBarObject->Transform());
    }
    if (_flag) {
        parts.push_back(&_flag->Transform());
    }
    if (_islandNameLocalizedModule) {
        parts.push_back(&_islandNameLocalizedModule->Transform());
    }
    return parts;
}

Engine::Material* MapIslandItem::LockMaterial() {
    if (!_lockObject) {
        return nullptr;
    }
    // Dissolve values are written to a private copy, since changing the original would show on
    // everything else that uses it. The first call copies whatever material the lock has at that
    // moment.
    if (!_lockMaterial) {
        _lockMaterial = Engine::Material::Create(*_lockObject->Material());
        _lockObject->SetMaterial(_lockMaterial);
    }
    return _lockMaterial.Get();
}

// Resets scales and dissolve first, because an opening may have left them partway.
void MapIslandItem::ForceOpen() {
    for (Engine::Transform* part : InfoParts()) {
        part->SetLocalScale({1, 1, 1});
    }
    for (const auto& icon : _resourceIcons) {
        icon->Transform().SetLocalScale({1, 1, 1});
    }
    SetActive(_islandInfo, true);
    if (Engine::Material* lock = LockMaterial()) {
        lock->SetFloat(Engine::Shader::PropertyToID(kDissolveAmount), 0);
        _lockObject->Transform().SetLocalScale({1, 1, 1});
    }
    SetState(State::Completed);
    // SetState returns early when the item is already Completed and never switches the models, so
    // the model and its alpha are set here explicitly.
    SetActive(_activeIslandObject, true);
    SetActive(_activeObjectUI3DScene, true);
    SetActiveSceneAlpha(1);
}

void MapIslandItem::AnimateIslandOpening() {
    SetActive(_inactiveIslandObject, true);
    SetActive(_shadowUI3DScene, true);
    // The fade and the scale-ins run from the current values, so alpha and scales must be zeroed
    // before the tweens are built.
    SetActiveSceneAlpha(0);
    for (Engine::Transform* part : InfoParts()) {
        part->SetLocalScale({0, 0, 0});
    }
    for (const auto& icon : _resourceIcons) {
        icon->Transform().SetLocalScale({0, 0, 0});
    }
    SetActive(_islandInfo, true);
    const int dissolve = Engine::Shader::PropertyToID(kDissolveAmount);
    const auto self = Engine::Ref<MapIslandItem>::From(this);
    if (Engine::Material* lock = LockMaterial()) {
        Engine::Tweens::To(
            self, [lock, dissolve] { return lock->GetFloat(dissolve); },
            [lock, dissolve](float value) { lock->SetFloat(dissolve, value); }, 1.0f, kOpeningTime)
            .SetId(this)
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
    // These tweens run beside the sequence, and its completion does not wait for them. The third
    // icon (i = 2) starts at 0.95 s and is full size at 1.05 s.
    for (std::size_t i = 0; i < _resourceIcons.size(); ++i) {
        Engine::TransformTweens::Scale(_resourceIcons[i]->Transform(), 1.0f, kPartTime)
            .SetDelay(kIconsDelay + kIconsStep * static_cast<float>(i))
            .SetId(this)
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_lockObject) {
        sequence.Append(
            Engine::TransformTweens::Scale(_lockObject->Transform(), 2.0f, kOpeningTime));
    }
    if (_activeObjectUI3DScene) {
        Engine::UI::RawImage* scene = _activeObjectUI3DScene.Get();
        // Inserted at 0 so that the fade runs alongside the lock's growth instead of after it.
        sequence.Insert(0, Engine::Tweens::ToAlpha(
                               self, [scene] { return scene->Color(); },
                               [scene](Engine::Color color) { scene->SetColor(color); }, 1.0f,
                               kOpeningTime));
    }
    // At 0.4 s the fade has run its course and the flat model gives way to the coloured one. The
    // item may be gone by then, hence the check of self.
    sequence.InsertCallback(kOpeningTime, [self] {
        if (self) {
            SetActive(self->_inactiveIslandObject, false);
            SetActive(self->_activeObjectUI3DScene, true);
            SetActive(self->_activeIslandObject, true);
        }
    });
    // Appended parts follow each other: with all three present they run from 0.4 to 0.7 s, just
    // before the first icon at 0.75 s.
    for (Engine::Transform* part : InfoParts()) {
        sequence.Append(Engine::TransformTweens::Scale(*part, 1.0f, kPartTime));
    }
    sequence.SetId(this).SetTimeMode(Engine::TimeMode::Unscaled).OnComplete([self, dissolve] {
        if (!self) {
            return;
        }
        // Size and dissolve go back to their starting values so that the lock looks whole the next
        // time a state shows it. SetState then hides it, as long as the item was not already
        // InPorgress.
        if (self->_lockObject) {
            self->_lockObject->Transform().SetLocalScale({1, 1, 1});
        }
        if (self->_lockMaterial) {
            self->_lockMaterial->SetFloat(dissolve, 0);
        }
        self->SetState(State::InPorgress);
    });
}

bool MapIslandItem::IsLockShown() const {
    // Reads the lock's own active flag, so the answer does not depend on whether its parents are
    // active.
    return _lockObject && _lockObject->SceneObject()->ActiveSelf();
}

bool MapIslandItem::IsInfoShown() const {
    return _islandInfo && _islandInfo->ActiveSelf();
}

Engine::Vector3 MapIslandItem::ShipPosition() const {
    // Without a dedicated anchor the ship goes to the item's own position.
    return (_shipPosition ? _shipPosition->Transform() : Transform()).Position();
}

void MapIslandItem::SetActiveSceneAlpha(float alpha) {
    if (_activeObjectUI3DScene) {
        // Replaces the whole colour with white at the given alpha, so any earlier tint is lost.
        Engine::Color color = kOpaque;
        color.a = alpha;
        _activeObjectUI3DScene->SetColor(color);
    }
}

RUNTIME_RECORD_CONVERSIONS(IslandObject)
ENGINE_COMPONENT_TYPE(IslandObject)
RUNTIME_RECORD_CONVERSIONS(MapIslandItem)
ENGINE_COMPONENT_TYPE(MapIslandItem)

}  // namespace Game
