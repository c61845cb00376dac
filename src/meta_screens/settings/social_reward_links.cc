/*
 * Fills the reward views of two social pages, hands out each page's one-time reward and opens its
 * link. Wire stores the views and must run before PrepareRewards has anything to fill; a button
 * press then goes through Press, which updates the save, gives the product and raises that page's
 * scheduled flag. ShowScheduledLoot later turns the flag into a loot screen and clears it. The
 * settings and the save are looked up afresh on each call, so no pointer to them is kept.
 */
#include "meta_screens/settings/social_reward_links.h"

#include <memory>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_manager_services.h"
#include "meta_screens/settings/state_switch.h"
#include "meta_screens/settings/web_link.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/format.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/reward_settings.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/game_settings.h"
#include "settings/travel_and_social_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products_helper.h"
#include "ui/widgets/loom_button.h"
#include "world/location.h"

namespace Game {

namespace {

std::shared_ptr<IProduct> ProductOf(const RewardSettings& reward) {
    return ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(), reward.Id(),
                                      reward.Amount(), reward.Level());
}

void PrepareReward(const SocialRewardLinks::Views& views, const RewardSettings& reward,
                   bool received, bool hideReceivedLayout) {
    if (views.RewardAmount) {
        views.RewardAmount->SetText(Runtime::Format("{0}", reward.Amount()));
    }
    if (views.RewardIcon) {
        const std::shared_ptr<IProduct> product = ProductOf(reward);
        const auto& view = product ? product->View() : nullptr;
        // An empty sprite is set when the product, its view or the icon is missing, so an icon
        // from an earlier call does not stay.
        views.RewardIcon->SetSprite(view && view->Icon
                                        ? Engine::Ref<Engine::Sprite>(view->Icon->Asset())
                                        : Engine::Ref<Engine::Sprite>());
    }
    if (views.RewardState) {
        views.RewardState->SetState(!received);
    }
    // With amount 5 and received true, the layout hides if hideReceivedLayout is set and shows if
    // not; amount 0 hides it in both cases.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        views.RewardLayout, reward.Amount() > 0 && !(hideReceivedLayout && received));
}

}  // namespace

const GameSettings::SocialSettings* SocialRewardLinks::Settings() {
    return GameSettings::IsReady() ? &GameSettings::Get().Social() : nullptr;
}

void SocialRewardLinks::Wire(Views facebook, Views discord) {
    _facebook = std::move(facebook);
    _discord = std::move(discord);
    if (_facebook.Button) {
        // The handler captures this, so the object must not move or die while the subscription
        // lives.
        _facebookPressed = _facebook.Button->OnClick.Subscribe([this] { Press(true); });
    }
    if (_discord.Button) {
        _discordPressed = _discord.Button->OnClick.Subscribe([this] { Press(false); });
    }
}

void SocialRewardLinks::PrepareRewards() {
    const GameSettings::SocialSettings* social = Settings();
    const auto save = CurrentSaveArea<CoreSaveArea>();
    if (social == nullptr || !save) {
        return;
    }
    PrepareReward(_facebook, social->FacebookRewards(), save->IsFacebookRewardReceived(),
                  _hideReceivedLayout);
    PrepareReward(_discord, social->DiscordRewards(), save->IsDiscordRewardReceived(),
                  _hideReceivedLayout);
}

void SocialRewardLinks::Press(bool facebook) {
    const GameSettings::SocialSettings* social = Settings();
    // A reference, so that setting it below raises the flag of the pressed page only.
    bool& scheduled = facebook ? _facebookLootScheduled : _discordLootScheduled;
    if (social == nullptr || scheduled) {
        return;
    }
    const auto save = CurrentSaveArea<CoreSaveArea>();
    const RewardSettings& reward = facebook ? social->FacebookRewards() : social->DiscordRewards();
    // Without a save this is false, yet the checks on save below still keep the reward from being
    // given; the press is only reported and the page opened.
    const bool received =
        save && (facebook ? save->IsFacebookRewardReceived() : save->IsDiscordRewardReceived());
    // Marked received before it is given: a give that fails part-way is never given again.
    if (save && !received) {
        facebook ? save->SetFacebookSocialRewardReceived() : save->SetDiscordSocialRewardReceived();
    }
    if (save && !received && reward.Amount() > 0) {
        if (const std::shared_ptr<IProduct> product = ProductOf(reward)) {
            // Stays null when there is no location or no player character; the product is given
            // all the same.
            Engine::Transform* hero = nullptr;
            if (const auto location = Location::Instance();
                location && location->PlayerCharacter()) {
                hero = &location->PlayerCharacter()->Transform();
            }
            scheduled = true;
            product->Give(hero, social->RewardPlacement(), false);
        }
    }
    // Level index 0 is reported as 1 and 4 as 5; without a save the level is 1.
    AnalyticsHelper::TrackSocialLinkPressed(facebook ? "FB" : "Discord",
                                            save ? save->LevelIndex() + 1 : 1, _source);
    OpenWebLink(facebook ? social->FacebookLink() : social->DiscordLink());
}

void SocialRewardLinks::ShowScheduledLoot(std::function<void()> closed) {
    const GameSettings::SocialSettings* social = Settings();
    if (social == nullptr || !(_facebookLootScheduled || _discordLootScheduled)) {
        return;
    }
    // The flags pick the reward, so the product must be built before they are cleared.
    const std::shared_ptr<IProduct> product =
        ProductOf(_discordLootScheduled ? social->DiscordRewards() : social->FacebookRewards());
    _facebookLootScheduled = false;
    _discordLootScheduled = false;
    if (product) {
        GameManagerServices::Current().ShowLootScreen(product, std::move(closed));
    }
}

}  // namespace Game
