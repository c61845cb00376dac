#pragma once

// The research lab screen's blueprint items and their celebration overlay. An item shows one of
// the lab's blueprints at its place in the story's order, in one of three state views joined to
// its neighbours by connection lines:
// - Purchased: the save holds the blueprint, whatever the screen's active index;
// - Locked: after the active blueprint; Unlocked: the active blueprint;
// - None: an unbought blueprint before the active one (no view, the locked icon stays).
// The price is the lab's price for the item's place (a short price list repeats its last entry),
// paid with the "research_lab" placement; a shortage goes to the not-enough guidance, whose
// start and end reach the screen through HintStarted and HintCompleted. A paid item records its
// blueprint and logs the purchase; its button then takes no more taps, and a price paid for a
// blueprint already recorded goes back to the player.
// Every tween is tagged with the view that built it, so KillTweens stops it.

#include <functional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game {

class ResearchLabBlueprint;

// The blueprint picture with its locked icon lying over it.
class ResearchLabBlueprintView final : public Engine::Behaviour {
public:
    void Initialize(const std::string& blueprintId);
    void UpdateState(bool locked);
    bool LockedIconShown() const;
    // Fades the locked icon out, then hides it.
    Engine::Sequence Show();
    void KillTweens();

    template <class Self = ResearchLabBlueprintView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_blueprintIcon", &Self::_blueprintIcon),
                          Field("_blueprintLockedIcon", &Self::_blueprintLockedIcon)};
    }

private:
    Engine::Ref<Engine::UI::Image> _blueprintIcon;
    Engine::Ref<Engine::UI::Image> _blueprintLockedIcon;
};

// One state's objects below and above the blueprint view, with its entrance and exit.
class ResearchLabBlueprintItemState : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    virtual void SetActive(bool active);
    // The tween each builds, or an empty one.
    virtual Engine::Sequence Show(Callback callback) = 0;
    virtual Engine::Sequence Hide(Callback callback) = 0;
    void KillTweens();

    bool IsShown() const;

    template <class Self = ResearchLabBlueprintItemState>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_underGO", &Self::_underGO), Field("_overGO", &Self::_overGO)};
    }

protected:
    Engine::Ref<Engine::SceneObject> _underGO;
    Engine::Ref<Engine::SceneObject> _overGO;
};

class ResearchLabBlueprintLockedState final : public ResearchLabBlueprintItemState {
public:
    void SetActive(bool active) override;
    Engine::Sequence Show(Callback callback) override;
    Engine::Sequence Hide(Callback callback) override;

    template <class Self = ResearchLabBlueprintLockedState>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            ResearchLabBlueprintItemState::Fields<Self>(),
            std::tuple{Field("_buttonCanvasGroup", &Self::_buttonCanvasGroup),
                       Field("_leftConnectionLine", &Self::_leftConnectionLine),
                       Field("_rightConnectionLine", &Self::_rightConnectionLine)});
    }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _buttonCanvasGroup;
    Engine::Ref<Engine::UI::Image> _leftConnectionLine;
    Engine::Ref<Engine::UI::Image> _rightConnectionLine;
};

class ResearchLabBlueprintUnlockedState final : public ResearchLabBlueprintItemState {
public:
    Engine::Sequence Show(Callback callback) override;
    Engine::Sequence Hide(Callback callback) override;

    template <class Self = ResearchLabBlueprintUnlockedState>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(ResearchLabBlueprintItemState::Fields<Self>(),
                              std::tuple{Field("_buttonCanvasGroup", &Self::_buttonCanvasGroup),
                                         Field("_blueprintIcon", &Self::_blueprintIcon),
                                         Field("_leftConnectionLine", &Self::_leftConnectionLine)});
    }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _buttonCanvasGroup;
    Engine::Ref<Engine::UI::Image> _blueprintIcon;
    Engine::Ref<Engine::UI::Image> _leftConnectionLine;
};

class ResearchLabBlueprintPurchasedState final : public ResearchLabBlueprintItemState {
public:
    Engine::Sequence Show(Callback callback) override;
    Engine::Sequence Hide(Callback callback) override;

    template <class Self = ResearchLabBlueprintPurchasedState>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(ResearchLabBlueprintItemState::Fields<Self>(),
                              std::tuple{Field("_buttonCanvasGroup", &Self::_buttonCanvasGroup),
                                         Field("_blueprintIcon", &Self::_blueprintIcon)});
    }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _buttonCanvasGroup;
    Engine::Ref<Engine::UI::Image> _blueprintIcon;
};

class ResearchLabBlueprintItemView final : public Engine::Behaviour {
public:
    enum class State : int {
        None = 0,
        Locked = 1,
        Unlocked = 2,
        Purchased = 3
    };

    // Raised by the not-enough guidance: true when it takes the player away, and when it ends.
    Runtime::Event<bool> HintStarted;
    Runtime::Event<bool> HintCompleted;

    void Initialize(Engine::Ref<ResearchLabBlueprint> blueprint, int index, int activeIndex);
    void UpdateState(int activeIndex);
    // False, with no tween, when the state stays.
    [[nodiscard]] bool AnimateUpdateState(int activeIndex, Engine::Sequence& tween);
    State GetState() const;
    // The view of `state`; null for None.
    ResearchLabBlueprintItemState* GetItemState(State state) const;
    void KillTweens();

    State ActiveState() const { return _activeState; }

    const Engine::Ref<Engine::Sprite>& Icon() const { return _icon; }

    // Empty without a content descriptor.
    const std::string& DescriptionKey() const { return _descriptionKey; }

    const Engine::Ref<ResearchLabBlueprint>& Blueprint() const { return _blueprint; }

    int Index() const { return _index; }

    const Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>& PriceButton() const {
        return _priceButtonModule;
    }

    const Engine::Ref<ResearchLabBlueprintView>& BlueprintView() const { return _blueprintView; }

    template <class Self = ResearchLabBlueprintItemView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_lockState", &Self::_lockState),
            Field("_unlockState", &Self::_unlockState),
            Field("_purchaseState", &Self::_purchaseState),
            Field("_blueprintViewTemplate", &Self::_blueprintViewTemplate),
            Field("_gradeDescriptionRoot", &Self::_gradeDescriptionRoot),
            Field("_priceButtonModule", &Self::_priceButtonModule),
            Field("_unlockGradeDescriptionText", &Self::_unlockGradeDescriptionText),
            Field("_purchasedGradeDescriptionText", &Self::_purchasedGradeDescriptionText)};
    }

protected:
    void OnDestroy() override;

private:
    void Purchase();
    void OnNotEnough(ResourceType type, int missing);
    void ShowState();

    Engine::Ref<ResearchLabBlueprintLockedState> _lockState;
    Engine::Ref<ResearchLabBlueprintUnlockedState> _unlockState;
    Engine::Ref<ResearchLabBlueprintPurchasedState> _purchaseState;
    Engine::Ref<ResearchLabBlueprintView> _blueprintViewTemplate;
    Engine::Ref<Engine::SceneObject> _gradeDescriptionRoot;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButtonModule;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _unlockGradeDescriptionText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _purchasedGradeDescriptionText;

    Engine::Ref<ResearchLabBlueprintView> _blueprintView;
    Engine::Ref<ResearchLabBlueprint> _blueprint;
    int _index = 0;
    int _activeIndex = -1;
    State _activeState = State::None;
    Engine::Ref<Engine::Sprite> _icon;
    std::string _descriptionKey;
    Runtime::ScopedSubscription _paid;
    Runtime::ScopedSubscription _notEnough;
};

// The full-screen celebration of a blueprint found: rays turning behind the card, which pops in,
// stays 2 s and pops out; 2.6 s in all.
class ResearchLabBlueprintPurchasingPreview final : public Engine::Behaviour {
public:
    static constexpr float DefaultShadeAlpha = 0.392f;

    void Configure(const Engine::Ref<Engine::Sprite>& icon, const std::string& descriptionKey);
    // The sequence for the caller to play or append.
    Engine::Sequence Show();

    template <class Self = ResearchLabBlueprintPurchasingPreview>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_rays", &Self::_rays),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_icon", &Self::_icon),
                          Field("_description", &Self::_description),
                          Field("_vfx", &Self::_vfx)};
    }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Image> _rays;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<Engine::SceneObject> _vfx;
    float _sourceShadeAlpha = DefaultShadeAlpha;
};

RUNTIME_TYPE_NAME(ResearchLabBlueprintView, "Game.ResearchLabBlueprintView");
RUNTIME_TYPE_NAME(ResearchLabBlueprintItemState, "Game.ResearchLabBlueprintItemState");
RUNTIME_TYPE_NAME(ResearchLabBlueprintLockedState, "Game.ResearchLabBlueprintLockedState");
RUNTIME_TYPE_NAME(ResearchLabBlueprintUnlockedState, "Game.ResearchLabBlueprintUnlockedState");
RUNTIME_TYPE_NAME(ResearchLabBlueprintPurchasedState, "Game.ResearchLabBlueprintPurchasedState");
RUNTIME_TYPE_NAME(ResearchLabBlueprintItemView, "Game.ResearchLabBlueprintItemView");
RUNTIME_TYPE_NAME(ResearchLabBlueprintItemView::State, "Game.ResearchLabBlueprintItemView.State");
RUNTIME_TYPE_NAME(ResearchLabBlueprintPurchasingPreview,
                  "Game.ResearchLabBlueprintPurchasingPreview");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ResearchLabBlueprintItemView::State);

// The conversions of these components' fields compile once, in research_lab_blueprint_items.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResearchLabBlueprintView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResearchLabBlueprintLockedState);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResearchLabBlueprintUnlockedState);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResearchLabBlueprintPurchasedState);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResearchLabBlueprintItemView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResearchLabBlueprintPurchasingPreview);

}  // namespace Game
