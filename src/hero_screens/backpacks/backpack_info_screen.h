#pragma once

// What the collection tells of a backpack it cannot sell at once: the backpack's name, icon and
// description, and by its source
// - none (a store bundle's backpack): the description and the close button;
// - an event or pass that still runs: a button that goes to it (closes with SearchRequested);
// - one that has ended: the purchase widget, when the backpack is for sale (closes with
//   Purchased), else the description and the close button.
// The source's name is written into the description between double quotes. The first close wins.
//
//     BackpackInfoScreen::Show(BackpackInfoScreen::Input(backpack, source),
//                              [](const PurchaseScreenResult& result) { ... });

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "hero_screens/backpacks/buy_backpack_module.h"
#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/equipment/equipment_services.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings_fwd.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class IRewardSource;

struct BackpackInfoScreenInput {
    BackpackInfoScreenInput() = default;

    BackpackInfoScreenInput(SettingsRecords::BackpackDescriptor backpack,
                            std::shared_ptr<IRewardSource> lockSource)
        : Backpack(std::move(backpack))
        , LockSource(std::move(lockSource)) {}

    BackpackInfoScreenInput(SettingsRecords::BackpackDescriptor backpack,
                            std::string descriptionKey)
        : Backpack(std::move(backpack))
        , DescriptionKey(std::move(descriptionKey)) {}

    SettingsRecords::BackpackDescriptor Backpack;
    std::shared_ptr<IRewardSource> LockSource;
    std::optional<std::string> DescriptionKey;
};

class BackpackInfoScreen final
    : public PopupScreen<BackpackInfoScreen, BackpackInfoScreenInput, PurchaseScreenResult> {
public:
    using Input = BackpackInfoScreenInput;

    static constexpr const char* Placement = "BackpacksCollection";
    static constexpr const char* RunningSourceKey = "event_now_backpack_key";
    static constexpr const char* GoToSourceKey = "go_to_event_key";
    static constexpr const char* EndedSourceKey = "event_backpack_key";
    static constexpr const char* UnlockKey = "ask_unlock_key";
    static constexpr const char* BundleKey = "offer_backpack_key";

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> purchaseCancelButton;
        Engine::Ref<Engine::UI::Button> findEventButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> title;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> description;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> actionText;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<BuyBackpackModule> buyBackpackModule;
        Engine::Ref<Engine::SceneObject> purchaseBlock;
    };

    // Scene configuration, before the screen wakes.
    void SetViews(Views views);

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Title() const { return _title; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Description() const {
        return _description;
    }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& ActionText() const {
        return _actionText;
    }

    // The action area, the find button and the close button show.
    bool ActionShown() const { return _purchaseBlock && _purchaseBlock->ActiveSelf(); }

    bool FindShown() const {
        return _findEventButton && _findEventButton->SceneObject()->ActiveSelf();
    }

    bool CloseShown() const { return _closeButton && _closeButton->SceneObject()->ActiveSelf(); }

    const Engine::Ref<BuyBackpackModule>& Module() const { return _buyBackpackModule; }

    template <class Self = BackpackInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_purchaseCancelButton", &Self::_purchaseCancelButton),
                          Field("_findEventButton", &Self::_findEventButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_title", &Self::_title),
                          Field("_description", &Self::_description),
                          Field("_actionText", &Self::_actionText),
                          Field("_icon", &Self::_icon),
                          Field("_buyBackpackModule", &Self::_buyBackpackModule),
                          Field("_purchaseBlock", &Self::_purchaseBlock)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    void OnClosing() override;

private:
    // The action area for `source`'s backpack.
    void ShowSourceAction(const SettingsRecords::BackpackDescriptor& backpack,
                          const IRewardSource& source);
    void ShowActions(bool action, bool find, bool close);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _purchaseCancelButton;
    Engine::Ref<Engine::UI::Button> _findEventButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _actionText;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<BuyBackpackModule> _buyBackpackModule;
    Engine::Ref<Engine::SceneObject> _purchaseBlock;
    Runtime::ScopedSubscription _purchased;
    Runtime::ScopedSubscription _find;
};

RUNTIME_TYPE_NAME(BackpackInfoScreen, "Game.BackpackInfoScreen");

// The conversions of BackpackInfoScreen's fields compile once, in backpack_info_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackpackInfoScreen);

}  // namespace Game
