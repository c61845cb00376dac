#pragma once

// The popup in which the player buys the levels of one upgradable object: its own upgrade on
// the first tab and a scrolling list of further upgrades (typically its workers') on the second.
// The elements do the buying; the screen lays them out, refreshes every one of them whenever
// any upgrade starts or is applied, keeps its title on the main upgrade's level, hides its
// content while an element leads the player elsewhere, shows the house's editable worker name,
// and on the town hall offers money for a rewarded advert.
//
//     UpgradeScreen::Parameters parameters;
//     parameters.Id = handlerId;
//     parameters.UpgradeType = UpgradeType::SawmillCapacity;
//     UpgradeScreen::Show(std::move(parameters));

#include <string>
#include <tuple>
#include <vector>

#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_element.h"
#include "buildings/upgrade_popup_tabs.h"
#include "buildings/upgrade_popup_worker_name.h"
#include "buildings/upgrade_requirement_info.h"
#include "buildings/upgrade_screen_trigger_type.h"
#include "hud/timer_rewarded_button.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/time_container.h"
#include "settings/upgrade_type.h"
#include "ui/screens/ui_screen.h"

namespace Game {

// One title of the screen, shown for its look.
class UpgradeScreenHeader final : public Engine::Behaviour {
public:
    UpgradeScreenTriggerType Type() const { return _type; }

    const Engine::Ref<Engine::UI::UIText>& TitleText() const { return _titleText; }

    void SetActive(bool active) { SceneObject()->SetActive(active); }

    void SetParts(UpgradeScreenTriggerType type, Engine::Ref<Engine::UI::UIText> titleText) {
        _type = type;
        _titleText = std::move(titleText);
    }

    template <class Self = UpgradeScreenHeader>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_titleText", &Self::_titleText)};
    }

private:
    UpgradeScreenTriggerType _type = UpgradeScreenTriggerType::Default;
    Engine::Ref<Engine::UI::UIText> _titleText;
};

class UpgradeScreen;

// The localized name of the upgrade of (type, id) and the level `levelIndex + 1`:
// "Sawmill Lv. 3"; the name is blank without a descriptor.
std::string UpgradeNameWithLevel(Game::UpgradeType type, const std::string& id, int levelIndex);

struct UpgradeScreenParameters {
    std::string Id;
    // None shows no main element.
    Game::UpgradeType UpgradeType = Game::UpgradeType::None;
    UpgradeScreenTriggerType ScreenType = UpgradeScreenTriggerType::Default;
    std::vector<Game::UpgradeType> AdditionalUpgradeTypes;
    // By position; missing positions are the empty owner id.
    std::vector<std::string> AdditionalUpgradeIds;
    std::string HouseId;
    bool ShowShade = false;
    int TabIndex = 0;
    NotEnoughHandler NotEnoughShown;
    NotEnoughHandler NotEnoughHid;
};

class UpgradeScreen final : public Loomwork::UI::UIScreen<UpgradeScreen, UpgradeScreenParameters>,
                            public IUpgradeRewardButtonHandler {
public:
    using Parameters = UpgradeScreenParameters;

    // The reward button's placements on the town hall's screen.
    static constexpr const char* RewardAdsPlacement = "ad_rewarded_timer_upgrade_screen";
    static constexpr const char* RewardTicketPlacement = "UpgradeScreen";
    static constexpr const char* RewardPlacement = "upgrade_screen_reward_button";

    // The views of the screen's scene; each may be missing. `scroll`'s rectangle is the list's
    // view, `layoutCellHeight` and `layoutSpacing` the list grid's cell height and spacing.
    struct Views {
        Engine::Ref<UpgradePopupTabController> tabController;
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::RectTransform> root;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::SceneObject> secondaryCaption;
        Engine::Ref<UpgradeElement> upgradeElement;
        Engine::Ref<UpgradePopupWorkerName> workerName;
        Engine::Ref<Engine::UI::ScrollRect> scroll;
        Engine::Ref<UpgradeElement> upgradeElementTemplate;
        Engine::Ref<Engine::SceneObject> timerRewardedButtonFrame;
        std::vector<Engine::Ref<UpgradeScreenHeader>> headers;
        float layoutCellHeight = 0;
        float layoutSpacing = 0;

        template <class Self = Views>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_tabController", &Self::tabController),
                              Field("_shade", &Self::shade),
                              Field("_canvasGroup", &Self::canvasGroup),
                              Field("_root", &Self::root),
                              Field("_closeButton", &Self::closeButton),
                              Field("_touchBlocker", &Self::touchBlocker),
                              Field("_secondaryCaption", &Self::secondaryCaption),
                              Field("_upgradeElement", &Self::upgradeElement),
                              Field("_workerName", &Self::workerName),
                              Field("_scroll", &Self::scroll),
                              Field("_upgradeElementTemplate", &Self::upgradeElementTemplate),
                              Field("_timerRewardedButtonFrame", &Self::timerRewardedButtonFrame),
                              Field("_headers", &Self::headers),
                              Field("_layoutCellHeight", &Self::layoutCellHeight),
                              Field("_layoutSpacing", &Self::layoutSpacing)};
        }
    };

    void SetViews(Views views) { _views = std::move(views); }

    // A scene file names the views under "_views".
    template <class Self = UpgradeScreen>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_views", &Self::_views)};
    }

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    const std::vector<Game::UpgradeType>& AdditionalUpgradeTypes() const {
        return _additionalUpgradeTypes;
    }

    float LayoutCellSize() const { return _views.layoutCellHeight; }

    float LayoutSpacing() const { return _views.layoutSpacing; }

    // Every initialised element, the main one first.
    const std::vector<Engine::Ref<UpgradeElement>>& Elements() const { return _elements; }

    // The caption of the active header; none without one.
    const Engine::Ref<UpgradeScreenHeader>& ActiveHeader() const { return _activeHeader; }

    // Closes with no result (the close button and the touch blocker).
    void Close();

    // Once: the subscriptions go, then the closing animation, then the screen closes.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // As if the tab's button were pressed, telling the tab listeners `upgradeType`.
    void SelectTab(int index, Game::UpgradeType upgradeType);

    // The money on the town hall's reward button: the settings' amount, plus a step per
    // completed period of uses when progression is on.
    int GetRewardButtonValue() const override;

    // Closes while the content is interactable; otherwise the press ends here.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void InitializeElement(const Engine::Ref<UpgradeElement>& element, const std::string& id,
                           Game::UpgradeType type);
    void RefreshElements();
    void OnTabSelected(int index, Game::UpgradeType type);
    Engine::Routine ScrollNextFrame(Game::UpgradeType type);
    void ScrollTo(float position);
    void UpdateCaption(int levelIndex);
    void OnNotEnoughShown(bool shown);
    void OnNotEnoughHid(bool hid);
    void PlayOpen(std::function<void()> then);
    void PlayClose(std::function<void()> then);
    void RemoveSubscriptions();

    Views _views;
    std::vector<Engine::Ref<UpgradeElement>> _elements;
    Game::UpgradeType _upgradeType = Game::UpgradeType::None;
    std::vector<Game::UpgradeType> _additionalUpgradeTypes;
    UpgradeScreenTriggerType _screenType = UpgradeScreenTriggerType::Default;
    Engine::Ref<UpgradeScreenHeader> _activeHeader;
    Runtime::ScopedSubscription _captionLevel;
    UpgradeChangesListener _upgradeChanges;
    NotEnoughHandler _notEnoughShown;
    NotEnoughHandler _notEnoughHid;
    std::vector<Runtime::ScopedSubscription> _closeClicks;
    Runtime::ScopedSubscription _tabSelected;
};

RUNTIME_TYPE_NAME(UpgradeScreenHeader, "Game.UpgradeScreenHeader");
RUNTIME_TYPE_NAME(UpgradeScreen, "Game.UpgradeScreen");

// The conversions of UpgradeScreenHeader's and UpgradeScreen's fields compile once, in
// upgrade_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeScreenHeader);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeScreen);

}  // namespace Game
