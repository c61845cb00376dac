/*
 * Runs the fossil recycler: the player picks a fossil tile, spends fossils on a reward ladder, and
 * each chest reached is given and then shown. A tile's click goes to the section, which passes the
 * type to the panel's slot and raises an event that recolours the tiles. The slot's recycle button
 * calls back into the section, which moves the ladder and the storage and answers whether that
 * fossil ran out. Chests reached arrive as save events, are given at once and wait in a queue for
 * display, while two flags, one for the chest's animation and one for the loot on show, keep
 * displays from overlapping. Counts and ladder progress are reread from the current save, which
 * may be absent, so the helpers answer zero or null then.
 */
#include "island_screens/fossil_decomposition_section.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/time_span_extensions.h"
#include "hud/hud_services.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "hud/ui_fly_to_point.h"
#include "hud/ui_poof_fx.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/monument_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "production/resource_indicator.h"
#include "save/current_save.h"
#include "save/fossil_utilization_data.h"
#include "save/live_features_area.h"
#include "save/resource_storage_area.h"
#include "save/resource_storage_container.h"
#include "settings/game_settings.h"
#include "settings/monument_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "store/rewards/reward_utils.h"
#include "ui/screens/alerts_service.h"
#include "ui/widgets/localization/localization_service.h"
#include "world/helpers.h"

namespace Game {

namespace {

using Engine::Ease;
using Engine::UI::UiTweens;

// All of these time tweens that run unscaled, apart from the alert's length, so a stopped game
// clock does not hold them up.
constexpr float kFossilAlertSeconds = 0.8f;
constexpr float kProgressSeconds = 0.25f;
constexpr float kChestWaitSeconds = 0.15f;
constexpr float kPunchStepSeconds = 0.15f;
constexpr float kShowChestDelaySeconds = 0.1f;
constexpr float kBubbleDelaySeconds = 0.15f;
constexpr float kBubbleFadeSeconds = 0.15f;
constexpr float kBubbleShownSeconds = 3;
const Engine::Vector3 kHandOffset{0, -50, 0};

// Reads as zero when there is no current save, so callers need no check of their own.
int RecyclerHeld(ResourceType type) {
    const std::shared_ptr<ResourceStorageArea> storages = CurrentSaveArea<ResourceStorageArea>();
    return storages ? storages->GetResourceForPlayer(type) : 0;
}

int RecyclerFossilsHeld() {
    int held = 0;
    for (const ResourceType type : ResourceStorageContainer::FossilResourceTypes()) {
        // A negative count is taken as zero so that it cannot hide other fossils: counts of -2 and
        // 3 make 3.
        held = Runtime::SafePlus(held, std::max(0, RecyclerHeld(type)));
    }
    return held;
}

void SetRecyclerButtonShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (button) {
        button->SceneObject()->SetActive(shown);
    }
}

// Alpha and scale share one value, so a single tween drives both. The back easings overshoot, so
// the value can briefly leave the range 0 to 1 and the bubble grows a little past full size.
void SetRecyclerBubble(Engine::UI::CanvasGroup& bubble, float value) {
    bubble.SetAlpha(value);
    bubble.Transform().SetLocalScale({value, value, value});
}

Runtime::TimeSpan RecyclerTimeout() {
    return Runtime::TimeSpan::FromHours(GameSettings::Get().FossilUtilizationTimeoutHours());
}

}  // namespace

// Runs for a new tile and again, through UpdateFossil, for a tile already in the list, so
// everything here must bear repeating.
void FossilDecompositionResourceElement::Init(
    ResourceType type, const std::shared_ptr<FossilDecompositionSection>& section) {
    _section = section;
    RefreshIndicator(type);
    if (_selectionButton) {
        // The type is read at the moment of the click, not captured, so a tile refreshed with
        // another type raises the new one.
        _click = _selectionButton->OnClick.Subscribe(
            [this] { OnPlayerPickedFossil.Raise(_resourceType); });
    }
    if (section) {
        // Each tile hears each pick, which is how the tile picked before loses its highlight
        // without the section tracking it.
        _sectionSelection = section->OnFossilSelectedEvent.Subscribe(
            [this](ResourceType picked) { UpdateSelectionColors(picked); });
    }
}

// A static element shows what one recycle would spend, not what is held: with 12 held and 5 left
// to the next chest it shows 5, the same minimum OnFossilDecomposed takes. Other tiles show the
// full count.
void FossilDecompositionResourceElement::RefreshIndicator(ResourceType type) {
    int count = RecyclerHeld(type);
    if (_isStaticElement) {
        if (FossilUtilizationData* data = FossilDecompositionSection::GetFossilUtilizationData()) {
            count = std::min(count, data->RewardDistanceDelta());
        }
    }
    _resourceType = type;
    _shownCount = count;
    if (_resourceIndicator) {
        _resourceIndicator->Init(type, count);
    }
}

// Compares with the type set by RefreshIndicator, so a tile must have been initialised before a
// pick reaches it.
void FossilDecompositionResourceElement::UpdateSelectionColors(ResourceType picked) {
    _selected = picked == _resourceType;
    if (_outlineGraphics) {
        _outlineGraphics->SetColor(_selected ? _selectedOutlineColor : _normalOutlineColor);
    }
    if (_backgroundGraphics) {
        _backgroundGraphics->SetColor(_selected ? _selectedBackgroundColor
                                                : _normalBackgroundColor);
    }
}

void FossilDecompositionResourceElement::SetInteractable(bool interactable) {
    if (_selectionButton) {
        _selectionButton->SetInteractable(interactable);
    }
}

// Both handlers capture the bare this pointer, so they must be dropped before the element goes.
void FossilDecompositionResourceElement::OnDestroy() {
    _click.Reset();
    _sectionSelection.Reset();
}

void FossilDecompositionSelectionSlot::Awake() {
    if (_timeoutButton) {
        // The button shown during the wait recycles nothing; it only tells the player to wait.
        _wait = _timeoutButton->OnClick.Subscribe([] {
            Loomwork::AlertsServiceExtensions::TryShowLocalizedMessage(WaitKey,
                                                                       kFossilAlertSeconds);
        });
    }
}

void FossilDecompositionSelectionSlot::OnEnable() {
    // The timeout and the text are stored before CheckTimeOut, because that call updates the
    // countdown at once and uses both. A settings or language change is picked up the next time
    // the slot is enabled.
    _timeout = RecyclerTimeout();
    _cooldownString =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(CooldownKey);
    CheckTimeOut();
}

void FossilDecompositionSelectionSlot::OnDisable() {
    _countingDown = false;
}

// The section is kept as a weak pointer and locked on each click, so the slot never keeps its
// owner alive and a click after the section is gone does nothing.
void FossilDecompositionSelectionSlot::Init(
    const std::shared_ptr<FossilDecompositionSection>& section) {
    _section = section;
    Select(ResourceType::None);
    if (_decomposeButton) {
        _recycle = _decomposeButton->OnClick.Subscribe([this] {
            const std::shared_ptr<FossilDecompositionSection> owner = _section.lock();
            if (!owner || _currentSelected == ResourceType::None) {
                return;
            }
            // The section's answer is true when the fossil ran out, which clears the pick. The
            // wait is checked afterwards, since this recycle may have reached a chest and so
            // started a new one.
            FossilUtilized(owner->OnFossilDecomposed(_currentSelected));
            CheckTimeOut();
        });
    }
    if (_unknownFossilButton) {
        _help = _unknownFossilButton->OnClick.Subscribe([this] {
            if (const std::shared_ptr<FossilDecompositionSection> owner = _section.lock()) {
                owner->OnPlayerNeedsTutorial();
            }
        });
    }
    CheckTimeOut();
}

// Sets the whole look of the slot from the type, with None meaning an empty slot. The indicator is
// refreshed before it is activated, so it does not appear with the previous fossil.
void FossilDecompositionSelectionSlot::Select(ResourceType type) {
    _currentSelected = type;
    const bool picked = type != ResourceType::None;
    if (picked && _pickedFossil) {
        _pickedFossil->RefreshIndicator(type);
    }
    if (_pickedFossil) {
        _pickedFossil->SceneObject()->SetActive(picked);
    }
    // A ladder with nothing left to reach takes no fossils: the help stays instead.
    const FossilUtilizationData* data = FossilDecompositionSection::GetFossilUtilizationData();
    // The recycle and help buttons are exact opposites of each other, so one of them is always
    // switched on here. The empty-slot element follows the pick alone.
    const bool recyclable = picked && data != nullptr && data->GetNextReward() != nullptr;
    SetRecyclerButtonShown(_decomposeButton, recyclable);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_nothingSelectedElement, !picked);
    SetRecyclerButtonShown(_unknownFossilButton, !recyclable);
}

// Brings the slot in line with the storage after a recycle or a collected chest; a pick that is no
// longer held falls back to the empty slot.
void FossilDecompositionSelectionSlot::UpdateResourceView() {
    if (_currentSelected == ResourceType::None) {
        return;
    }
    if (RecyclerHeld(_currentSelected) < 1) {
        Select(ResourceType::None);
    } else if (_pickedFossil) {
        _pickedFossil->RefreshIndicator(_currentSelected);
    }
}

void FossilDecompositionSelectionSlot::SetIntaractable(bool interactable) {
    for (const auto& button : {_decomposeButton, _unknownFossilButton}) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
}

// When the fossil is still held, the view is refreshed rather than cleared, so the player can
// recycle the same type again without a new pick.
void FossilDecompositionSelectionSlot::FossilUtilized(bool deselect) {
    if (_poofFx) {
        _poofFx->Play();
    }
    if (_resourcePoofFx) {
        _resourcePoofFx->Play();
    }
    if (deselect) {
        Select(ResourceType::None);
    } else {
        UpdateResourceView();
    }
}

// Updates immediately instead of waiting for the next frame, so the wrong button is not shown in
// between. Call it whenever the wait may have started or changed.
void FossilDecompositionSelectionSlot::CheckTimeOut() {
    _countingDown = true;
    Update();
}

// Runs each frame but works only while counting down. The frame that finds no time left swaps the
// buttons back once and stops the count until CheckTimeOut starts it again.
void FossilDecompositionSelectionSlot::Update() {
    if (!_countingDown) {
        return;
    }
    const Runtime::TimeSpan remaining = Remaining();
    if (remaining > Runtime::TimeSpan()) {
        SwitchToTimeoutButton(true);
        if (_timeoutButtonText) {
            _timeoutButtonText->SetText(Runtime::Format(
                _cooldownString, Tarn::Extensions::TimeSpanExtensions::ToHHMMSS(remaining)));
        }
        return;
    }
    SwitchToTimeoutButton(false);
    _countingDown = false;
}

// Switches the root around the recycle button, not the button itself, so the choice Select made
// between recycling and help survives the wait.
void FossilDecompositionSelectionSlot::SwitchToTimeoutButton(bool timeout) {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_decomposeButtonRoot, !timeout);
    SetRecyclerButtonShown(_timeoutButton, timeout);
}

Runtime::TimeSpan FossilDecompositionSelectionSlot::Remaining() const {
    const FossilUtilizationData* data = FossilDecompositionSection::GetFossilUtilizationData();
    // Without a save there is nothing to wait for, so the answer is zero.
    if (data == nullptr) {
        return {};
    }
    // A last chest dated ahead of the clock never makes the wait longer than the timeout.
    const Runtime::TimeSpan remaining = _timeout - data->GetRewardTimeOut();
    // With a timeout of 4 hours, 1 hour since the last chest leaves 3. After 5 hours the
    // difference is -1 and becomes 0; a chest dated 2 hours ahead gives 6 and becomes 4. The clamp
    // needs a timeout that is not negative.
    return std::clamp(remaining, Runtime::TimeSpan(), _timeout);
}

// Asks for activity in the hierarchy, so a button that is itself switched on but sits under a
// hidden parent counts as not shown.
bool FossilDecompositionSelectionSlot::ShowsRecycleButton() const {
    return _decomposeButton && _decomposeButton->SceneObject()->ActiveInHierarchy();
}

bool FossilDecompositionSelectionSlot::ShowsCountdown() const {
    return _timeoutButton && _timeoutButton->SceneObject()->ActiveInHierarchy();
}

bool FossilDecompositionSelectionSlot::ShowsHelpButton() const {
    return _unknownFossilButton && _unknownFossilButton->SceneObject()->ActiveInHierarchy();
}

std::string FossilDecompositionSelectionSlot::CountdownText() const {
    return _timeoutButtonText ? _timeoutButtonText->Text() : std::string();
}

void FossilDecompositionSelectionSlot::OnDestroy() {
    _recycle.Reset();
    _help.Reset();
    _wait.Reset();
}

// The panel only forwards to its slot, and a panel without one ignores each call.
void FossilDecompositionPanel::Init(const std::shared_ptr<FossilDecompositionSection>& section) {
    if (_pickedFossil) {
        _pickedFossil->Init(section);
    }
}

void FossilDecompositionPanel::PickFossil(ResourceType type) {
    if (_pickedFossil) {
        _pickedFossil->Select(type);
    }
}

void FossilDecompositionPanel::UpdateView() {
    if (_pickedFossil) {
        _pickedFossil->UpdateResourceView();
    }
}

void FossilDecompositionPanel::SetInteractable(bool interactable) {
    if (_pickedFossil) {
        _pickedFossil->SetIntaractable(interactable);
    }
}

// Works only while a shared pointer owns the section, so it must not be called from a constructor
// or destructor.
std::shared_ptr<FossilDecompositionSection> FossilDecompositionSection::Self() {
    return std::static_pointer_cast<FossilDecompositionSection>(shared_from_this());
}

// The pointer leads into the save area, and the shared pointer that found it is released on
// return. Ask again for each use rather than keeping it across frames or a change of save.
FossilUtilizationData* FossilDecompositionSection::GetFossilUtilizationData() {
    const std::shared_ptr<LiveFeaturesArea> save = CurrentSaveArea<LiveFeaturesArea>();
    return save ? &save->GetFossilUtilizationData() : nullptr;
}

// Listens to the save that is current at this moment, and only while enabled.
void FossilDecompositionSection::OnEnable() {
    if (FossilUtilizationData* data = GetFossilUtilizationData()) {
        _counterUpdated =
            data->CounterUpdated.Subscribe(this, &FossilDecompositionSection::UpdateProgress);
        _rewardAchieved =
            data->RewardAchieved.Subscribe(this, &FossilDecompositionSection::OnRewardAchieved);
    }
}

void FossilDecompositionSection::OnDisable() {
    _counterUpdated.Reset();
    _rewardAchieved.Reset();
    // The chest sequences carry this section as their id, so this stops them before their
    // callbacks run. The bar's fill tween is found by its target instead.
    Engine::Tweens::Kill(this);
    if (_progressBarTop) {
        Engine::Tweens::KillTarget(_progressBarTop.Get());
    }
    if (_chest) {
        Engine::Tweens::Kill(_chest.Get());
    }
    // A chest shown no longer keeps the list locked: every chest was given when it was reached.
    _rewardQueue.clear();
    // The callback that would clear this flag has just been killed. Left set, it would make
    // OnRewardAchieved return early for later chests, and none would be shown.
    _chestRoutineRunning = false;
    if (_isBusyWithRewards) {
        _isBusyWithRewards = false;
        SetListInteractable(true);
    }
}

void FossilDecompositionSection::OnDestroy() {
    _tileSelections.clear();
    _counterUpdated.Reset();
    _rewardAchieved.Reset();
    Engine::Tweens::Kill(this);
    // The bubble's sequence has the bubble as its id and holds a raw pointer to it, so stopping
    // the section's own tweens does not reach it.
    if (_treasuresMessageBubble) {
        Engine::Tweens::Kill(_treasuresMessageBubble.Get());
    }
}

// The first call builds the tiles and wires the panel; later calls only match the existing tiles
// to the storage. Both first reset the bubble, the bar and the tutorial hand, so nothing is left
// over from an earlier opening.
void FossilDecompositionSection::Initialize() {
    if (_treasuresMessageBubble) {
        Engine::Tweens::Kill(_treasuresMessageBubble.Get());
        SetRecyclerBubble(*_treasuresMessageBubble, 0);
    }
    FossilUtilizationData* data = GetFossilUtilizationData();
    if (data != nullptr) {
        SetDistanceProgress(data->RewardDistance(), data->TargetRewardDistance(), false, 0);
    }
    if (_clickTutorial) {
        _clickTutorial->HideImmediate();
    }
    if (!_isInitialized) {
        for (const auto& [type, tile] : _fossilElements) {
            if (tile) {
                Engine::Object::Destroy(tile->SceneObject().Get());
            }
        }
        _fossilElements.clear();
        _tileSelections.clear();
        if (_decomposePanel) {
            // Wires the slot once, before any tile exists to be clicked.
            _decomposePanel->Init(Self());
        }
        for (const ResourceType type : ResourceStorageContainer::FossilResourceTypes()) {
            if (RecyclerHeld(type) > 0) {
                CreateTile(type);
            }
        }
        UpdateRoots();
        _isInitialized = true;
    } else {
        UpdateSection();
    }
    if (data != nullptr) {
        // This value goes to analytics only and does not decide whether the recycle button
        // appears.
        const bool possible =
            RecyclerFossilsHeld() >= 1 && data->GetRewardTimeOut() > RecyclerTimeout();
        if (const std::shared_ptr<MonumentManager> manager = MonumentManager::Get()) {
            manager->Analytics().FossilRecycleScreenOpened(possible, data->RewardDistance(),
                                                           data->TargetRewardDistance());
        }
    }
}

// Does nothing for a type that already has a tile, so UpdateSection can call it for each fossil
// held without making doubles.
void FossilDecompositionSection::CreateTile(ResourceType type) {
    if (!_fossilElementTemplate || _fossilElements.contains(type)) {
        return;
    }
    // Without a container the tile goes directly under the section.
    Engine::Transform* parent =
        _playerFossilsContainer ? &_playerFossilsContainer->Transform() : &Transform();
    Engine::Ref<FossilDecompositionResourceElement> tile =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*_fossilElementTemplate, parent);
    if (!tile) {
        return;
    }
    // A tile is known by its fossil, as the player reads it.
    tile->SceneObject()->SetName(Runtime::EnumName(type));
    tile->SceneObject()->SetActive(true);
    tile->Init(type, Self());
    // Kept under the same type as the tile, so RemoveFossil can drop both together.
    _tileSelections[type] =
        tile->OnPlayerPickedFossil.Subscribe(this, &FossilDecompositionSection::OnFossilSelected);
    _fossilElements.emplace(type, std::move(tile));
}

// Goes through every fossil type: those held gain a tile or a fresh count, the others lose theirs.
// The roots come after the loop because they depend on whether any tile is left.
void FossilDecompositionSection::UpdateSection() {
    for (const ResourceType type : ResourceStorageContainer::FossilResourceTypes()) {
        if (RecyclerHeld(type) > 0) {
            CreateTile(type);
            // Looked up again because CreateTile may have made nothing, for instance without a
            // template.
            if (const auto found = _fossilElements.find(type); found != _fossilElements.end()) {
                found->second->RefreshIndicator(type);
            }
        } else {
            RemoveFossil(type);
        }
    }
    UpdateRoots();
    if (_decomposePanel) {
        _decomposePanel->UpdateView();
    }
}

void FossilDecompositionSection::UpdateRoots() {
    const bool any = !_fossilElements.empty();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_noFossilsRoot, !any);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_hasFossilsRoot, any);
}

// Follows the order of the fossil type list, so the result does not depend on how the map orders
// its keys.
std::vector<Engine::Ref<FossilDecompositionResourceElement>>
FossilDecompositionSection::Tiles() const {
    std::vector<Engine::Ref<FossilDecompositionResourceElement>> tiles;
    for (const ResourceType type : ResourceStorageContainer::FossilResourceTypes()) {
        if (const auto found = _fossilElements.find(type); found != _fossilElements.end()) {
            tiles.push_back(found->second);
        }
    }
    return tiles;
}

// The slot is updated before the event goes out, so a listener that looks at the panel finds the
// new pick there.
void FossilDecompositionSection::OnFossilSelected(ResourceType type) {
    if (_decomposePanel) {
        _decomposePanel->PickFossil(type);
    }
    if (_clickTutorial) {
        _clickTutorial->HideImmediate();
    }
    OnFossilSelectedEvent.Raise(type);
}

// Returns true when none of the type is left, which tells the slot to clear its pick. Without a
// save it changes nothing and returns false, so the pick stays.
bool FossilDecompositionSection::OnFossilDecomposed(ResourceType type) {
    FossilUtilizationData* data = GetFossilUtilizationData();
    const std::shared_ptr<ResourceStorageArea> storages = CurrentSaveArea<ResourceStorageArea>();
    if (data == nullptr || !storages) {
        return false;
    }
    // One recycle goes no further than the next chest. With 5 to go and 12 held it spends 5 and
    // keeps 7; with 3 held it spends all 3 and the fossil runs out.
    const int amount = std::min(data->RewardDistanceDelta(), RecyclerHeld(type));
    // No ladder left (or nothing held): a recycle of nothing or less would give fossils back.
    if (amount >= 1) {
        data->Utilize(amount);
        storages->RemoveResourceFromPlayer(type, amount, RecyclePlacement);
    }
    // Counted again after the removal, so the tile and the answer rest on what the storage now
    // holds.
    const bool ranOut = RecyclerHeld(type) < 1;
    if (ranOut) {
        RemoveFossil(type);
    } else {
        UpdateFossil(type);
    }
    UpdateRoots();
    return ranOut;
}

// Destroys the tile's scene object and forgets its subscription; a type without a tile is ignored,
// which lets UpdateSection call this for every fossil not held.
void FossilDecompositionSection::RemoveFossil(ResourceType type) {
    const auto found = _fossilElements.find(type);
    if (found == _fossilElements.end()) {
        return;
    }
    if (found->second) {
        Engine::Object::Destroy(found->second->SceneObject().Get());
    }
    _fossilElements.erase(found);
    _tileSelections.erase(type);
}

void FossilDecompositionSection::UpdateFossil(ResourceType type) {
    if (const auto found = _fossilElements.find(type); found != _fossilElements.end()) {
        found->second->Init(type, Self());
    }
}

// Points the hand at the tile nearest to where the hand stands, if there are tiles, and shows the
// help bubble in either case.
void FossilDecompositionSection::OnPlayerNeedsTutorial() {
    if (_clickTutorial && !_fossilElements.empty()) {
        std::vector<Engine::Ref<FossilDecompositionResourceElement>> tiles;
        for (const auto& [type, tile] : _fossilElements) {
            tiles.push_back(tile);
        }
        if (const auto nearest = Helpers::GetNearest(_clickTutorial->Transform(), tiles)) {
            ClickTutorialExtensions::ShowBindedToUiObject(*_clickTutorial, nearest->SceneObject(),
                                                          kHandOffset, false);
        }
    }
    if (!_treasuresMessageBubble) {
        return;
    }
    Engine::UI::CanvasGroup* bubble = _treasuresMessageBubble.Get();
    // A second click restarts the bubble; otherwise two sequences would pull its alpha and scale
    // at the same time.
    Engine::Tweens::Kill(bubble);
    const auto grow = [bubble](float to, Ease ease) {
        return Engine::Tweens::To([bubble] { return bubble->Alpha(); },
                                  [bubble](float value) { SetRecyclerBubble(*bubble, value); }, to,
                                  kBubbleFadeSeconds)
            .SetEase(ease);
    };
    // The delay of 0.15 s, the growth of 0.15 s and the hold of 3 - 0.15 - 0.15 = 2.7 s add up to
    // 3 s from the click; shrinking then takes 0.15 s more.
    Engine::Tweens::Sequence()
        .AppendInterval(kBubbleDelaySeconds)
        .Append(grow(1, Ease::OutBack))
        .AppendInterval(kBubbleShownSeconds - kBubbleDelaySeconds - kBubbleFadeSeconds)
        .Append(grow(0, Ease::InBack))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(bubble);
}

// The bubble counts as shown from about the middle of its fade in to the middle of its fade out.
bool FossilDecompositionSection::ShowsHelpBubble() const {
    return _treasuresMessageBubble && _treasuresMessageBubble->Alpha() > 0.5f;
}

std::string FossilDecompositionSection::ProgressText() const {
    return _progressBarValueText ? _progressBarValueText->Text() : std::string();
}

void FossilDecompositionSection::SetDistanceProgress(int current, int target, bool animated,
                                                     float duration) {
    if (_progressBarTop) {
        // An earlier fill tween must stop first, or it would go on overwriting the new value.
        Engine::Tweens::KillTarget(_progressBarTop.Get());
        // 3 of 10 fills 0.3 of the bar, and 12 of 10 fills it whole though the text still reads
        // 12/10. A target of zero or less empties the bar instead of dividing by it.
        const float fill =
            target > 0
                ? std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.f, 1.f)
                : 0.f;
        if (animated) {
            UiTweens::FillAmount(*_progressBarTop, fill, duration)
                .SetTimeMode(Engine::TimeMode::Unscaled);
        } else {
            _progressBarTop->SetFillAmount(fill);
        }
    }
    if (_progressBarValueText) {
        // The text jumps to the new numbers at once, even when the bar glides there.
        _progressBarValueText->SetText(Runtime::Format("{0}/{1}", current, target));
    }
}

void FossilDecompositionSection::UpdateProgress(int progress, int target, int /*total*/) {
    // While a chest is on show the bar belongs to the chest display; OnRewardCollected brings it
    // up to date at the end.
    if (!_isBusyWithRewards) {
        SetDistanceProgress(progress, target, true, kProgressSeconds);
    }
}

void FossilDecompositionSection::OnRewardAchieved(int /*progress*/, int target, int /*total*/) {
    const FossilUtilizationData* data = GetFossilUtilizationData();
    const FossilRecycleReward* reward = nullptr;
    if (data == nullptr || !data->TryGetCurrentReward(reward) || reward == nullptr) {
        return;
    }
    // Given when reached, so that leaving the tab or a crash loses no chest; only its display
    // waits its turn.
    std::shared_ptr<IProduct> product = GiveChest(*reward);
    if (!product) {
        return;
    }
    // The target is stored with the product because the save's own target may have moved on by the
    // time this chest is shown.
    _rewardQueue.push_back({std::move(product), target});
    SetDistanceProgress(target, target, false, 0);
    // A chest reached during the animation only joins the queue; the running sequence leads to it.
    if (_chestRoutineRunning) {
        return;
    }
    _chestRoutineRunning = true;
    SetListInteractable(false);
    // The wait and three punch steps of 0.15 s each take 0.6 s. Without a chest object a plain
    // interval of 0.45 s replaces the punches, so the timing stays the same.
    Engine::Sequence sequence = Engine::Tweens::Sequence().AppendInterval(kChestWaitSeconds);
    if (_chest) {
        Engine::Transform& chest = _chest->Transform();
        // The resting scale is read before the punch and is also its last step, so the chest ends
        // at the size it started with.
        const Engine::Vector3 scale = chest.LocalScale();
        sequence.Append(Engine::TransformTweens::Scale(chest, scale * 0.85f, kPunchStepSeconds))
            .Append(Engine::TransformTweens::Scale(chest, scale * 1.2f, kPunchStepSeconds))
            .Append(Engine::TransformTweens::Scale(chest, scale, kPunchStepSeconds));
    } else {
        sequence.AppendInterval(kPunchStepSeconds * 3);
    }
    // Held weakly so that a waiting callback does not keep the section alive.
    const std::weak_ptr<FossilDecompositionSection> self = Self();
    sequence
        .AppendCallback([self] {
            const std::shared_ptr<FossilDecompositionSection> section = self.lock();
            if (!section) {
                return;
            }
            section->_chestRoutineRunning = false;
            // When loot is already on show, OnRewardCollected will take the next chest from the
            // queue; starting it here too would put two on screen.
            if (!section->_isBusyWithRewards) {
                section->ShowNextChest();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Returns the very product that was given, so the display shows what the player received. When the
// settings make no product, nothing is given or tracked and the caller queues nothing.
std::shared_ptr<IProduct> FossilDecompositionSection::GiveChest(const FossilRecycleReward& reward) {
    const RewardSettings& settings = reward.Settings();
    const std::shared_ptr<IProduct> product =
        ProductsHelper::GetProduct(settings.RewardType(), settings.ResourceType(), settings.Id(),
                                   settings.Amount(), settings.Level());
    if (!product) {
        return nullptr;
    }
    // No anchor: the hero of the loaded level is where the reward comes from.
    RewardUtils::GiveReward(std::span(&product, 1), Placement, nullptr, false);
    if (const std::shared_ptr<MonumentManager> manager = MonumentManager::Get()) {
        const FossilUtilizationData* data = GetFossilUtilizationData();
        manager->Analytics().TrackFossilRecycleRewardReceived(product.get(),
                                                              data ? data->NextRewardIndex() : 0);
    }
    return product;
}

// Takes one chest off the queue and marks the section busy. The chain goes on in
// OnRewardCollected, which either calls back here or unlocks the list.
void FossilDecompositionSection::ShowNextChest() {
    if (_rewardQueue.empty()) {
        return;
    }
    // Moved out before the entry is popped, and then captured by value, because the queue no
    // longer owns it when the delayed callback runs.
    std::shared_ptr<IProduct> product = std::move(_rewardQueue.front().Product);
    _rewardQueue.pop_front();
    _isBusyWithRewards = true;
    const std::weak_ptr<FossilDecompositionSection> self = Self();
    Engine::Tweens::Sequence()
        .AppendInterval(kShowChestDelaySeconds)
        .AppendCallback([self, product] {
            const std::shared_ptr<FossilDecompositionSection> section = self.lock();
            if (!section) {
                return;
            }
            // The section's own chest is hidden while the loot is shown and comes back in
            // OnRewardCollected.
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(section->_chest, false);
            if (FossilUtilizationData* data = GetFossilUtilizationData()) {
                // The bar already shows what comes next. With chests for 10 and 20 waiting,
                // showing the first leaves one queued and the bar reads 20/20; showing the second
                // empties the queue and the bar returns to the save's progress.
                if (section->_rewardQueue.empty()) {
                    section->SetDistanceProgress(data->RewardDistance(),
                                                 data->TargetRewardDistance(), false, 0);
                } else {
                    const int target = section->_rewardQueue.front().ProgressValue;
                    section->SetDistanceProgress(target, target, false, 0);
                }
            }
            GivenChestLoot loot;
            loot.Chest = product;
            loot.TemplateId = section->_screenLootChestTemplate;
            loot.Placement = Placement;
            loot.TitleKey = RewardTitleKey;
            loot.ScreenChest = section->_chest;
            loot.LootShown = [self] {
                if (const std::shared_ptr<FossilDecompositionSection> shown = self.lock()) {
                    shown->OnRewardCollected();
                }
            };
            HudServices::Current().ShowGivenChestLoot(std::move(loot));
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void FossilDecompositionSection::OnRewardCollected() {
    // A loot callback that arrives after OnDisable has cleared the flag is ignored, so it cannot
    // restart a display that was ended.
    if (!_isBusyWithRewards) {
        return;
    }
    // Tiles and slot are read again from the storage, so fossils gained or spent meanwhile are
    // shown.
    UpdateSection();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_chest, true);
    // The busy flag and the lock stay on between chests, so the player cannot recycle in the gap.
    if (!_rewardQueue.empty()) {
        ShowNextChest();
        return;
    }
    _isBusyWithRewards = false;
    SetListInteractable(true);
    // Progress events were ignored while busy, so the bar has to catch up here.
    if (FossilUtilizationData* data = GetFossilUtilizationData()) {
        SetDistanceProgress(data->RewardDistance(), data->TargetRewardDistance(), false, 0);
    }
}

// Locks or frees the slot's buttons and the scroll view together, so that no fossil is picked or
// recycled from the list while chests play.
void FossilDecompositionSection::SetListInteractable(bool interactable) {
    if (_decomposePanel) {
        _decomposePanel->SetInteractable(interactable);
    }
    if (_scrollViewCanvasGroup) {
        _scrollViewCanvasGroup->SetInteractable(interactable);
    }
}

RUNTIME_RECORD_CONVERSIONS(FossilDecompositionResourceElement)
RUNTIME_RECORD_CONVERSIONS(FossilDecompositionSelectionSlot)
RUNTIME_RECORD_CONVERSIONS(FossilDecompositionPanel)
RUNTIME_RECORD_CONVERSIONS(FossilDecompositionSection)

void RegisterFossilDecompositionSectionComponentTypes() {
    Engine::ComponentTypes::Register<FossilDecompositionResourceElement>();
    Engine::ComponentTypes::Register<FossilDecompositionSelectionSlot>();
    Engine::ComponentTypes::Register<FossilDecompositionPanel>();
    Engine::ComponentTypes::Register<FossilDecompositionSection>();
}

}  // namespace Game
