/*
 * Fills a popup about one backpack and picks which of three controls show: the action block, the
 * find button and the close button. OnLoaded sets the texts and icon, then passes a backpack that
 * has a source to ShowSourceAction, which tries a running source first, a purchase second and
 * plain closing last. The find button and the purchase module's event each close the popup with
 * their own result, and their subscriptions last until OnClosing. Filling and showing skip a view
 * that the scene does not have.
 */
#include "hero_screens/backpacks/backpack_info_screen.h"

#include <utility>

#include "buildings/building_screens.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

void BackpackInfoScreen::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _closeButton = std::move(views.closeButton);
    _purchaseCancelButton = std::move(views.purchaseCancelButton);
    _findEventButton = std::move(views.findEventButton);
    _touchBlocker = std::move(views.touchBlocker);
    _title = std::move(views.title);
    _description = std::move(views.description);
    _actionText = std::move(views.actionText);
    _icon = std::move(views.icon);
    _buyBackpackModule = std::move(views.buyBackpackModule);
    _purchaseBlock = std::move(views.purchaseBlock);
}

void BackpackInfoScreen::Awake() {
    CloseOnPress(_closeButton);
    CloseOnPress(_purchaseCancelButton);
    CloseOnTouchBlocker(_touchBlocker);
}

void BackpackInfoScreen::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    const GameSettings::BackpackDescriptor& backpack = input.Backpack;
    if (_title) {
        _title->SetKey(backpack.NameKey());
    }
    // Without a key in the input the description keeps the key it had, unless ShowSourceAction
    // sets another one below.
    if (_description && input.DescriptionKey && !input.DescriptionKey->empty()) {
        _description->SetKey(*input.DescriptionKey);
    }
    if (_icon) {
        const std::optional<SpriteReference> icon =
            GameSettings::Get().Backpacks().GetIcon(backpack.Id());
        // A backpack with no icon, or whose icon has no asset, clears the image, so no earlier
        // sprite is left standing for it.
        _icon->SetSprite(icon && icon->Asset() ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                               : Engine::Ref<Engine::Sprite>());
    }
    if (input.LockSource) {
        ShowSourceAction(backpack, *input.LockSource);
        if (_description) {
            // The lambda owns a copy of the quoted name, because the text can be formatted after
            // `input` is gone. The name fills {0}: for a source called Spring Pass, "Win it in
            // {0}!" reads "Win it in "Spring Pass"!".
            _description->SetFormatter(Loomwork::Localization::MakeTextFormatter(
                [name = "\"" + input.LockSource->SourceLocalizedName()
                        + "\""](const Runtime::CulturePtr&, const std::string& text) {
                    return Runtime::Format(text, name);
                }));
        }
    } else {
        ShowActions(false, false, true);
    }
    PopWindowIn();
}

void BackpackInfoScreen::ShowSourceAction(const GameSettings::BackpackDescriptor& backpack,
                                          const IRewardSource& source) {
    if (source.IsActive()) {
        if (_description) {
            _description->SetKey(RunningSourceKey);
        }
        if (_actionText) {
            _actionText->SetKey(GoToSourceKey);
        }
        if (_findEventButton) {
            _find = _findEventButton->OnClick.Subscribe([this] {
                _find.Reset();
                Close(PurchaseScreenResult::SearchRequested);
            });
        }
        // Nothing is sold while the source runs, yet the action block is shown for the find
        // button's case too, so the module has to be disabled explicitly.
        if (_buyBackpackModule) {
            _buyBackpackModule->Disable();
        }
        ShowActions(true, true, false);
        return;
    }
    // When Init returns false there is no purchase to offer: the description keeps its key and
    // control falls through to the close button alone.
    if (_buyBackpackModule && _buyBackpackModule->Init(backpack, Placement)) {
        if (_description) {
            _description->SetKey(EndedSourceKey);
        }
        if (_actionText) {
            _actionText->SetKey(UnlockKey);
        }
        _purchased = _buyBackpackModule->ProductWasPurchased.Subscribe(
            [this](const BackpackProduct&) { Close(PurchaseScreenResult::Purchased); });
        ShowActions(true, false, false);
        return;
    }
    ShowActions(false, false, true);
}

void BackpackInfoScreen::ShowActions(bool action, bool find, bool close) {
    if (_purchaseBlock) {
        _purchaseBlock->SetActive(action);
    }
    if (_findEventButton) {
        _findEventButton->SceneObject()->SetActive(find);
    }
    if (_closeButton) {
        _closeButton->SceneObject()->SetActive(close);
    }
}

void BackpackInfoScreen::OnClosing() {
    _purchased.Reset();
    _find.Reset();
}

void BackpackInfoScreen::OnDestroy() {
    // Covers a screen destroyed without having closed; after a normal close both subscriptions are
    // already reset and this changes nothing.
    OnClosing();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(BackpackInfoScreen)

void RegisterBackpackInfoScreenComponentTypes() {
    Engine::ComponentTypes::Register<BackpackInfoScreen>();
}

}  // namespace Game
