#pragma once

// The view of one cell of the mine: its parts (centre block, border, room, resource, chest,
// background and the marker over hidden chests) as child objects named after their keys, made
// again only when a key changes; the fog over cells the player cannot reach yet, set at once or
// faded in half a second; the sign over hidden important content; the jump of a hit cell; and its
// decor pieces, one copy of each of the view's templates per cell, of which the cell's variant
// (none for variant 0) shows over its top edge where the cell above is dug out and under its
// bottom edge where the cell below is, none while the cell is hit but not broken. Walls beside
// the field are rock cells that never fog. The field view makes and rebinds them.

#include <functional>
#include <string>
#include <vector>

#include "minigames/mine/mine_cell_look.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/type_info.h"
#include "save/mine_mini_game_records.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class MinegameDecor;

class MineMiniGameCell final : public Engine::Behaviour {
public:
    static constexpr Engine::Color ShadeColor{0, 0, 0, 0.6f};
    static constexpr float JumpSeconds = 0.4f;
    static constexpr float FogFadeSeconds = 0.5f;

    // What the cell needs of its mine besides the cell itself.
    struct Context {
        MineMiniGame::Container* container = nullptr;
        // The mine's settings data hides unreachable content.
        bool hideUnavailable = false;
        // Whether a resource group's hidden content is marked as important.
        std::function<bool(const std::string&)> important;
        // The decor templates of the top and the bottom edges; none without them.
        const std::vector<Engine::Ref<MinegameDecor>>* topDecor = nullptr;
        const std::vector<Engine::Ref<MinegameDecor>>* bottomDecor = nullptr;
    };

    // How many cell types and content types the decor variant counts with.
    static constexpr int DecorCellTypes = 8;
    static constexpr int DecorContentTypes = 6;

    // The decor variant of a cell at column x among `count` pieces, 0..count-1 (0: none); a
    // damaged save's negative type still gives a variant in range.
    [[nodiscard]] static int DecorVariant(const MineMiniGame::Cell& cell, int x, int count);

    // A cell object under `parent`, bound to the container's cell (x, y).
    static Engine::Ref<MineMiniGameCell> Create(Engine::Transform& parent, int x, int y,
                                                const Context& context);
    // A wall: a rock at (x, 0, -y) that never fogs.
    static Engine::Ref<MineMiniGameCell> CreateSide(Engine::Transform& parent, int x, int y);

    void SetData(int x, int y, const MineMiniGame::Cell& cell, const Context& context,
                 bool softFog);
    void SetSideData(int x, int y);

    void SetFog(bool active, bool soft);
    void SetFogColor(const Engine::Color& color);

    const Engine::Color& GetFogColor() const { return _fogColor; }

    bool IsFogActive() const { return _fogColor.a > 0; }

    // Not for a cell with a room part.
    void Jump();
    void StopJump();

    bool IsJumping() const { return _jumpRoutine.IsRunning(); }

    const MineMiniGame::Cell& Data() const { return _data; }

    const MineCellLook& Look() const { return _look; }

    bool HiddenContent() const { return _look.hidden; }

    bool ImportantSignShown() const { return _importantSign; }

    // Parts made since the cell was created, for seeing that a rebind keeps its parts.
    int PartsMade() const { return _partsMade; }

    // The part objects shown now, by their key's text; empty for a missing part.
    std::string PartName(const char* part) const;

    // A decor piece in sight on the top or the bottom edge.
    bool HasDecor() const;
    // The names of the decor pieces in sight, top first; empty without one.
    std::string ShownDecor() const;
    // Plays every decor piece in sight (none on a rock), its effect under `effectsParent`.
    void TryPlayDecorFX(Engine::Transform& effectsParent);

private:
    void CreateDecor(const Context& context);
    void UpdateDecorData(int x, int y, const MineMiniGame::Cell& cell,
                         MineMiniGame::Container& container, bool damaged);
    void SetCellMesh(const MineCellLook& look);
    void ReplacePart(Engine::Ref<Engine::SceneObject>& part, bool wanted, const std::string& key,
                     bool changed);
    Engine::Routine FogRoutine(bool active);
    Engine::Routine ScaleRoutine();

    MineMiniGame::Cell _data;
    MineCellLook _look;
    bool _bound = false;
    bool _importantSign = false;
    Engine::Color _fogColor = Engine::Color::Clear();
    Engine::RoutineHandle _fogRoutine;
    Engine::RoutineHandle _jumpRoutine;
    Engine::Ref<Engine::SceneObject> _scaleRoot;
    Engine::Ref<Engine::SceneObject> _center;
    Engine::Ref<Engine::SceneObject> _side;
    Engine::Ref<Engine::SceneObject> _room;
    Engine::Ref<Engine::SceneObject> _resource;
    Engine::Ref<Engine::SceneObject> _special;
    Engine::Ref<Engine::SceneObject> _marker;
    Engine::Ref<Engine::SceneObject> _background;
    Engine::Ref<Engine::SceneObject> _decorRoot;
    Engine::Ref<Engine::SceneObject> _bottomDecorRoot;
    std::vector<Engine::Ref<MinegameDecor>> _decorCollection;
    std::vector<Engine::Ref<MinegameDecor>> _bottomDecorCollection;
    Engine::Ref<MinegameDecor> _cellDecor;
    Engine::Ref<MinegameDecor> _bottomCellDecor;
    int _partsMade = 0;
};

RUNTIME_TYPE_NAME(MineMiniGameCell, "Game.MineMiniGameCell");

}  // namespace Game
