#pragma once

// The clans screen's header of the player's clan: its name and flag, language, minimum level (only
// for a clan that asks for one), members "n / max" and openness, and the leave button, whose icon
// is the delete icon for an owner alone in the clan. Until a clan is given it shows loading dots
// (the name and flag hidden) and its buttons are locked; a lock hides the buttons behind their own
// dots.

#include <memory>
#include <optional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Clans {

class Clan;
class ClanFlag;
class ClanStatView;

class ClanInfoControl final : public Engine::Behaviour {
public:
    // The clan's header, or the loading state without a clan.
    void Init(const std::shared_ptr<Clan>& clan);
    void SetLoadingState();
    void UpdateRequiredLevel(std::optional<int> level);
    void UpdateMembersCount(const Clan& clan);
    void Lock();
    void Unlock();

    bool IsLocked() const { return _locked; }

    bool ShowsDeleteIcon() const { return _showsDeleteIcon; }

    // The leave button's clicks.
    Runtime::Event<>& LeaveButtonClicked();

    const Engine::Ref<ClanStatView>& LanguageStat() const { return _languageStat; }

    const Engine::Ref<ClanStatView>& RequirementStat() const { return _requirementStat; }

    const Engine::Ref<ClanStatView>& MembersStat() const { return _membersStat; }

    const Engine::Ref<ClanStatView>& RequestTypeStat() const { return _requestTypeStat; }

    template <class Self = ClanInfoControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_flag", &Self::_flag),
                          Field("_clanName", &Self::_clanName),
                          Field("_mainLoadingDots", &Self::_mainLoadingDots),
                          Field("_buttonsLoadingDots", &Self::_buttonsLoadingDots),
                          Field("_buttonsRoot", &Self::_buttonsRoot),
                          Field("_leaveButton", &Self::_leaveButton),
                          Field("_leaveButtonIcon", &Self::_leaveButtonIcon),
                          Field("_leaveSprite", &Self::_leaveSprite),
                          Field("_deleteSprite", &Self::_deleteSprite),
                          Field("_languageStat", &Self::_languageStat),
                          Field("_requirementStat", &Self::_requirementStat),
                          Field("_membersStat", &Self::_membersStat),
                          Field("_requestTypeStat", &Self::_requestTypeStat)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<ClanFlag> _flag;
    Engine::Ref<Engine::UI::UIText> _clanName;
    Engine::Ref<Engine::UI::RectTransform> _mainLoadingDots;
    Engine::Ref<Engine::UI::RectTransform> _buttonsLoadingDots;
    Engine::Ref<Engine::UI::RectTransform> _buttonsRoot;
    Engine::Ref<Loomwork::UI::LoomButton> _leaveButton;
    Engine::Ref<Engine::UI::Image> _leaveButtonIcon;
    Engine::Ref<Engine::Sprite> _leaveSprite;
    Engine::Ref<Engine::Sprite> _deleteSprite;
    Engine::Ref<ClanStatView> _languageStat;
    Engine::Ref<ClanStatView> _requirementStat;
    Engine::Ref<ClanStatView> _membersStat;
    Engine::Ref<ClanStatView> _requestTypeStat;
    bool _locked = false;
    bool _showsDeleteIcon = false;
    // Raised by the leave button; kept here so that listeners may come before the scene's button.
    Runtime::Event<> _leaveClicked;
    Runtime::ScopedSubscription _leaveSubscription;
    Runtime::ScopedSubscription _requiredLevelChanged;
};

RUNTIME_TYPE_NAME(ClanInfoControl, "Game.Clans.ClanInfoControl");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanInfoControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanInfoControl);

}  // namespace Game::Clans
