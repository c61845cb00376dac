/*
 * Lets the player choose an amount to give, prices the units not owned and sends the help through
 * the clan's chat. OnLoaded fills the view and sets the first amount, and each slider change
 * updates the amount and price that the help button then uses. The holding read at load serves the
 * display and price, while the charge uses the holding at the time of the server's answer. One
 * flag, set when help is sent or the popup closes, decides who calls the opener back: the server's
 * answer or Close.
 */
#include "clans/screens/resource_request_response_screen.h"

#include <algorithm>
#include <utility>

#include "clans/chat.h"
#include "clans/chat_message.h"
#include "clans/chat_message_content.h"
#include "clans/clans_manager.h"
#include "clans/screens/requested_resource_view.h"
#include "clans/screens/resource_help_rules.h"
#include "game/play/session_screen_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/resource_storage_area.h"
#include "save/store_section_type.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/resource_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

constexpr const char* kPlayerStorageOfHelp = "PlayerStorage";

// Reads the save anew at each call, so a later call sees what was spent or gained since. Without a
// save the player holds 0.
int HeldOfHelp(ResourceType type) {
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    return storage ? storage->GetResource(kPlayerStorageOfHelp, type) : 0;
}

}  // namespace

void ResourceRequestResponseScreen::Awake() {
    // Buying counts as available when the settings are not ready.
    _isResourcePurchaseAvailable =
        !GameSettings::IsReady()
        || GameSettings::Get().ClansSettings().IsResourcePurchaseAvailable();
    if (_btnHelp) {
        _subscriptions.push_back(_btnHelp->OnClick.Subscribe([this] { OnBtnHelpClicked(); }));
    }
    if (_btnClose) {
        _subscriptions.push_back(_btnClose->OnClick.Subscribe([this] { Close(nullptr); }));
    }
    if (_slider) {
        // The amount is an int, so the slider must stop at whole units; the handler's cast would
        // otherwise drop a fraction.
        _slider->SetWholeNumbers(true);
        _subscriptions.push_back(_slider->OnValueChanged.Subscribe(
            [this](float value) { OnSliderValueChanged(value); }));
    }
}

void ResourceRequestResponseScreen::OnDestroy() {
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void ResourceRequestResponseScreen::OnLoaded(const ResourceRequestResponseInput& input) {
    _input = input;
    if (!_input.RequestMessage) {
        // Marked as answered before closing, so a popup opened without a message closes without
        // calling the callback.
        _answered = true;
        UIScreen::OnLoaded(input);
        Close(nullptr);
        return;
    }
    const ResourceRequestMessageContent& content = _input.RequestMessage->ContentObject();
    const ResourceType type = content.Resource();
    const GameSettings::ResourceSettingDescriptor* descriptor =
        GameSettings::IsReady() ? GameSettings::Get().GetResourceSettingDescriptor(type) : nullptr;
    // An unknown resource gets price 0, which leaves the gem price at 0 as well.
    _pricePerUnit = descriptor ? descriptor->PriceInGold() : 0;
    _userResourceAmount = HeldOfHelp(type);
    // A request funded beyond its goal counts as nothing missing, not as a negative amount.
    const int left = std::max(content.LeftToFund(), 0);
    if (_leftText) {
        _leftText->SetText(Runtime::EnumName(type) + " " + std::to_string(left));
    }
    if (_resourceView) {
        _resourceView->ShowResource(type, _resourceTiersColorScheme, left);
    }
    if (_youHaveCounter) {
        _youHaveCounter->SetText(std::to_string(_userResourceAmount));
    }
    const HelpSliderSetup setup =
        HelpSlider(_userResourceAmount, left, _isResourcePurchaseAvailable);
    // The range is set before the value, so the start value is not held to the limits of an
    // earlier range. Owning 3 of 10 with buying on gives 1 to 10, starting at 3.
    if (_slider) {
        _slider->SetMinValue(static_cast<float>(setup.min));
        _slider->SetMaxValue(static_cast<float>(setup.max));
        _slider->SetInteractable(setup.interactable);
        _slider->SetValue(static_cast<float>(setup.value));
    }
    // Called directly so that the amount and price are set even without a slider or when setting
    // its value raises no event.
    OnSliderValueChanged(static_cast<float>(setup.value));
    if (_btnHelp) {
        // Nothing left to fund, or nothing to give.
        _btnHelp->SetInteractable(IsHelpAvailable());
    }
    UIScreen::OnLoaded(input);
}

const RequestedResourceView* ResourceRequestResponseScreen::ResourceView() const {
    return _resourceView.Get();
}

bool ResourceRequestResponseScreen::IsHelpAvailable() const {
    return _amountToShare > 0 && !_waitingForResponse;
}

// With buying off or no price the gem price keeps its initial 0. Otherwise 10 chosen with 3 owned
// at 0.5 costs 4 gems, and the price label hides at 0.
void ResourceRequestResponseScreen::OnSliderValueChanged(float value) {
    _amountToShare = static_cast<int>(value);
    if (!_isResourcePurchaseAvailable || !(_pricePerUnit > 0)) {
        return;
    }
    _gemsPrice = HelpGemsPrice(_amountToShare, _userResourceAmount, _pricePerUnit);
    if (_priceText) {
        _priceText->SceneObject()->SetActive(_gemsPrice > 0);
        _priceText->SetText(std::to_string(_gemsPrice));
    }
}

void ResourceRequestResponseScreen::OnBtnHelpClicked() {
    if (!IsHelpAvailable() || IsClosing()) {
        return;
    }
    // The gold is read at the press, not at load, so gems bought in the store count on the next
    // try. The popup stays open and unanswered, so closing it later still reports to the opener.
    if (_gemsPrice > 0 && HeldOfHelp(ResourceType::Gold) < _gemsPrice) {
        SessionScreenServices::Current().ShowStoreScreenToBuy(
            StoreSectionType::Bank, "gems", Chat::kPlacement, ActionInitiator::User, [](bool) {});
        return;
    }
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    Chat* chat = manager ? manager->GetChat() : nullptr;
    if (!chat) {
        return;
    }
    // Waiting blocks a second press, and answered keeps the Close below from reporting the help as
    // not sent; the lambda reports instead.
    _waitingForResponse = true;
    _answered = true;
    // The answer may come after the popup is gone: it keeps what it needs.
    chat->RespondToResourceRequest(
        *_input.RequestMessage, _amountToShare,
        [request = _input.RequestMessage, callback = _input.OperationCallback,
         available = _userResourceAmount, offered = _amountToShare,
         price = _isResourcePurchaseAvailable ? _pricePerUnit : 0.0f](int accepted) {
            // The result counts as sent whatever the server accepts. With 0 accepted, or no save,
            // nothing is taken and AmountSent stays 0, but the callback still runs.
            HelpAttemptResult result{available, 0, true, false};
            const ResourceType type = request->ContentObject().Resource();
            const auto storage = CurrentSaveArea<ResourceStorageArea>();
            if (accepted >= 1 && storage) {
                // The player may have spent some since the offer. Offering 6 with 4 accepted and 2
                // held at 0.5 takes the 2 and charges 2 gems for the rest.
                const HelpCharge charge =
                    ChargeForAcceptedHelp(accepted, offered, HeldOfHelp(type), price);
                storage->RemoveResource(kPlayerStorageOfHelp, type, charge.resources,
                                        Chat::kPlacement);
                // Takes no more gems than are held: with 2 due and 1 held, 1 is taken and the
                // shortage is logged.
                const int gems = std::min(charge.gems, HeldOfHelp(ResourceType::Gold));
                if (gems < charge.gems) {
                    Runtime::Console::LogError("Not enough gems for the clanmate's help.");
                }
                if (gems > 0) {
                    storage->RemoveResource(kPlayerStorageOfHelp, ResourceType::Gold, gems,
                                            Chat::kPlacement);
                }
                if (const auto core = CurrentSaveArea<CoreSaveArea>()) {
                    core->TrackClanmatesHelped(request->MessageId());
                }
                // Reports no more than was offered, so 9 accepted of 6 counts as 6.
                result.AmountSent = std::clamp(accepted, 0, offered);
                result.IsGemsSpent = gems > 0;
            }
            if (callback) {
                callback(result);
            }
        });
    Close(nullptr);
}

void ResourceRequestResponseScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // A second call while closing stops here, so neither the callback nor the base Close runs
    // twice.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    if (!_answered) {
        _answered = true;
        if (_input.OperationCallback) {
            // The remaining fields keep their defaults: nothing sent and no gems spent.
            _input.OperationCallback(HelpAttemptResult{_userResourceAmount});
        }
    }
    UIScreen::Close(result);
}

RUNTIME_RECORD_CONVERSIONS(ResourceRequestResponseScreen)
ENGINE_COMPONENT_TYPE(ResourceRequestResponseScreen)

}  // namespace Game::Clans
