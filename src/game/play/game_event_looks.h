/*
 * Declares two nested data records, the outer one holding the badge and, by value, the locked pet
 * screen's scheme. Both list their members in a static Fields() table that pairs a string key with
 * a member pointer, the form in which record code can reach them by name. A member added to either
 * needs an entry in its table too, and a default that suits an event that leaves it out.
 */
#pragma once

// The looks a running live event lends the screens that dress in them: its HUD badge and the
// record of the event-locked pet screen (texts, sprites, colours and templates). Unset sprites
// and templates mean "keep the scene's own".

#include <string>
#include <tuple>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"

namespace Engine {
// Declared without their definitions, since the records just hold Refs to them; code that uses the
// objects themselves includes their headers.
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Game {

// Plain values with no link between them: nothing here checks that a colour goes with a sprite or
// a flag. A default-constructed scheme has empty keys, unset Refs, white colours but for the
// shadow, and its flags off.
struct GameEventPetLockedColorSchemeData {
    std::string DescriptionLocalizationKey;
    std::string PassButtonLocalizationKey;
    Engine::Ref<Engine::Sprite> PopupBackground;
    Engine::Ref<Engine::Sprite> ButtonIconImage;
    Engine::Ref<Engine::Sprite> CloseButtonSprite;
    Engine::Ref<Engine::Sprite> BackroundBluredImage;
    // Opaque white, which leaves a sprite's own colours unchanged where it is multiplied in as a
    // tint.
    Engine::Color BluredBackGradientColorOne{1, 1, 1, 1};
    Engine::Color BluredBackGradientColorTwo{1, 1, 1, 1};
    Engine::Color BackFrameColorDark{1, 1, 1, 1};
    Engine::Color BackFrameColorLight{1, 1, 1, 1};
    Engine::Color BackMainColor{1, 1, 1, 1};
    Engine::Color PatternColor{1, 1, 1, 1};
    // A white PatternColor could be a choice or the default, so a flag of its own tells whether to
    // use it.
    bool IsUsePatternColor = false;
    float PatternPerPixelMultiplier = 0;
    Engine::Color GlowColor{1, 1, 1, 1};
    Engine::Color CrossColor{1, 1, 1, 1};
    Engine::Color StarGlowColor{1, 1, 1, 1};
    // Opaque black, unlike the other colours, as a white default would turn a shadow into a glow.
    Engine::Color ShadowColor{0, 0, 0, 1};
    // Off by default, as is the flag below, so an event has to ask for these effects.
    bool HasVertivalRays = false;
    bool HasBottomLightSpot = false;
    Engine::Color HeaderTopColor{1, 1, 1, 1};
    Engine::Color HeaderSideColor{1, 1, 1, 1};
    Engine::Color HeaderBottomColor{1, 1, 1, 1};
    Engine::Color HeaderOutlineColor{1, 1, 1, 1};
    Engine::Ref<Engine::SceneObject> BackgroundDecor;
    Engine::Ref<Engine::SceneObject> LogoTemplate;

    // Static, so the table can be had without an instance. Being a template, its body is
    // instantiated on first use, when Self is a complete type.
    template <class Self = GameEventPetLockedColorSchemeData>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The tuple keeps the type of each entry, so strings, Refs, colours, flags and a number
        // fit in one table. The compiler checks the member pointers but not the keys: a key that
        // differs from the data's still compiles. Keep the spelling as it stands, as in
        // "BackroundBluredImage" and "HasVertivalRays", when renaming a member.
        return std::tuple{Field("DescriptionLocalizationKey", &Self::DescriptionLocalizationKey),
                          Field("PassButtonLocalizationKey", &Self::PassButtonLocalizationKey),
                          Field("PopupBackground", &Self::PopupBackground),
                          Field("ButtonIconImage", &Self::ButtonIconImage),
                          Field("CloseButtonSprite", &Self::CloseButtonSprite),
                          Field("BackroundBluredImage", &Self::BackroundBluredImage),
                          Field("BluredBackGradientColorOne", &Self::BluredBackGradientColorOne),
                          Field("BluredBackGradientColorTwo", &Self::BluredBackGradientColorTwo),
                          Field("BackFrameColorDark", &Self::BackFrameColorDark),
                          Field("BackFrameColorLight", &Self::BackFrameColorLight),
                          Field("BackMainColor", &Self::BackMainColor),
                          Field("PatternColor", &Self::PatternColor),
                          Field("IsUsePatternColor", &Self::IsUsePatternColor),
                          Field("PatternPerPixelMultiplier", &Self::PatternPerPixelMultiplier),
                          Field("GlowColor", &Self::GlowColor),
                          Field("CrossColor", &Self::CrossColor),
                          Field("StarGlowColor", &Self::StarGlowColor),
                          Field("ShadowColor", &Self::ShadowColor),
                          Field("HasVertivalRays", &Self::HasVertivalRays),
                          Field("HasBottomLightSpot", &Self::HasBottomLightSpot),
                          Field("HeaderTopColor", &Self::HeaderTopColor),
                          Field("HeaderSideColor", &Self::HeaderSideColor),
                          Field("HeaderBottomColor", &Self::HeaderBottomColor),
                          Field("HeaderOutlineColor", &Self::HeaderOutlineColor),
                          Field("BackgroundDecor", &Self::BackgroundDecor),
                          Field("LogoTemplate", &Self::LogoTemplate)};
    }
};

// The event's view content holds these among its own fields, under the same keys.
struct GameEventLooks {
    Engine::Ref<Engine::Sprite> hudIcon;
    // Held by value, so a reader needs no null check; an event without a scheme shows as one full
    // of defaults.
    GameEventPetLockedColorSchemeData LockedPetScreenColorScheme;

    template <class Self = GameEventLooks>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The scheme is a record itself, so its keys lie one level down, under
        // "LockedPetScreenColorScheme". Like the member, "hudIcon" starts with a small letter.
        return std::tuple{Field("hudIcon", &Self::hudIcon),
                          Field("LockedPetScreenColorScheme", &Self::LockedPetScreenColorScheme)};
    }
};

}  // namespace Game
