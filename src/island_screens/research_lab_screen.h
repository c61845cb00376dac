#pragma once

// The research lab's screen: the lab's blueprints in story order as a vertical list of items
// (later blueprints above earlier ones) with a progress bar that climbs to the active one. The
// active blueprint is the first unbought one whose lock mission is the save's current mission,
// else the last bought one (-1 when none is bought: every item is locked and nothing can be
// bought). A purchase on the screen plays the item's change with the 2.6 s celebration, moves the
// bar and the scroll to the next active blueprint (0.4 s each), shows its unlock and closes the
// screen. While an item's not-enough guidance takes the player away the screen fades out without
// closing and ignores the back key; the fade only answers while the screen is open. With the ad
// banner shown the list's viewport ends 150 units above the screen's bottom.
//
// The standalone preview screen plays only the celebration of a blueprint found elsewhere (the
// mine key), then closes itself.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class ResearchLabBlueprint;
class ResearchLabBlueprintItemView;
class ResearchLabBlueprintPurchasingPreview;

struct ResearchLabScreenParameters {
    // In story order.
    std::vector<Engine::Ref<ResearchLabBlueprint>> Blueprints;
};

class ResearchLabScreen final
    : public Loomwork::UI::UIScreen<ResearchLabScreen, ResearchLabScreenParameters> {
public:
    using Parameters = ResearchLabScreenParameters;

    static constexpr float ScreenBottomOffset = 250;
    static constexpr float BannerViewportBottom = 150;

    // The active index of `blueprints` by the save's purchases and current mission.
    static int
    GetActiveBlueprintIndex(const std::vector<Engine::Ref<ResearchLabBlueprint>>& blueprints);

    int ActiveBlueprintIndex() const { return _activeBlueprintIndex; }

    // Index = blueprint index.
    const std::vector<Engine::Ref<ResearchLabBlueprintItemView>>& Items() const {
        return _blueprintItems;
    }

    float GetScrollPosition(int index) const;
    Engine::Vector2 GetProgressBarSize() const;

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ResearchLabScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootContent", &Self::_rootContent),
                          Field("_backButton", &Self::_backButton),
                          Field("_blueprintItemViewTemplate", &Self::_blueprintItemViewTemplate),
                          Field("_blueprintItemsRoot", &Self::_blueprintItemsRoot),
                          Field("_blueprintItemsViewport", &Self::_blueprintItemsViewport),
                          Field("_progressBarFillRect", &Self::_progressBarFillRect),
                          Field("_purchasingPreview", &Self::_purchasingPreview)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLoaded(const Parameters& parameters) override;

private:
    void UpdateActiveBlueprint(bool closeScreen, bool animated);
    Engine::Tween MoveToItem(int index, bool animated);
    Engine::Tween ScrollToItem(int index, bool animated);
    void OnBlueprintPurchased(const std::string& id);
    void OnHintStarted(bool shown);
    void OnHintCompleted(bool shown);
    void FadeOut(std::function<void()> then);
    bool IsItemIndex(int index) const;

    Engine::Ref<Engine::UI::CanvasGroup> _rootContent;
    Engine::Ref<Loomwork::UI::LoomButton> _backButton;
    Engine::Ref<ResearchLabBlueprintItemView> _blueprintItemViewTemplate;
    Engine::Ref<Engine::UI::RectTransform> _blueprintItemsRoot;
    Engine::Ref<Engine::UI::RectTransform> _blueprintItemsViewport;
    Engine::Ref<Engine::UI::RectTransform> _progressBarFillRect;
    Engine::Ref<ResearchLabBlueprintPurchasingPreview> _purchasingPreview;

    Parameters _parameters;
    std::vector<Engine::Ref<ResearchLabBlueprintItemView>> _blueprintItems;
    float _itemHeight = 0;
    int _activeBlueprintIndex = -1;
    Runtime::ScopedSubscription _back;
    Runtime::ScopedSubscription _purchased;
    std::vector<Runtime::ScopedSubscription> _hints;
};

struct ResearchLabBlueprintPurchasingPreviewScreenParameters {
    Engine::Ref<Engine::Sprite> Icon;
    // Empty keeps the authored caption.
    std::string DescriptionKey;
};

class ResearchLabBlueprintPurchasingPreviewScreen final
    : public Loomwork::UI::UIScreen<ResearchLabBlueprintPurchasingPreviewScreen,
                                    ResearchLabBlueprintPurchasingPreviewScreenParameters> {
public:
    using Parameters = ResearchLabBlueprintPurchasingPreviewScreenParameters;

    const std::string& DescriptionKey() const { return _descriptionKey; }

    template <class Self = ResearchLabBlueprintPurchasingPreviewScreen>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_preview", &Self::_preview)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;

private:
    Engine::Ref<ResearchLabBlueprintPurchasingPreview> _preview;
    std::string _descriptionKey;
};

RUNTIME_TYPE_NAME(ResearchLabScreen, "Game.ResearchLabScreen");
RUNTIME_TYPE_NAME(ResearchLabBlueprintPurchasingPreviewScreen,
                  "Game.ResearchLabBlueprintPurchasingPreviewScreen");

// The conversions of these screens' fields compile once, in research_lab_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResearchLabScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResearchLabBlueprintPurchasingPreviewScreen);

}  // namespace Game
