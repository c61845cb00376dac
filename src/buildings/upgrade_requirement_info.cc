/*
 * Builds the requirement rows for one upgrade, keeps their met state current and pays the price.
 * UpgradeRequirementInfo::Initialize clones a template for each lock and each price, hands the
 * clone the shared handlers through the base Initialize, then its own data through the derived
 * one. A change in the save reaches a row's callback, passes through SetIsConditionValid and
 * ConditionStateChanged, and leaves the list as one verdict in ConditionStatesChanged. A click on
 * a row's button runs ShowRequiredObject, which ends in a tab, a camera move or the not-enough
 * flow. TryPurchase checks again before it pays.
 */
#include "buildings/upgrade_requirement_info.h"

#include <algorithm>
#include <map>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "buildings/upgrade_screen.h"
#include "extensions/core/engine_classes_extensions.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// Reading, watching and paying all use this one id, so the amount a row shows comes from the
// storage that pays. The static string keeps the returned reference valid after the call.
const std::string& RequirementStorageId() {
    static const std::string id(PlayerStorage::kPlayerStorageId);
    return id;
}

// Calling an empty std::function throws std::bad_function_call; the test lets the camera paths run
// with either handler left out.
void Tell(const NotEnoughHandler& handler, bool value) {
    if (handler) {
        handler(value);
    }
}

}  // namespace

void UpgradeRequirementElement::SetParts(Parts parts) {
    _icon = std::move(parts.icon);
    _text = std::move(parts.text);
    _stateIcon = std::move(parts.stateIcon);
    _achievedIcon = std::move(parts.achievedIcon);
    _notAchievedIcon = std::move(parts.notAchievedIcon);
    _button = std::move(parts.button);
}

Engine::Ref<UpgradeScreen> UpgradeRequirementElement::OwningScreen() const {
    return Engine::Ref(_upgradeScreen.lock());
}

// The subscription is made once, for the button present now. A button given to SetParts after this
// point is not listened to.
void UpgradeRequirementElement::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] { ShowRequiredObject(); });
    }
}

void UpgradeRequirementElement::Initialize(std::string placement,
                                           Engine::Ref<UpgradeScreen> upgradeScreen,
                                           NotEnoughHandler notEnoughShown,
                                           NotEnoughHandler notEnoughHid) {
    _placement = std::move(placement);
    _upgradeScreen = upgradeScreen.Shared();
    _notEnoughShown = std::move(notEnoughShown);
    _notEnoughHid = std::move(notEnoughHid);
}

// A row starts as unmet, so a first call with false returns early and leaves the colours, state
// icon and button as the template has them.
void UpgradeRequirementElement::SetIsConditionValid(bool value) {
    if (value == _isConditionValid) {
        return;
    }
    _isConditionValid = value;
    if (_stateIcon) {
        _stateIcon->SetSprite(value ? _achievedIcon : _notAchievedIcon);
    }
    if (_text) {
        _text->SetColor(value ? kMetTextColor : kUnmetTextColor);
    }
    if (_button) {
        _button->SceneObject()->SetActive(!value);
    }
    // Raised last, after the new value is stored: the list answers this event by asking every row
    // for IsConditionValid, and would otherwise count the old state.
    ConditionStateChanged.Raise(value);
}

// Parts are optional: a row without an icon, or without a text in SetText, skips the update.
void UpgradeRequirementElement::SetIcon(Engine::Ref<Engine::Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void UpgradeRequirementElement::SetText(std::string text) {
    if (_text) {
        _text->SetText(std::move(text));
    }
}

void UpgradeRequirementElement::ReportNoCameraTarget() {
    Tell(_notEnoughShown, false);
    Tell(_notEnoughHid, false);
}

void UpgradeRequirementElement::FocusCamera(Engine::Transform* target) {
    BuildingsServices& services = BuildingsServices::Current();
    if (target == nullptr) {
        target = services.FallBackCameraTarget();
    }
    if (target == nullptr) {
        ReportNoCameraTarget();
        return;
    }
    // The screen is told to hide before the move is queued, so the call that shows it again cannot
    // come first.
    Tell(_notEnoughShown, true);
    const float focusTime = GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime();
    // The handler is captured by copy, not through this, because the row may be destroyed before
    // the camera is back.
    services.QueueCameraFocus(*target, focusTime, [hid = _notEnoughHid] { Tell(hid, true); });
}

// The required count has to be stored before UpdateAmount, which compares against it.
void ResourceUpgradeRequirementElement::Initialize(ResourceType resourceType, int requiredCount) {
    _resourceType = resourceType;
    _requiredCount = requiredCount;
    if (const Engine::Ref<Engine::UI::Image>& icon = Icon()) {
        SetResourceIcon(*icon, resourceType);
    }
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    // Without a save the row counts as holding 0, so any positive price is unmet.
    UpdateAmount(save ? save->GetResource(RequirementStorageId(), resourceType) : 0);
    // A second Initialize keeps the existing subscription instead of adding another;
    // OnResourceUpdated filters by the current type, so it also serves a changed one.
    if (save && _resourceUpdates.empty()) {
        _resourceUpdates = save->SubscribeResourceUpdates(
            RequirementStorageId(), this, &ResourceUpgradeRequirementElement::OnResourceUpdated);
    }
}

// Enough means at least the required count: with 120 required, 120 held is met and 119 is not. The
// amount is kept because ShowRequiredObject works out the shortage from it.
void ResourceUpgradeRequirementElement::UpdateAmount(int amount) {
    _resourceCount = amount;
    const auto& formatter = Loomwork::AANotationNumberFormatter::Default();
    SetText(formatter.FormatNumber(amount, 1) + "/" + formatter.FormatNumber(_requiredCount, 1));
    SetIsConditionValid(amount >= _requiredCount);
}

void ResourceUpgradeRequirementElement::OnResourceUpdated(ResourceType type, int count, int,
                                                          const std::string&) {
    if (type == _resourceType) {
        UpdateAmount(count);
    }
}

// Removes the full count without checking the holding, so the caller must have checked first, as
// TryPurchase does.
void ResourceUpgradeRequirementElement::ApplyCondition() {
    if (const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        save->RemoveResource(RequirementStorageId(), _resourceType, _requiredCount, Placement());
    }
}

// With 120 required and 45 last seen, the flow is asked for 75.
void ResourceUpgradeRequirementElement::ShowRequiredObject() {
    BuildingsServices::Current().NotEnoughSomething(_resourceType, _requiredCount - _resourceCount,
                                                    Placement(), NotEnoughShown(), NotEnoughHid());
}

// Dropping the subscriptions also empties the vector, which is what lets a later Initialize
// subscribe again.
void ResourceUpgradeRequirementElement::Deinitialize() {
    _resourceUpdates.clear();
}

void ResourceUpgradeRequirementElement::OnDestroy() {
    Deinitialize();
}

void LevelUpgradeRequirementElement::Initialize(UpgradeType upgradeType, std::string id,
                                                int level) {
    // The old subscription ends before the fields change, so a callback from the previous level
    // record cannot be judged against the new level.
    Deinitialize();
    _upgradeType = upgradeType;
    _id = std::move(id);
    _level = level;
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    if (!save) {
        return;
    }
    // The lookups use _id from here on, since id has been moved from.
    const UpgradeContentDescriptor* descriptor =
        GameSettings::Get().GetUpgradeSettings().GetUpgradeContentDescriptor(upgradeType, _id);
    const auto& localization = Loomwork::Localization::LocalizationService::Instance();
    // Without a descriptor the row keeps the template's icon and text, but its level is still
    // watched below.
    if (descriptor != nullptr) {
        if (descriptor->Icon().Asset()) {
            SetIcon(Engine::Ref<Engine::Sprite>(descriptor->Icon().Asset()));
        }
        SetText(localization.GetLocalizedString(descriptor->NameKey()) + " "
                + localization.GetLocalizedString("lv_short_2_key", level));
    }
    _levelChanged = save->GetUpgradeLevelContainer(_id, upgradeType)
                        .SubscribeLevelChanged([this](std::int32_t levelIndex, bool) {
                            // The record counts from 0 while _level is a level number: a required
                            // level 3 is met from index 2 on, as 2 + 1 >= 3.
                            SetIsConditionValid(levelIndex + 1 >= _level);
                        });
}

void LevelUpgradeRequirementElement::Deinitialize() {
    _levelChanged.Reset();
}

void LevelUpgradeRequirementElement::OnDestroy() {
    Deinitialize();
}

// An open upgrade screen is matched by type alone; the id only matters for the camera search at
// the end.
void LevelUpgradeRequirementElement::ShowRequiredObject() {
    const Engine::Ref<UpgradeScreen> open =
        Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>();
    if (open) {
        if (open->UpgradeType() == _upgradeType) {
            open->SelectTab(0, _upgradeType);
            ReportNoCameraTarget();
            // Closing comes last, after the handlers are told, and nothing touches the row
            // afterwards. The owner is held weakly and may already be gone.
            if (OwningScreen()) {
                OwningScreen()->Close();
            }
            return;
        }
        const std::vector<UpgradeType>& additional = open->AdditionalUpgradeTypes();
        // The type is on the second tab here, so the tab changes but the owning screen stays open.
        if (std::find(additional.begin(), additional.end(), _upgradeType) != additional.end()) {
            open->SelectTab(1, _upgradeType);
            ReportNoCameraTarget();
            return;
        }
    }
    FocusCamera(BuildingsServices::Current().NearestUpgradeControlHandler(_upgradeType, _id));
}

void UpgradeRequirementInfo::SetUpgradeScreen(const Engine::Ref<UpgradeScreen>& screen) {
    _upgradeScreen = screen.Shared();
}

void UpgradeRequirementInfo::SetParts(Parts parts) {
    _levelElementTemplate = std::move(parts.levelElementTemplate);
    _resourceElementTemplate = std::move(parts.resourceElementTemplate);
    _upgradeScreen = parts.upgradeScreen.Shared();
    _layoutGroup = std::move(parts.layoutGroup);
    _rect = std::move(parts.rect);
    _spacing = parts.spacing;
}

// Clones a row from its template and adds its share to the height. Returns an empty reference when
// the template or the layout group is missing, and callers then skip that requirement.
template <class TElement>
Engine::Ref<TElement> UpgradeRequirementInfo::AddElement(const Engine::Ref<TElement>& original,
                                                         float& height) {
    if (!original || !_layoutGroup) {
        return {};
    }
    Engine::Ref<TElement> element = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *original, &_layoutGroup->Transform());
    element->SceneObject()->SetActive(true);
    // This is the base overload, with the handlers and screen that all rows share; the caller must
    // still run the row's own Initialize to give it data.
    element->Initialize(_placement, Engine::Ref(_upgradeScreen.lock()), _notEnoughShown,
                        _notEnoughHid);
    _elements.push_back(element);
    // The row is already in the list, so the fourth still counts and the fifth does not. With rows
    // 40 high and a spacing of 5, four or more rows give 180.
    if (static_cast<int>(_elements.size()) <= MaxHeightInElements) {
        if (auto rect =
                original->SceneObject()->template GetComponent<Engine::UI::RectTransform>()) {
            height += rect->Rect().height;
        }
        height += _spacing;
    }
    // Subscribed before the caller fills the row, so a change during its own Initialize is already
    // passed on, with a verdict over the rows added so far.
    _conditionChanges.push_back(element->ConditionStateChanged.Subscribe(
        [this](bool) { ConditionStatesChanged.Raise(AreConditionsValid()); }));
    return element;
}

void UpgradeRequirementInfo::Initialize(UpgradeType upgradeType, const std::string& id,
                                        int currentLevel, const std::string& placement,
                                        NotEnoughHandler notEnoughShown,
                                        NotEnoughHandler notEnoughHid) {
    // Rows of an earlier call are removed first; otherwise the new ones would be added after them
    // and TryPurchase would charge for both sets.
    Deinitialize();
    _placement = placement;
    _notEnoughShown = std::move(notEnoughShown);
    _notEnoughHid = std::move(notEnoughHid);
    const UpgradeSettings& settings = GameSettings::Get().GetUpgradeSettings();
    const UpgradeEconomyDescriptor* descriptor =
        settings.GetUpgradeEconomyDescriptor(upgradeType, id, true);
    float height = 0;
    // An upgrade without an economy descriptor is treated as finished. With a maximum of 10, level
    // 9 still lists the price of level 10, while level 10 gives no rows and height 0.
    _atMaxLevel = descriptor == nullptr || currentLevel >= descriptor->MaxLevel();
    if (!_atMaxLevel) {
        std::vector<LockedUpgradeType> locks;
        int requiredLevel = 0;
        if (settings.TryGetUpgradeLocks(upgradeType, id, currentLevel, locks, requiredLevel)) {
            for (const LockedUpgradeType& lock : locks) {
                if (auto row = AddElement(_levelElementTemplate, height)) {
                    row->Initialize(lock.upgradeType, lock.id, requiredLevel);
                }
            }
        }
        // Locks are looked up by the current level, but the price by the level being bought.
        for (const ResourceSet& price : descriptor->GetPrice(currentLevel + 1)) {
            if (auto row = AddElement(_resourceElementTemplate, height)) {
                row->Initialize(price.Type(), price.Count());
            }
        }
        // Runs once the rows know their state. Within the unmet and the met group the order stays
        // locks first, then prices; a later change of state does not move a row.
        std::stable_partition(_elements.begin(), _elements.end(),
                              [](const auto& row) { return !row->IsConditionValid(); });
        // Sibling positions start at 1, so the rows leave position 0 of the layout group to
        // another child.
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            _elements[i]->Transform().SetSiblingIndex(static_cast<int>(i) + 1);
        }
    }
    if (_rect) {
        _rect->SetPreferredHeight(height);
    }
}

void UpgradeRequirementInfo::Deinitialize() {
    for (const Engine::Ref<UpgradeRequirementElement>& row : _elements) {
        if (row) {
            // Called directly so that the row stops watching the save now, whenever the engine
            // gets to its OnDestroy.
            row->Deinitialize();
            Engine::Object::Destroy(row->SceneObject().Get());
        }
    }
    _elements.clear();
    _conditionChanges.clear();
    if (_rect) {
        _rect->SetPreferredHeight(0);
    }
}

// An empty reference counts as met, so it cannot block the purchase.
bool UpgradeRequirementInfo::AreConditionsValid() const {
    return std::all_of(_elements.begin(), _elements.end(),
                       [](const auto& row) { return !row || row->IsConditionValid(); });
}

bool UpgradeRequirementInfo::TryPurchase() {
    if (_atMaxLevel) {
        return false;
    }
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    // The holdings as they are now, against what all rows of each type ask together: a cached
    // amount may be stale, and two rows of one type must not both count the same holding.
    std::map<ResourceType, long long> required;
    for (const Engine::Ref<UpgradeRequirementElement>& row : _elements) {
        if (auto* resource = dynamic_cast<ResourceUpgradeRequirementElement*>(row.Get())) {
            // Summed as long long, since two int counts together can exceed the int range.
            required[resource->RequiredType()] += resource->RequiredCount();
            resource->UpdateAmount(
                save ? save->GetResource(RequirementStorageId(), resource->RequiredType()) : 0);
        }
    }
    // Level rows are judged here by the state their subscription last set; only resource rows were
    // read again above.
    if (!AreConditionsValid()) {
        return false;
    }
    // With 80 held and two rows asking 60 and 50 of one type, each row is met alone, but the sum
    // of 110 stops the purchase.
    for (const auto& [type, count] : required) {
        if (!save || save->GetResource(RequirementStorageId(), type) < count) {
            return false;
        }
    }
    // All checks are done before the first payment. Rows are not tested again in between, so one
    // that turns unmet through an earlier payment is still paid.
    for (const Engine::Ref<UpgradeRequirementElement>& row : _elements) {
        row->ApplyCondition();
    }
    return true;
}

RUNTIME_RECORD_CONVERSIONS(ResourceUpgradeRequirementElement)
RUNTIME_RECORD_CONVERSIONS(LevelUpgradeRequirementElement)
RUNTIME_RECORD_CONVERSIONS(UpgradeRequirementInfo)

void RegisterUpgradeRequirementInfoComponentTypes() {
    using Engine::ComponentTypes;
    // The shared base class is abstract and cannot be created, so only the concrete rows and the
    // list are registered.
    ComponentTypes::Register<ResourceUpgradeRequirementElement>();
    ComponentTypes::Register<LevelUpgradeRequirementElement>();
    ComponentTypes::Register<UpgradeRequirementInfo>();
}

}  // namespace Game
