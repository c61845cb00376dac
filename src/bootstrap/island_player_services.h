#pragma once

// The hero's services of the island game: the game camera of the first scene, along whose view
// the stick steers the hero, the game manager's run of the level on the hero's first move, the
// first island's start cut scene played when the hero has risen after its first landing, the
// hero's collector, which takes the powers of its tools and the bag limit, the level's tool
// boosts, which turn the hero's tools gold, and the cave's rocks, whose health a death keeps for
// the restarted cave. The rest keeps the base's answers until their features are built.

#include <functional>

#include "player/player_services.h"

namespace Game {

class IslandPlayerServices : public PlayerServices {
public:
    // The camera of the game camera's rig; none while there is no game camera.
    const Engine::Transform* GameCameraTransform() override;

    // The level's intro, when it has one that is available, then `closed` (the story dialog is
    // not built yet). The intro runs on the game camera, as its script switches itself off when
    // the camera is back.
    void TryShowStartReverie(std::function<void()> closed) override;

    // The game manager's run of its island: the HUD shows and the queued island actions play.
    void RunLevel() override;

    void SetToolPower(PlayerCharacter& hero, UpgradeType tool, int power) override;

    void SetBagLimit(PlayerCharacter& hero, int limit) override;

    IToolBoostOffers* ToolBoostOffers() override;

    void StoreCaveResourceEmitters() override;
};

}  // namespace Game
