/*
 * Presents event rewards either as a staged preview with a description or as a grid of product
 * cells. OnLoaded stores the parameters, builds both parts, hides and blocks the screen, and then
 * starts the fade-in; taps are accepted only after a callback enables them. A tap or the end of
 * the stage leads to CompleteStage, which fades a preview out but closes the grid at once. The
 * completed flag lets only one closing through, and animations are tied to this screen so that
 * they can be stopped together.
 */
#include "events_ui/game_event_store_preview_screen.h"

#include <algorithm>
#include <utility>

#include "events_ui/event_reward_reveal.h"
#include "events_ui/game_event_product_preview.h"
#include "events_ui/game_event_product_reward_item.h"
#include "events_ui/game_event_store_product_character.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "settings/wardrobe_character_type.h"
#include "store/rewards/product.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {
namespace {

using Engine::TimeMode;

}  // namespace

// The first match wins in the order character, building skin, blueprint, pet. A character ends the
// search even without items, so a pet given along with a character type is not described. A
// character with both an outfit and a backpack yields Bag.
RewardType GameEventStorePreviewScreen::PreviewDescriptionType(const Parameters& parameters) {
    if (!parameters.IsPreviewEnabled) {
        return RewardType::None;
    }
    if (parameters.CharacterType != WardrobeCharacterType::None) {
        // A later kind of item replaces an earlier one's description.
        RewardType type = RewardType::None;
        if (!parameters.OutfitItems.empty()) {
            type = RewardType::Outfit;
        }
        if (!parameters.BackPackItems.empty()) {
            type = RewardType::Bag;
        }
        if (!parameters.EquipmentItems.empty()) {
            type = RewardType::Item;
        }
        return type;
    }
    if (!parameters.BuildingSkinId.empty()) {
        return RewardType::BuildingSkin;
    }
    if (!parameters.BlueprintId.empty()) {
        return RewardType::Blueprint;
    }
    // Only -1 means that no pet was given; 0 is a pet like the others.
    if (static_cast<int>(parameters.PetType) != -1) {
        return RewardType::Pet;
    }
    return RewardType::None;
}

// The blocker's interactable state is the only record of whether taps count. Without a blocker no
// tap is ever taken.
bool GameEventStorePreviewScreen::TakesTaps() const {
    return _touchBlocker && _touchBlocker->IsInteractable();
}

// Empty while the panel is hidden, even if the text component still holds a string.
std::string GameEventStorePreviewScreen::DescriptionText() const {
    return _descriptionPanel && _descriptionPanel->ActiveSelf() && _description
               ? _description->Text()
               : std::string();
}

// The parameters are stored first because the later steps read them from the member. Prepare comes
// before the base call and Present, so the screen is already blocked when it starts to appear.
void GameEventStorePreviewScreen::OnLoaded(const Parameters& parameters) {
    _screenParameters = parameters;
    _isPreviewStage = parameters.IsPreviewEnabled;
    if (_touchBlocker) {
        _tap = _touchBlocker->OnClick.Subscribe([this] { SkipPreview(); });
    }
    InitializePreview();
    InitializeProducts();
    Prepare();
    UIScreen::OnLoaded(parameters);
    Present();
}

void GameEventStorePreviewScreen::InitializePreview() {
    const RewardType type = PreviewDescriptionType(_screenParameters);
    if (type == RewardType::Pet) {
        StagePet();
    }
    const auto info = std::ranges::find(_descriptionInfos, type,
                                        &GameEventStorePreviewDescriptionInfo::rewardType);
    // None is never described, even if the list has an entry for it. The entry is read only when
    // this is true, as the search may have reached the end.
    const bool described = type != RewardType::None && info != _descriptionInfos.end();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_descriptionPanel, described);
    if (described) {
        if (_descriptionIcon) {
            // The image is hidden when the entry has no icon, so no empty picture is drawn.
            _descriptionIcon->SceneObject()->SetActive(static_cast<bool>(info->icon));
            _descriptionIcon->SetSprite(info->icon);
            _descriptionIcon->SetPreserveAspect(true);
        }
        if (_description) {
            _description->SetText(
                Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                    info->descriptionKey));
        }
    }
    if (_productPreview) {
        _previewEnded = _productPreview->PreviewCompleted.Subscribe([this] {
            // The stage's end closes the screen only when rewards follow; otherwise a tap does.
            if (_screenParameters.IsRewardsEnabled) {
                CompleteStage();
            }
        });
    }
}

// A pet alone is placed with the position, rotation and scale set on this screen. A pet with a
// rider is built from the Hero among the characters instead, and the rider's component is kept.
void GameEventStorePreviewScreen::StagePet() {
    const Parameters& p = _screenParameters;
    if (!_productPreview) {
        return;
    }
    if (!p.PetWithCharacter) {
        static_cast<void>(_productPreview->CreateCharacterPetPreview(
            p.PetType, _petLocalPosition, _petLocalRotation, _petLocalScale));
        return;
    }
    const auto hero = std::ranges::find_if(_characters, [](const auto& character) {
        return character && character->CharacterType() == WardrobeCharacterType::Hero;
    });
    // Without a Hero there is nobody to ride, so no pet is staged at all.
    if (hero == _characters.end()) {
        return;
    }
    _stagedRider = _productPreview->CreateCharacterPetPreview(p.PetType, *(*hero)->SceneObject())
                       ->GetComponent<GameEventStoreProductCharacter>();
}

Engine::Ref<Engine::SceneObject> GameEventStorePreviewScreen::StagedPet() const {
    return _productPreview ? _productPreview->ShownPet() : Engine::Ref<Engine::SceneObject>{};
}

void GameEventStorePreviewScreen::InitializeProducts() {
    if (!_screenParameters.IsRewardsEnabled || _screenParameters.ProductRewards.empty()) {
        return;
    }
    // The list is emptied before its objects are destroyed, so it never holds items from an
    // earlier filling.
    for (const Engine::Ref<GameEventProductRewardItem>& item : std::exchange(_items, {})) {
        if (item) {
            Engine::Object::Destroy(item->SceneObject().Get());
        }
    }
    // A single product gets its own cell size. The length of the given list decides, with null
    // entries counted.
    if (_grid) {
        const float size =
            _screenParameters.ProductRewards.size() == 1 ? kOneProductCellSize : kProductCellSize;
        _grid->SetCellSize({size, size});
    }
    if (!_rewardItemTemplate) {
        return;
    }
    // Null products get no cell, so there can be fewer items than rewards.
    for (const std::shared_ptr<IProduct>& product : _screenParameters.ProductRewards) {
        if (product == nullptr) {
            continue;
        }
        Engine::Ref<GameEventProductRewardItem> item =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_rewardItemTemplate, _grid ? &_grid->Transform() : nullptr);
        item->SceneObject()->SetActive(true);
        item->Initialize(product, GameEventProductRewardColors(product.get()));
        _items.push_back(item);
    }
}

// Taps are blocked before anything is shown. The returned hint alpha is kept because the hint is
// faded in later, by whichever stage runs.
void GameEventStorePreviewScreen::Prepare() {
    EnableInteraction(false);
    _tapToContinueAlpha = PrepareEventRewardReveal(
        {.preview = _productPreview ? _productPreview->SceneObject().Get() : nullptr,
         .descriptionPanel = _descriptionPanel.Get(),
         .grid = _grid ? _grid->SceneObject().Get() : nullptr,
         .canvasGroup = _canvasGroup.Get(),
         .hint = _tapToContinue.Get()},
        _screenParameters.IsPreviewEnabled);
}

void GameEventStorePreviewScreen::Present() {
    FadeInEventRewardScreen(
        _canvasGroup.Get(), 0, this, [self = Engine::Ref<GameEventStorePreviewScreen>::From(this)] {
            // The screen may have been destroyed or completed during the fade, and then the stage
            // must not start or taps be enabled again.
            if (!self || self->_isCompleted || !self->_screenParameters.IsPreviewEnabled) {
                return;
            }
            self->EnableInteraction(true);
            StartEventRewardPreviewStage(
                self->_productPreview.Get(), self->_tapToContinue.Get(), self->_tapToContinueAlpha,
                self->_screenParameters.IsRewardsEnabled, kHintDelaySeconds, self.Get());
        });
    // The product cells do not wait for the fade-in; their reveal starts alongside it.
    if (!_screenParameters.IsPreviewEnabled) {
        ShowProducts();
    }
}

void GameEventStorePreviewScreen::ShowProducts() {
    if (_grid) {
        _grid->SceneObject()->SetActive(true);
    }
    // Without an item template this list stays empty, and the reveal is still started.
    std::vector<Engine::Transform*> cells;
    for (const Engine::Ref<GameEventProductRewardItem>& item : _items) {
        cells.push_back(&item->Transform());
    }
    // Taps are taken once the last cell has started to appear.
    RevealEventRewardCells(cells, _tapToContinue.Get(), _tapToContinueAlpha, this,
                           [self = Engine::Ref<GameEventStorePreviewScreen>::From(this)] {
                               if (self && !self->_isCompleted) {
                                   self->EnableInteraction(true);
                               }
                           });
}

void GameEventStorePreviewScreen::EnableInteraction(bool enable) {
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(enable);
    }
}

// Only taps are held back by the blocker. The end of the stage calls CompleteStage directly and
// works while taps are blocked.
void GameEventStorePreviewScreen::SkipPreview() {
    if (TakesTaps()) {
        CompleteStage();
    }
}

// In a preview the first call clears the stage flag and starts the fade-out. A second call, such
// as the stage ending just after a tap, then falls through to the completed check and stops there.
void GameEventStorePreviewScreen::CompleteStage() {
    if (_isPreviewStage) {
        _isPreviewStage = false;
        CompletePreview();
        return;
    }
    if (_isCompleted) {
        return;
    }
    // The products stage closes at once.
    _isCompleted = true;
    EnableInteraction(false);
    // Stops a reveal still running, so its callback cannot enable taps on a closing screen.
    Engine::Tweens::Kill(this);
    Close({});
}

void GameEventStorePreviewScreen::CompletePreview() {
    if (_isCompleted) {
        return;
    }
    _isCompleted = true;
    // This must come before the fade below, which carries the same id and would be stopped with
    // the rest.
    Engine::Tweens::Kill(this);
    EnableInteraction(false);
    // Closing is announced before the fade, because Close itself is called only when the fade has
    // ended.
    ClosingStarted();
    const auto self = Engine::Ref<GameEventStorePreviewScreen>::From(this);
    // Without a canvas group there is nothing to fade, so the screen closes directly.
    const auto root = SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    if (!root) {
        Close({});
        return;
    }
    // Unscaled time lets the fade finish even while game time is paused, and the screen would
    // otherwise stay open with its taps blocked.
    Engine::UI::UiTweens::Fade(*root, 0, kFadeSeconds)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self] {
            if (self) {
                self->Close({});
            }
        });
}

// The handlers are dropped and the animations stopped before the base class cleans up, so none of
// them reaches a destroyed screen.
void GameEventStorePreviewScreen::OnDestroy() {
    _tap.Reset();
    _previewEnded.Reset();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventStorePreviewDescriptionInfo)
RUNTIME_RECORD_CONVERSIONS(GameEventStorePreviewScreen)
ENGINE_COMPONENT_TYPE(GameEventStorePreviewScreen)

}  // namespace Game
