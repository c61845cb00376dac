/*
 * Fills a clan's row in one pass from the clan given to Init. Nothing here subscribes to the clan,
 * so a later change to it shows only after another Init.
 */
#include "clans/screens/clan_view.h"

#include <optional>
#include <string>

#include "clans/clan.h"
#include "clans/screens/clan_flag.h"
#include "clans/screens/clan_view_texts.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "save/flag_data_container.h"
#include "settings/small_catalogues.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

void ClanView::Awake() {
    SetButton(SceneObject()->GetComponent<Loomwork::UI::LoomButton>());
}

void ClanView::Init(std::shared_ptr<Clan> clan) {
    FoldableDataView::Init(clan);
    // With no clan the base still takes the null, while the row's own texts and flags stay as they
    // were.
    if (!clan) {
        return;
    }
    if (_flag) {
        _flag->UpdateFlag(FlagDataContainer(clan->AvatarUrl()));
    }
    SetClanViewText(_name, clan->Name());
    SetClanViewText(_status,
                    Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                        clan->Open() ? "clan_opened_key" : "clan_closed_key"));
    if (_languageFlag) {
        const Engine::Ref<FlagsCollection> flags = FlagsCollection::Instance();
        // A clan without a language tag is looked up under an empty tag; without the flags
        // collection the image gets no sprite.
        _languageFlag->SetSprite(flags ? flags->GetSprite(clan->LangTag().value_or(""))
                                       : Engine::Ref<Engine::Sprite>());
    }
    // With 12 members and a maximum of 50 this reads "12 / 50".
    SetClanViewText(_membersCount,
                    std::to_string(clan->EdgeCount()) + " / " + std::to_string(clan->MaxCount()));
    const std::optional<int> level = clan->RequiredLevel();
    // The whole block is switched on every Init, so a reused row does not keep showing an earlier
    // clan's level.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_requiredLevelRoot,
                                                                  level.has_value());
    if (level) {
        SetClanViewText(_requiredLevel, std::to_string(*level));
    }
}

RUNTIME_RECORD_CONVERSIONS(ClanView)
ENGINE_COMPONENT_TYPE(ClanView)

}  // namespace Game::Clans
