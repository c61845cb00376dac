/*
 * Answers keyed lookups into a live event's content by scanning small lists in order, so list
 * order decides between duplicates; two searches hand back a pointer to the entry itself, the
 * other two a reference taken out of it.
 */
#include "events/game_event_view_content.h"

#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"

namespace Game {

// Pairs with the header's ELSEWHERE declaration; an enumerator added there has to be listed here
// too.
RUNTIME_ENUM_MEMBERS(FirstTrackInjectionMode, None, Intro, Playlist)

const StoreProductPreviewSettings* StoreProductPreviewOverrideSettings::FindProductOverrideView(
    std::string_view eventStoreProductId) const {
    // The result points into this object's own list, so it must not outlive the settings.
    return FirstMatch(_storePreviewOverrideds, [eventStoreProductId](const auto& preview) {
        return preview.eventStoreId == eventStoreProductId;
    });
}

Engine::Ref<Engine::SceneObject>
LevelViewContentSettings::FindTemplate(std::string_view objectId) const {
    const LevelViewContent* found = FirstMatch(Objects, [objectId](const LevelViewContent& object) {
        return object.ObjectId == objectId;
    });
    // An unknown id and an entry with an unset template both give an empty reference, so callers
    // can't tell them apart.
    return found != nullptr ? found->Template : Engine::Ref<Engine::SceneObject>();
}

const GameEventScreenSectionViewConfig*
GameEventViewContent::GetSectionConfig(GameEventScreenSectionType section) const {
    // With two configs of one section type, the second is never reached.
    return FirstMatch(sectionConfigs,
                      [section](const auto& config) { return config.sectionType == section; });
}

Engine::Ref<Engine::AudioClip>
GameEventPropsContent::GetAudioClip(std::string_view clipName) const {
    const GameEventAudioReference* found =
        FirstMatch(_audioClips, [clipName](const GameEventAudioReference& clip) {
            return clip.name == clipName;
        });
    return found != nullptr ? found->audioClip : Engine::Ref<Engine::AudioClip>();
}

RUNTIME_RECORD_CONVERSIONS(GameEventViewContent)
RUNTIME_RECORD_CONVERSIONS(GameEventPropsContent)

}  // namespace Game
