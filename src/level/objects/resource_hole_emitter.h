#pragma once

// A dig hole: a collector digs it until it is used up, and every broken part turns up what the
// hole drop controller gives (the collector's count is not used). Each drop asks for the dig-out
// interstitial and counts one more dug hole in the save; when the hero's dig uses the hole up, the
// achievements count a treasure dug. Holes never drop live-event resources (the base's answer).
// A hole grows back after the settings' hole respawn time.

#include <optional>
#include <string>

#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class ResourceHoleEmitter : public BaseResourceEmitter {
public:
    static constexpr const char* kInterstitialPlacement = "ad_interstitial_dig_out_hole";
    static constexpr const char* kTreasureDugStatistic = "TreasureDug";

    // Every hole's drop as it turns up (the hole, what it gave), for whoever shows it.
    static Runtime::Event<const ResourceHoleEmitter&, const Drops&>& Dug();
    // Drops made by Drop().
    static constexpr int kTestDropCount = 20;

    // Made on first use: no resource, the settings' hole respawn time, any collector angle (180),
    // dug only by a collector standing still.
    const SettingsRecords::ResourceEmitterSettings& ResourceEmitterSettings() const override;

    // Twenty drops at the hole with the default placement: a developer aid, since every drop is
    // also an interstitial request and a dug hole.
    void Drop();

protected:
    Drops DropContents(const Engine::Vector3& position, int count,
                       const std::string& placement) override;
    void OnEmitterExhaustedByPlayer() override;

private:
    mutable std::optional<SettingsRecords::ResourceEmitterSettings> _resourceEmitterSettings;
};

RUNTIME_TYPE_NAME(ResourceHoleEmitter, "Game.ResourceHoleEmitter")

// The conversions of ResourceHoleEmitter's fields compile once, in resource_hole_emitter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceHoleEmitter);

}  // namespace Game
