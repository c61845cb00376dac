#pragma once

// The world's layer numbers and masks, resolved by name from the engine's layer table and the
// navigation area table on first use, so that the data files decide the numbers:
// - ObjectLayer: the 18 layers world objects are put on ("InreriorObject" is the layer's name);
// - ObjectLayerMask: one bit per layer, plus ProjectileTarget (Default | Player) and
//   ConstructionObstacle (Construction | Default); a name the table lacks adds no bit;
// - NavMeshLayer: the navigation areas "Walkable", "Not Walkable", "Jump", "Water",
//   "EnemyGround";
// - NavMeshLayerMask: 1 << (area & 31) for each area, and Mask(area) for any area number.

namespace Game {

class ObjectLayer {
public:
    ObjectLayer() = delete;

    static int Default();
    static int Water();
    static int Player();
    static int PlayerTrigger();
    static int Resource();
    static int ResourceTrigger();
    static int DefaultTrigger();
    static int Projectile();
    static int InreriorObject();
    static int Sand();
    static int SandTrigger();
    static int Render3Dto2DSecond();
    static int Render3Dto2D();
    static int UI();
    static int Construction();
    static int ConstructionTrigger();
    static int LiquidZone();
    static int LiquidZoneTrigger();
};

class ObjectLayerMask {
public:
    ObjectLayerMask() = delete;

    static int Default();
    static int Water();
    static int Player();
    static int PlayerTrigger();
    static int Resource();
    static int ResourceTrigger();
    static int DefaultTrigger();
    static int Projectile();
    static int ProjectileTarget();
    static int InreriorObject();
    static int Sand();
    static int SandTrigger();
    static int Render3Dto2DSecond();
    static int Render3Dto2D();
    static int UI();
    static int Construction();
    static int ConstructionTrigger();
    static int ConstructionObstacle();
    static int LiquidZone();
    static int LiquidZoneTrigger();
};

class NavMeshLayer {
public:
    NavMeshLayer() = delete;

    static int Walkable();
    static int NotWalkable();
    static int Jump();
    static int Water();
    static int EnemyGround();
};

class NavMeshLayerMask {
public:
    NavMeshLayerMask() = delete;

    static int Walkable();
    static int NotWalkable();
    static int Jump();
    static int Water();
    static int EnemyGround();

    static constexpr int Mask(int layer) { return static_cast<int>(1u << (layer & 31)); }
};

}  // namespace Game
