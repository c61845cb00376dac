#pragma once

// The raid hub's zones:
// - GlyphSelectionScreenTrigger: the glyph altar; its entry screen (behind the raid loader)
//   leads, once confirmed and after the arena interstitial, to the dungeon selection, the first
//   arena, or an arena the cave generator picks; "island_exit" follows.
// - HeroRaidPortalEnteringScreenTrigger: the special raid's portal, the same road in the special
//   raid's mode.
// - HeroRaidInfoScreenTrigger: the info board, whose screen opens once per lifetime of the zone.
// - The shops and item screens that open behind the raid loader and float their button
//   (ascension, descension, sphere reborn, sphere merge, the spheres store), the healing shop
//   (only while no screen is open, and where its keeper talks, only once that talk was held) and
//   the orb shards shop.
// Both entry zones refuse while any screen is open, but their haptic plays first.

#include <string>
#include <tuple>
#include <vector>

#include "buildings/npc_talk_trigger_base.h"
#include "buildings/screen_opening_triggers.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/enemy_level_mode.h"
#include "world/player_triggers.h"

namespace Game {

// The entry road shared by the altar and the portal.
class RaidEntryTrigger : public ScreenOpeningTrigger {
public:
    void SetReturnPoint(Engine::Ref<Engine::SceneObject> point) { _returnPoint = std::move(point); }

    template <class Self = RaidEntryTrigger>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceCollectorTrigger::Fields<Self>(),
                              std::tuple{Runtime::Field("_returnPoint", &Self::_returnPoint)});
    }

protected:
    bool IsScreenOpened() const override;

    // Answers the entry screen: a hint goes to the hub's camera, a confirmation to the
    // interstitial of `placement`, then `Enter`.
    void OnEntryResult(const RaidEntryResult& result, const std::string& placement);

    virtual void Enter() = 0;

    virtual const char* EntryScreenName() const = 0;

    // The return point's position kept as the hub's position for the way back.
    void StoreReturnPoint() const;

    // The arena of the cave generator's index for `mode` (a draw of its random source when the
    // index is past the list), then the restart in that mode.
    void TravelToGeneratedArena(EnemyLevelMode mode) const;

private:
    Engine::Ref<Engine::SceneObject> _returnPoint;
};

class GlyphSelectionScreenTrigger final : public RaidEntryTrigger {
public:
    static constexpr const char* InterstitialPlacement = "ad_interstitial_arena_in";

protected:
    void OpenScreen() override;
    void Enter() override;

    const char* EntryScreenName() const override { return "GlyphSelectionScreen"; }
};

class HeroRaidPortalEnteringScreenTrigger final : public RaidEntryTrigger {
public:
    static constexpr const char* InterstitialPlacement = "ad_interstitial_special_arena_in";

protected:
    void OpenScreen() override;
    void Enter() override;

    const char* EntryScreenName() const override { return "HeroRaidStartScreen"; }
};

class HeroRaidInfoScreenTrigger final : public PlayerTrigger {
public:
    void SetParts(std::string talkId, std::vector<Engine::Ref<Engine::SceneObject>> hideIfPerformed,
                  Engine::Ref<Engine::SceneObject> root);

    template <class Self = HeroRaidInfoScreenTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_talkId", &Self::_talkId),
                          Field("_hideIfPerformed", &Self::_hideIfPerformed),
                          Field("_root", &Self::_root)};
    }

protected:
    void Start() override;
    void OnBeginInteraction(PlayerCharacterTarget& player) override;

private:
    void HidePerformed();
    void OnScreenClosed();

    std::string _talkId;
    std::vector<Engine::Ref<Engine::SceneObject>> _hideIfPerformed;
    Engine::Ref<Engine::SceneObject> _root;
    bool _triggered = false;
};

// A screen behind the raid loader with the zone's button; leaving never hides it.
class RaidLoaderScreenTrigger : public ScreenOpeningTriggerWithButton {
protected:
    bool IsScreenOpened() const override;
    void OpenScreen() override;

    virtual const char* ScreenName() const = 0;

    // Whether the screen's result names a hub object for the camera.
    virtual bool ForwardsResourceHint() const { return true; }
};

class ItemAscensionScreenTrigger final : public RaidLoaderScreenTrigger {
protected:
    const char* ScreenName() const override { return "ItemsAscensionScreen"; }
};

class ItemDescensionScreenTrigger final : public RaidLoaderScreenTrigger {
protected:
    const char* ScreenName() const override { return "ItemsDescensionScreen"; }

    bool ForwardsResourceHint() const override { return false; }
};

class SphereRebornScreenTrigger final : public RaidLoaderScreenTrigger {
protected:
    const char* ScreenName() const override { return "SphereRebornScreen"; }
};

class SpheresMergeScreenTrigger final : public RaidLoaderScreenTrigger {
protected:
    const char* ScreenName() const override { return "AscensionSpheresMergeScreen"; }
};

class SpheresStoreScreenTrigger final : public RaidLoaderScreenTrigger {
protected:
    const char* ScreenName() const override { return "SpheresStoreScreen"; }

    bool ForwardsResourceHint() const override { return false; }
};

// A raid shop with the zone's button, hidden on leave when the zone says so.
class RaidShopScreenTrigger : public ScreenOpeningTriggerWithButton {
protected:
    bool IsScreenOpened() const override;
    void OpenScreen() override;
    void HideScreen() override;

    virtual const char* ScreenName() const = 0;
};

// Where the shop keeper's talk is set, the shop stands only once that talk has been held: its
// first frame switches it off before the talk, and the talk's own actions bring it in.
class RaidHealShopScreenTrigger final : public RaidShopScreenTrigger {
public:
    void SetTalkTrigger(Engine::Ref<NPCTalkTriggerBase> talk) { _talkTrigger = std::move(talk); }

    template <class Self = RaidHealShopScreenTrigger>
    static constexpr auto Fields() {
        return std::tuple_cat(RaidShopScreenTrigger::Fields<Self>(),
                              std::tuple{Runtime::Field("_talkTrigger", &Self::_talkTrigger)});
    }

protected:
    void Start() override;
    // Also refuses while any screen is open.
    bool IsScreenOpened() const override;

    const char* ScreenName() const override { return "RaidHealShopScreen"; }

private:
    Engine::Ref<NPCTalkTriggerBase> _talkTrigger;
};

class RaidOrbsShardsShopScreenTrigger final : public RaidShopScreenTrigger {
protected:
    const char* ScreenName() const override { return "RaidOrbsShardsShopScreen"; }
};

RUNTIME_TYPE_NAME(GlyphSelectionScreenTrigger, "Game.GlyphSelectionScreenTrigger");
RUNTIME_TYPE_NAME(HeroRaidPortalEnteringScreenTrigger, "Game.HeroRaidPortalEnteringScreenTrigger");
RUNTIME_TYPE_NAME(HeroRaidInfoScreenTrigger, "Game.HeroRaidInfoScreenTrigger");
RUNTIME_TYPE_NAME(ItemAscensionScreenTrigger, "Game.ItemAscensionScreenTrigger");
RUNTIME_TYPE_NAME(ItemDescensionScreenTrigger, "Game.ItemDescensionScreenTrigger");
RUNTIME_TYPE_NAME(SphereRebornScreenTrigger, "Game.SphereRebornScreenTrigger");
RUNTIME_TYPE_NAME(SpheresMergeScreenTrigger, "Game.SpheresMergeScreenTrigger");
RUNTIME_TYPE_NAME(SpheresStoreScreenTrigger, "Game.SpheresStoreScreenTrigger");
RUNTIME_TYPE_NAME(RaidHealShopScreenTrigger, "Game.RaidHealShopScreenTrigger");
RUNTIME_TYPE_NAME(RaidOrbsShardsShopScreenTrigger, "Game.RaidOrbsShardsShopScreenTrigger");

// The conversions of these components' fields compile once, in raid_hub_triggers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GlyphSelectionScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GlyphSelectionScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HeroRaidPortalEnteringScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HeroRaidPortalEnteringScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HeroRaidInfoScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HeroRaidInfoScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemAscensionScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ItemAscensionScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemDescensionScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ItemDescensionScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SphereRebornScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SphereRebornScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpheresMergeScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SpheresMergeScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpheresStoreScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SpheresStoreScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RaidHealShopScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RaidHealShopScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RaidOrbsShardsShopScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RaidOrbsShardsShopScreenTrigger);

}  // namespace Game
