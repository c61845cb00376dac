#pragma once

// The raid hub's sphere altar and the odds board of the orb shards.
// - AscensionSpheresMergeScreen merges spheres of one kind into one sphere of the next kind
//   (OrbUncommon → OrbRare → OrbEpic → OrbLegend). A card per kind shows what "PlayerStorage"
//   holds; pressing one selects it and shows the merge's cost (the settings' merge count of the
//   kind, red while short) and the sphere it makes. The merge reads the storage again as it is
//   pressed: short, it opens the spheres' where-to-get popup instead; a kind whose count is not
//   set (0 or below) never merges. The popup's chosen hub place closes the altar with it, for the
//   opener to show. OrbLegend can be selected but not merged.
// - AscensionOrbOddsScreen lists the shown odds of each sphere kind as percentages, one text per
//   odds entry (texts past the odds stay empty).
//
//     AscensionSpheresMergeScreen::Show([](ResourceHintResult hint) { ... });

#include <tuple>
#include <vector>

#include "hero_screens/material_lists.h"
#include "hero_screens/popup_screen.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/button_state_module.h"
#include "ui/widgets/loom_button.h"
#include "world/entity_id.h"

namespace Game {

class AscensionSpheresMergeScreen final
    : public PopupScreen<AscensionSpheresMergeScreen, Loomwork::UI::UntypedScreenValue,
                         ResourceHintResult> {
public:
    static constexpr const char* Placement = "spheres_merge";
    static constexpr ResourceType FirstSphere = ResourceType::OrbUncommon;
    static constexpr ResourceType TopSphere = ResourceType::OrbLegend;

    using PopupScreen::Close;

    // The selected kind; None before a press.
    ResourceType SelectedType() const { return _selectedType; }

    int CurrentCost() const { return _currentCost; }

    bool IsMergeActive() const;

    // The required count as shown, and its colour.
    std::string RequiredText() const { return _requiredText ? _requiredText->Text() : ""; }

    Engine::Color RequiredTextColor() const;

    // The sphere the merge makes, shown; none for OrbLegend or before a press.
    bool IsTargetShown() const;

    const Engine::Ref<MaterialCardList>& Cards() const { return _materialCards; }

    template <class Self = AscensionSpheresMergeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_hintButton", &Self::_hintButton),
                          Field("_mergeButton", &Self::_mergeButton),
                          Field("_mergeButtonState", &Self::_mergeButtonState),
                          Field("_materialCards", &Self::_materialCards),
                          Field("_playerStorageId", &Self::_playerStorageId),
                          Field("_requiredText", &Self::_requiredText),
                          Field("_sourceIcon", &Self::_sourceIcon),
                          Field("_sourceGlow", &Self::_sourceGlow),
                          Field("_targetImage", &Self::_targetImage),
                          Field("_targetGlow", &Self::_targetGlow),
                          Field("_glowSpotBack", &Self::_glowSpotBack),
                          Field("_glowSpotFront", &Self::_glowSpotFront),
                          Field("_rays", &Self::_rays),
                          Field("_raysMask", &Self::_raysMask)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    void CardPressed(InventoryMaterialCard& card);
    void RecalculateCost();
    void SetMergeActive(bool active);
    void ShowSource(float delay);
    void ShowEmptyTarget();
    void ShowValidTarget(ResourceType type);
    void Merge();
    void ShowSpheresHint();
    int HeldCount(ResourceType type) const;

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _hintButton;
    Engine::Ref<Loomwork::UI::LoomButton> _mergeButton;
    Engine::Ref<Loomwork::UI::ButtonStateModule> _mergeButtonState;
    Engine::Ref<MaterialCardList> _materialCards;
    Engine::Ref<EntityId> _playerStorageId;
    Engine::Ref<Engine::UI::UIText> _requiredText;
    Engine::Ref<Engine::UI::Image> _sourceIcon;
    Engine::Ref<Engine::UI::Image> _sourceGlow;
    Engine::Ref<Engine::UI::Image> _targetImage;
    Engine::Ref<Engine::UI::Image> _targetGlow;
    Engine::Ref<Engine::UI::Image> _glowSpotBack;
    Engine::Ref<Engine::UI::Image> _glowSpotFront;
    Engine::Ref<Engine::UI::Image> _rays;
    Engine::Ref<Engine::UI::Image> _raysMask;

    ResourceType _selectedType = ResourceType::None;
    int _currentCost = 0;
    // The where-to-get popup is open: the altar takes no press until it answers.
    bool _hintOpen = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

class AscensionOrbOddsScreen final
    : public PopupScreen<AscensionOrbOddsScreen, Loomwork::UI::UntypedScreenValue,
                         Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr float CloseSeconds = 0.f;

    using PopupScreen::Close;

    const std::vector<Engine::Ref<Engine::UI::UIText>>& Texts() const { return _texts; }

    template <class Self = AscensionOrbOddsScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade), Field("_canvasGroup", &Self::_canvasGroup),
            Field("_closeButton", &Self::_closeButton), Field("_texts", &Self::_texts)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    std::vector<Engine::Ref<Engine::UI::UIText>> _texts;
};

// "25%" for 0.25: the odds in hundredths, in the default number format.
[[nodiscard]] std::string OddsPercentText(float odds);

RUNTIME_TYPE_NAME(AscensionSpheresMergeScreen, "Game.AscensionSpheresMergeScreen");
RUNTIME_TYPE_NAME(AscensionOrbOddsScreen, "Game.AscensionOrbOddsScreen");

// The conversions of these components' fields compile once, in spheres_merge_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AscensionSpheresMergeScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AscensionSpheresMergeScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AscensionOrbOddsScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AscensionOrbOddsScreen);

}  // namespace Game
