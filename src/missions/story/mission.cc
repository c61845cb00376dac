/*
 * Builds story missions from templates and carries them from first show to claimed reward.
 * Create() picks the template by level and id, or parses a dynamic id, and Initialize() then
 * supplies the level name and number that the tracking id and level reports depend on.
 * ShowAction() records the mission as current and reports its start, while OnGetRewardAction()
 * runs the hide actions, completes the mission and adds the experience. Progress, completion and
 * the tracked mark are stored in the save under Id(), so the id has to stay the same between
 * sessions.
 */
#include "missions/story/mission.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "game/play/game_session.h"
#include "missions/actions/focus_camera_mission_action.h"
#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "missions/story/mission_templates.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/products_settings.h"
#include "settings/xp_settings.h"

namespace Game {

namespace {

constexpr std::string_view kDynamic = "Dynamic";
constexpr std::string_view kCollectResource = "CollectResource";
constexpr std::string_view kPurchaseCell = "PurchaseCell";
constexpr std::string_view kRewardPlacement = "ad_interstitial_tutorial_get_reward";

// "Dynamic-CollectResource-Wood-25" gives four parts, and an id without a dash gives one. The
// parts are views into `id`, which must outlive them.
std::vector<std::string_view> SplitAtDashes(std::string_view id) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = id.find('-', start);
        // For the last part `end` is npos, so the count runs past the text and substr cuts it at
        // the end.
        parts.push_back(id.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A resource by its member name only (no numbers, not None).
std::optional<ResourceType> ResourceByName(std::string_view name) {
    const auto type = Runtime::TryParseEnum<ResourceType>(name);
    // Comparing the name back with the text refuses input that parses to a member but is not
    // spelled as its name.
    if (!type || *type == ResourceType::None || Runtime::EnumName(*type) != name) {
        return std::nullopt;
    }
    return type;
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // "25x". Empty text and numbers too large for int come back as errors.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

Engine::Ref<Mission> MissionOf(Engine::Ref<Engine::SceneObject> object) {
    return object ? object->GetComponent<Mission>() : Engine::Ref<Mission>();
}

}  // namespace

// A dynamic id that cannot be made (a target below 1, an unknown resource, a product without a
// price) is refused like a malformed one, since the id comes from data.
Engine::Ref<Mission> Mission::CreateDynamic(const std::string& missionId,
                                            Engine::Transform* parent) {
    const std::vector<std::string_view> parts = SplitAtDashes(missionId);
    if (parts.size() < 2) {
        return {};
    }
    // A bad resource or target falls out of this branch to the error log at the end, whereas a
    // missing template returns an empty mission from inside it.
    if (parts[1] == kCollectResource && parts.size() >= 4) {
        const auto type = ResourceByName(parts[2]);
        const auto target = WholeNumber(parts[3]);
        if (type && target && *target >= 1) {
            // The id's own first two parts take the places of level and mission id in the template
            // lookup, so "Dynamic" acts as the level and "CollectResource" as the mission.
            Engine::Ref<Mission> mission =
                MissionOf(MissionTemplates::Instantiate(parts[0], parts[1], parent));
            if (mission) {
                // A template whose condition is of another kind keeps its own target; the
                // description key is set either way.
                if (auto* condition =
                        dynamic_cast<CollectResourceMissionCondition*>(mission->Condition())) {
                    condition->SetResourceType(*type);
                    condition->SetTargetValue(*target);
                }
                mission->SetDescriptionKey(
                    CollectResourceMissionCondition::GetLocalizationKey(*type));
            }
            return mission;
        }
    } else if (parts[1] == kPurchaseCell && parts.size() >= 3
               && GameSettings::Get().ProductsSettings().ContainsProductPriceDescriptor(parts[2],
                                                                                        true)) {
        return MissionOf(MissionTemplates::Instantiate(parts[0], parts[1], parent));
    }
    Runtime::Console::LogError("Wrong mission " + missionId);
    return {};
}

Engine::Ref<Mission> Mission::Create(const std::string& level, const std::string& missionId,
                                     Engine::Transform* parent) {
    Engine::Ref<Mission> mission =
        missionId.starts_with(kDynamic)
            ? CreateDynamic(missionId, parent)
            : MissionOf(MissionTemplates::Instantiate(level, missionId, parent));
    if (mission) {
        // The full id replaces whatever the template carries, so "Dynamic-CollectResource-Wood-25"
        // and "Dynamic-CollectResource-Wood-50" share a template but keep separate save records.
        mission->SetId(missionId);
    }
    return mission;
}

void Mission::Initialize(int index, std::string levelName) {
    _levelName = std::move(levelName);
    // The first mission has index 0 and number 1, which leaves 0 to mean that the mission has no
    // place in a list.
    _levelNumber = index + 1;
}

std::string MissionTrackingId(std::string_view level, int number, std::string_view id) {
    // Widened before abs, because the lowest int has no positive counterpart in int. The sign is
    // put back in front of the padding: 7 becomes "007", -7 becomes "-007", and 1234 stays as it
    // is.
    std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    return std::string(level) + "_" + (number < 0 ? "-" : "") + digits + "_" + std::string(id);
}

std::string Mission::TrackingId() const {
    return MissionTrackingId(_levelName, _levelNumber, Id());
}

bool Mission::WasCompleted() const {
    auto save = CurrentSaveArea<MissionsArea>();
    return save != nullptr && save->IsMissionCompleted(Id());
}

bool Mission::IsAutoGetReward() const {
    const auto& settings = GameSettings::Get().MissionSettingsInternal();
    if (settings.IsAllMissionsAutoCompliteEnabled()) {
        return true;
    }
    const auto& overrides = settings.MissionPropertyOverrides();
    // The projection compares each override's MissionKey with the id, and the first match wins. A
    // found override decides even when it says false, so it can switch off a template's automatic
    // reward.
    const auto found =
        std::ranges::find(overrides, Id(), &GameSettings::MissionProperty::MissionKey);
    return found != overrides.end() ? found->AutoCompleteEnable() : _isAutoGetReward;
}

void Mission::ShowAction(bool showTarget, bool useCameraFallback) {
    MissionServices& services = MissionServices::Current();
    auto core = CurrentSaveArea<CoreSaveArea>();
    if (auto save = CurrentSaveArea<MissionsArea>()) {
        // A mission outside a level list has number 0 and must leave the saved level index alone;
        // otherwise it would store -1.
        if (_levelNumber > 0) {
            core->SetLevelIndex(_levelNumber - 1);
        }
        save->SetCurrentMission(Id());
        save->SetCurrentMissionTrackId(TrackingId());
        if (FromMainProgression()) {
            services.InitializeLevelTracking(_levelNumber);
        }
        // The saved mark limits the start reports to the first show, while the level tracking
        // above is set up on each show. Missions with number 0 are neither reported nor marked.
        if (_levelNumber > 0 && !save->IsMissionTracked(Id())) {
            if (FromMainProgression()) {
                services.TrackLevelStart(TrackingId());
            }
            services.TrackMissionStartState(_levelNumber, TrackingId());
            save->SetMissionTracked(Id());
        }
    }
    if (FromMainProgression()) {
        services.TrackLevelStageStart(TrackingId(), 1);
    }
    // Applied before the base shows the mission, since restored progress is compared with the
    // target. With 10 saved, a template target of 5 and an override of 20, the old target would
    // count as reached. Zero or less keeps the template's target.
    if (const int target = GameSettings::Get().GetNewMissionTarget(Id()); target > 0) {
        if (MissionCondition* condition = Condition()) {
            condition->SetTargetValue(target);
        }
    }
    BaseMission::ShowAction(showTarget, useCameraFallback);
}

void Mission::FinishShowAction() {
    MissionServices& services = MissionServices::Current();
    // Without a running session only the offers are synced.
    if (GameSession::Instance()) {
        services.QueueVipScreenAction("mission_manager", ActionInitiator::Game);
        services.OnTutorialStarted(Id());
    }
    services.SyncOffersForCurrentMission();
}

void Mission::OnGetRewardAction(Callback callback) {
    if (_rewardClaimed) {
        if (callback) {
            callback();
        }
        return;
    }
    // Set before the interstitial starts, not when it ends, so a second claim made in between
    // cannot pay the experience twice. That second call runs its callback at once, possibly before
    // the first claim has finished.
    _rewardClaimed = true;
    // The interstitial may end after the mission is gone, so `proceed` tests this reference
    // instead of using a bare `this`. The caller's callback runs in both cases.
    const auto self = Engine::Ref<Mission>::From(this);
    auto proceed = [self, callback = std::move(callback)] {
        if (self) {
            // The hide focus may end after the mission is gone: its actions go with it.
            if (self->_hideAction) {
                self->_hideAction->Execute(
                    [actions = self->_additionalHideActions] { ExecuteAll(actions); });
            } else {
                ExecuteAll(self->_additionalHideActions);
            }
            self->Complete();
            self->DeInitialize();
            if (auto save = CurrentSaveArea<ExperienceArea>()) {
                // The larger amount is paid, not the sum: with 50 for the mission and 80 saved
                // from the tutorial, 80 is added. Zeroing the tutorial amount afterwards keeps it
                // from raising the next mission's reward too.
                const int xp = std::max(GameSettings::Get().MissionXP(), save->TutorialXP());
                save->SetXP(Runtime::SafePlus(save->XP(), xp));
                save->SetTutorialXP(0);
            }
        }
        if (callback) {
            callback();
        }
    };
    MissionServices& services = MissionServices::Current();
    // The player gets one interruption or the other. The first branch goes on at once, while the
    // second hands `proceed` over to the interstitial; `callback` has already been moved into it
    // and must not be used here.
    if (services.IsReviewRequestAllowed()) {
        services.TryRequestReview();
        proceed();
    } else {
        services.ShowInterstitial(std::string(kRewardPlacement), std::move(proceed));
    }
}

void Mission::Complete() {
    MissionServices& services = MissionServices::Current();
    if (FromMainProgression()) {
        services.TrackLevelComplete(_levelNumber, TrackingId());
    }
    if (auto save = CurrentSaveArea<MissionsArea>()) {
        // Recorded under the same id that WasCompleted() asks for.
        save->SetMissionCompleted(Id());
    }
    services.RecalculateStoreRewardStep();
    BaseMission::Complete();
}

void Mission::SaveCachedState(int value) {
    if (auto save = CurrentSaveArea<MissionsArea>()) {
        save->SetMissionStateValue(Id(), value);
    }
}

// A missing save reads as 0, so a condition restoring its progress simply starts from nothing.
int Mission::LoadCachedState() {
    auto save = CurrentSaveArea<MissionsArea>();
    return save != nullptr ? save->GetMissionStateValue(Id()) : 0;
}

RUNTIME_RECORD_CONVERSIONS(Mission)

void RegisterStoryMissionComponentTypes() {
    Engine::ComponentTypes::Register<Mission>();
}

}  // namespace Game
