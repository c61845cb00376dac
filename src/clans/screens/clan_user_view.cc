/*
 * Draws a clanmate's row and redraws its role whenever the member's state changes. Init hands the
 * member to the base first, because DrawRole reads it back through User().
 */
#include "clans/screens/clan_user_view.h"

#include <string>

#include "clans/clan_role.h"
#include "clans/clan_user.h"
#include "clans/screens/clan_view_texts.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "settings/game_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

void ClanUserView::Awake() {
    SetButton(SceneObject()->GetComponent<Loomwork::UI::LoomButton>());
}

void ClanUserView::Init(std::shared_ptr<ClanUser> user) {
    FoldableDataView::Init(user);
    // Assigning a new subscription ends the one to the earlier member, so a reused row follows
    // only the member it shows. The event's value is ignored, as DrawRole reads the current state.
    _stateChanged = user ? user->OnStateChanged.Subscribe([this](GroupUserState) { DrawRole(); })
                         : Runtime::ScopedSubscription();
    SetClanViewText(_name, user ? user->Name() : std::string());
    DrawRole();
    const bool showsScore =
        user && GameSettings::IsReady() && GameSettings::Get().IsDevelopmentBuild();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_regattaScore, showsScore);
    // The score's text is written only when it shows; otherwise the hidden text keeps its old
    // content.
    if (showsScore) {
        SetClanViewText(_regattaScore, std::to_string(user->RegattaScore));
    }
}

void ClanUserView::DrawRole() {
    SetClanViewText(
        _role, User() ? Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                   std::string(ToLocalizationKey(User()->State())))
                      : std::string());
}

void ClanUserView::OnDestroy() {
    FoldableDataView::OnDestroy();
    _stateChanged = {};
    // The base's Init is called directly, so the member is released without redrawing the row's
    // texts.
    FoldableDataView::Init(nullptr);
}

RUNTIME_RECORD_CONVERSIONS(ClanUserView)
ENGINE_COMPONENT_TYPE(ClanUserView)

}  // namespace Game::Clans
