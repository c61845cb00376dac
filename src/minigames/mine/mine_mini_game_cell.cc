/*
 * Builds and refreshes one visible cell of the mine's grid from the container's record. `SetData`
 * works out a look, and `SetCellMesh` compares it with the look last shown and rebuilds just the
 * parts that differ. Decor copies are made once in `Create`, before the first `SetData`, and later
 * merely switched on and off according to the neighbours above and below. Fog and the jump run as
 * routines on top of that state, and each is stopped before a new one starts. Wall cells from
 * `CreateSide` take the same mesh path but have no container and no decor.
 */
#include "minigames/mine/mine_mini_game_cell.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "minigames/mine/mine_mini_game_decor.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/enum_traits.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {
namespace {

// Rows count downwards while z grows upwards, so y is negated: cell (2, 3) stands at (2, 0, -3).
Engine::Vector3 MineCellPosition(int x, int y) {
    return {static_cast<float>(x), 0, static_cast<float>(-y)};
}

// Lists the sides in the fixed order up, down, right, left, so equal sides give equal text: up and
// left give "up left", no side gives "none". The text goes into the side part's name.
std::string MineCellSideText(const MineMiniGame::CellSideType& side) {
    std::string text;
    for (const auto& [on, name] : {std::pair{side.up, "up"}, std::pair{side.down, "down"},
                                   std::pair{side.right, "right"}, std::pair{side.left, "left"}}) {
        if (on) {
            text += text.empty() ? name : std::string(" ") + name;
        }
    }
    return text.empty() ? "none" : text;
}

}  // namespace

Engine::Ref<MineMiniGameCell> MineMiniGameCell::Create(Engine::Transform& parent, int x, int y,
                                                       const Context& context) {
    const Engine::Ref<Engine::SceneObject> object =
        Engine::SceneObject::Create("Cell " + std::to_string(x) + " " + std::to_string(y), parent);
    Engine::Ref<MineMiniGameCell> cell = object->AddComponent<MineMiniGameCell>();
    // Must come before `SetData`, which picks a decor variant out of these copies and skips decor
    // altogether while the roots are missing.
    cell->CreateDecor(context);
    // A new cell has no earlier shade to fade from, so its fog is set at once.
    cell->SetData(x, y, context.container->GetCell(x, y), context, false);
    return cell;
}

Engine::Ref<MineMiniGameCell> MineMiniGameCell::CreateSide(Engine::Transform& parent, int x,
                                                           int y) {
    const Engine::Ref<Engine::SceneObject> object =
        Engine::SceneObject::Create("Wall " + std::to_string(x) + " " + std::to_string(y), parent);
    Engine::Ref<MineMiniGameCell> cell = object->AddComponent<MineMiniGameCell>();
    cell->SetSideData(x, y);
    return cell;
}

// Can be called again on a living cell, also for another position. It needs a container in the
// context, since the pointer is dereferenced unchecked, and it keeps its own copy of the cell's
// record.
void MineMiniGameCell::SetData(int x, int y, const MineMiniGame::Cell& cell, const Context& context,
                               bool softFog) {
    _data = cell;
    // A cell caught in mid-jump would otherwise show its new content at an enlarged scale.
    StopJump();
    Transform().SetLocalPosition(MineCellPosition(x, y));
    MineMiniGame::Container& container = *context.container;
    const int maxHealth = GameSettings::Get().GetMineMiniGameSettings().GetCellHealth(cell.Type);
    const bool locked = !container.IsAvailable(x, y);
    const MineCellLook look = MineCellLook::Of(cell, maxHealth, locked, context.hideUnavailable,
                                               container.CalculateCellSides(x, y));
    SetCellMesh(look);
    // The sign is for content the player can't see yet. The order of the tests matters: the group
    // is checked for presence before it is read, and the callback for being set before it is
    // called.
    _importantSign = look.hidden && cell.ResourceGroup && !cell.ResourceGroup->empty()
                     && context.important && context.important(*cell.ResourceGroup);
    // Fog follows availability alone, so a locked cell is shaded even when the context does not
    // ask for unavailable cells to be hidden.
    SetFog(locked, softFog);
    UpdateDecorData(x, y, cell, container, look.damaged);
}

// A wall is a plain rock, neither locked nor fogged, built without asking the container, so it can
// stand at coordinates outside the mine's own columns.
void MineMiniGameCell::SetSideData(int x, int y) {
    _data = MineMiniGame::Cell{};
    _data.Type = MineCellType::Rock;
    Transform().SetLocalPosition(MineCellPosition(x, y));
    SetCellMesh(MineCellLook::Of(_data, 0, false, false, {}));
    SetFog(false, false);
}

void MineMiniGameCell::SetCellMesh(const MineCellLook& look) {
    const bool first = !_bound;
    _bound = true;
    // The mesh parts hang below this extra node so that a jump scales them without touching the
    // cell's own transform; decor hangs directly on the cell and keeps its size.
    if (!_scaleRoot) {
        _scaleRoot = Engine::SceneObject::Create("ScaleRoot", Transform());
    }
    // Compares one member of the old and new look, chosen by a member pointer, so each part is
    // judged by itself: a change of the marker leaves the center object alone.
    const auto changed = [&](auto member) {
        return first || !(_look.*member == look.*member);
    };
    ReplacePart(_center, look.HasCenter(),
                "Center " + Runtime::EnumName(look.center.Type) + ": "
                    + Runtime::EnumName(look.center.Content) + ", "
                    + Runtime::EnumName(look.center.State),
                changed(&MineCellLook::center));
    ReplacePart(_side, look.HasSide(),
                "Side " + Runtime::EnumName(look.side.Type) + ": "
                    + MineCellSideText(look.side.Side),
                changed(&MineCellLook::side));
    ReplacePart(_room, look.HasRoom(), "Room " + Runtime::EnumName(look.room),
                changed(&MineCellLook::room));
    ReplacePart(_resource, look.HasResource(),
                "Resource " + Runtime::EnumName(look.resource.ResourceType) + ": "
                    + Runtime::EnumName(look.resource.SideType),
                changed(&MineCellLook::resource));
    ReplacePart(_special, look.HasSpecial(),
                "Special " + Runtime::EnumName(look.special.ContentType) + ": "
                    + Runtime::EnumName(look.special.SideType),
                changed(&MineCellLook::special));
    ReplacePart(_marker, look.marker, "Marker", changed(&MineCellLook::marker));
    // The background depends on nothing in the look, so after the first call it counts as
    // unchanged and the same object stays.
    ReplacePart(_background, true, "Background", first);
    // Stored last, because `changed` compares against the previous look; storing it earlier would
    // make each part seem unchanged.
    _look = look;
}

// Brings one part to the wanted state. An existing part that changed is destroyed and made anew in
// the same call, an unchanged one is kept, an unwanted one is removed, and a missing one is made
// even if nothing changed. `_partsMade` grows only on creation, so an update with an equal look
// leaves it as it was.
void MineMiniGameCell::ReplacePart(Engine::Ref<Engine::SceneObject>& part, bool wanted,
                                   const std::string& key, bool changed) {
    if (part && (changed || !wanted)) {
        Engine::Object::Destroy(part.Shared());
        // Cleared by hand so that the creation step below sees the slot as empty and can fill it
        // again.
        part = nullptr;
    }
    if (!part && wanted) {
        part = Engine::SceneObject::Create(key, _scaleRoot->Transform());
        ++_partsMade;
    }
}

namespace {

// A copy of every template under a new hidden root at the edge `z` of the cell.
void MakeDecorPieces(const std::vector<Engine::Ref<MinegameDecor>>* templates,
                     Engine::Ref<Engine::SceneObject>& root, const char* name, float z,
                     Engine::Transform& cell, std::vector<Engine::Ref<MinegameDecor>>& pieces) {
    root = Engine::SceneObject::Create(name, cell);
    root->Transform().SetLocalPosition({0, 0, z});
    pieces.clear();
    // Without templates the root still exists, merely empty, so `UpdateDecorData` treats the cell
    // like any other.
    if (templates) {
        for (const Engine::Ref<MinegameDecor>& original : *templates) {
            // Empty template entries are left out, which shifts the later ones down: variants
            // number the copies in `pieces`, not the templates.
            if (original) {
                pieces.push_back(Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *original, &root->Transform()));
                pieces.back()->SceneObject()->SetActive(true);
            }
        }
    }
    root->SetActive(false);
}

// Shows the variant's piece of `pieces` and hides the others; the piece shown, none for 0.
Engine::Ref<MinegameDecor> ShowDecorVariant(const std::vector<Engine::Ref<MinegameDecor>>& pieces,
                                            int variant) {
    Engine::Ref<MinegameDecor> shown;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Engine::Ref<MinegameDecor>& piece = pieces[static_cast<std::size_t>(i)];
        if (!piece) {
            continue;
        }
        // Variant 0 means no decor, so the piece at index 0 is not shown: of four pieces, variants
        // 1 to 3 show one each.
        const bool wanted = variant != 0 && i == variant;
        if (wanted) {
            piece->Setup();
            shown = piece;
        }
        piece->SceneObject()->SetActive(wanted);
    }
    return shown;
}

// A chosen piece can sit under a root that is switched off, so both switches have to be on before
// it counts as visible.
bool DecorInSight(const Engine::Ref<MinegameDecor>& piece,
                  const Engine::Ref<Engine::SceneObject>& root) {
    return piece && root && root->ActiveSelf() && piece->SceneObject()->ActiveSelf();
}

}  // namespace

// Derives the variant from type, content and column, with no randomness, so a redrawn cell keeps
// its decor. The row plays no part: equal cells in one column get the same variant. A key of 10
// with 4 pieces gives variant 2.
int MineMiniGameCell::DecorVariant(const MineMiniGame::Cell& cell, int x, int count) {
    if (count <= 0) {
        return 0;
    }
    const long long key = static_cast<long long>(cell.Type)
                          + DecorCellTypes
                                * (static_cast<long long>(cell.ContentType)
                                   + DecorContentTypes * static_cast<long long>(x));
    const long long variant = key % count;
    // In C++ the remainder takes the sign of the key, so a negative column could give a negative
    // index: -7 % 3 is -1, which becomes 2.
    return static_cast<int>(variant < 0 ? variant + count : variant);
}

void MineMiniGameCell::CreateDecor(const Context& context) {
    // Half a cell towards negative z is the lower edge, since rows run that way; the top decor
    // sits on the opposite edge.
    MakeDecorPieces(context.bottomDecor, _bottomDecorRoot, "BottomDecor", -0.5f, Transform(),
                    _bottomDecorCollection);
    MakeDecorPieces(context.topDecor, _decorRoot, "Decor", 0.5f, Transform(), _decorCollection);
}

void MineMiniGameCell::UpdateDecorData(int x, int y, const MineMiniGame::Cell& cell,
                                       MineMiniGame::Container& container, bool damaged) {
    if (!_decorRoot || !_bottomDecorRoot) {
        return;
    }
    // A damaged cell loses its decor on both edges whatever its neighbours are.
    if (damaged) {
        _decorRoot->SetActive(false);
        _bottomDecorRoot->SetActive(false);
        return;
    }
    _cellDecor = ShowDecorVariant(_decorCollection,
                                  DecorVariant(cell, x, static_cast<int>(_decorCollection.size())));
    _bottomCellDecor =
        ShowDecorVariant(_bottomDecorCollection,
                         DecorVariant(cell, x, static_cast<int>(_bottomDecorCollection.size())));
    const bool solid = cell.Type != MineCellType::Empty;
    // Top decor needs a solid cell with open space above it. The row above is read only from row 1
    // on, so row -1 is not requested.
    if (y >= 1) {
        _decorRoot->SetActive(solid && container.GetCell(x, y - 1).Type == MineCellType::Empty);
    }
    _bottomDecorRoot->SetActive(solid && container.GetCell(x, y + 1).Type == MineCellType::Empty);
}

bool MineMiniGameCell::HasDecor() const {
    return DecorInSight(_bottomCellDecor, _bottomDecorRoot) || DecorInSight(_cellDecor, _decorRoot);
}

std::string MineMiniGameCell::ShownDecor() const {
    std::string names;
    for (const auto& [piece, root] :
         {std::pair{&_cellDecor, &_decorRoot}, std::pair{&_bottomCellDecor, &_bottomDecorRoot}}) {
        // Stricter than `HasDecor`: the piece must also have its art showing, not just be switched
        // on.
        if (DecorInSight(*piece, *root) && (*piece)->IsArtShown()) {
            names += (names.empty() ? "" : ", ") + (*piece)->SceneObject()->Name();
        }
    }
    return names;
}

void MineMiniGameCell::TryPlayDecorFX(Engine::Transform& effectsParent) {
    if (_data.Type == MineCellType::Rock) {
        return;
    }
    for (const auto& [piece, root] :
         {std::pair{&_cellDecor, &_decorRoot}, std::pair{&_bottomCellDecor, &_bottomDecorRoot}}) {
        // A piece already playing is left alone, so repeated taps do not restart its effect.
        if (DecorInSight(*piece, *root) && !(*piece)->IsPlaying() && (*piece)->IsArtShown()) {
            (*piece)->OnTap(effectsParent, [shown = *piece] {
                // The callback holds its own reference and may run after the cell has been rebuilt
                // or destroyed, hence the check before hiding the piece.
                if (shown) {
                    shown->SceneObject()->SetActive(false);
                }
            });
        }
    }
}

std::string MineMiniGameCell::PartName(const char* which) const {
    const std::string name = which;
    const Engine::Ref<Engine::SceneObject>* part = name == "center"     ? &_center
                                                   : name == "side"     ? &_side
                                                   : name == "room"     ? &_room
                                                   : name == "resource" ? &_resource
                                                   : name == "special"  ? &_special
                                                   : name == "marker"   ? &_marker
                                                                        : nullptr;
    // An unknown name and a part that isn't there both give an empty string.
    return part && *part ? (*part)->Name() : std::string();
}

void MineMiniGameCell::SetFog(bool active, bool soft) {
    // A fade still running would go on writing its own colour over the one set here.
    StopRoutine(_fogRoutine);
    // The fade needs an active cell to run on; an inactive one takes the final colour directly.
    if (soft && IsActiveAndEnabled()) {
        _fogRoutine = StartRoutine(FogRoutine(active));
    } else {
        SetFogColor(active ? ShadeColor : Engine::Color::Clear());
    }
}

void MineMiniGameCell::SetFogColor(const Engine::Color& color) {
    _fogColor = color;
}

Engine::Routine MineMiniGameCell::FogRoutine(bool active) {
    // Waits one frame first, so the starting colour is the one in force when the fade really
    // begins.
    co_yield nullptr;
    const Engine::Color start = _fogColor;
    const Engine::Color target = active ? ShadeColor : Engine::Color::Clear();
    float t = 0;
    while (t < 1) {
        t += Engine::Time::UnscaledDeltaTime() / FogFadeSeconds;
        // The last step usually overshoots, for example to t = 1.2; clamping it to 1 lands the
        // colour exactly on the target.
        SetFogColor(Engine::Color::Lerp(start, target, Engine::Mathf::Clamp01(t)));
        if (t < 1) {
            co_yield nullptr;
        }
    }
}

void MineMiniGameCell::Jump() {
    // Cells showing a room do not jump, and an inactive cell could not run the routine.
    if (_room || !IsActiveAndEnabled()) {
        return;
    }
    StopJump();
    _jumpRoutine = StartRoutine(ScaleRoutine());
}

void MineMiniGameCell::StopJump() {
    StopRoutine(_jumpRoutine);
    // Stopping the routine leaves the scale wherever it was, so it is put back to 1 here.
    if (_scaleRoot) {
        _scaleRoot->Transform().SetLocalScale({1, 1, 1});
    }
}

Engine::Routine MineMiniGameCell::ScaleRoutine() {
    float t = 0;
    while (t < 1) {
        // Half a sine wave: scale 1 at t = 0, the peak of 1.3 at t = 0.5, and back towards 1 at
        // the end.
        const float scale = 1 + 0.3f * std::sin(std::numbers::pi_v<float> * t);
        _scaleRoot->Transform().SetLocalScale({scale, scale, scale});
        co_yield nullptr;
        t += Engine::Time::UnscaledDeltaTime() / JumpSeconds;
    }
    // The last frame drawn in the loop lies before t = 1, so the exact resting scale has to be set
    // separately.
    _scaleRoot->Transform().SetLocalScale({1, 1, 1});
}

}  // namespace Game
