#pragma once

// What a receiver still waits for, when more than one of its resources is missing: one card per
// resource of its price, with what the player holds against what the receiver still needs
// ("<color=#ff6363>A</color>/R" while short), a tick when the player holds enough, and a find
// button that starts the not-enough guidance for the shortfall (the amounts of the moment the
// cards were made). The first three cards fill the first row, the rest the second, which shows
// for more than two. The screen follows the player's storage and closes itself once the player
// holds enough of everything, when the guidance sends the player to a place, or when the
// receiver is gone; the guidance's None or Store rebuilds the cards. The first close wins.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/resource_hint_settings.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class LimitedResourceReceiverBase;

class ResourceReceiverCardView final : public Engine::Behaviour {
public:
    Runtime::Event<ResourceReceiverCardView&> OnFindButton;

    void Initialize(ResourceType resourceType, int availableCount, int requiredCount);
    void UpdateCount(int availableCount, int requiredCount);

    ResourceType GetResourceType() const { return _resourceType; }

    bool IsHasResources() const { return _isHasResources; }

    const Engine::Ref<Engine::UI::Button>& FindButton() const { return _findButton; }

    const Engine::Ref<Engine::UI::UIText>& CountLabel() const { return _countText; }

    // "<color=#ff6363>A</color>/R" while A < R, else "A/R", in short notation.
    static std::string CountText(int availableCount, int requiredCount);

    template <class Self = ResourceReceiverCardView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceIcon", &Self::_resourceIcon), Field("_countText", &Self::_countText),
            Field("_completeIcon", &Self::_completeIcon), Field("_findButton", &Self::_findButton)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Image> _resourceIcon;
    Engine::Ref<Engine::UI::UIText> _countText;
    Engine::Ref<Engine::SceneObject> _completeIcon;
    Engine::Ref<Engine::UI::Button> _findButton;
    ResourceType _resourceType = ResourceType::None;
    bool _isHasResources = false;
    Runtime::ScopedSubscription _clicked;
};

struct ResourceReceiverStateScreenInput {
    Engine::Ref<LimitedResourceReceiverBase> ResourceReceiver;
};

class ResourceReceiverStateScreen final
    : public Loomwork::UI::UIScreen<ResourceReceiverStateScreen, ResourceReceiverStateScreenInput> {
public:
    using Input = ResourceReceiverStateScreenInput;

    const std::vector<Engine::Ref<ResourceReceiverCardView>>& Cards() const {
        return _resourceCards;
    }

    bool IsSecondRowShown() const;

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ResourceReceiverStateScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_closeButton", &Self::_closeButton),
            Field("_resourceReceiverCardViewTemplate", &Self::_resourceReceiverCardViewTemplate),
            Field("_firstCardsLineParent", &Self::_firstCardsLineParent),
            Field("_secondCardsLineParent", &Self::_secondCardsLineParent)};
    }

protected:
    void OnLoaded(const Input& input) override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateCards();
    void DestroyCards();
    void CheckCardsState();
    void OnResourceUpdated(ResourceType type, int amount, int previous,
                           const std::string& placement);
    void OnShowResourceSource(ResourcesHintScreenHintType hint);
    static int Held(ResourceType type);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<ResourceReceiverCardView> _resourceReceiverCardViewTemplate;
    Engine::Ref<Engine::SceneObject> _firstCardsLineParent;
    Engine::Ref<Engine::SceneObject> _secondCardsLineParent;

    Input _parameters;
    std::vector<Engine::Ref<ResourceReceiverCardView>> _resourceCards;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ResourceReceiverCardView, "Game.ResourceReceiverCardView");
RUNTIME_TYPE_NAME(ResourceReceiverStateScreen, "Game.ResourceReceiverStateScreen");

// The conversions of these components' fields compile once, in resource_receiver_state_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceReceiverCardView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceReceiverStateScreen);

}  // namespace Game
