#pragma once

// For tests that measure from the hero: a level with its location (an island unless a battle
// zone) whose start creates the hero, an object "Hero" at the origin, unless told otherwise.

#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "world/location_setup_services.h"

namespace Game::Testing {

class HeroMarker final : public Engine::Behaviour {
public:
    ~HeroMarker() override;
};

class HeroServices final : public LocationSetupServices {
public:
    ~HeroServices() override;

    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override;

    bool withHero = true;
};

// Registers `services` and starts loading `level`; the level is ready after three frames. The
// caller clears the location services when it is done.
void StartHeroLevel(const std::shared_ptr<HeroServices>& services, const std::string& level,
                    bool battleZone = false);

}  // namespace Game::Testing
