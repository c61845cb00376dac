/*
 * Runs the island popup from its loading to its closing result. Loading finds the island's map
 * entry, chooses flag, name and button from the save, fills the resource slots and then starts the
 * staged appearance, which needs those slots to exist. The buttons, the back press and the
 * not-enough flow all end in the same close method, which lets the first result through and hands
 * it to the base screen after the fade out. Tweens carry the screen as their id, so closing or
 * destroying it can stop them together.
 */
#include "meta_screens/islands_map/island_info_screen.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hud/flag_view.h"
#include "hud/game/flag.h"
#include "hud/resource_button_module.h"
#include "hud/ui_animation_extensions.h"
#include "meta_screens/islands_map/islands_map_screen.h"
#include "meta_screens/islands_map/map_island_item.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"
#include "settings/sprite_reference.h"
#include "settings/wild_island_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

// Length of the popup's and the shade's own tweens, both in and out; closing also waits this long
// before it hands over the result.
constexpr float kShowTime = 0.2f;
// Base delay of the slot animations, also the delay of the resources text. Slot k starts at 0.34 +
// 0.03 * (k + 1), so the first three start at 0.37, 0.40 and 0.43.
constexpr float kSlotsStart = 0.34f;
constexpr float kSlotStep = 0.03f;

template <class TComponent>
void SetShown(const Engine::Ref<TComponent>& component, bool shown) {
    // An unassigned reference is skipped, so callers need not check each optional part of the
    // scene.
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

template <class TComponent>
bool IsShown(const Engine::Ref<TComponent>& component) {
    // An unassigned component counts as hidden. Only the object's own active flag is read.
    return component && component->SceneObject()->ActiveSelf();
}

}  // namespace

void IslandResourceItem::SetState(State state) {
    _state = state;
    // At most one of the two images is on; None hides both.
    SetShown(_resourceIconImage, state == State::Default);
    SetShown(_lockImage, state == State::Locked);
}

void IslandResourceItem::SetResourceIcon(ResourceType type) {
    // The type is recorded even if there is no image to draw it on. This does not touch the lock,
    // so the caller sets the Default state as well.
    _resource = type;
    if (_resourceIconImage) {
        const SpriteReference* sprite = GameSettings::Get().GetResourceIcon(type);
        _resourceIconImage->SetSprite(
            sprite != nullptr ? Engine::Ref<Engine::Sprite>(sprite->Asset()) : nullptr);
    }
}

IslandInfoScreen::IslandInfoScreen() = default;

IslandInfoScreen::~IslandInfoScreen() = default;

void IslandInfoScreen::Awake() {
    if (_closeButton) {
        // The handlers capture the bare screen pointer, so their subscriptions are kept in a
        // member that OnDestroy clears.
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] {
            Close(IslandInfoResult{false, {}});
        }));
    }
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] {
            // Turns the blocker off at the first tap, before the closing animation begins.
            _touchBlocker->SetInteractable(false);
            Close(IslandInfoResult{false, {}});
        }));
    }
    if (_goButton) {
        _subscriptions.push_back(_goButton->OnClick.Subscribe([this] {
            // The go button reports a trip with an empty price, which tells the map that nothing
            // was paid here.
            Close(IslandInfoResult{true, {}});
        }));
    }
}

void IslandInfoScreen::OnLoaded(const IslandInfoInput& input) {
    UIScreen::OnLoaded(input);
    const GameSettings& settings = GameSettings::Get();
    const std::string& id = input.IslandId;
    const GameSettings::IslandMapContainer* container =
        settings.GetWildIslandSettings().GetIslandMapContainerByLevelName(id);
    bool isEventIsland = false;
    // The wild island settings come first; the event islands are searched only when those do not
    // know the id. The flag therefore means that the entry was found among the event islands
    // alone.
    if (container == nullptr) {
        const auto& events = settings.GameEventIslands();
        const auto found =
            std::ranges::find(events, id, &GameSettings::IslandMapContainer::LevelName);
        if (found != events.end()) {
            container = &*found;
            isEventIsland = true;
        }
    }
    const ResourceSet price = settings.IslandTripPrice(id);
    // A price of type None leaves the optional empty, and the price button is then not initialised
    // further down.
    if (price.Type() != ResourceType::None) {
        _price = price;
    }
    if (_resourceButton) {
        _subscriptions.push_back(_resourceButton->SuccessPurchase.Subscribe([this] {
            // The price is read at the time of the purchase, not when the handler is subscribed.
            Close(IslandInfoResult{true, _price.value_or(ResourceSet{})});
        }));
        _subscriptions.push_back(_resourceButton->NotEnough.Subscribe(
            [this](ResourceType type, int missing) { OnNotEnough(type, missing); }));
    }
    const auto islands = CurrentSaveArea<IslandsArea>();
    if (container != nullptr && islands) {
        SetupData(container->LevelName(), isEventIsland);
        // A black hole entry shows locked slots only until a current wild island exists; after
        // that its listed resource types are shown.
        SetResources(container->Resourcetypes(),
                     container->IslandPlaceType() == IslandPlaceType::BlackHole
                         && !islands->IsCurrentWildIslandExist());
    } else {
        // With no map entry or no islands save area, the popup falls back to a free go button, the
        // unknown flag and locked slots.
        SetShown(_resourceButton, false);
        SetShown(_goButton, true);
        SetShown(_unknownFlag, true);
        SetShown(_flag, false);
        SetResources({}, true);
    }
    if (_price && _resourceButton) {
        _resourceButton->Initialize(_price->Type(), _price->Count(), TripPlacement);
    }
    // Must come after SetResources, since it animates the slots created there and takes the button
    // delay from their number.
    PlayAppearance();
}

// Expects the islands save area to exist, which OnLoaded checks before the call. Without a
// location area it returns early and leaves flags, buttons and name as the scene has them.
void IslandInfoScreen::SetupData(const std::string& islandId, bool isEventIsland) {
    const auto islands = CurrentSaveArea<IslandsArea>();
    const auto locations = CurrentSaveArea<LocationArea>();
    if (!locations) {
        return;
    }
    const GameSettings::IslandMapContainer* container =
        GameSettings::Get().GetWildIslandSettings().GetIslandMapContainerByLevelName(islandId);
    const bool blackHole =
        container != nullptr && container->IslandPlaceType() == IslandPlaceType::BlackHole;
    const bool hasWild = islands->IsCurrentWildIslandExist();
    const bool unknownWild = blackHole && !hasWild;
    const bool visited = locations->GetIslandWasVisitedValue(islandId);
    // For a black hole the trip counts as first only while no wild island is current and the place
    // was never visited.
    const bool firstTrip = !hasWild && !visited;
    if (isEventIsland) {
        SetShown(_flag, false);
        SetShown(_unknownFlag, false);
    } else {
        if (_flag) {
            DrawIslandFlag(*_flag, islandId);
        }
        SetShown(_unknownFlag, unknownWild);
        SetShown(_flag, !unknownWild);
    }
    // An unvisited ordinary island shows the price and a visited one the go button. A black hole
    // with a current wild island shows the go button even if unvisited, and an event island has no
    // price button at all.
    const bool priceShown = blackHole ? firstTrip : !isEventIsland && !visited;
    SetShown(_resourceButton, priceShown);
    SetShown(_goButton, !priceShown);
    // Event islands take their live event's name, which needs the running event.
    if (const std::string name = islands->GetIslandName(islandId);
        !Runtime::IsNullOrWhiteSpace(name) && !isEventIsland && _islandNameLocalizedModule) {
        _islandNameLocalizedModule->SetCustomText(name, true);
    }
}

void IslandInfoScreen::SetResources(const std::vector<ResourceType>& types, bool isRandomIsland) {
    if (!_resourceItemTemplate) {
        return;
    }
    // Up to four resources stay in one row. More are split with the larger half on top: seven give
    // (7 + 1) / 2 = 4 above and 3 below. The slot total is capped at MaxSlots.
    const int n = static_cast<int>(types.size());
    int count = 0;
    if (isRandomIsland) {
        count = RandomIslandSlots;
        _firstRowCount = RandomIslandFirstRow;
    } else if (n == 0) {
        _resourceItemTemplate->SceneObject()->SetActive(false);
    } else if (n > 4) {
        _firstRowCount = (n + 1) / 2;
        count = std::min(n, MaxSlots);
    } else {
        _firstRowCount = n;
        count = n;
    }
    for (int k = 0; k < count; ++k) {
        Engine::Transform* row =
            k < _firstRowCount ? (_resourcesParent1 ? &_resourcesParent1->Transform() : nullptr)
                               : (_resourcesParent2 ? &_resourcesParent2->Transform() : nullptr);
        // The template itself serves as the first slot and stays where the scene put it; only
        // later slots are clones, placed under the parent of their row.
        Engine::Ref<IslandResourceItem> slot =
            k == 0 ? _resourceItemTemplate
                   : Tarn::Extensions::EngineClassesExtensions::Instantiate(*_resourceItemTemplate,
                                                                            row);
        if (isRandomIsland) {
            slot->SetState(IslandResourceItem::State::Locked);
        } else {
            slot->SetState(IslandResourceItem::State::Default);
            slot->SetResourceIcon(types[static_cast<std::size_t>(k)]);
        }
        _resourcesItems.push_back(std::move(slot));
    }
    // The row size was computed before the cap, so for very long lists it can exceed the number of
    // slots: 30 types give 15 for a row but only 14 slots.
    _firstRowCount = std::min(_firstRowCount, count);
    // Hides the second row's parent when it has no children, as with four resources or fewer in a
    // scene that leaves it empty.
    if (_resourcesParent2 && _resourcesParent2->Transform().ChildCount() == 0) {
        _resourcesParent2->SetActive(false);
    }
}

void IslandInfoScreen::PlayAppearance() {
    // Input stays off until the popup's scale tween completes; OnBackButtonPressed reads this same
    // flag to ignore early presses.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    for (const auto& group : {_popupGroup, _closeButtonGroup, _shadeGroup}) {
        if (group) {
            group->SetAlpha(0);
        }
    }
    for (const auto& group : {_popupGroup, _flagsGroup, _islandNameGroup,
                              _availableResourcesTextGroup, _buttonsGroup}) {
        if (group) {
            group->Transform().SetLocalScale({0, 0, 0});
        }
    }
    const std::pair<Engine::Ref<Engine::UI::CanvasGroup>, float> staged[] = {
        {_popupGroup, 0.1f},
        {_flagsGroup, 0.18f},
        {_islandNameGroup, 0.26f},
        {_availableResourcesTextGroup, kSlotsStart}};
    for (const auto& [group, delay] : staged) {
        if (group) {
            UIAnimationExtensions::ShowCanvasGroup(*group, delay).SetId(this);
        }
    }
    float last = kSlotsStart;
    for (std::size_t k = 0; k < _resourcesItems.size(); ++k) {
        Engine::Transform& slot = _resourcesItems[k]->Transform();
        // The authored scale is read before it is zeroed, because the tweens must end on it: each
        // slot grows to 1.1 times that scale and then settles back.
        const Engine::Vector3 scale = slot.LocalScale();
        slot.SetLocalScale({0, 0, 0});
        last = kSlotsStart + kSlotStep * static_cast<float>(k + 1);
        Engine::Tweens::Sequence()
            .AppendInterval(last)
            .Append(Engine::TransformTweens::Scale(slot, scale * 1.1f, 0.1f)
                        .SetEase(Engine::Ease::InQuad))
            .Append(
                Engine::TransformTweens::Scale(slot, scale, 0.1f).SetEase(Engine::Ease::OutBack))
            .SetId(this)
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
    // The buttons follow the last slot. Seven slots give last = 0.55, so the buttons start at 0.63
    // and the close button's fade at 0.93; with no slots these are 0.42 and 0.72.
    const float buttons = last + 0.08f;
    if (_buttonsGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_buttonsGroup, buttons).SetId(this);
    }
    if (_closeButtonGroup) {
        Engine::UI::UiTweens::Fade(*_closeButtonGroup, 1, 0.4f)
            .SetDelay(buttons + 0.3f)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_shadeGroup) {
        Engine::UI::UiTweens::Fade(*_shadeGroup, 1, kShowTime)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    // Captures the group reference by value rather than the screen, and tests it again when the
    // tween ends.
    const auto interactable = [group = _canvasGroup] {
        if (group) {
            group->SetInteractable(true);
        }
    };
    // Without a popup group there is no tween to finish, so input is enabled at once; otherwise
    // the popup would stay unresponsive.
    if (!_popupGroup) {
        interactable();
        return;
    }
    Engine::UI::UiTweens::Fade(*_popupGroup, 1, kShowTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(_popupGroup->Transform(), 1.0f, kShowTime)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(interactable);
}

void IslandInfoScreen::OnNotEnough(ResourceType type, int missing) {
    // The flow may answer after the screen is gone, so the callback holds a checked reference
    // instead of the bare pointer.
    const auto self = Engine::Ref<IslandInfoScreen>::From(this);
    NotEnough::Something(
        type, missing,
        [self](bool needToClose) {
            // The flow can ask for the map to be closed too, if one is found; the popup itself
            // closes without a trip in either case.
            if (needToClose) {
                if (const auto map = Loomwork::UI::UIScreenLayout::FindScreen<IslandsMapScreen>()) {
                    map->ForceClose();
                }
            }
            if (self) {
                self->Close(IslandInfoResult{false, {}});
            }
        },
        {}, NotEnoughSource);
}

void IslandInfoScreen::Close(const IslandInfoResult& result) {
    // Lets only the first close continue, so a second tap or a back press during the fade cannot
    // replace the result.
    if (!BeginClosing()) {
        return;
    }
    // Stops the appearance tweens first, as they drive the same alpha and scale as the closing
    // ones. It must precede the new tweens, which carry the same id.
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    const auto self = Engine::Ref<IslandInfoScreen>::From(this);
    // The result is copied because callers pass temporaries that are gone when the fade ends. The
    // qualified call reaches the base close; an unqualified one would come back to this override
    // and be turned away by BeginClosing.
    const auto finish = [self, result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    if (!_popupGroup) {
        finish();
        return;
    }
    Engine::UI::UiTweens::Fade(*_popupGroup, 0, kShowTime)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(_popupGroup->Transform(), 0.0f, kShowTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_shadeGroup) {
        sequence.Append(Engine::UI::UiTweens::Fade(*_shadeGroup, 0, kShowTime));
    } else {
        // Without a shade an equal pause takes its place, so the callback still waits for the
        // popup to fade.
        sequence.AppendInterval(kShowTime);
    }
    sequence.AppendCallback(finish).SetId(this).SetTimeMode(Engine::TimeMode::Unscaled);
}

bool IslandInfoScreen::IsGoButtonShown() const {
    return IsShown(_goButton);
}

bool IslandInfoScreen::IsPriceButtonShown() const {
    return IsShown(_resourceButton);
}

bool IslandInfoScreen::IsUnknownFlagShown() const {
    return IsShown(_unknownFlag);
}

void IslandInfoScreen::OnDestroy() {
    // Tweens and subscriptions go before the base teardown, so no handler holding the screen
    // pointer stays subscribed.
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void IslandInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    // Without a canvas group there is no appearance lock to read, so a back press goes straight to
    // closing.
    if (!_canvasGroup || _canvasGroup->Interactable()) {
        Close(IslandInfoResult{false, {}});
    }
}

RUNTIME_RECORD_CONVERSIONS(IslandResourceItem)
ENGINE_COMPONENT_TYPE(IslandResourceItem)
RUNTIME_RECORD_CONVERSIONS(IslandInfoScreen)
ENGINE_COMPONENT_TYPE(IslandInfoScreen)

}  // namespace Game
