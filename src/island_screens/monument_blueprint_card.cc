/*
 * Drives a monument's blueprint card: its texts, its model and a row of resource counters. The
 * card takes the upgrade for the descriptor's current level and gives its price list to the panel,
 * which reuses or creates one counter per entry; each counter compares its requirement with the
 * player's storage. Hint events travel the other way, from counter to panel to card. Initialize
 * must run first, because the card's updates do nothing useful without a descriptor. Delayed steps
 * are tweens tagged with their owner, which kills them when it is destroyed.
 */
#include "island_screens/monument_blueprint_card.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "production/resource_icons.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

// Used twice in a replacement: as the wait before the counter is refreshed and as part of the wait
// before it reappears.
constexpr float kReplaceSeconds = 0.2f;
// Extra delay per row, so that counters reappear one after another: row 0 adds nothing, row 2 adds
// 0.2 s.
constexpr float kReplaceStep = 0.1f;
// The punch is a plain step: the counter jumps to 1.2 times its size, stays so for 0.3 s, then
// returns to 1.
constexpr float kPunchSeconds = 0.3f;
constexpr float kPunch = 1.2f;
// The unlock effect: the texts swap at 0.45 s, the particles stop at 2.25 s, all ends at 2.75 s.
constexpr float kSwapSeconds = 0.45f;
constexpr float kUnlockSeconds = 2.75f;
constexpr const char* kMaxLevelKey = "max_upgrade_description_key";

// Counts only what lies in the player's own storage; without a storage area the answer is 0, so
// any positive requirement reads as missing.
int HeldForCard(ResourceType type) {
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    return storage ? storage->GetResource(std::string(PlayerStorage::kPlayerStorageId), type) : 0;
}

// Without a purchases area the blueprint counts as not purchased, and the card shows its locked
// texts.
bool IsBlueprintPurchased(const MonumentDescriptor& descriptor) {
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    return purchases && purchases->IsProductBlueprintPurchased(descriptor.Id());
}

void SetScale(const Engine::Ref<Engine::SceneObject>& object, float scale) {
    if (object) {
        object->Transform().SetLocalScale({scale, scale, scale});
    }
}

// Sets the active flag and the alpha together, so a group left transparent earlier becomes visible
// again when it is switched on.
void Show(const Engine::Ref<Engine::UI::CanvasGroup>& group, bool shown) {
    if (group) {
        group->SceneObject()->SetActive(shown);
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

std::string Shown(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& text) {
    return text ? text->Text() : std::string();
}

}  // namespace

// The method returns a reference, so the empty answer has to be a static string that outlives the
// call.
const std::string& MonumentBlueprintItemResource::CounterText() const {
    static const std::string none;
    return _counterText ? _counterText->Text() : none;
}

// Sets the counter up from scratch, so it can be called again on a reused one. A negative count
// means that there is nothing to pay: the number is cleared, the search icon stays hidden and no
// click is handled.
void MonumentBlueprintItemResource::Initialize(ResourceType resourceType,
                                               int requiredResourceCount) {
    _resourceType = resourceType;
    _requiredResourceCount = requiredResourceCount;
    // The old click handler goes first; a counter that was short and now is not would otherwise
    // keep answering clicks.
    _search.Reset();
    if (_resourceIcon) {
        SetResourceIcon(*_resourceIcon, resourceType);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_searchIcon, false);
    _missing = false;
    if (requiredResourceCount < 0) {
        if (_counterText) {
            _counterText->SetText("");
            _counterText->SetColor(_defaultColor);
        }
        return;
    }
    const int held = HeldForCard(resourceType);
    // Holding exactly the required amount is enough. With 5 required, 3 held shows "3/5" in the
    // shortage colour, while 5 or 8 held shows just "5" in the default colour.
    _missing = held < requiredResourceCount;
    if (_counterText) {
        _counterText->SetText(_missing ? Runtime::Format("{0}/{1}", held, requiredResourceCount)
                                       : std::to_string(requiredResourceCount));
        _counterText->SetColor(_missing ? _notEnoughColor : _defaultColor);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_searchIcon, _missing);
    if (_missing && _searchButton) {
        _search = _searchButton->OnClick.Subscribe([this] { Search(); });
    }
}

// Reads the storage again instead of trusting the numbers on display, since the amount may have
// changed since Initialize. With 5 required and 3 held it asks for 2; if the need is now covered
// it asks for nothing.
void MonumentBlueprintItemResource::Search() {
    const int missing = _requiredResourceCount - HeldForCard(_resourceType);
    if (missing <= 0) {
        return;
    }
    const Engine::Ref<MonumentBlueprintItemResource> self =
        Engine::Ref<MonumentBlueprintItemResource>::From(this);
    // The guidance may answer after the counter is gone.
    NotEnough::Something(
        _resourceType, missing,
        [self](bool flag) {
            if (self) {
                self->HintStarted.Raise(flag);
            }
        },
        [self](bool flag) {
            if (self) {
                self->HintCompleted.Raise(flag);
            }
        },
        Source);
}

// Hides the counter by scaling it to 0, refreshes it after 0.2 s and shows it again after a
// further delay + 0.2 s. For row 1, whose delay is 0.1 s, it is back at 0.2 + 0.1 + 0.2 = 0.5 s.
void MonumentBlueprintItemResource::ReplaceIfNeeded(ResourceType resourceType,
                                                    int requiredResourceCount, float delay) {
    // An earlier replacement still under way carries older values in its callbacks, so it is
    // killed before the new one starts.
    Engine::Tweens::Kill(this);
    SetScale(_container, 0);
    const Engine::Ref<MonumentBlueprintItemResource> self =
        Engine::Ref<MonumentBlueprintItemResource>::From(this);
    Engine::Tweens::Sequence()
        .AppendInterval(kReplaceSeconds)
        .AppendCallback([self, resourceType, requiredResourceCount] {
            if (self) {
                self->Initialize(resourceType, requiredResourceCount);
            }
        })
        .AppendInterval(delay + kReplaceSeconds)
        .AppendCallback([self] {
            if (self) {
                SetScale(self->_container, 1);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // The counts are right at once; only the look follows the sequence.
    Initialize(resourceType, requiredResourceCount);
}

// The click handler captures a raw `this`, so it is released together with the tweens.
void MonumentBlueprintItemResource::OnDestroy() {
    Engine::Tweens::Kill(this);
    _search.Reset();
}

std::vector<Engine::Ref<MonumentBlueprintItemResource>>
MonumentResourcePanel::ShownCounters() const {
    // Counters past `_shown` are hidden spares kept for a longer list, and are left out.
    std::vector<Engine::Ref<MonumentBlueprintItemResource>> shown;
    for (std::size_t i = 0; i < _shown && i < _counters.size(); ++i) {
        shown.push_back(_counters[i].view);
    }
    return shown;
}

// Fits the row of counters to a price list, reusing the existing ones before creating more. Lists
// are told apart by address, not by content: the same list object with the same top-level flag
// returns early and keeps the counters and the stored callbacks as they are.
void MonumentResourcePanel::UpdateResources(const std::vector<ResourceSet>& requirements,
                                            const MonumentDescriptor& descriptor,
                                            MonumentHintCallback onHintStarted,
                                            MonumentHintCallback onHintCompleted) {
    const bool atMax = descriptor.IsMaxLevel();
    // The top level keeps the last level's list, whose counters then lose their numbers.
    if (_lastList == &requirements && _lastAtMax == atMax) {
        return;
    }
    _lastList = &requirements;
    _lastAtMax = atMax;
    _onHintStarted = std::move(onHintStarted);
    _onHintCompleted = std::move(onHintCompleted);
    // Taken before the loop, because the loop itself adds counters. Rows that already existed play
    // the replacement, while newly created ones are initialized directly.
    const bool replay = !_counters.empty();
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        const ResourceSet& fossil = requirements[i];
        // The -1 is the counter's sign for "no number": at the top level the icons stay but
        // nothing is asked for.
        const int required = atMax ? -1 : fossil.Count();
        if (i >= _counters.size()) {
            if (!_resourceTemplate) {
                break;
            }
            // Without a dedicated root the counters become children of the panel itself.
            Engine::Transform* parent =
                _resourcesRoot ? &_resourcesRoot->Transform() : &Transform();
            Counter counter;
            counter.view =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(*_resourceTemplate, parent);
            if (!counter.view) {
                break;
            }
            // The panel's callbacks of the moment: a later list may bring other ones.
            counter.hints.push_back(counter.view->HintStarted.Subscribe([this](bool flag) {
                if (_onHintStarted) {
                    _onHintStarted(flag);
                }
            }));
            counter.hints.push_back(counter.view->HintCompleted.Subscribe([this](bool flag) {
                if (_onHintCompleted) {
                    _onHintCompleted(flag);
                }
            }));
            counter.view->SceneObject()->SetActive(true);
            counter.view->Initialize(fossil.Type(), required);
            // The handlers above capture the panel, not this local, so moving the entry or growing
            // the vector does not disturb them.
            _counters.push_back(std::move(counter));
            continue;
        }
        Counter& counter = _counters[i];
        counter.view->SceneObject()->SetActive(true);
        if (replay) {
            counter.view->ReplaceIfNeeded(fossil.Type(), required,
                                          static_cast<float>(i) * kReplaceStep);
        } else {
            counter.view->Initialize(fossil.Type(), required);
        }
    }
    // The loop may stop early when no counter can be made, hence the smaller of the two sizes.
    // Going from 5 entries to 3 leaves 3 shown and hides the other 2 for later use.
    _shown = std::min(requirements.size(), _counters.size());
    for (std::size_t i = _shown; i < _counters.size(); ++i) {
        _counters[i].view->SceneObject()->SetActive(false);
    }
}

// Punches the first shown counter of the resource's type, and only while the player holds less
// than the set asks for. Other counters stay still.
void MonumentResourcePanel::OnNotEnoughFossils(const ResourceSet& fossil) {
    for (std::size_t i = 0; i < _shown; ++i) {
        const Engine::Ref<MonumentBlueprintItemResource>& view = _counters[i].view;
        if (view->Type() != fossil.Type() || HeldForCard(fossil.Type()) >= fossil.Count()) {
            continue;
        }
        // The callback holds the object rather than an index, as the row may be filled anew within
        // the 0.3 s; SetScale skips an empty reference.
        Engine::Ref<Engine::SceneObject> object = view->SceneObject();
        SetScale(object, kPunch);
        Engine::Tweens::Sequence()
            .AppendInterval(kPunchSeconds)
            .AppendCallback([object] { SetScale(object, 1); })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        return;
    }
}

void MonumentResourcePanel::OnDestroy() {
    Engine::Tweens::Kill(this);
    // Each entry also holds its hint subscriptions, whose handlers capture this panel, so clearing
    // the list ends them too.
    _counters.clear();
}

// Binds the card to a descriptor, a model and a panel, then paints it. Only the descriptor's
// address is kept, so the descriptor must outlive its use by the card.
void MonumentBlueprintItem::Initialize(const MonumentDescriptor& descriptor,
                                       Engine::Ref<Engine::SceneObject> monument,
                                       Engine::Ref<MonumentResourcePanel> resourcePanel) {
    _descriptor = &descriptor;
    _monumentResourcePanel = std::move(resourcePanel);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _shadeIcon, descriptor.BoostType() == StatType::AbilityChargeBonus);
    if (_name) {
        _name->SetKey(descriptor.NameKey());
    }
    if (_description) {
        _description->SetKey(descriptor.DescriptionKey());
    }
    if (_smallIcon) {
        // A boost type without settings leaves the icon's sprite and colour as they were.
        if (const GameSettings::BoostTypeDescriptor* boost =
                GameSettings::Get().GetBoostTypeDescriptor(descriptor.BoostType())) {
            _smallIcon->SetSprite(Engine::Ref<Engine::Sprite>(boost->Icon().Asset()));
            _smallIcon->SetColor(boost->AbilityUnderlayColor());
        }
    }
    if (_bonusDescription) {
        _bonusDescription->SetKey(_bonusDescriptionKey);
        // The formatter reads the descriptor each time the text is built, so a changed level or
        // bonus shows up on the next forced redraw without setting it again.
        _bonusDescription->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [this](const Runtime::CulturePtr&, const std::string& localized) {
                return FormatBonus(localized);
            }));
    }
    if (_monumentLevelText) {
        _monumentLevelText->SetKey(_monumentLevelKey);
        _monumentLevelText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [this](const Runtime::CulturePtr&, const std::string& localized) {
                return Runtime::Format(localized,
                                       _descriptor != nullptr ? _descriptor->Level() : 0);
            }));
    }
    _monument = std::move(monument);
    if (_monument) {
        if (_monumentRoot) {
            _monument->Transform().SetParent(&_monumentRoot->Transform(), false);
            _monument->SetLayer(_monumentRoot->Layer());
            // The layer is set one by one on the model and its direct children; deeper descendants
            // keep their own.
            for (int i = 0; i < _monument->Transform().ChildCount(); ++i) {
                _monument->Transform().GetChild(i).SceneObject()->SetLayer(_monumentRoot->Layer());
            }
        }
        // Done after the model has its new parent, so that these values are relative to the card's
        // root and the model sits at its origin at scale 1.
        _monument->Transform().SetLocalPosition({0, 0, 0});
        _monument->Transform().SetLocalScale({1, 1, 1});
        _monument->SetActive(true);
    }
    // Comes last because it needs the descriptor and panel stored above, and redraws the texts
    // with the keys and formatters just set.
    UpdateState();
}

// Builds the bonus line from the saved level index. At index 2 it shows boost 2 as the current
// value and boost 3 as the next, each in its own colour. At the top level the passed text is
// dropped for another localized one that takes only the current value.
std::string MonumentBlueprintItem::FormatBonus(const std::string& localized) const {
    if (_descriptor == nullptr) {
        return localized;
    }
    const std::shared_ptr<BoostsArea> boosts = CurrentSaveArea<BoostsArea>();
    const int index = boosts ? boosts->GetBoostProductLevelIndex(_descriptor->Id()) : 0;
    const GameSettings::Boost* current = _descriptor->GetBoost(index);
    const std::string now = current != nullptr ? current->ToString() : std::string();
    if (_descriptor->IsMaxLevel()) {
        return Runtime::Format(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                kMaxLevelKey),
            now);
    }
    // If there is no next boost, the current value is shown in both places.
    const GameSettings::Boost* next = _descriptor->GetBoost(index + 1);
    return Runtime::Format(localized, "<color=#f84a58>" + now + "</color>",
                           "<color=#07ba25>" + (next != nullptr ? next->ToString() : now)
                               + "</color>");
}

void MonumentBlueprintItem::UpdateState() {
    if (_descriptor == nullptr) {
        return;
    }
    // Without an upgrade for this level the panel is not touched and keeps its last row.
    const MonumentUpgradeDescriptor* upgrade =
        _descriptor->GetMonumentUpgradeDescriptor(_descriptor->Level());
    if (upgrade != nullptr && _monumentResourcePanel) {
        // The panel keeps these callbacks while the card keeps the panel: they hold the card
        // weakly, so the two do not keep each other alive.
        const std::weak_ptr<MonumentBlueprintItem> card =
            Engine::Ref<MonumentBlueprintItem>::From(this).Shared();
        _monumentResourcePanel->UpdateResources(
            upgrade->RequiredFossils().Price(), *_descriptor,
            [card](bool flag) {
                if (const Engine::Ref<MonumentBlueprintItem> self{card.lock()}) {
                    self->HintStarted.Raise(flag);
                }
            },
            [card](bool flag) {
                if (const Engine::Ref<MonumentBlueprintItem> self{card.lock()}) {
                    self->HintCompleted.Raise(flag);
                }
            });
    }
    // Kept in a field because ShowsCraftedTexts answers from it.
    _isPurchased = IsBlueprintPurchased(*_descriptor);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_monumentLevelIndicator,
                                                                  _isPurchased);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_maxLevelText,
                                                                  _descriptor->IsMaxLevel());
    // Setting the same key again would redraw nothing: the level and bonus changed under it.
    for (const auto* text : {&_name, &_description, &_bonusDescription, &_monumentLevelText}) {
        if (*text) {
            (*text)->UpdateView(true);
        }
    }
    // Exactly one of the two description groups is shown, depending on the purchase.
    Show(_descriptionGroup, _isPurchased);
    Show(_lockedDescriptionGroup, !_isPurchased);
}

// Without a descriptor or a purchase there is no effect to play: the card updates at once and
// onComplete runs before this method returns. Otherwise onComplete comes at the end of the
// sequence.
void MonumentBlueprintItem::AnimatedUpdateState(std::function<void()> onComplete) {
    if (_descriptor == nullptr || !IsBlueprintPurchased(*_descriptor)) {
        UpdateState();
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_unlockVFX, true);
    const Engine::Ref<MonumentBlueprintItem> self = Engine::Ref<MonumentBlueprintItem>::From(this);
    // The second wait is the remainder, 2.75 - 0.45 = 2.3 s, so changing the swap time does not
    // move the end.
    Engine::Tweens::Sequence()
        .AppendInterval(kSwapSeconds)
        .AppendCallback([self] {
            if (self) {
                self->UpdateState();
            }
        })
        .AppendInterval(kUnlockSeconds - kSwapSeconds)
        .AppendCallback([self, onComplete = std::move(onComplete)] {
            if (self) {
                Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(self->_unlockVFX,
                                                                              false);
            }
            if (onComplete) {
                onComplete();
            }
        })
        .SetId(this);
}

// Passes on every entry of the current level's price; the panel itself skips the ones that are
// covered, so several short counters can punch at once.
void MonumentBlueprintItem::OnNotEnoughFossils() {
    if (_descriptor == nullptr || !_monumentResourcePanel) {
        return;
    }
    if (const MonumentUpgradeDescriptor* upgrade =
            _descriptor->GetMonumentUpgradeDescriptor(_descriptor->Level())) {
        for (const ResourceSet& fossil : upgrade->RequiredFossils().Price()) {
            _monumentResourcePanel->OnNotEnoughFossils(fossil);
        }
    }
}

// Hides the model but keeps the reference to it. Killing the tweens stops a pending swap from
// repainting a card that has been cleared.
void MonumentBlueprintItem::Clear() {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_monument, false);
    Engine::Tweens::Kill(this);
}

std::string MonumentBlueprintItem::NameText() const {
    return Shown(_name);
}

std::string MonumentBlueprintItem::LevelText() const {
    return Shown(_monumentLevelText);
}

std::string MonumentBlueprintItem::BonusText() const {
    return Shown(_bonusDescription);
}

// Reads the label's own active flag, so it reflects the last UpdateState rather than the
// descriptor's present level.
bool MonumentBlueprintItem::ShowsMaxLevel() const {
    return _maxLevelText && _maxLevelText->ActiveSelf();
}

// A purchase made after the last UpdateState is not seen here until the next one.
bool MonumentBlueprintItem::ShowsCraftedTexts() const {
    return _isPurchased;
}

void MonumentBlueprintItem::OnDestroy() {
    Engine::Tweens::Kill(this);
}

RUNTIME_RECORD_CONVERSIONS(MonumentBlueprintItemResource)
ENGINE_COMPONENT_TYPE(MonumentBlueprintItemResource)
RUNTIME_RECORD_CONVERSIONS(MonumentResourcePanel)
ENGINE_COMPONENT_TYPE(MonumentResourcePanel)
RUNTIME_RECORD_CONVERSIONS(MonumentBlueprintItem)
ENGINE_COMPONENT_TYPE(MonumentBlueprintItem)

}  // namespace Game
