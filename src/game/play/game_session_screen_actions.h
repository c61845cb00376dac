#pragma once

// Island actions that open one screen each when their turn comes, and complete when it closes:
// the offers, the tickets store, the offer wall, the fast-travel tutorial, the new-version
// notice, and any screen a feature opens itself. Each stores the arguments of one request.
// Without an island session every one but ShowAnyScreenAction completes at once and shows
// nothing (another scene may be loading).

#include <functional>
#include <memory>
#include <string>

#include "game/play/game_session_action.h"
#include "resources/resource_type.h"
#include "save/game_save_services.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class ShowBundleOfferAction final : public GameSessionAction {
public:
    ShowBundleOfferAction(IAPStoreBundleType bundleType, std::string actionSource,
                          ActionInitiator actionInitiator);

    void Execute() override;

private:
    IAPStoreBundleType _bundleType;
    std::string _actionSource;
    ActionInitiator _actionInitiator;
};

class ShowIapOfferAction final : public GameSessionAction {
public:
    ShowIapOfferAction(std::string offerId, std::string actionSource,
                       ActionInitiator actionInitiator);

    void Execute() override;

private:
    std::string _offerId;
    std::string _actionSource;
    ActionInitiator _actionInitiator;
};

// The live event's free-and-paid offer, or the regular one.
class ShowFreePaidScreenAction final : public GameSessionAction {
public:
    ShowFreePaidScreenAction(bool isAutoShow, bool isGameEventOffer, std::string source);

    void Execute() override;

private:
    bool _isAutoShow;
    bool _isGameEventOffer;
    std::string _source;
};

class ShowStoreTicketsScreenAction final : public GameSessionAction {
public:
    ShowStoreTicketsScreenAction(std::string actionSource, ActionInitiator actionInitiator,
                                 float delay);

    void Execute() override;

private:
    std::string _actionSource;
    ActionInitiator _actionInitiator;
    float _delay;
};

class ShowOfferWallScreenAction final : public GameSessionAction {
public:
    ShowOfferWallScreenAction(ResourceType resourceType, int amount);

    void Execute() override;

private:
    ResourceType _resourceType;
    int _amount;
};

// Tells its creator of the end through `callback`, also when there was no session.
class ShowFastTravelTutorialAction final : public GameSessionAction {
public:
    ShowFastTravelTutorialAction(
        SettingsRecords::FastTravelSettings::TutorialSettings tutorialSettings,
        std::function<void()> callback);

    void Execute() override;
    void SetCompleted() override;

private:
    SettingsRecords::FastTravelSettings::TutorialSettings _tutorialSettings;
    std::function<void()> _callback;
};

// The social subscription pop-up, opened by itself or from the social button.
class SocialSubscriptionPopupAction final : public GameSessionAction {
public:
    SocialSubscriptionPopupAction(bool isAutoShow, std::string source);

    void Execute() override;

private:
    bool _isAutoShow;
    std::string _source;
};

// The notice about a new version of the game, queued at every level load.
class ShowGameUpdateInfoScreenAction final : public GameSessionAction {
public:
    ShowGameUpdateInfoScreenAction();

    void Execute() override;
};

// Any screen: `executeAction` opens it and passes the given callback on as the screen's close
// callback, whatever its result. Needs no session, and several may be queued at once.
class ShowAnyScreenAction final : public GameSessionAction {
public:
    // The close callback of a screen opened with an untyped result.
    using ScreenClosed = std::function<void(const std::shared_ptr<void>&)>;
    using ExecuteAction = std::function<void(ScreenClosed)>;

    // Without a function the action could never complete: an argument-null error.
    explicit ShowAnyScreenAction(ExecuteAction executeAction);

    bool AllowMultipleAction() const override { return true; }

    void Execute() override;

private:
    ExecuteAction _executeAction;
};

}  // namespace Game
