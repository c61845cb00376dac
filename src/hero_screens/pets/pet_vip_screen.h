#pragma once

// The screen of a pet standing at its spawn point: the hero model riding the pet, the pet's
// doubled skill, and the buttons to take the pet (free, or for an ad or a ticket) or to take the
// ridden one off. The spawn point opens it as the hero walks up and closes it as the hero walks
// away; the first close wins, so walking away right after a take keeps the take.
//
//     PetVipScreen::Show(PetScreenData::GetParameters(id), PetScreenData::PetScreenResultAction);

#include <tuple>

#include "hero_screens/pets/pet_screen_data.h"
#include "hero_screens/popup_screen.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/animator.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class CharacterPetController;

class PetVipScreen final
    : public PopupScreen<PetVipScreen, PetScreenData::Input, PetScreenData::Result> {
public:
    using Input = PetScreenData::Input;
    using Result = PetScreenData::Result;

    static constexpr const char* AdsPlacement = "ad_rewarded_get_pet";
    static constexpr const char* TicketPlacement = "GetPet";
    // The texts' keys where the scene sets none; the title's while the hero has a pet.
    static constexpr const char* TitleKey = "pet_vip_screen_title_key";
    static constexpr const char* SkillKey = "pet_vip_screen_skill_key";
    static constexpr const char* HasPetTitleKey = "has_pet_screen_title_key";
    // The skill text's argument: the doubled skill.
    static constexpr const char* SkillArgument = "<color=#fff000>x2</color>";

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> titleText;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> skillText;
        Engine::Ref<Engine::UI::Button> getButton;
        Engine::Ref<Engine::UI::Button> takeoffButton;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<TicketRewardedVideoButtonModule> ticketRewardedVideoButtonModule;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::SceneObject> hero;
        Engine::Ref<CharacterPetController> characterPetController;
        Engine::Ref<Engine::Animator> characterAnimator;
    };

    // Scene configuration, before the screen wakes.
    void SetViews(Views views);

    const Input& Parameters() const { return _input; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& TitleText() const {
        return _titleText;
    }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& SkillText() const {
        return _skillText;
    }

    const Engine::Ref<TicketRewardedVideoButtonModule>& TicketAdModule() const {
        return _ticketRewardedVideoButtonModule;
    }

    const Engine::Ref<CharacterPetController>& PetController() const {
        return _characterPetController;
    }

    // The get button shows (a free pet), and the take-off button.
    bool GetButtonShown() const;
    bool TakeOffButtonShown() const;

    template <class Self = PetVipScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_titleText", &Self::_titleText),
            Field("_skillText", &Self::_skillText),
            Field("_getButton", &Self::_getButton),
            Field("_takeoffButton", &Self::_takeoffButton),
            Field("_closeButton", &Self::_closeButton),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_hero", &Self::_hero),
            Field("_characterPetController", &Self::_characterPetController),
            Field("_characterAnimator", &Self::_characterAnimator)};
    }

protected:
    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    void OnClosing() override;
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    void OnTicketAdUseCompleted(bool usedTicket, bool success);
    void Take();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _titleText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _skillText;
    Engine::Ref<Engine::UI::Button> _getButton;
    Engine::Ref<Engine::UI::Button> _takeoffButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _hero;
    Engine::Ref<CharacterPetController> _characterPetController;
    Engine::Ref<Engine::Animator> _characterAnimator;
    Input _input;
    Runtime::ScopedSubscription _completed;
    Runtime::ScopedSubscription _get;
    Runtime::ScopedSubscription _takeoff;
};

RUNTIME_TYPE_NAME(PetVipScreen, "Game.PetVipScreen");

// The conversions of PetVipScreen's fields compile once, in pet_vip_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PetVipScreen);

}  // namespace Game
