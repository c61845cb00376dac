/*
 * Plays the opening of a loot chest, from its arrival to the handing out of its loot. OnLoaded
 * builds the cards at scale zero and starts the arrival; _phase then goes from Arriving through
 * ReadyToOpen and FlyingOut to ReadyToClose and Hiding, and the open and continue handlers check
 * it before they act. AddCard fills _cards and _slots together, so one index serves both. The
 * stages are unscaled tweens under the screen's own id, which lets a skip kill them all at once
 * and then set the stage's end state directly.
 */
#include "hero_screens/chest_loot/chest_loot_screen.h"

#include <algorithm>

#include "extensions/core/engine_classes_extensions.h"
#include "hero_screens/backpack_card.h"
#include "hero_screens/building_skin_card.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/pets/pet_card.h"
#include "hud/effects/flying_resources_vfx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "production/loot_resource_indicator.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/pet_settings.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"

namespace Game {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

// Clones a template and activates the clone, so the template itself may stay inactive in the
// scene. The source is dereferenced, so callers check it first; without a parent the copy gets
// none.
template <class T>
Engine::Ref<T> CopyUnder(const Engine::Ref<T>& source,
                         const Engine::Ref<Engine::UI::RectTransform>& parent) {
    Engine::Ref<T> copy =
        EngineClassesExtensions::Instantiate(*source, parent ? &parent->Transform() : nullptr);
    copy->SceneObject()->SetActive(true);
    return copy;
}

// Scene parts are optional, and an unset one is simply passed over here and in the two helpers
// below.
template <class T>
void SetShown(const Engine::Ref<T>& component, bool shown) {
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

void SetAlpha(const Engine::Ref<Engine::UI::CanvasGroup>& group, float alpha) {
    if (group) {
        group->SetAlpha(alpha);
    }
}

void SetColor(const Engine::Ref<Engine::UI::Graphic>& graphic, const Engine::Color& color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

void DestroyChildren(Engine::Transform& parent) {
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        Engine::Object::Destroy(parent.GetChild(i).SceneObject().Get());
    }
}

// The item of `id` as a reward gives it: a new item at the catalogue's lowest rarity.
std::shared_ptr<IProduct> NewItemProduct(const std::string& id) {
    // An id the catalogue does not know still gives a product, with the default rarity and level
    // 0.
    const auto* descriptor =
        GameSettings::Get().InventorySettingsData().GetEquipmentItemEconomyDescriptor(id);
    return std::make_shared<EquipmentProduct>(
        id, descriptor != nullptr ? descriptor->MinRarity() : ItemRarity{}, 0,
        ProductViewsHandler::Instance().GetProductView(RewardType::Item, id));
}

std::shared_ptr<IProduct> NewResourceProduct(ResourceType type, int count) {
    return ProductsHelper::GetProduct(RewardType::Resource, type, std::string(), count, 0);
}

}  // namespace

void ChestLootScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _parameters = parameters;
    // Later steps dereference the loot and the chest template without a check, so this must come
    // before anything else uses the parameters.
    if (!_parameters.Loot || !_parameters.ScreenLootChestTemplate) {
        FailWithoutChest();
        return;
    }
    if (const ChestLootScreenColorScheme* scheme = ColorScheme()) {
        ApplyColorScheme(*scheme);
    }
    if (_openButton) {
        _openClick = _openButton->OnClick.Subscribe([this] { OpenChestButtonClicked(); });
    }
    if (_continueButton) {
        _continueClick =
            _continueButton->OnClick.Subscribe([this] { TapToContinueButtonClicked(); });
    }
    if (_tapToSkipState) {
        _skipClick = _tapToSkipState->OnClick.Subscribe([this] { SkipClicked(); });
    }
    SetShown(_tapToSkipState, false);
    SetShown(_openButton, false);
    SetShown(_continueButton, false);
    if (_logo) {
        _logo->SceneObject()->SetActive(static_cast<bool>(_parameters.Logo));
        if (_parameters.Logo) {
            _logoCopy =
                EngineClassesExtensions::Instantiate(*_parameters.Logo, &_logo->Transform());
        }
    }
    // The order matters: the groups are hidden before cards are built, ConfigureChest creates the
    // _chestItem whose settings the flow reads, and PlaceChestAtStart sets the position from which
    // the jump begins.
    PrepareElementsBeforeShow();
    Init(_parameters);
    ConfigureChest();
    PlaceChestAtStart();
    DoOpenFlow();
    if (_parameters.Decor && _decorRoot) {
        _decor = EngineClassesExtensions::Instantiate(*_parameters.Decor, &_decorRoot->Transform());
    }
}

void ChestLootScreen::OnDestroy() {
    // The tweens' callbacks hold this screen's pointer, so none may run once it is gone.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

// A scheme passed in the parameters wins over the screen's default one. The result can be null,
// and callers check for it.
const ChestLootScreenColorScheme* ChestLootScreen::ColorScheme() const {
    if (_parameters.ColorScheme) {
        return _parameters.ColorScheme.get();
    }
    return ChestLootScreenColorScheme::Find(_defaultColorScheme).get();
}

// The type makes no difference: all resources fly to the loot's own target, or else to the
// screen's items target. Null means there is nowhere to fly, and FlyOrGrant then gives the product
// directly.
Engine::Transform* ChestLootScreen::GetResourceeVfxTarget(ResourceType) const {
    const Loot& loot = *_parameters.Loot;
    if (loot.FlyingCountersTarget) {
        return &loot.FlyingCountersTarget->Transform();
    }
    return _itemsTargetPosition ? &_itemsTargetPosition->Transform() : nullptr;
}

void ChestLootScreen::ApplyColorScheme(const ChestLootScreenColorScheme& scheme) {
    if (_chestRenderCamera) {
        _chestRenderCamera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        _chestRenderCamera->SetBackgroundColor(scheme.CameraColor());
    }
    SetColor(_shade, scheme.ShadeColor());
    SetColor(_titleText, scheme.HeaderTextColor());
    SetColor(_tapToContinueText, scheme.TapToContinueTextColor());
    // The open hint shares the continue hint's colour.
    SetColor(_tapToOpenText, scheme.TapToContinueTextColor());
    SetColor(_verticalSpot, scheme.VerticalRayColor());
    SetColor(_spot, scheme.SpotColor());
    for (const auto& outline : _titleOutlines) {
        if (outline) {
            outline->SetEffectColor(scheme.HeaderTextOutlineColor());
        }
    }
}

// Sets the hidden state the flow starts from: the groups fade in later, and ShowAnimatedElements
// scales the open button and the elements back to 1.
void ChestLootScreen::PrepareElementsBeforeShow() {
    SetAlpha(_itemsContainerGroup, 0);
    SetAlpha(_shadeCanvasGroup, 0);
    SetAlpha(_openButtonGroup, 0);
    SetAlpha(_continueButtonGroup, 0);
    if (_openButtonRect) {
        _openButtonRect->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    for (const auto& element : _animatedElements) {
        if (element) {
            element->Transform().SetLocalScale(Engine::Vector3::Zero());
        }
    }
}

void ChestLootScreen::Init(const Parameters& parameters) {
    if (_title) {
        _title->SetText(parameters.Title.value_or(std::string()));
    }
    if (_grid) {
        DestroyChildren(_grid->Transform());
    }
    // Clearing the grid removes the slots, but cards wait under the items container when there is
    // one, so they are destroyed separately. Both lists are then emptied together to keep their
    // indexes matched.
    for (const auto& [card, product] : _cards) {
        Engine::Object::Destroy(card.Get());
    }
    _cards.clear();
    _slots.clear();

    // Cards are added in a fixed order, which is also the order in which they later fly out:
    // equipment, backpacks, building skins, resources, the single product, the product list, then
    // the rewards.
    const Loot& loot = *parameters.Loot;
    for (const auto& item : loot.EquipmentItems) {
        if (item) {
            AddEquipmentCard(item->Id(), NewItemProduct(item->Id()));
        }
    }
    const GameSettings& settings = GameSettings::Get();
    for (const std::string& id : loot.Backpacks) {
        if (_backpackCardTemplate) {
            Engine::Ref<BackpackCard> card = CopyUnder(_backpackCardTemplate, _grid);
            card->Initialize(settings.Backpacks().GetDescriptor(id));
            AddCard(card->SceneObject(),
                    ProductsHelper::GetProduct(RewardType::Bag, ResourceType::None, id, 1, 0));
        }
    }
    for (const std::string& id : loot.BuildingSkins) {
        if (!id.empty() && _buildingSkinCardTemplate) {
            Engine::Ref<BuildingSkinCard> card = CopyUnder(_buildingSkinCardTemplate, _grid);
            card->Init(id);
            // Building skins are given by their own area, so the card stands for nothing here.
            AddCard(card->SceneObject(), nullptr);
        }
    }
    for (const auto& [type, count] : loot.Resources) {
        // Counts of zero or less get no card here, unlike the entries of a chest product.
        if (count > 0) {
            AddResourceCard(type, count,
                            std::ranges::find(loot.LuckyResources, type)
                                != loot.LuckyResources.end());
        }
    }
    InitContent(loot.Product);
    for (const auto& product : loot.ProductsList) {
        InitContent(product);
    }
    for (const RewardSettings& reward : loot.RewardsList) {
        InitContent(ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(),
                                               reward.Id(), reward.Amount(), reward.Level()));
    }
}

// Picks the card by the product's concrete type. A kind not listed, or one whose template is not
// set, adds no card, and since the payout walks _cards, this screen then neither shows nor gives
// it.
void ChestLootScreen::InitContent(const std::shared_ptr<IProduct>& product) {
    if (!product) {
        return;
    }
    if (const auto* equipment = dynamic_cast<const EquipmentProduct*>(product.get())) {
        AddEquipmentCard(equipment->Id(), product);
    } else if (const auto* backpack = dynamic_cast<const BackpackProduct*>(product.get())) {
        if (_backpackCardTemplate) {
            Engine::Ref<BackpackCard> card = CopyUnder(_backpackCardTemplate, _grid);
            card->Initialize(GameSettings::Get().Backpacks().GetDescriptor(backpack->Id()));
            AddCard(card->SceneObject(), product);
        }
    } else if (const auto* resource = dynamic_cast<const ResourceProduct*>(product.get())) {
        if (_resourceCardTemplate) {
            Engine::Ref<LootResourceIndicator> card = CopyUnder(_resourceCardTemplate, _grid);
            card->Init(resource->Type(), resource->Amount());
            AddCard(card->SceneObject(), product);
        }
    } else if (const auto* chest = dynamic_cast<const ChestProduct*>(product.get())) {
        // A chest shows every entry of its content, zero counts included.
        for (const auto& [type, count] : chest->Content()) {
            if (_resourceCardTemplate) {
                Engine::Ref<LootResourceIndicator> card = CopyUnder(_resourceCardTemplate, _grid);
                card->Init(type, count);
                // Each entry carries a resource product of its own rather than the chest: 100 of
                // one resource and 5 of another make two cards that are paid out separately.
                AddCard(card->SceneObject(), NewResourceProduct(type, count));
            }
        }
    } else if (const auto* pet = dynamic_cast<const PetProduct*>(product.get())) {
        const GameSettings::PetSettings& pets = GameSettings::Get().Pets();
        // The pet's id is first mapped to its locked pet type, and the card is built from that
        // type's descriptor; without a descriptor there is no card.
        const auto* descriptor = pets.GetPetContentDescriptor(pets.GetLockedPetType(pet->Id()));
        if (descriptor != nullptr && _petCardTemplate) {
            Engine::Ref<PetCard> card = CopyUnder(_petCardTemplate, _grid);
            card->Initialize(*descriptor, PetCard::State::Default);
            AddCard(card->SceneObject(), product);
        }
    }
}

void ChestLootScreen::AddEquipmentCard(const std::string& id, std::shared_ptr<IProduct> product) {
    if (!_equipmentCardTemplate) {
        return;
    }
    // Points into the product, so rarity and level must be read before the product is moved into
    // AddCard below. A product of another kind shows the default rarity at level 0.
    const auto* equipment = dynamic_cast<const EquipmentProduct*>(product.get());
    Engine::Ref<EquipmentItemCard> card = CopyUnder(_equipmentCardTemplate, _grid);
    card->Initialize(std::make_shared<EquipmentItem>(
        id, equipment != nullptr ? equipment->Rarity() : ItemRarity{},
        equipment != nullptr ? equipment->Level() : 0));
    AddCard(card->SceneObject(), std::move(product));
}

void ChestLootScreen::AddResourceCard(ResourceType type, int count, bool lucky) {
    if (!_resourceCardTemplate) {
        return;
    }
    Engine::Ref<LootResourceIndicator> card = CopyUnder(_resourceCardTemplate, _grid);
    card->Init(type, count);
    if (lucky) {
        card->SetUpLuckySkin();
    }
    AddCard(card->SceneObject(), NewResourceProduct(type, count));
}

// Splits each reward into a slot, which holds a place in the grid, and a card, which is free to
// fly there from the chest. The card starts invisible near the start point and takes ownership of
// nothing but its entry in _cards; a null product marks a card that pays nothing.
void ChestLootScreen::AddCard(const Engine::Ref<Engine::SceneObject>& card,
                              std::shared_ptr<IProduct> product) {
    Engine::Ref<Engine::UI::RectTransform> slot;
    if (_slotTemplate) {
        slot = CopyUnder(_slotTemplate, _grid);
    }
    if (_itemsContainer) {
        card->Transform().SetParent(&_itemsContainer->Transform(), false);
    }
    if (const auto rect = card->GetComponent<Engine::UI::RectTransform>()) {
        if (slot) {
            // The card takes its slot's size now, so it already fits when it is put in the slot
            // after the flight.
            rect->SetSizeDelta(slot->SizeDelta());
        }
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
    }
    // A random point in a circle around the start, so the cards do not all leave from one spot;
    // the depth stays that of the start point.
    const Engine::Vector2 offset = Engine::Random::InsideUnitCircle() * SlotScatterRadius;
    const Engine::Vector3 start =
        _itemsStartPoint ? _itemsStartPoint->Transform().Position() : Engine::Vector3::Zero();
    card->Transform().SetPosition({start.x + offset.x, start.y + offset.y, start.z});
    card->Transform().SetLocalScale(Engine::Vector3::Zero());
    _cards.emplace_back(card, std::move(product));
    // Pushed even when there is no slot template: an empty entry keeps _slots[k] matched to
    // _cards[k].
    _slots.push_back(slot);
}

void ChestLootScreen::ConfigureChest() {
    if (_chestGraphicsContainer) {
        DestroyChildren(_chestGraphicsContainer->Transform());
    }
    _chestItem = EngineClassesExtensions::Instantiate(
        *_parameters.ScreenLootChestTemplate,
        _chestGraphicsContainer ? &_chestGraphicsContainer->Transform() : nullptr);
    _chestItem->SceneObject()->SetActive(true);
    const ScreenLootChest::BehaviorSettings& settings = _chestItem->Settings();
    // The canvas starts at the chest's own scale; the arrival brings it to 1 if the settings
    // animate the scale, otherwise it keeps this value.
    if (_chestSceneCanvas) {
        _chestSceneCanvas->Transform().SetLocalScale(Engine::Vector3::One()
                                                     * settings.ScaleMultiplier());
    }
    if (Engine::Transform* pivot = _chestItem->RotationPivot()) {
        pivot->SetLocalEulerAngles(settings.InitialViewRotation());
    }
    HideChestIcon();
}

void ChestLootScreen::PlaceChestAtStart() {
    // The chest appears where the object it was opened from stands, or at the default point
    // without one. With neither, the canvas stays where the scene put it.
    const Engine::Ref<Engine::SceneObject>& from =
        _parameters.ScreenChest ? _parameters.ScreenChest : _defaultStartPoint;
    if (from && _chestSceneCanvas) {
        // The screen and the objects a chest comes from share the canvas's space here.
        const Engine::Vector3 at = from->Transform().Position();
        _chestSceneCanvas->Transform().SetPosition({at.x, at.y, 0});
    }
}

void ChestLootScreen::FadeThen(const Engine::Ref<Engine::UI::CanvasGroup>& group, float alpha,
                               float seconds, std::function<void()> then) {
    // A missing group must not stop the flow, so the next step runs at once. Without an open
    // button group, for example, the continue button still appears.
    if (!group) {
        if (then) {
            then();
        }
        return;
    }
    Engine::Tween fade = Engine::UI::UiTweens::Fade(*group, alpha, seconds);
    fade.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
    if (then) {
        fade.OnComplete(std::move(then));
    }
}

// Runs the call after unscaled seconds, so it works while the game's time is paused. It carries
// the screen's id, so a skip or the screen's destruction cancels it.
void ChestLootScreen::After(float seconds, std::function<void()> call) {
    Engine::Tweens::Sequence()
        .AppendInterval(seconds)
        .AppendCallback(std::move(call))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Builds the arrival as one sequence: prepare, optional delay, jump, the jump's duration, land,
// optional landing time, open button. SkipToReadyToOpen must reach the same end state, so a change
// here usually needs one there.
void ChestLootScreen::DoOpenFlow() {
    _phase = Phase::Arriving;
    if (_shadeCanvasGroup) {
        Engine::UI::UiTweens::Fade(*_shadeCanvasGroup, 1, ShadeFadeSeconds)
            .SetDelay(ShadeDelaySeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    SetSkip(&ChestLootScreen::SkipToReadyToOpen);
    const ScreenLootChest::BehaviorSettings& settings = _chestItem->Settings();
    const float jump = settings.JumpSettings().Duration();
    Engine::Sequence flow = Engine::Tweens::Sequence();
    flow.AppendCallback([this] { _chestItem->SetPrepareJump(); });
    if (settings.PrepareJumpDelay() > 0) {
        flow.AppendInterval(settings.PrepareJumpDelay());
    }
    flow.AppendCallback([this] {
        _chestItem->SetJump();
        // Without the canvas there is no arc, scale or turn, but the sequence still goes on to
        // land and show the button.
        if (!_chestSceneCanvas) {
            return;
        }
        const ScreenLootChest::BehaviorSettings& chest = _chestItem->Settings();
        const ScreenLootChest::TweenSettings& jumpSettings = chest.JumpSettings();
        Engine::Transform& canvas = _chestSceneCanvas->Transform();
        // Read when the jump begins, not when the sequence is built, so the arc starts from
        // wherever the canvas is by then.
        const Engine::Vector3 from = canvas.Position();
        const Engine::Vector3 to =
            _chestTargetPoint ? _chestTargetPoint->Transform().Position() : from;
        // The tween's getter and setter share this value, which must outlive the callback that
        // creates them.
        auto progress = std::make_shared<float>(0.0f);
        Engine::Tween arc = Engine::Tweens::To([progress] { return *progress; },
                                               [progress, from, to, &canvas](float t) {
                                                   *progress = t;
                                                   Engine::Vector3 at = from + (to - from) * t;
                                                   // A parabola on top of the straight path: it adds 0
                                                   // at both ends, the full JumpPower at t = 0.5 and
                                                   // three quarters of it at t = 0.25.
                                                   at.y += JumpPower * 4 * t * (1 - t);
                                                   canvas.SetPosition(at);
                                               },
                                               1.0f, jumpSettings.Duration());
        if (jumpSettings.UseCustomCurve()) {
            const Engine::AnimationCurve curve = jumpSettings.TweenCurve();
            arc.SetEase([curve](float t) { return curve.Evaluate(t); });
        } else {
            arc.SetEase(jumpSettings.EaseType());
        }
        arc.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
        // Scaling and turning start after the delay and end together with the jump: a jump of 0.6
        // s with a delay of 0.2 s leaves 0.4 s. A delay longer than the jump gives 0 rather than a
        // negative duration.
        const float turn = std::max(jumpSettings.Duration() - chest.RotationScaleDelay(), 0.0f);
        if (chest.IsScaleAnimated()) {
            Engine::TransformTweens::Scale(canvas, 1.0f, turn)
                .SetDelay(chest.RotationScaleDelay())
                .SetEase(Engine::Ease::InOutQuad)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        }
        if (Engine::Transform* pivot = _chestItem->RotationPivot();
            pivot != nullptr && chest.IsRotationAnimated()) {
            Engine::TransformTweens::LocalRotate(
                *pivot, Engine::Quaternion::Euler(chest.TargetViewRotation()), turn)
                .SetDelay(chest.RotationScaleDelay())
                .SetEase(Engine::Ease::InOutQuad)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        }
    });
    // The arc is a separate tween that the sequence does not wait for, so an interval of the same
    // length holds back the landing.
    if (jump > 0) {
        flow.AppendInterval(jump);
    }
    flow.AppendCallback([this] {
        ShowAnimatedElements();
        // The arrival can be skipped only until the chest lands; from here the landing time plays
        // out.
        ClearSkip();
        _chestItem->SetLand();
    });
    if (settings.LandStateDuration() > 0) {
        flow.AppendInterval(settings.LandStateDuration());
    }
    flow.AppendCallback([this] { ShowOpenButton(); })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void ChestLootScreen::ShowAnimatedElements() {
    // Grows an element from the zero scale set before the show, with a slight overshoot.
    const auto pop = [this](const Engine::Ref<Engine::UI::RectTransform>& rect, float delay) {
        if (rect) {
            Engine::TransformTweens::Scale(rect->Transform(), 1.0f, _animateElementDuration)
                .SetDelay(delay)
                .SetEase(Engine::Ease::OutBack)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        }
    };
    constexpr float kFirstDelay = 0.2f;
    pop(_openButtonRect, kFirstDelay);
    // The elements follow the open button one by one: with an interval of 0.1 s they start at 0.3
    // s, 0.4 s and so on, after the button's 0.2 s.
    for (std::size_t k = 0; k < _animatedElements.size(); ++k) {
        pop(_animatedElements[k],
            kFirstDelay + static_cast<float>(k + 1) * _animateElementsInterval);
    }
}

// Both the full arrival and its skip end here. Setting ReadyToOpen is what makes
// OpenChestButtonClicked accept a press.
void ChestLootScreen::ShowOpenButton() {
    _chestItem->SetIdle();
    _phase = Phase::ReadyToOpen;
    FadeThen(_openButtonGroup, 1, ButtonFadeSeconds);
    SetAlpha(_continueButtonGroup, 0);
    SetShown(_openButton, true);
}

void ChestLootScreen::OpenChestButtonClicked() {
    if (_phase != Phase::ReadyToOpen) {
        return;
    }
    // Once: the chest opens and its cards are on their way.
    _openClick.Reset();
    _phase = Phase::FlyingOut;
    _chestItem->SetOpen();
    // The cards wait for the chest's own delay, a negative one counting as 0. The continue button
    // appears only after the open button has faded, so the two do not overlap.
    After(std::max(_chestItem->Settings().ContentFlyDelay(), 0.0f), [this] {
        FlyItems();
        FadeThen(_openButtonGroup, 0, ButtonFadeSeconds, [this] { ShowContinueButton(); });
    });
}

void ChestLootScreen::ShowContinueButton() {
    SetShown(_openButton, false);
    SetShown(_continueButton, true);
    FadeThen(_continueButtonGroup, 1, ButtonFadeSeconds);
}

void ChestLootScreen::FlyItems() {
    _phase = Phase::FlyingOut;
    SetSkip(&ChestLootScreen::SkipToReadyToClose);
    FadeThen(_itemsContainerGroup, 1, ItemsFadeSeconds);
    // With no cards there is no last landing to end the stage, so it ends here.
    if (_cards.empty()) {
        ClearSkip();
        _phase = Phase::ReadyToClose;
        return;
    }
    for (std::size_t k = 0; k < _cards.size(); ++k) {
        // The completion callback runs long after this loop, so it holds its own references to the
        // card and the slot instead of looking them up by index.
        const Engine::Ref<Engine::SceneObject> card = _cards[k].first;
        const Engine::Ref<Engine::UI::RectTransform> slot = _slots[k];
        // Cards leave one step apart: with a step of 0.1 s, three cards start at 0.1, 0.2 and 0.3
        // s. All flights last equally long, so the last to start is the last to land, and it
        // closes the stage.
        const float delay = static_cast<float>(k + 1) * _itemsStartFlyStep;
        const bool last = k + 1 == _cards.size();
        // Without a slot the card stays where it is and only grows.
        const Engine::Vector3 to =
            slot ? slot->Transform().Position() : card->Transform().Position();
        Engine::TransformTweens::Move(card->Transform(), to, _itemsFlySettings.Duration())
            .SetDelay(delay)
            .SetEase(_itemsFlySettings.EaseType())
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([this, card, slot, last] {
                PutCardInSlot(card, slot);
                // A continue press may come before the last card lands.
                if (last && _phase == Phase::FlyingOut) {
                    ClearSkip();
                    _phase = Phase::ReadyToClose;
                }
            });
        Engine::TransformTweens::Scale(card->Transform(), 1.0f, _itemsFlyScaleDuration)
            .SetDelay(delay)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

void ChestLootScreen::PutCardInSlot(const Engine::Ref<Engine::SceneObject>& card,
                                    const Engine::Ref<Engine::UI::RectTransform>& slot) {
    // Reparenting with false keeps the local values rather than the world position, so the local
    // position is set afterwards. A card without a slot stays with its present parent.
    if (card && slot) {
        card->Transform().SetParent(&slot->Transform(), false);
        card->Transform().SetLocalPosition({1, 1, 0});
    }
}

// Jumps to the end of the arrival: whatever the killed tweens would have reached is set by hand,
// and the scale and the turn only if the settings animate them.
void ChestLootScreen::SkipToReadyToOpen() {
    ClearSkip();
    // Must come before ShowAnimatedElements and ShowOpenButton, whose new tweens use the same id
    // and would be killed with the old ones.
    Engine::Tweens::Kill(this);
    SetAlpha(_shadeCanvasGroup, 1);
    const ScreenLootChest::BehaviorSettings& settings = _chestItem->Settings();
    if (_chestSceneCanvas) {
        Engine::Transform& canvas = _chestSceneCanvas->Transform();
        if (_chestTargetPoint) {
            canvas.SetPosition(_chestTargetPoint->Transform().Position());
        }
        if (settings.IsScaleAnimated()) {
            canvas.SetLocalScale(Engine::Vector3::One());
        }
    }
    if (Engine::Transform* pivot = _chestItem->RotationPivot();
        pivot != nullptr && settings.IsRotationAnimated()) {
        pivot->SetLocalEulerAngles(settings.TargetViewRotation());
    }
    ShowAnimatedElements();
    _chestItem->SetLand();
    ShowOpenButton();
}

// Puts every card in its slot at full size at once. The kill also ends the landing callbacks, so
// this method itself does the slotting and sets ReadyToClose.
void ChestLootScreen::SkipToReadyToClose() {
    ClearSkip();
    Engine::Tweens::Kill(this);
    SetAlpha(_itemsContainerGroup, 1);
    for (std::size_t k = 0; k < _cards.size(); ++k) {
        const Engine::Ref<Engine::SceneObject>& card = _cards[k].first;
        if (_slots[k]) {
            // Cards already landed are simply placed again, which changes nothing for them.
            card->Transform().SetPosition(_slots[k]->Transform().Position());
        }
        PutCardInSlot(card, _slots[k]);
        card->Transform().SetLocalScale(Engine::Vector3::One());
    }
    SetAlpha(_openButtonGroup, 0);
    // The fade that leads to the continue button may have been among the killed tweens, so the
    // button is shown from here.
    ShowContinueButton();
    _chestItem->SetOpenedState();
    _phase = Phase::ReadyToClose;
}

void ChestLootScreen::TapToContinueButtonClicked() {
    // A press is accepted while cards are still flying, so the player need not wait for the last
    // one.
    if (_phase != Phase::FlyingOut && _phase != Phase::ReadyToClose) {
        return;
    }
    // Dropping the subscription and entering Hiding make the payout below run only once.
    _continueClick.Reset();
    ClearSkip();
    _phase = Phase::Hiding;
    SetInteractable(false);
    _chestItem->SetHide();
    for (const auto& [card, product] : _cards) {
        // The card vanishes at once, and its position still serves as the start of the flying
        // icon.
        card->Transform().SetLocalScale(Engine::Vector3::Zero());
        FlyOrGrant(card, product);
    }
    const float hideDuration = _chestItem->Settings().HideStateDuration();
    const float hidden = AnimateRewardHide(hideDuration);
    // The closing chain: wait for the elements to shrink, fade the shade over the chest's hide
    // time, bring back the source icon, pause, then call ShowLoot before the screen closes.
    After(hidden, [this, hideDuration] {
        FadeThen(_shadeCanvasGroup, 0, hideDuration, [this] {
            ShowChestIcon();
            After(CloseDelaySeconds, [this] {
                if (_parameters.ShowLoot) {
                    _parameters.ShowLoot();
                }
                Close(nullptr);
            });
        });
    });
}

// Pays out one card, by a flying icon when possible and directly otherwise. Cards without a
// product are only for show and pay nothing.
void ChestLootScreen::FlyOrGrant(const Engine::Ref<Engine::SceneObject>& card,
                                 const std::shared_ptr<IProduct>& product) {
    if (!product) {
        return;
    }
    const Loot& loot = *_parameters.Loot;
    const auto* resource = dynamic_cast<const ResourceProduct*>(product.get());
    // Products other than resources ask for the target of type None.
    const ResourceType type = resource != nullptr ? resource->Type() : ResourceType::None;
    // The loot's own choice of target wins over the screen's.
    FlyingResourcesVfx::TransformTarget target =
        loot.GetResourceTarget ? loot.GetResourceTarget : [this](ResourceType each) {
            return GetResourceeVfxTarget(each);
        };
    // An icon that cannot fly would take its grant with it: what is due is given here instead.
    const bool flies = loot.IsCreateFlyingCounters && target(type) != nullptr
                       && FlyingResourcesVfxFactory::Instance() && product->Amount() > 0;
    if (!flies) {
        // Given only when the loot leaves the grant to this screen; otherwise the card disappears
        // without paying.
        if (loot.IsGiveResourceInFlyingCounters) {
            product->Give(nullptr, loot.Placement, false);
        }
        return;
    }
    // The same give flag goes along with the icon, so a product is handed to one of the two paths
    // and never to both.
    FlyingResourcesVfx::CreateOneShot(card->Transform().Position(), target, loot.Placement, product,
                                      loot.IsGiveResourceInFlyingCounters, 1, false, IconScale,
                                      IconEndScale, true, nullptr);
}

// Shrinks the cards, buttons and elements, and returns how long the caller waits before fading the
// shade. The cards take a third of the hide time: 0.2 s of 0.6 s.
float ChestLootScreen::AnimateRewardHide(float duration) {
    for (const auto& [card, product] : _cards) {
        Engine::TransformTweens::Scale(card->Transform(), 0.0f, duration / 3)
            .SetEase(Engine::Ease::InBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    float last = 0;
    const auto shrink = [this, &last](const Engine::Ref<Engine::UI::RectTransform>& rect,
                                      float delay) {
        if (rect) {
            Engine::TransformTweens::Scale(rect->Transform(), 0.0f, _animateElementDuration)
                .SetDelay(delay)
                .SetEase(Engine::Ease::OutBack)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
            // Keeps the latest start among the parts that exist, not the moment their shrinking
            // ends.
            last = std::max(last, delay);
        }
    };
    constexpr float kButtonsDelay = 0.2f;
    shrink(_openButtonRect, kButtonsDelay);
    shrink(_continueButtonRect, kButtonsDelay);
    for (std::size_t k = 0; k < _animatedElements.size(); ++k) {
        shrink(_animatedElements[k], static_cast<float>(k + 1) * _animateElementsInterval);
    }
    constexpr float kSettle = 0.05f;
    // With both buttons, three elements and an interval of 0.1 s, the last start is at 0.3 s and
    // the result 0.35 s. Without animated elements the result is just 0.05 s.
    return (_animatedElements.empty() ? 0.0f : last) + kSettle;
}

void ChestLootScreen::HideChestIcon() {
    const ChestLootScreenColorScheme* scheme = ColorScheme();
    // The source icon is touched only if there is one and the colour scheme asks for it;
    // ShowChestIcon tests the same conditions, so an icon hidden here is also brought back.
    if (!_parameters.ScreenChest || scheme == nullptr || !scheme->HideConnectedChestIcon()) {
        return;
    }
    Engine::Transform& icon = _parameters.ScreenChest->Transform();
    // A very short squeeze, 0.04 s in all, that ends at scale 0.
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::Scale(icon, 0.85f, 0.01f))
        .Append(Engine::TransformTweens::Scale(icon, 1.1f, 0.01f))
        .Append(Engine::TransformTweens::Scale(icon, 0.0f, 0.02f))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void ChestLootScreen::ShowChestIcon() {
    const ChestLootScreenColorScheme* scheme = ColorScheme();
    if (!_parameters.ScreenChest || scheme == nullptr || !scheme->HideConnectedChestIcon()) {
        return;
    }
    // Not under the screen's id: the icon comes back also as the screen closes.
    Engine::Transform& icon = _parameters.ScreenChest->Transform();
    // Grows past full size, dips and settles at 1 over 0.45 s. It captures nothing of the screen,
    // so it can finish after the screen is destroyed.
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::Scale(icon, 1.1f, 0.15f))
        .Append(Engine::TransformTweens::Scale(icon, 0.85f, 0.15f))
        .Append(Engine::TransformTweens::Scale(icon, 1.0f, 0.15f))
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

void ChestLootScreen::FailWithoutChest() {
    Runtime::Console::LogError(_parameters.Loot
                                   ? "The chest loot screen was opened without a chest."
                                   : "The chest loot screen was opened without its loot.");
    // Init is used here only to turn the loot into products: each is then given directly, as no
    // chest will open. Without loot there is nothing to give.
    if (_parameters.Loot) {
        Init(_parameters);
        if (_parameters.Loot->IsGiveResourceInFlyingCounters) {
            for (const auto& [card, product] : _cards) {
                if (product) {
                    product->Give(nullptr, _parameters.Loot->Placement, false);
                }
            }
        }
    }
    // In Hiding the open and continue handlers ignore presses.
    _phase = Phase::Hiding;
    if (_parameters.ShowLoot) {
        _parameters.ShowLoot();
    }
    // Delayed a moment, so the screen closes after OnLoaded has returned rather than from inside
    // it.
    After(0.01f, [this] { Close(nullptr); });
}

void ChestLootScreen::SkipClicked() {
    // Empty whenever nothing can be skipped. The step clears itself first, so a second tap does
    // not run it again.
    if (_skipStep != nullptr) {
        (this->*_skipStep)();
    }
}

// The step and the visible skip area change together here and in ClearSkip, so the area shows only
// while a tap has something to do.
void ChestLootScreen::SetSkip(void (ChestLootScreen::*step)()) {
    _skipStep = step;
    SetShown(_tapToSkipState, true);
}

void ChestLootScreen::ClearSkip() {
    _skipStep = nullptr;
    SetShown(_tapToSkipState, false);
}

RUNTIME_RECORD_CONVERSIONS(ChestLootScreen)

void RegisterChestLootScreenComponentTypes() {
    Engine::ComponentTypes::Register<ChestLootScreen>();
}

}  // namespace Game
