/*
 * Takes search buttons from the level's factory, ties each to a receiver and an anchor, and turns
 * a tap into help with what the receiver lacks. Create fills in the receiver, offset and anchor
 * before Initialize, and TryGetAnchorPosition later reads the anchor and offset back. A tap runs
 * the kind's ShowSearchScreen, which ends in the not-enough guidance, the receiver's state screen
 * or the quest info screen. The quest path goes on in a callback, where FocusOn reads the save as
 * it stands at that moment.
 */
#include "island_screens/search_buttons.h"

#include <string>
#include <utility>

#include "island_screens/island_screens_component_types.h"
#include "island_screens/resource_receiver_state_screen.h"
#include "missions/guidance/not_enough.h"
#include "missions/quests/quest_mission_trigger.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/limited_resource_receiver_base.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Lets a handler keep a button through the ISearchButton interface alone. An empty reference turns
// the hide into a no-op.
class HeldSearchButton final : public ISearchButton {
public:
    explicit HeldSearchButton(Engine::Ref<SearchButton> button) : _button(std::move(button)) {}

    void HideAndDestroy() override {
        if (_button) {
            _button->HideAndDestroy();
        }
    }

private:
    Engine::Ref<SearchButton> _button;
};

}  // namespace

Engine::Ref<SearchButton> SearchButton::Create(SearchButtonType type,
                                               Engine::Ref<Engine::SceneObject> anchor,
                                               LimitedResourceReceiverBase& receiver,
                                               const Engine::Vector3& offset) {
    Engine::Ref<SearchButton> button = TakeWorldButton<SearchButtonsFactory>(type);
    if (!button) {
        Runtime::Console::LogWarning("No search button of type "
                                     + std::string(Runtime::EnumName(type)) + " can be made.");
        return {};
    }
    // These fields come before Initialize, so a position asked for from there on already finds the
    // anchor; without `_followed`, TryGetAnchorPosition reports failure.
    button->_resourceReceiver = Engine::Ref<LimitedResourceReceiverBase>::From(&receiver);
    button->_additionalOffset = offset;
    // Copied here because the next line moves `anchor` away.
    button->_followed = anchor;
    button->Initialize(std::move(anchor));
    return button;
}

std::shared_ptr<ISearchButton> SearchButton::Hold(Engine::Ref<SearchButton> button) {
    if (!button) {
        return nullptr;
    }
    return std::make_shared<HeldSearchButton>(std::move(button));
}

bool SearchButton::TryGetAnchorPosition(Engine::Vector3& position) const {
    if (!_followed) {
        return false;
    }
    // Both offsets are added as they stand, without the anchor's rotation or scale. With the
    // default button offset and an additional one of (0, 0.5, 0), the button sits 1.75 above the
    // anchor and 0.8 along z.
    position = _followed->Transform().Position() + _buttonOffset + _additionalOffset;
    return true;
}

void SearchResourceButton::ShowSearchScreen() {
    if (!Receiver()) {
        return;
    }
    LimitedResourceReceiverBase& receiver = *Receiver();
    const ResourceSet* shortSet = nullptr;
    int shortCount = 0;
    // `shortSet` ends as the last short set found, so it names the missing resource only when the
    // count is exactly one.
    for (const ResourceSet& set : receiver.ResourceSets()) {
        if (receiver.GetLeftAmount(set.Type()) > 0) {
            shortSet = &set;
            ++shortCount;
        }
    }
    // Covers none short as well as several; past this point `shortSet` is not null.
    if (shortCount != 1) {
        ResourceReceiverStateScreen::Show(
            ResourceReceiverStateScreen::Input{.ResourceReceiver = Receiver()});
        return;
    }
    const ResourceType type = shortSet->Type();
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    // Without a storage area the player counts as holding nothing, so the whole amount left is
    // asked for.
    const int held =
        storage ? storage->GetResource(std::string(PlayerStorage::kPlayerStorageId), type) : 0;
    const int missing = receiver.GetLeftAmount(type) - held;
    // The player may have picked the rest up since the button showed; it goes at the handler's
    // next update.
    if (missing <= 0) {
        return;
    }
    NotEnough::Something(type, missing, receiver.ProductId(), false);
}

void SearchQuestButton::ShowSearchScreen() {
    // Stays empty without a receiver or a matching quest; the info screen opens either way.
    std::optional<GameSettings::QuestMissionDescriptor> quest;
    if (Receiver()) {
        GameSettings::QuestMissionDescriptor found;
        if (GameSettings::Get().GetQuestSettings().TryGetQuestWithBlueprint(Receiver()->ProductId(),
                                                                            found)) {
            quest = std::move(found);
        }
    }
    // The callback holds its own copy of the quest and no reference to the button, so it can run
    // after this call has returned and the button is gone.
    MissionServices::Current().ShowQuestInfoScreen("quest_info_screen_caption_2",
                                                   "quest_info_screen_description_2", quest,
                                                   [quest](bool focusOnQuest) {
                                                       if (focusOnQuest) {
                                                           FocusOn(quest);
                                                       }
                                                   });
}

void SearchQuestButton::FocusOn(const std::optional<GameSettings::QuestMissionDescriptor>& quest) {
    const auto save = CurrentSaveArea<QuestsArea>();
    // A running quest wins over the one passed in, whose giver is then not looked up.
    if (save && save->HasCurrentQuest()) {
        MissionServices::Current().FocusOnAdditionalTaskCard();
        return;
    }
    QuestMissionTrigger* target = nullptr;
    std::string owner;
    if (quest && save && save->TryGetQuestOwner(quest->Id(), owner)) {
        target = QuestMissionTrigger::TryGetInstance(owner);
    }
    // Also reached when the owner is known but TryGetInstance finds no trigger for it.
    if (target == nullptr) {
        target = QuestMissionTrigger::FirstAvailableForPlayer(AINPCType::Princess);
    }
    if (target == nullptr) {
        target = QuestMissionTrigger::FirstAvailableForPlayer(std::nullopt);
    }
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    // With no giver found or no camera in the level, the request ends without effect.
    if (target != nullptr && camera) {
        static_cast<void>(camera->FocusTarget(target->SceneObject(), 0, FocusTime, nullptr, nullptr,
                                              nullptr, false));
    }
}

RUNTIME_ENUM_MEMBERS(SearchButtonType, Resource, Quest)
RUNTIME_RECORD_CONVERSIONS(SearchResourceButton)
RUNTIME_RECORD_CONVERSIONS(SearchQuestButton)
RUNTIME_RECORD_CONVERSIONS(SearchButtonsFactory)

void RegisterSearchButtonComponentTypes() {
    Engine::ComponentTypes::Register<SearchResourceButton>();
    Engine::ComponentTypes::Register<SearchQuestButton>();
    Engine::ComponentTypes::Register<SearchButtonsFactory>();
}

}  // namespace Game
