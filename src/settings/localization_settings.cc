/*
 * Looks up a culture's flag in the shared flag collection.
 */
#include "settings/localization_settings.h"

#include "platform/engine/sprite.h"
#include "settings/small_catalogues.h"

namespace Game {

Engine::Ref<Engine::Sprite>
LocalizationSettings::GetCultureSprite(const Runtime::CulturePtr& culture) {
    const Engine::Ref<FlagsCollection> flags = FlagsCollection::Instance();
    if (!culture || !flags) {
        return {};
    }
    // The culture en-US first tries a picture of that name, then falls back to en.
    if (Engine::Ref<Engine::Sprite> full = flags->GetSprite(culture->Name())) {
        return full;
    }
    return flags->GetSprite(culture->TwoLetterISOLanguageName());
}

}  // namespace Game
