/*
 * Fills a grid with cards for the loot it is given, reveals them one after another, and lets a tap
 * close the screen once the last card's turn has come. Init does the filling both for the opening
 * and for the bonus loot, so it removes the earlier cards first. A gained bonus is stored in the
 * save, then an optional chest and an optional flash lead to the second Init. The tweens carry the
 * screen as their id, which lets OnDestroy stop them together, and _bonusTaken limits an opening
 * to one bonus.
 */
#include "hero_screens/loot/loot_screen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/string_extensions.h"
#include "hero_screens/loot/loot_logger.h"
#include "hero_screens/loot/welcome_back_screen.h"
#include "hero_screens/loot/welcome_back_screen_trigger.h"
#include "hud/loot_chest.h"
#include "platform/engine/component_types.h"
#include "platform/engine/prefab.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/arena_settings.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "settings/resource_extensions.h"
#include "store/rewards/products.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/localization/localization_service.h"
#include "world/view/palette.h"

namespace Game {

namespace {

using Loomwork::TweeningExtensions;

// Growth and fade-in start together, and the end of the growth starts the fade-out: 0.2 s + 0.15 s
// puts the end of the flash at about 0.35 s.
constexpr float FlashFadeSeconds = 0.25f;
constexpr float FlashScaleSeconds = 0.2f;
constexpr float FlashScale = 40;
constexpr float FlashOutSeconds = 0.15f;

// Stores `count` under `type`, replacing an earlier count of that type.
void Put(std::vector<std::pair<ResourceType, int>>& loot, ResourceType type, int count) {
    const auto found = std::ranges::find(loot, type, &std::pair<ResourceType, int>::first);
    if (found != loot.end()) {
        found->second = count;
    } else {
        // New types go to the end, so the cards later follow the order in which the types were
        // first put in.
        loot.emplace_back(type, count);
    }
}

// Clones a card template under the grid, or without a parent when there is no grid. `source` is
// dereferenced, so callers check it first. The copy is switched on explicitly, which lets the
// template itself stay inactive.
template <class T>
Engine::Ref<T> CopyUnder(const Engine::Ref<T>& source,
                         const Engine::Ref<Engine::UI::RectTransform>& grid) {
    Engine::Ref<T> copy = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *source, grid ? &grid->Transform() : nullptr);
    copy->SceneObject()->SetActive(true);
    return copy;
}

}  // namespace

void LootScreen::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _touchBlocker = std::move(views.touchBlocker);
    _title = std::move(views.title);
    _grid = std::move(views.grid);
    _tapToContinue = std::move(views.tapToContinue);
    _bonusButton = std::move(views.bonusButton);
    _baseLayer = std::move(views.baseLayer);
    _flash = std::move(views.flash);
    _lootChestRoot = std::move(views.lootChestRoot);
    // The name of a prefab, not a view: the chest is looked up and built only once a bonus was
    // gained.
    _lootChestTemplate = std::move(views.lootChestTemplate);
    _equipmentCardTemplate = std::move(views.equipmentCardTemplate);
    _backpackCardTemplate = std::move(views.backpackCardTemplate);
    _wardrobeItemCardTemplate = std::move(views.wardrobeItemCardTemplate);
    _buildingSkinCardTemplate = std::move(views.buildingSkinCardTemplate);
    _resourceCardTemplate = std::move(views.resourceCardTemplate);
}

void LootScreen::OnLoaded(const Parameters& parameters) {
    // The cards are made before the base class handles the load, so they are already in place for
    // whatever it does.
    Init(parameters);
    UIScreen::OnLoaded(parameters);
}

void LootScreen::OnEnable() {
    UIScreen::OnEnable();
    if (_touchBlocker) {
        _closeClick = _touchBlocker->OnClick.Subscribe([this] { InvokeClosing(); });
    }
    if (_bonusButton) {
        // Enabling the screen again subscribes again, even after the bonus was taken; the handler
        // then returns at once because of _bonusTaken.
        _bonusCompleted = _bonusButton->TicketAdUseCompleted.Subscribe(
            [this](bool usedTicket, bool gained) { OnBonusLootUseCompleted(usedTicket, gained); });
    }
}

void LootScreen::OnDisable() {
    UIScreen::OnDisable();
    _closeClick.Reset();
    _bonusCompleted.Reset();
}

void LootScreen::OnDestroy() {
    // Tween callbacks here capture the raw `this`. Killing them by id keeps them from running on a
    // destroyed screen.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

// The order of the blocks below is the order of the cards in _items, and with it the order in
// which Reveal brings them in. A product's cards are added after those of the lists and do not
// replace them.
void LootScreen::Init(const Parameters& parameters) {
    if (_title) {
        // A missing title clears the text, so the title of an earlier filling cannot remain.
        _title->SetText(parameters.Title.value_or(std::string()));
    }
    for (const Engine::Ref<Engine::SceneObject>& item : _items) {
        Engine::Object::Destroy(item.Get());
    }
    _items.clear();

    for (const auto& item : parameters.EquipmentItems) {
        if (item) {
            AddEquipmentCard(item);
        }
    }
    for (const std::string& id : parameters.Backpacks) {
        AddBackpackCard(id);
    }
    for (const std::string& id : parameters.WardrobeItems) {
        AddIdCard(_wardrobeItemCardTemplate, id);
    }
    for (const std::string& id : parameters.BuildingSkins) {
        AddIdCard(_buildingSkinCardTemplate, id);
    }
    for (const auto& [type, count] : parameters.Resources) {
        // A zero count, such as a bonus roll of 0, gets no card.
        if (count > 0) {
            AddResourceCard(type, count,
                            std::ranges::find(parameters.LuckyResources, type)
                                != parameters.LuckyResources.end());
        }
    }
    if (parameters.Product) {
        InitContent(*parameters.Product);
    }

    if (_bonusButton) {
        const GameSettings& settings = GameSettings::Get();
        // When the bonus loot is filled in, _bonusTaken is already set, so the button stays hidden
        // whatever the parameters ask for.
        const bool shown = parameters.ShowBonusLootButton && !_bonusTaken
                           && settings.EnableBonusLoot()
                           && settings.BonusLootSetup().IsLootExists();
        _bonusButton->SceneObject()->SetActive(shown);
        if (shown) {
            _bonusButton->Initialize(BonusAdsPlacement, BonusTicketPlacement);
        }
    }
    // Comes last because Reveal goes through the finished _items and asks whether the bonus button
    // is shown.
    Reveal(parameters.AnimatedRoot);
}

bool LootScreen::IsBonusButtonShown() const {
    return _bonusButton && _bonusButton->SceneObject()->ActiveSelf();
}

void LootScreen::AddEquipmentCard(const std::shared_ptr<EquipmentItem>& item) {
    if (!_equipmentCardTemplate) {
        return;
    }
    Engine::Ref<EquipmentItemCard> card = CopyUnder(_equipmentCardTemplate, _grid);
    card->Initialize(item);
    _items.push_back(card->SceneObject());
}

void LootScreen::AddBackpackCard(const std::string& id) {
    if (!_backpackCardTemplate) {
        return;
    }
    Engine::Ref<BackpackCard> card = CopyUnder(_backpackCardTemplate, _grid);
    card->Initialize(GameSettings::Get().Backpacks().GetDescriptor(id));
    _items.push_back(card->SceneObject());
}

// Serves the cards that need nothing but an id. A missing template or an empty id adds nothing to
// _items, so the staggered reveal has no gap for it.
template <class TCard>
void LootScreen::AddIdCard(const Engine::Ref<TCard>& source, const std::string& id) {
    if (!source || id.empty()) {
        return;
    }
    Engine::Ref<TCard> card = CopyUnder(source, _grid);
    card->Init(id);
    _items.push_back(card->SceneObject());
}

void LootScreen::AddResourceCard(ResourceType type, int count, bool lucky) {
    if (!_resourceCardTemplate) {
        return;
    }
    Engine::Ref<LootResourceIndicator> card = CopyUnder(_resourceCardTemplate, _grid);
    card->Init(type, count);
    if (lucky) {
        card->SetUpLuckySkin();
    }
    _items.push_back(card->SceneObject());
}

// Finds the concrete kind of the product by trying casts in turn; the first match decides. A kind
// that is not listed adds no card. A class derived from one of these would have to be tested
// before its base.
void LootScreen::InitContent(const IProduct& product) {
    if (const auto* equipment = dynamic_cast<const EquipmentProduct*>(&product)) {
        AddEquipmentCard(std::make_shared<EquipmentItem>(equipment->Id(), equipment->Rarity(),
                                                         equipment->Level()));
    } else if (const auto* backpack = dynamic_cast<const BackpackProduct*>(&product)) {
        AddBackpackCard(backpack->Id());
    } else if (const auto* outfit = dynamic_cast<const OutfitProduct*>(&product)) {
        AddIdCard(_wardrobeItemCardTemplate, outfit->Id());
    } else if (const auto* resource = dynamic_cast<const ResourceProduct*>(&product)) {
        AddResourceCard(resource->Type(), resource->Amount(), false);
    } else if (const auto* chest = dynamic_cast<const ChestProduct*>(&product)) {
        // A chest shows every entry of its content, zero counts included.
        for (const auto& [type, count] : chest->Content()) {
            AddResourceCard(type, count, false);
        }
    }
}

// Staggers the reveal in steps of CardDelaySeconds. With three cards and the bonus button, the
// cards start after 1, 2 and 3 steps, taps are accepted after 3, the button starts after 4, and
// the tap text fades in TapTextDelaySeconds after that.
void LootScreen::Reveal(bool animatedRoot) {
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(false);
    }
    if (animatedRoot && _canvasGroup) {
        _canvasGroup->SetAlpha(0);
        // Unscaled time keeps the fade running while game time is slowed or stopped.
        Engine::UI::UiTweens::Fade(*_canvasGroup, 1, FadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    float tapAlpha = 1;
    if (_tapToContinue) {
        Engine::Color color = _tapToContinue->Color();
        // The alpha is remembered before it is set to zero, so the fade below ends at the value
        // the text had on entry, not at full opacity.
        tapAlpha = color.a;
        color.a = 0;
        _tapToContinue->SetColor(color);
    }
    int k = 0;
    for (const Engine::Ref<Engine::SceneObject>& item : _items) {
        // Counted up before use, so the first card also waits one step.
        ++k;
        TweeningExtensions::DOBounce(item->Transform(), 0, 1.1f, BounceSeconds, 0.5f,
                                     CardDelaySeconds * static_cast<float>(k))
            .SetId(this);
    }
    float lastDelay = CardDelaySeconds * static_cast<float>(_items.size());
    Engine::Sequence ready = Engine::Tweens::Sequence();
    // With no cards there is nothing to wait for, and the sequence holds only the callback.
    if (lastDelay > 0) {
        ready.AppendInterval(lastDelay);
    }
    ready
        .AppendCallback([this] {
            // Closing may have begun during the wait; the blocker must then stay off.
            if (_touchBlocker && !IsClosing()) {
                _touchBlocker->SetInteractable(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    if (IsBonusButtonShown()) {
        // Moved on after the `ready` sequence was built, so the button delays the tap text but not
        // the moment taps are accepted.
        lastDelay += CardDelaySeconds;
        TweeningExtensions::DOBounce(_bonusButton->Transform(), 0.01f, 1.1f, BounceSeconds, 0.5f,
                                     lastDelay)
            .SetId(this);
    }
    if (_tapToContinue) {
        Engine::UI::UiTweens::Fade(*_tapToContinue, tapAlpha, FadeSeconds)
            .SetDelay(lastDelay + TapTextDelaySeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

void LootScreen::InvokeClosing() {
    // CanClose is asked first, so a refused tap never reaches BeginClosing. If either says no, the
    // screen stays as it is.
    if (!CanClose() || !BeginClosing()) {
        return;
    }
    _touchBlocker->SetInteractable(false);
    Close(nullptr);
}

// Whether a ticket or an ad was used makes no difference to the bonus. When no reward was gained
// nothing changes, and the button can be used again.
void LootScreen::OnBonusLootUseCompleted(bool, bool rewardGained) {
    if (!rewardGained || _bonusTaken || IsClosing()) {
        return;
    }
    // One bonus per opening, granted as it is gained; the chest and the flash only reveal it.
    _bonusTaken = true;
    _bonusCompleted.Reset();
    std::vector<std::pair<ResourceType, int>> bonus = GrantBonusLoot();
    if (_touchBlocker) {
        // Taps stay off through the chest and the flash. Reveal, called by Init, allows them again
        // after the bonus cards have had their turn.
        _touchBlocker->SetInteractable(false);
    }
    if (_bonusButton) {
        _bonusButton->SceneObject()->SetActive(false);
    }
    if (_baseLayer) {
        _baseLayer->SetActive(false);
    }
    Parameters content;
    content.Title = Tarn::Extensions::StringExtensions::ColorizeRich(
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(BonusTitleKey),
        Palette::LootPurple);
    content.Resources = std::move(bonus);
    // May name types that were not rolled; Init only looks up the types it makes cards for.
    content.LuckyResources = GameSettings::Get().BonusLootSetup().LuckyResources();
    // Runs after this method has returned, so it owns the content instead of referring to the
    // local. The base layer is switched on before Init fills it again, and the chest is hidden
    // last.
    auto reveal = [this, content = std::move(content)] {
        if (_baseLayer) {
            _baseLayer->SetActive(true);
        }
        Init(content);
        if (_lootChest) {
            _lootChest->SceneObject()->SetActive(false);
        }
    };
    // With a chest the flash waits for it to open; without one the flash starts right away.
    if (!OpenBonusChest([this, reveal] { PlayBonusFlash(reveal); })) {
        PlayBonusFlash(reveal);
    }
}

// True means that the chest was told to open and `onOpened` now hangs on its Opened event. On
// false `onOpened` was neither kept nor called, so the caller can go on by itself without the
// reveal running twice.
bool LootScreen::OpenBonusChest(std::function<void()> onOpened) {
    if (_lootChestTemplate.empty()) {
        return false;
    }
    const std::shared_ptr<const Engine::Prefab> prefab = Engine::Prefab::Find(_lootChestTemplate);
    if (!prefab) {
        Runtime::Console::LogWarning("The bonus chest '" + _lootChestTemplate + "' is missing.");
        return false;
    }
    const Engine::Ref<Engine::SceneObject> copy =
        prefab->Instantiate(_lootChestRoot ? &_lootChestRoot->Transform() : nullptr);
    _lootChest = copy->GetComponent<LootChest>();
    if (!_lootChest) {
        // A prefab without a LootChest component is of no use here, so its copy is removed before
        // giving up.
        Engine::Object::Destroy(copy.Get());
        return false;
    }
    copy->SetActive(true);
    // Once: a chest whose clip comes round again does not flash twice.
    _onChestOpened = std::move(onOpened);
    // Subscribed before Initialize and Open, so an Opened raised during either call is not missed.
    _chestOpened = _lootChest->Opened.Subscribe([this] {
        // The member is emptied before the call, so an Opened raised from inside the callback
        // finds nothing to run.
        if (const std::function<void()> opened = std::exchange(_onChestOpened, {})) {
            opened();
        }
    });
    _lootChest->Initialize();
    _lootChest->Open();
    return true;
}

// Swaps the content behind a growing white image. Without that image the reveal runs at once,
// before this method returns.
void LootScreen::PlayBonusFlash(const std::function<void()>& reveal) {
    if (!_flash) {
        reveal();
        return;
    }
    _flash->SetColor({1, 1, 1, 0});
    _flash->SceneObject()->SetActive(true);
    Engine::UI::UiTweens::Fade(*_flash, 1, FlashFadeSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // The end of the growth triggers the reveal, not the end of the fade-in. The callback keeps
    // its own copy of `reveal`, since the referenced one may be gone by then.
    Engine::TransformTweens::Scale(_flash->Transform(), FlashScale, FlashScaleSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([this, reveal] {
            reveal();
            Engine::UI::UiTweens::Fade(*_flash, 0, FlashOutSeconds)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this)
                .OnComplete([this] { _flash->SceneObject()->SetActive(false); });
        });
}

// Rolls the whole loot table first and stores the result afterwards, so the returned list, which
// becomes the cards, has the same counts as those handed to the storage.
std::vector<std::pair<ResourceType, int>> LootScreen::GrantBonusLoot() {
    std::vector<std::pair<ResourceType, int>> loot;
    for (const GameSettings::LootData& entry : GameSettings::Get().BonusLootSetup().GetLootData()) {
        // A range below zero from hostile settings takes nothing away.
        const int count = std::max(entry.RandomCount(), 0);
        // RuneUnspecified stands for no single rune: its count goes to GetRandomRunesSet, and each
        // rune that got a share becomes an entry of its own.
        if (entry.Resource() == ResourceType::RuneUnspecified) {
            for (const auto& [rune, runes] : ResourceExtensions::GetRandomRunesSet(count)) {
                if (runes > 0) {
                    Put(loot, rune, runes);
                }
            }
        } else {
            // Entries of one type do not add up: a roll of 2 followed by a roll of 3 leaves 3,
            // both in the save and on the card.
            Put(loot, entry.Resource(), count);
        }
    }
    if (const auto storages = CurrentSaveArea<ResourceStorageArea>()) {
        for (const auto& [type, count] : loot) {
            (void)storages->AddResource(std::string(PlayerStorage::kPlayerStorageId), type, count,
                                        BonusPlacement, true);
        }
    }
    return loot;
}

RUNTIME_RECORD_CONVERSIONS(LootScreen)

void RegisterLootScreensComponentTypes() {
    // Covers the logger and the welcome-back types as well, so one call registers the whole group.
    Engine::ComponentTypes::Register<LootScreen>();
    Engine::ComponentTypes::Register<LootLogger>();
    Engine::ComponentTypes::Register<WelcomeBackElementsList>();
    Engine::ComponentTypes::Register<WelcomeBackScreen>();
    Engine::ComponentTypes::Register<WelcomeBackScreenTrigger>();
}

void ShowLootScreen(LootScreenParameters parameters, std::function<void()> closed) {
    // An empty function must not be wrapped in the lambda below, because calling it at the close
    // would throw std::bad_function_call.
    if (!closed) {
        LootScreen::Show(std::move(parameters));
        return;
    }
    // The screen's result is dropped; the caller learns only that the screen has closed.
    LootScreen::Show(std::move(parameters),
                     [closed = std::move(closed)](const auto&) { closed(); });
}

}  // namespace Game
