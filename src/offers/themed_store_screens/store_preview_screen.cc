#include "offers/themed_store_screens/store_preview_screen.h"

#include <utility>

#include "events_ui/game_event_product_preview.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/enum_traits.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

using Engine::TimeMode;

void SetStorePreviewActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

std::string StorePreviewProductText(const IProduct& product) {
    const std::shared_ptr<const ProductView>& view = product.View();
    if (view == nullptr) {
        return product.AnalyticsRepresentation();
    }
    if (view->Kind == RewardType::Resource) {
        return std::string(Runtime::EnumName(view->Resource)) + " "
               + std::to_string(product.Amount());
    }
    return std::string(Runtime::EnumName(view->Kind)) + " " + view->Id;
}

}  // namespace

Runtime::Event<const StorePreviewShown&>& StorePreviewsShown() {
    static Runtime::Event<const StorePreviewShown&> event;
    return event;
}

void StorePreviewRewardTile::Initialize(const std::shared_ptr<IProduct>& product) {
    _shown = product ? StorePreviewProductText(*product) : "";
    const ProductView* view = product ? product->View().get() : nullptr;
    if (_icon) {
        _icon->SetSprite(view != nullptr && view->Icon
                             ? Engine::Ref<Engine::Sprite>(view->Icon->Asset())
                             : Engine::Ref<Engine::Sprite>{});
    }
    if (_amount) {
        const bool counted = view != nullptr && view->Kind == RewardType::Resource;
        _amount->SetText(counted ? std::to_string(product->Amount()) : "");
    }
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
    if (_screenParameters.RewardPreviewDecor && _decorRoot) {
        static_cast<void>(Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_screenParameters.RewardPreviewDecor, &_decorRoot->Transform()));
    }
    Report(staged);
}

RewardType StorePreviewScreen::SetUpElements() {
    const Parameters& p = _screenParameters;
    if (p.LogoObject && _logo) {
        static_cast<void>(Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *p.LogoObject, &_logo->Transform()));
    }
    RewardType staged = RewardType::None;
    if (p.LootChestTemplate) {
        if (_productPreview) {
            static_cast<void>(_productPreview->CreateChestPreview(*p.LootChestTemplate));
        }
        staged = RewardType::Chest;
    } else if (p.CharacterType != WardrobeCharacterType::None) {
        const Engine::Ref<Engine::SceneObject>& character =
            p.CharacterType == WardrobeCharacterType::Hero ? _heroCharacter : _princessCharacter;
        if (_productPreview && character) {
            static_cast<void>(_productPreview->CreateCharacterPreview(*character));
        }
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
    return staged;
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
    SetStorePreviewActive(_descriptionPanel, info != nullptr);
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
    for (const std::shared_ptr<IProduct>& product : _screenParameters.ProductRewards) {
        const Engine::Ref<Engine::SceneObject> object =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_rewardItemTemplate->SceneObject(), &_grid->Transform());
        object->SetActive(true);
        const auto tile = object->GetComponent<StorePreviewRewardTile>();
        tile->Initialize(product);
        _items.push_back(tile);
    }
}

void StorePreviewScreen::Prepare() {
    EnableInteraction(false);
    if (_productPreview) {
        _productPreview->SceneObject()->SetActive(_screenParameters.IsPreviewEnabled);
    }
    if (!_screenParameters.IsPreviewEnabled) {
        SetStorePreviewActive(_descriptionPanel, false);
    }
    if (_grid) {
        _grid->SceneObject()->SetActive(!_screenParameters.IsPreviewEnabled);
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    if (_tapToContinue) {
        Engine::Color color = _tapToContinue->Color();
        _tapToContinueAlpha = color.a;
        color.a = 0;
        _tapToContinue->SetColor(color);
    }
}

void StorePreviewScreen::Present() {
    const auto self = Engine::Ref<StorePreviewScreen>::From(this);
    auto faded = [self] {
        if (!self || self->_closing || !self->_screenParameters.IsPreviewEnabled) {
            return;
        }
        self->EnableInteraction(true);
        if (self->_productPreview) {
            self->_productPreview->StartPreviewAnimation();
        }
        if (!self->_screenParameters.IsRewardsEnabled && self->_tapToContinue) {
            Engine::UI::UiTweens::Fade(*self->_tapToContinue, self->_tapToContinueAlpha,
                                       kFadeSeconds)
                .SetDelay(kTapTextDelaySeconds)
                .SetTimeMode(TimeMode::Unscaled)
                .SetId(self.Get());
        }
    };
    if (_canvasGroup) {
        Engine::UI::UiTweens::Fade(*_canvasGroup, 1, kFadeSeconds)
            .SetTimeMode(TimeMode::Unscaled)
            .SetId(this)
            .OnComplete(faded);
    } else {
        faded();
    }
    if (!_screenParameters.IsPreviewEnabled) {
        StartRewardsStage();
    }
}

void StorePreviewScreen::StartRewardsStage() {
    if (_grid) {
        _grid->SceneObject()->SetActive(true);
    }
    float delay = 0;
    for (const Engine::Ref<StorePreviewRewardTile>& item : _items) {
        delay += kTileDelaySeconds;
        Loomwork::TweeningExtensions::DOBounce(item->Transform(), 0, 1.1f, kTileBounceSeconds, 0.5f,
                                               delay)
            .SetId(this);
    }
    if (_tapToContinue) {
        Engine::UI::UiTweens::Fade(*_tapToContinue, _tapToContinueAlpha, kFadeSeconds)
            .SetDelay(delay)
            .SetTimeMode(TimeMode::Unscaled)
            .SetId(this);
    }
    const auto self = Engine::Ref<StorePreviewScreen>::From(this);
    if (delay <= 0) {
        EnableInteraction(true);
        return;
    }
    Engine::Tweens::Sequence()
        .AppendInterval(delay)
        .AppendCallback([self] {
            if (self && !self->_closing) {
                self->EnableInteraction(true);
            }
        })
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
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
    if (_isCompleted || _closing) {
        return;
    }
    if (_isPreviewStage) {
        _isPreviewStage = false;
        _isCompleted = true;
        CloseScreen();
        return;
    }
    EnableInteraction(false);
    _closing = true;
    Close(Loomwork::UI::UntypedScreenValue{});
}

void StorePreviewScreen::CloseScreen() {
    Engine::Tweens::Kill(this);
    EnableInteraction(false);
    const auto root = SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    const auto self = Engine::Ref<StorePreviewScreen>::From(this);
    auto close = [self] {
        if (self && !self->_closing) {
            self->_closing = true;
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
            shown.tiles.push_back(StorePreviewProductText(*product));
        }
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
