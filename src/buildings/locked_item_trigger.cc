/*
 * Shows a locked item while its reward source can still give it, and explains the lock to a hero
 * standing there. The trigger waits for the rewards sync, then Sync binds it to the item's source
 * and to the purchases save, whose events drive its visibility from there on. Entering the zone
 * opens a popup through LockedItemPopup::Create; leaving, an inactive source or buying the
 * blueprint closes it through HidePopup.
 */
#include "buildings/locked_item_trigger.h"

#include <utility>

#include "buildings/buildings_component_types.h"
#include "hud/message_bubbles.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

Engine::Ref<LockedItemPopup> LockedItemPopup::Create(Engine::Ref<Engine::SceneObject> anchor,
                                                     const std::string& descriptionKey,
                                                     const std::string& sourceName,
                                                     const std::string& itemId) {
    const Engine::Ref<LockedItemPopupFactory>& factory = LockedItemPopupFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<LockedItemPopup> popup = factory->Create();
    // The key and source name must be stored before ShowDescription, which builds its text from
    // them, and the texts are filled before Initialize puts the popup over its anchor.
    popup->_descriptionKey = descriptionKey;
    popup->_sourceName = sourceName;
    popup->_itemId = itemId;
    if (popup->_sourceText) {
        popup->_sourceText->SetText(sourceName);
    }
    popup->ShowDescription();
    popup->Initialize(std::move(anchor));
    return popup;
}

// Until localization is ready the key itself serves as the text, with no culture. With a source
// named Pass, a text "Found in {0}" becomes: Found in "Pass".
void LockedItemPopup::ShowDescription() {
    if (!_description) {
        return;
    }
    const auto& localization = Loomwork::Localization::LocalizationService::SharedInstance();
    const bool ready = localization && localization->IsReady();
    const std::string text =
        ready ? localization->GetLocalizedString(_descriptionKey) : _descriptionKey;
    _description->SetText(PlaceholderFormatter("\"" + _sourceName + "\"")(
        ready ? localization->CurrentCulture() : Runtime::CulturePtr{}, text));
}

void LockedItemPopup::Awake() {
    if (_searchButton) {
        _searchClicked = _searchButton->OnClick.Subscribe([this] { TryOpenLockedSource(); });
    }
}

void LockedItemPopup::OnDestroy() {
    _searchClicked.Reset();
    BasePopup::OnDestroy();
}

void LockedItemPopup::TryOpenLockedSource() {
    BuildingScreens::Current().TryOpenLockedRewardSource(_itemId);
}

void LockedItemTrigger::Awake() {
    BuildingScreens& screens = BuildingScreens::Current();
    if (screens.IsRewardsSynced()) {
        Sync();
        return;
    }
    // The subscription does not depend on the object being active, so a hidden trigger still hears
    // the sync.
    SceneObject()->SetActive(false);
    _synced = screens.RewardsSynced.Subscribe([this] { Sync(); });
}

// Can run again after a later sync, as `_synced` is kept. Without a source or a save, or with the
// blueprint already bought, the item is hidden and nothing new is subscribed.
void LockedItemTrigger::Sync() {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    std::shared_ptr<IRewardSource> source = BuildingScreens::Current().RewardSourceFor(_itemId);
    if (!source || !save || save->IsProductBlueprintPurchased(_itemId)) {
        SceneObject()->SetActive(false);
        return;
    }
    // The old subscriptions are dropped before the assignment below, which may release the source
    // they belong to.
    Unsubscribe();
    _itemLockSource = std::move(source);
    // Held weakly, so the trigger does not keep the save area alive; once that is gone,
    // UpdateActivity hides the item.
    _save = save;
    _stateChanged = _itemLockSource->StateChanged.Subscribe([this] {
        UpdateActivity();
        // A change that leaves the source active keeps an open popup.
        if (!_itemLockSource->IsActive()) {
            HidePopup();
        }
    });
    _blueprintPurchased = save->BlueprintPurchased.Subscribe(
        [this](const std::string& id) { OnBlueprintPurchased(id); });
    UpdateActivity();
}

void LockedItemTrigger::UpdateActivity() {
    const std::shared_ptr<PurchasesArea> save = _save.lock();
    SceneObject()->SetActive(_itemLockSource && _itemLockSource->IsActive() && save
                             && !save->IsProductBlueprintPurchased(_itemId));
}

void LockedItemTrigger::OnBlueprintPurchased(const std::string& id) {
    // The event reports every bought blueprint, not just this item's.
    if (id != _itemId) {
        return;
    }
    UpdateActivity();
    HidePopup();
}

void LockedItemTrigger::OnBeginInteraction(ResourceCollector&) {
    // Keeps a second popup from opening over the first. If Create returned none for lack of a
    // factory, the next entry tries again.
    if (_lockedItemPopup || !_itemLockSource) {
        return;
    }
    _lockedItemPopup = LockedItemPopup::Create(_anchor ? _anchor : SceneObject(), _descriptionKey,
                                               _itemLockSource->SourceLocalizedName(), _itemId);
}

void LockedItemTrigger::OnEndInteraction(ResourceCollector&) {
    HidePopup();
}

// Several events can ask for this in a row; clearing the reference makes repeats harmless and lets
// the next entry open a new popup. Running tweens are killed before Hide, since killing them
// afterwards could also stop its own.
void LockedItemTrigger::HidePopup() {
    if (!_lockedItemPopup) {
        return;
    }
    Engine::Tweens::Kill(this);
    Engine::Tweens::Kill(_lockedItemPopup.Get());
    _lockedItemPopup->Hide();
    _lockedItemPopup = {};
}

// Leaves `_synced` alone, because Sync calls this and later syncs must still arrive.
void LockedItemTrigger::Unsubscribe() {
    _stateChanged.Reset();
    _blueprintPurchased.Reset();
}

void LockedItemTrigger::OnDestroy() {
    // The handlers capture `this`, so all three subscriptions end before the base class is torn
    // down.
    _synced.Reset();
    Unsubscribe();
    ResourceCollectorTrigger::OnDestroy();
}

// The header declares these conversions as compiled elsewhere, so each of its three component
// types needs its line here.
RUNTIME_RECORD_CONVERSIONS(LockedItemPopup)
RUNTIME_RECORD_CONVERSIONS(LockedItemTrigger)

RUNTIME_RECORD_CONVERSIONS(LockedItemPopupFactory)

void RegisterLockedItemTriggerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<LockedItemPopup>();
    ComponentTypes::Register<LockedItemPopupFactory>();
    ComponentTypes::Register<LockedItemTrigger>();
}

}  // namespace Game
