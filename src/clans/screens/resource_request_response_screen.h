#pragma once

// The popup where the player helps a clanmate's resource request: a slider of how many to give
// (what is missing when buying is on, else no more than owned), the player's holding and, for the
// units the player does not own, a gem price on the help button. Help with too few gems opens the
// store at the gems and sends nothing; else the help goes to the server and the popup closes at
// once. The server's answer, which may come after the popup is gone, takes the accepted amount
// from what the player holds then (the rest in gems) and answers the opener once; a close without
// help answers once as not sent.

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "extensions/core/color_scheme.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Slider;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Clans {

class RequestedResourceView;
class ResourceRequestChatMessage;

struct HelpAttemptResult {
    int AmountAvailable = 0;
    int AmountSent = 0;
    bool IsResourceSent = false;
    bool IsGemsSpent = false;
};

struct ResourceRequestResponseInput {
    std::shared_ptr<ResourceRequestChatMessage> RequestMessage;
    std::function<void(const HelpAttemptResult&)> OperationCallback;
};

class ResourceRequestResponseScreen final
    : public Loomwork::UI::UIScreen<ResourceRequestResponseScreen, ResourceRequestResponseInput,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "ResourceRequestResponseScreen";

    int AmountToShare() const { return _amountToShare; }

    int GemsPrice() const { return _gemsPrice; }

    int UserResourceAmount() const { return _userResourceAmount; }

    const RequestedResourceView* ResourceView() const;

    bool IsHelpAvailable() const;

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    template <class Self = ResourceRequestResponseScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_slider", &Self::_slider),
                          Field("_youHaveCounter", &Self::_youHaveCounter),
                          Field("_leftText", &Self::_leftText),
                          Field("_btnHelp", &Self::_btnHelp),
                          Field("_priceText", &Self::_priceText),
                          Field("_btnClose", &Self::_btnClose),
                          Field("_resourceView", &Self::_resourceView),
                          Field("_resourceTiersColorScheme", &Self::_resourceTiersColorScheme)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLoaded(const ResourceRequestResponseInput& input) override;

private:
    void OnSliderValueChanged(float value);
    void OnBtnHelpClicked();

    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::UIText> _youHaveCounter;
    Engine::Ref<Engine::UI::UIText> _leftText;
    Engine::Ref<Loomwork::UI::LoomButton> _btnHelp;
    Engine::Ref<Engine::UI::UIText> _priceText;
    Engine::Ref<Loomwork::UI::LoomButton> _btnClose;
    // The resource in its tier's colour with the amount still missing.
    Engine::Ref<RequestedResourceView> _resourceView;
    Tarn::ColorScheme _resourceTiersColorScheme;

    bool _waitingForResponse = false;
    bool _answered = false;
    bool _isResourcePurchaseAvailable = true;
    int _userResourceAmount = 0;
    int _amountToShare = 0;
    int _gemsPrice = 0;
    float _pricePerUnit = 0;
    ResourceRequestResponseInput _input;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ResourceRequestResponseScreen, "Game.Clans.ResourceRequestResponseScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceRequestResponseScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceRequestResponseScreen);

}  // namespace Game::Clans
