#pragma once

// Two small settings assets that several screens share, each loaded as a process-wide instance
// by its type name, and one constant: the catalogue of country and language flag pictures, the
// localization keys of texts that screens swap at run time, and the material property through
// which views fade.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/scriptable_singleton.h"
#include "resources/authored_field_flags.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/i_icon_provider.h"

namespace Game {

// Flag pictures named in lower case after a culture ("en-us") or a language ("de").
class FlagsCollection : public Loomwork::ScriptableSingleton<FlagsCollection>,
                        public Loomwork::UI::IIconProvider {
public:
    // The first picture whose name equals the lower-cased name exactly; null for an empty name
    // or none. A picture whose own name has capitals is never found.
    const SpriteReference* FindFlag(std::string_view iconName) const;

    // The sprite of FindFlag (resolved, else loaded by its name); null for none.
    Engine::Ref<Engine::Sprite> GetSprite(const std::string& iconName) const override;

    // The picture names in order, without the first `skipFirstN`.
    std::vector<std::string> GetIconsNames(int skipFirstN = 0) const;

    template <class Self = FlagsCollection>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_flags", &Self::_flags, kAuthored)};
    }

private:
    std::vector<SpriteReference> _flags;
};

RUNTIME_TYPE_NAME(FlagsCollection, "Game.FlagsCollection");

class LocalizationDynamicKeys : public Loomwork::ScriptableSingleton<LocalizationDynamicKeys> {
public:
    // The container screen.
    const std::string& MoveToContainerKey() const { return moveToContainerKey; }

    const std::string& MoveToInventroyKey() const { return moveToInventroyKey; }

    // The hero screen.
    const std::string& EquipKey() const { return equipKey; }

    const std::string& UnEquipKey() const { return unEquipKey; }

    const std::string& OkKey() const { return okKey; }

    const std::string& NewKey() const { return newKey; }

    const std::string& InfoKey() const { return infoKey; }

    const std::string& SellItemsKey() const { return sellItemsKey; }

    const std::string& BlackMarketKey() const { return blackMarketKey; }

    template <class Self = LocalizationDynamicKeys>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("moveToContainerKey", &Self::moveToContainerKey, kAuthored),
                          Field("moveToInventroyKey", &Self::moveToInventroyKey, kAuthored),
                          Field("equipKey", &Self::equipKey, kAuthored),
                          Field("unEquipKey", &Self::unEquipKey, kAuthored),
                          Field("okKey", &Self::okKey, kAuthored),
                          Field("newKey", &Self::newKey, kAuthored),
                          Field("infoKey", &Self::infoKey, kAuthored),
                          Field("sellItemsKey", &Self::sellItemsKey, kAuthored),
                          Field("blackMarketKey", &Self::blackMarketKey, kAuthored)};
    }

private:
    std::string moveToContainerKey;
    std::string moveToInventroyKey;
    std::string equipKey;
    std::string unEquipKey;
    std::string okKey;
    std::string newKey;
    std::string infoKey;
    std::string sellItemsKey;
    std::string blackMarketKey;
};

RUNTIME_TYPE_NAME(LocalizationDynamicKeys, "Game.LocalizationDynamicKeys");

struct MaterialConstants {
    // The material property that the mine-pass views set to fade levels in and out.
    static constexpr std::string_view DitheringValueName = "_DitheringValue";
};

}  // namespace Game
