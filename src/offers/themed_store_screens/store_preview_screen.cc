#include "offers/themed_store_screens/store_preview_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "events_ui/event_reward_reveal.h"
#include "events_ui/game_event_product_preview.h"
#include "events_ui/game_event_store_product_character.h"
#include "extensions/core/engine_classes_extensions.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store_screens/store_info_popup_parts.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/enum_traits.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

using Engine::TimeMode;

}  // namespace

Runtime::Event<const StorePreviewShown&>& StorePreviewsShown() {
    static Runtime::Event<const StorePreviewShown&> event;
    return event;
}

void StorePreviewScreen::Awake() {
    if (_touchBlocker) {
        _tap = _touchBlocker->OnClick.Subscribe([this] { SkipPreview(); });
    }
}

void StorePreviewScreen::OnLoaded(const Parameters& parameters) {
    _screenParameters = parameters;
    _isPreviewStage = parameters.IsPreviewEnabled;
    const RewardType staged = SetUpElements();
    SetUpTiles();
    Prepare();
    UIScreen::OnLoaded(parameters);
    Present();
    _decor = CopyStoreScreenDecor(_screenParameters.RewardPreviewDecor, _decorRoot);
    Report(staged);
}

RewardType StorePreviewScreen::SetUpElements() {
    const Parameters& p = _screenParameters;
    if (_logo) {
        _logo->SceneObject()->SetActive(static_cast<bool>(p.LogoObject));
        _logoCopy = CopyStoreScreenDecor(p.LogoObject, _logo->SceneObject());
    }
    RewardType staged = RewardType::None;
    if (p.LootChestTemplate) {
        if (_productPreview) {
            static_cast<void>(_productPreview->CreateChestPreview(*p.LootChestTemplate));
        }
        staged = RewardType::Chest;
    } else if (p.CharacterType != WardrobeCharacterType::None) {
        StageCharacter();
        // The last given of the outfit, the backpacks and the equipment names the description.
        for (const auto& [items, type] : {std::pair{&p.OutfitItems, RewardType::Outfit},
                                          std::pair{&p.BackPackItems, RewardType::Bag},
                                          std::pair{&p.EquipmentItems, RewardType::Item}}) {
            if (!items->empty()) {
                staged = type;
            }
        }
    } else if (p.BuildingSkinTemplate) {
        if (_productPreview) {
            static_cast<void>(_productPreview->CreateBuildingSkinPreview(*p.BuildingSkinTemplate,
                                                                         kTimedPreviewSeconds));
        }
        staged = RewardType::BuildingSkin;
    } else if (p.BlueprintIcon) {
        if (_productPreview) {
            _productPreview->CreateBlueprintPreview(p.BlueprintIcon, kTimedPreviewSeconds);
        }
        staged = RewardType::Blueprint;
    } else if (p.PetType != -1) {
        staged = RewardType::Pet;
    }
    SetUpDescription(staged);
    if (_productPreview) {
        _previewEnded = _productPreview->PreviewCompleted.Subscribe(
            [this] { ProductPreview_OnPreviewCompleted(); });
    }
    ApplyStoreScreenColors(*SceneObject(), p.ColorScheme);
    return staged;
}

void StorePreviewScreen::StageCharacter() {
    const Parameters& p = _screenParameters;
    const auto found = std::ranges::find_if(_characters, [&p](const auto& character) {
        return character && character->CharacterType() == p.CharacterType;
    });
    if (!_productPreview || found == _characters.end()) {
        return;
    }
    _stagedCharacter = _productPreview->CreateCharacterPreview(*(*found)->SceneObject())
                           ->GetComponent<GameEventStoreProductCharacter>();
    if (!_stagedCharacter) {
        return;
    }
    _stagedCharacter->UpdateOutfit(p.OutfitItems);
    _stagedCharacter->UpdateBackPack(p.BackPackItems);
    if (!p.EquipmentItems.empty()) {
        _stagedCharacter->UpdateEquipmentItem(p.EquipmentItems);
    }
    _stagedCharacter->RunPreviewAnimation(p.AnimationTrigger);
}

void StorePreviewScreen::SetUpDescription(RewardType staged) {
    const StorePreviewDescriptionInfo* info = nullptr;
    if (staged != RewardType::None) {
        for (const StorePreviewDescriptionInfo& each : _descriptionInfos) {
            if (each.rewardType == staged) {
                info = &each;
                break;
            }
        }
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_descriptionPanel,
                                                                  info != nullptr);
    if (info == nullptr) {
        return;
    }
    if (_descriptionIcon) {
        _descriptionIcon->SceneObject()->SetActive(static_cast<bool>(info->icon));
        if (info->icon) {
            _descriptionIcon->SetSprite(info->icon);
            _descriptionIcon->SetPreserveAspect(true);
        }
    }
    if (_description) {
        _description->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                info->descriptionKey));
    }
}

void StorePreviewScreen::SetUpTiles() {
    if (!_screenParameters.IsRewardsEnabled || _screenParameters.ProductRewards.empty()) {
        return;
    }
    for (const Engine::Ref<StorePreviewRewardTile>& item : _items) {
        if (item) {
            Engine::Object::Destroy(item->SceneObject().Get());
        }
    }
    _items.clear();
    if (!_grid || !_rewardItemTemplate) {
        return;
    }
    if (const auto grid = _grid->SceneObject()->GetComponent<Engine::UI::GridLayoutGroup>()) {
        grid->SetCellSize({kTileCellSize, kTileCellSize});
    }
    const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance();
    _tileColors.clear();
    for (const std::shared_ptr<IProduct>& product : _screenParameters.ProductRewards) {
        const Engine::Ref<Engine::SceneObject> object =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_rewardItemTemplate->SceneObject(), &_grid->Transform());
        object->SetActive(true);
        const auto tile = object->GetComponent<StorePreviewRewardTile>();
        const std::optional<GameEventProductRewardColorSchemeData> colors =
            service
                ? service->GetProductRewardColorSchemeData(_screenParameters.StoreId, product.get())
                : std::nullopt;
        tile->Initialize(product, colors);
        _items.push_back(tile);
        _tileColors.push_back(colors ? std::optional(colors->mainColor) : std::nullopt);
    }
}

void StorePreviewScreen::Prepare() {
    EnableInteraction(false);
    _tapToContinueAlpha = PrepareEventRewardReveal(
        {.preview = _productPreview ? _productPreview->SceneObject().Get() : nullptr,
         .descriptionPanel = _descriptionPanel.Get(),
         .grid = _grid ? _grid->SceneObject().Get() : nullptr,
         .canvasGroup = _canvasGroup.Get(),
         .hint = _tapToContinue.Get()},
        _screenParameters.IsPreviewEnabled);
}

void StorePreviewScreen::Present() {
    FadeInEventRewardScreen(
        _canvasGroup.Get(), 0, this, [self = Engine::Ref<StorePreviewScreen>::From(this)] {
            if (!self || self->IsClosing() || !self->_screenParameters.IsPreviewEnabled) {
                return;
            }
            self->EnableInteraction(true);
            StartEventRewardPreviewStage(
                self->_productPreview.Get(), self->_tapToContinue.Get(), self->_tapToContinueAlpha,
                self->_screenParameters.IsRewardsEnabled, kTapTextDelaySeconds, self.Get());
        });
    if (!_screenParameters.IsPreviewEnabled) {
        StartRewardsStage();
    }
}

void StorePreviewScreen::StartRewardsStage() {
    if (_grid) {
        _grid->SceneObject()->SetActive(true);
    }
    std::vector<Engine::Transform*> tiles;
    for (const Engine::Ref<StorePreviewRewardTile>& item : _items) {
        tiles.push_back(&item->Transform());
    }
    RevealEventRewardCells(tiles, _tapToContinue.Get(), _tapToContinueAlpha, this,
                           [self = Engine::Ref<StorePreviewScreen>::From(this)] {
                               if (self && !self->IsClosing()) {
                                   self->EnableInteraction(true);
                               }
                           });
}

void StorePreviewScreen::EnableInteraction(bool enable) {
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(enable);
    }
}

void StorePreviewScreen::SkipPreview() {
    CompleteStage();
}

void StorePreviewScreen::ProductPreview_OnPreviewCompleted() {
    if (_screenParameters.IsRewardsEnabled) {
        CompleteStage();
    }
}

void StorePreviewScreen::CompleteStage() {
    if (_isCompleted || IsClosing()) {
        return;
    }
    if (_isPreviewStage) {
        _isPreviewStage = false;
        _isCompleted = true;
        CloseScreen();
        return;
    }
    EnableInteraction(false);
    if (BeginClosing()) {
        Close(Loomwork::UI::UntypedScreenValue{});
    }
}

void StorePreviewScreen::CloseScreen() {
    Engine::Tweens::Kill(this);
    EnableInteraction(false);
    const auto root = SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    const auto self = Engine::Ref<StorePreviewScreen>::From(this);
    auto close = [self] {
        if (self && self->BeginClosing()) {
            self->Close(Loomwork::UI::UntypedScreenValue{});
        }
    };
    if (!root) {
        close();
        return;
    }
    Engine::UI::UiTweens::Fade(*root, 0, kFadeSeconds)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(close);
}

void StorePreviewScreen::Report(RewardType staged) const {
    StorePreviewShown shown;
    shown.storeId = _screenParameters.StoreId;
    shown.previewStage = _screenParameters.IsPreviewEnabled;
    if (staged != RewardType::None) {
        shown.staged = Runtime::EnumName(staged);
    }
    for (const auto* items : {&_screenParameters.OutfitItems, &_screenParameters.BackPackItems,
                              &_screenParameters.EquipmentItems}) {
        shown.items.insert(shown.items.end(), items->begin(), items->end());
    }
    for (const StorePreviewDescriptionInfo& each : _descriptionInfos) {
        if (staged != RewardType::None && each.rewardType == staged) {
            shown.descriptionKey = each.descriptionKey;
            break;
        }
    }
    for (const std::shared_ptr<IProduct>& product : _screenParameters.ProductRewards) {
        if (product) {
            shown.tiles.push_back(GameEventProductRewardText(*product));
        }
    }
    shown.logo = StoreScreenDecorName(_logoCopy);
    shown.tileColors = _tileColors;
    shown.decor = StoreScreenDecorName(_decor);
    if (_screenParameters.ColorScheme) {
        shown.elementColors = StoreScreenElementColors(*SceneObject());
    }
    if (_stagedCharacter) {
        const Engine::Transform& transform = _stagedCharacter->Character().Transform();
        shown.character = _stagedCharacter->CharacterType();
        shown.characterAngles = transform.LocalEulerAngles();
        shown.characterPosition = transform.LocalPosition();
    }
    StorePreviewsShown().Raise(shown);
}

void StorePreviewScreen::OnDestroy() {
    _tap.Reset();
    _previewEnded.Reset();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(StorePreviewRewardTile)
RUNTIME_RECORD_CONVERSIONS(StorePreviewScreen)

}  // namespace Game
