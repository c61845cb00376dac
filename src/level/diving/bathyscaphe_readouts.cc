/*
 * Keeps the vehicle's on-screen read-outs in step with the current save and the vehicle itself.
 * The storage counter and the vehicle's look are driven by subscriptions: a change arrives as a
 * callback, which recomputes what is shown. The counter's position and the depth scale's scroll
 * are instead worked out again on frame updates. Subscriptions are held as members, so clearing or
 * replacing a member is what ends the callbacks. The counter and the depth scale do nothing useful
 * until Initialize has run, and the look shows no part by health until ApplyLevel has chosen a
 * level.
 */
#include "level/diving/bathyscaphe_readouts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "extensions/core/engine_classes_extensions.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "level/diving/bathyscaphe.h"
#include "level/diving/bathyscaphe_health_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/upgrade_level_container.h"

namespace Game {

namespace {

// "RRGGBB" of the colour's channels.
std::string ReadoutHexColor(const Engine::Color& color) {
    // Clamping keeps each channel within 0 to 255, so it prints as exactly two digits and the six
    // digits plus the terminator fit in `text`. For example 0.8 gives 204, printed as CC.
    const auto channel = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b));
    return text;
}

}  // namespace

// --- BathyscapheStorageIndicator ---

Engine::Ref<BathyscapheStorageIndicator>
BathyscapheStorageIndicator::Create(const std::string& id, Engine::SceneObject& anchor,
                                    const Engine::Vector3& offset) {
    const Engine::Ref<BathyscapheStorageIndicatorFactory>& factory =
        BathyscapheStorageIndicatorFactory::Instance();
    Engine::Ref<BathyscapheStorageIndicator> indicator = factory ? factory->Create() : nullptr;
    if (indicator) {
        indicator->Initialize(id, anchor, offset);
    }
    return indicator;
}

void BathyscapheStorageIndicator::Initialize(const std::string& id, Engine::SceneObject& anchor,
                                             const Engine::Vector3& offset) {
    _id = id;
    _anchor = Engine::Ref<Engine::SceneObject>::From(&anchor);
    _offset = offset;
    // The icon marks the cargo storage alone; for another id, such as the bag's, it is switched
    // off.
    if (_icon) {
        _icon->SetActive(id == ResourceStorage::BathyscapheStorage);
    }
    // Dropped before the save is looked up, so that an indicator initialized again for another id
    // stops hearing the old storage even when there is no save area to subscribe to.
    _subscriptions.clear();
    if (const std::shared_ptr<ResourceStorageArea> storages =
            CurrentSaveArea<ResourceStorageArea>()) {
        _subscriptions = storages->SubscribeResourceUpdates(
            id, this, &BathyscapheStorageIndicator::OnResourceUpdated);
        // The limit subscriptions join the resource ones in one vector, so a single clear() ends
        // both kinds.
        for (Runtime::ScopedSubscription& each : storages->SubscribeResourceLimitUpdates(
                 id, this, &BathyscapheStorageIndicator::OnLimitUpdated)) {
            _subscriptions.push_back(std::move(each));
        }
    }
    // Fills in the text at once; otherwise it would wait for the first change of a count or limit.
    Refresh();
}

std::string BathyscapheStorageIndicator::Describe(int total, int limit, const Engine::Color& full) {
    const std::string color = "<color=#" + ReadoutHexColor(full) + ">";
    // This test comes first, so an overfilled storage reads MAX as well, and so does a limit of 0
    // with nothing stored.
    if (total >= limit) {
        return color + "MAX</color>";
    }
    const Loomwork::AANotationNumberFormatter& formatter =
        Loomwork::AANotationNumberFormatter::Default();
    return color + formatter.FormatNumber(total, 1) + "</color>/"
           + formatter.FormatNumber(limit, 1);
}

// Reads total and limit afresh from the save, so it can be called at any time after `_id` is set.
// Without a storage area the previous text stays. `_shownText` is kept even when there is no
// label, which lets Text() answer without one.
void BathyscapheStorageIndicator::Refresh() {
    const std::shared_ptr<ResourceStorageArea> storages = CurrentSaveArea<ResourceStorageArea>();
    if (!storages) {
        return;
    }
    _shownText = Describe(storages->GetResourcesTotal(_id), storages->GetResourcesLimit(_id),
                          _fullTextColor);
    if (_text) {
        _text->SetText(_shownText);
    }
}

// The arguments go unused because the counter shows the storage's total, not the count of the one
// resource that changed.
void BathyscapheStorageIndicator::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    Refresh();
}

void BathyscapheStorageIndicator::OnLimitUpdated(int) {
    Refresh();
}

// Places the indicator again on each call, so it follows an anchor that moves. Once the anchor is
// gone, the indicator stays where it was last put.
void BathyscapheStorageIndicator::LateUpdate() {
    if (!_anchor) {
        return;
    }
    if (auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        PlayerServices::Current().PlaceWorldToRectPoint(*rect,
                                                        _anchor->Transform().Position() + _offset);
    }
}

// Undoes Initialize: enabling the object again does not bring back the subscriptions or the
// anchor, so Initialize has to be called again.
void BathyscapheStorageIndicator::OnDisable() {
    _subscriptions.clear();
    _anchor = {};
}

// --- BathyscapheDepthMark ---

void BathyscapheDepthMark::SetValue(float value) {
    // Under the default rounding mode 2.5 reads "2m" and 3.5 reads "4m".
    _shownText = std::to_string(static_cast<long long>(std::nearbyint(value))) + "m";
    if (_text) {
        _text->SetText(_shownText);
    }
}

// --- BathyscapheDepthIndicator ---

void BathyscapheDepthIndicator::Initialize(Bathyscaphe& bathyscaphe) {
    // Has to come before `_bathyscaphe` is set, since Deinitialize clears it; it also removes the
    // marks of an earlier call, so they don't pile up.
    Deinitialize();
    _bathyscaphe = Engine::Ref<Bathyscaphe>::From(&bathyscaphe);
    // Guards the division by `_step` below; Update checks the same condition before it divides.
    if (_step < 1) {
        Runtime::Console::LogError("The depth scale's step is below 1: it shows no marks.");
        return;
    }
    if (!_depthMarkTemplate || !_depthMarkRoot) {
        return;
    }
    const auto markRect =
        _depthMarkTemplate->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    // The distance between neighbouring marks: a template 40 high with a spacing of 0 puts them at
    // 0, -40, -80 and so on.
    _scaleStep = _spacing + (markRect ? markRect->Rect().height : 0);
    // Both the cast and the division round down, and the loop includes `count`: a depth of 22 with
    // a step of 5 gives 4, so five marks from 0 to 20.
    const int count = static_cast<int>(bathyscaphe.TotalDepth()) / _step;
    for (int index = 0; index <= count; ++index) {
        Engine::Ref<BathyscapheDepthMark> mark =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_depthMarkTemplate,
                                                                   &_depthMarkRoot->Transform());
        // Makes the mark active whatever the template's own active flag was.
        mark->SceneObject()->SetActive(true);
        mark->Transform().SetLocalPosition({0, -_scaleStep * static_cast<float>(index), 0});
        mark->SetValue(static_cast<float>(index * _step));
        _depthMarks.push_back(mark);
    }
}

// Destroys the marks' whole scene objects, not just their components. A mark that is already gone
// is skipped, and calling this twice is harmless because the list is emptied.
void BathyscapheDepthIndicator::Deinitialize() {
    for (const Engine::Ref<BathyscapheDepthMark>& mark : _depthMarks) {
        if (mark) {
            Engine::Object::Destroy(mark->SceneObject().Get());
        }
    }
    _depthMarks.clear();
    _bathyscaphe = {};
}

void BathyscapheDepthIndicator::Update() {
    if (!_bathyscaphe || !_depthMarkRoot || _step < 1) {
        return;
    }
    // A depth scale of 0 or less reads as 1.
    const float scale = _bathyscaphe->DepthScale() > 0 ? _bathyscaphe->DepthScale() : 1.0f;
    // Moves the root up as the vehicle goes down. With marks 40 apart, a step of 5 and a depth of
    // 10, the root rises by 80 at scale 1, which cancels the -80 of the "10m" mark; at scale 2 it
    // rises by 40.
    _depthMarkRoot->SetAnchoredPosition(
        {0, _scaleStep * (_bathyscaphe->CurrentDepth() / static_cast<float>(_step)) / scale});
}

// --- BathyscapheView ---

void BathyscapheView::Start() {
    // The health subscription is made once here and OnDisable leaves it in place, while the level
    // subscription is renewed by each OnEnable.
    if (_healthController) {
        _health = _healthController->HealthChanged.Subscribe(
            [this](float factor) { ApplyHealth(factor); });
    }
}

void BathyscapheView::OnEnable() {
    if (const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>()) {
        _level =
            purchases->GetUpgradeLevelContainer("", UpgradeType::BathyscapheMaxDepth)
                .SubscribeLevelChanged([this](std::int32_t level, bool) { ApplyLevel(level); });
    }
}

void BathyscapheView::OnDisable() {
    _level = {};
}

// Picks the highest level that has parts and isn't above the given one: with parts for 0, 2 and 4,
// level 3 picks 2. If no part is low enough, everything is hidden. `_activeLevel` holds indices
// into `_parts`, so this must run again after SetParts.
void BathyscapheView::ApplyLevel(int levelIndex) {
    _activeLevel.clear();
    const int level = std::min(levelIndex, _maxLevelIndex);
    int chosen = -1;
    for (const BathyscapheViewPart& part : _parts) {
        if (part.levelIndex <= level) {
            chosen = std::max(chosen, part.levelIndex);
        }
    }
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        if (_parts[index].levelIndex == chosen) {
            _activeLevel.push_back(index);
        } else if (_parts[index].object) {
            _parts[index].object->SetActive(false);
        }
    }
    // Parts of the chosen level were left untouched above; this call decides which one of them
    // shows. Without a controller the hull counts as fully healthy.
    ApplyHealth(_healthController ? _healthController->HealthFactor() : 1.0f);
}

void BathyscapheView::ApplyHealth(float healthFactor) {
    std::optional<std::size_t> nearest;
    for (std::size_t index : _activeLevel) {
        if (_parts[index].object) {
            _parts[index].object->SetActive(false);
        }
        // The strict comparison lets the earlier part win a tie. With parts at 1 and 0.5, a health
        // of 0.4 picks the 0.5 part.
        if (!nearest
            || std::abs(_parts[index].healthFactor - healthFactor)
                   < std::abs(_parts[*nearest].healthFactor - healthFactor)) {
            nearest = index;
        }
    }
    if (!nearest) {
        return;
    }
    const BathyscapheViewPart& shown = _parts[*nearest];
    if (shown.object) {
        shown.object->SetActive(true);
    }
    // Compares the factors of the shown parts, not the raw health, so a loss that keeps the same
    // part raises nothing. `_previousHealthFactor` starts at 0, so the first part shown with a
    // positive factor counts as a rise, and recovery is recorded silently.
    if (shown.healthFactor != _previousHealthFactor) {
        if (_previousHealthFactor > shown.healthFactor) {
            Damaged.Raise();
        }
        _previousHealthFactor = shown.healthFactor;
    }
}

// BathyscapheViewPart gets only the record conversions, being a plain struct inside the view's
// list and not a component.
RUNTIME_RECORD_CONVERSIONS(BathyscapheStorageIndicator)
ENGINE_COMPONENT_TYPE(BathyscapheStorageIndicator)
RUNTIME_RECORD_CONVERSIONS(BathyscapheStorageIndicatorFactory)
ENGINE_COMPONENT_TYPE(BathyscapheStorageIndicatorFactory)
RUNTIME_RECORD_CONVERSIONS(BathyscapheDepthMark)
ENGINE_COMPONENT_TYPE(BathyscapheDepthMark)
RUNTIME_RECORD_CONVERSIONS(BathyscapheDepthIndicator)
ENGINE_COMPONENT_TYPE(BathyscapheDepthIndicator)
RUNTIME_RECORD_CONVERSIONS(BathyscapheViewPart)
RUNTIME_RECORD_CONVERSIONS(BathyscapheView)
ENGINE_COMPONENT_TYPE(BathyscapheView)

}  // namespace Game
