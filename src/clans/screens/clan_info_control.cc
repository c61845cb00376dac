/*
 * Fills the clan header from a clan object and switches it between loading, locked and ready. Init
 * is the main path: it drops the link to the previous clan, writes the figures, unlocks the
 * buttons and then follows the new clan's required level. The member count has no such link here,
 * so a caller must pass the clan in again when it changes. Scene references are optional
 * throughout, and a missing one skips its part.
 */
#include "clans/screens/clan_info_control.h"

#include <algorithm>
#include <string>

#include "clans/clan.h"
#include "clans/clan_role.h"
#include "clans/clans_manager.h"
#include "clans/screens/clan_flag.h"
#include "clans/screens/clan_stat_view.h"
#include "clans/screens/clan_view_texts.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

// Language tags are ASCII.
std::string UpperOfClanInfo(std::string text) {
    // Shifts only a to z, so "en" becomes "EN" while digits and hyphens stay as they are.
    std::ranges::transform(text, text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return text;
}

}  // namespace

void ClanInfoControl::Awake() {
    if (_leaveButton) {
        // The click is passed on through the header's own event, so listeners never deal with the
        // button itself.
        _leaveSubscription = _leaveButton->OnClick.Subscribe([this] { _leaveClicked.Raise(); });
    }
    SetLoadingState();
}

void ClanInfoControl::OnDestroy() {
    _leaveSubscription = {};
    _requiredLevelChanged = {};
}

Runtime::Event<>& ClanInfoControl::LeaveButtonClicked() {
    return _leaveClicked;
}

void ClanInfoControl::SetLoadingState() {
    EngineClassesExtensions::SetActiveIfPresent(_clanName, false);
    EngineClassesExtensions::SetActiveIfPresent(_flag, false);
    EngineClassesExtensions::SetActiveIfPresent(_mainLoadingDots, true);
    // Loading includes the lock, so leaving this state needs Unlock as well as the name and flag
    // shown again, which Init does.
    Lock();
}

void ClanInfoControl::Lock() {
    _locked = true;
    EngineClassesExtensions::SetActiveIfPresent(_buttonsRoot, false);
    EngineClassesExtensions::SetActiveIfPresent(_buttonsLoadingDots, true);
}

void ClanInfoControl::Unlock() {
    _locked = false;
    EngineClassesExtensions::SetActiveIfPresent(_buttonsRoot, true);
    EngineClassesExtensions::SetActiveIfPresent(_buttonsLoadingDots, false);
}

void ClanInfoControl::Init(const std::shared_ptr<Clan>& clan) {
    // Dropped before the null check, so that a former clan can no longer change the level shown,
    // even in the loading state.
    _requiredLevelChanged = {};
    if (!clan) {
        SetLoadingState();
        return;
    }
    SetClanViewText(_clanName, clan->Name());
    EngineClassesExtensions::SetActiveIfPresent(_clanName, true);
    if (_flag) {
        _flag->UpdateFlag(FlagDataContainer(clan->AvatarUrl()));
        _flag->SceneObject()->SetActive(true);
    }
    EngineClassesExtensions::SetActiveIfPresent(_mainLoadingDots, false);
    Unlock();
    UpdateRequiredLevel(clan->RequiredLevel());
    UpdateMembersCount(*clan);
    if (_languageStat) {
        // A clan without a language tag shows an empty text.
        _languageStat->SetValue(UpperOfClanInfo(clan->LangTag().value_or(std::string())));
    }
    if (_requestTypeStat) {
        _requestTypeStat->SetValue(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                clan->Open() ? "clan_opened_key" : "clan_closed_key"));
    }
    // The event reports later changes only, which is why the current level was written above.
    _requiredLevelChanged = clan->RequiredLevelChanged.Subscribe(
        [this](std::optional<int> level) { UpdateRequiredLevel(level); });
}

void ClanInfoControl::UpdateRequiredLevel(std::optional<int> level) {
    // Presence decides, not the number: a level of 0 would still be shown, as "0".
    const bool asks = level.has_value();
    EngineClassesExtensions::SetActiveIfPresent(_requirementStat, asks);
    if (asks && _requirementStat) {
        _requirementStat->SetValue(std::to_string(*level));
    }
}

void ClanInfoControl::UpdateMembersCount(const Clan& clan) {
    const std::string members = GetMembersString(&clan);
    // An empty members text hides the figure.
    EngineClassesExtensions::SetActiveIfPresent(_membersStat, !members.empty());
    if (_membersStat) {
        _membersStat->SetValue(members);
    }
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    // The role comes from the manager and the count from the given clan. Without a manager, or
    // with no role yet, the leave icon is used; an owner with a count of 2 gets it too.
    _showsDeleteIcon =
        manager && manager->MyselfRole() == GroupUserState::Superadmin && clan.EdgeCount() == 1;
    if (_leaveButtonIcon) {
        // The flag above is set even when no icon image is assigned, so ShowsDeleteIcon still
        // answers correctly.
        _leaveButtonIcon->SetSprite(_showsDeleteIcon ? _deleteSprite : _leaveSprite);
    }
}

RUNTIME_RECORD_CONVERSIONS(ClanInfoControl)
ENGINE_COMPONENT_TYPE(ClanInfoControl)

}  // namespace Game::Clans
