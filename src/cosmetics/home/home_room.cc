/*
 * Runs one room of the home: its trash, its pieces of furniture, its floor and walls, and the
 * doors and stair that show whether it is available. The save's container for the room is the
 * source: Start loads the saved pieces from it, UpdateState puts on the saved or the locked
 * coverings, and SaveInteriorObjects writes pieces and coverings back. Pieces and coverings load
 * asynchronously, so results are handled in callbacks, and a covering that was replaced while
 * loading is dropped. The list of pieces and the list of their ids are changed together.
 */
#include "cosmetics/home/home_room.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "cosmetics/home/home_products.h"
#include "cosmetics/home/home_room_door.h"
#include "cosmetics/home/home_room_set.h"
#include "cosmetics/home/interior_object.h"
#include "level/objects/trash_resource_emitter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/home_containers.h"
#include "settings/game_settings.h"
#include "settings/home_settings.h"

namespace Game {

// The placeholder shares the mesh and materials it is given instead of copying them, so changing
// them through it would change the covering's template too. An empty mesh is passed on and clears
// what was shown.
void HomePlaceholder::SetRenderData(const Engine::Ref<Engine::Mesh>& mesh,
                                    const std::vector<Engine::Ref<Engine::Material>>& materials) {
    if (_meshFilter) {
        _meshFilter->SetSharedMesh(mesh);
    }
    if (_meshRenderer) {
        _meshRenderer->SetSharedMaterials(materials);
    }
}

void HomeRoomStair::UpdateView(bool roomAvailable) {
    for (const Engine::Ref<Engine::Renderer>& renderer : _renderers) {
        if (renderer) {
            renderer->SetSharedMaterial(roomAvailable ? _lightMaterial : _darkMaterial);
        }
    }
}

// Measured at the first call and kept, so the colliders must stand in their final place by then.
// The optional tells "not yet measured" from a stair without colliders, whose empty list is kept
// as well.
const std::vector<Engine::Bounds>& HomeRoomStair::DeadZones() {
    if (!_deadZones) {
        _deadZones.emplace();
        for (const Engine::Ref<Engine::Collider>& collider : _colliders) {
            if (collider) {
                _deadZones->push_back(collider->Bounds());
            }
        }
    }
    return *_deadZones;
}

void HomeRoom::SetParts(HomeRoomType type, Engine::Ref<Engine::Collider> collider,
                        std::vector<Engine::Ref<HomePlaceholder>> floorPlaceholders,
                        std::vector<Engine::Ref<HomePlaceholder>> wallPlaceholders) {
    _type = type;
    _collider = std::move(collider);
    _floorPlaceholders = std::move(floorPlaceholders);
    _wallPlaceholders = std::move(wallPlaceholders);
}

// Without a collider the room is a box of no size at its own position, so clamping into it gives
// that one point.
Engine::Bounds HomeRoom::Bounds() const {
    return _collider ? _collider->Bounds() : Engine::Bounds{Transform().Position(), {}};
}

// Null while there is no save. Once found, the container is kept and not looked up again.
HomeRoomContainer* HomeRoom::RoomContainer() {
    if (!_roomContainer) {
        if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
            // Called for its effect: the next line dereferences the result of find unchecked and
            // relies on the room's entry being there.
            home->GetRoom(_type);
            _roomContainer = home->HomeRooms().find(_type)->second;
        }
    }
    return _roomContainer.get();
}

// A room without trash is clean even without a save. With trash, no save or no recorded state
// means not clean.
bool HomeRoom::IsRoomCleaned() const {
    const int total = static_cast<int>(_trashEmitters.size());
    if (total == 0) {
        return true;
    }
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    const Runtime::OrderedSet<int>* cleaned =
        home ? home->TryGetHomeRoomCleaningState(_type) : nullptr;
    if (cleaned == nullptr) {
        return false;
    }
    // An index past the room's trash (content that has since lost a pile) counts for nothing.
    int inRoom = 0;
    // With 3 piles, a saved {0, 1, 5} counts 2 and the room is not clean, while {0, 1, 2, 5}
    // counts 3 and it is. Comparing the set's size would get both wrong.
    for (const int index : *cleaned) {
        inRoom += index >= 0 && index < total ? 1 : 0;
    }
    return inRoom == total;
}

bool HomeRoom::IsAvailable() const {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    return home && home->IsRoomAvailable(_type);
}

void HomeRoom::Awake() {
    if (IsRoomCleaned()) {
        for (const Engine::Ref<TrashResourceEmitter>& emitter : _trashEmitters) {
            if (emitter) {
                emitter->SceneObject()->SetActive(false);
            }
        }
        return;
    }
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    const int total = static_cast<int>(_trashEmitters.size());
    // A pile's place in the list is its identity in the save, so reordering the emitters would
    // hand one pile's cleaned state to another.
    for (int i = 0; i < total; ++i) {
        const Engine::Ref<TrashResourceEmitter>& emitter = _trashEmitters[i];
        if (!emitter) {
            continue;
        }
        if (home && home->IsTrashCleaned(_type, i)) {
            emitter->SceneObject()->SetActive(false);
            continue;
        }
        // The save area is fetched when the pile is collected, not held from here. The stored
        // subscription keeps the handler connected.
        _trashCollected.push_back(emitter->Collected.Subscribe(
            [this, i, total](BaseResourceEmitter&, ResourceCollector&) {
                if (const std::shared_ptr<HomeArea> save = CurrentSaveArea<HomeArea>()) {
                    save->SetTrashCleaned(_type, i, total);
                }
            }));
    }
}

void HomeRoom::Start() {
    PlayerTrigger::Start();
    StartRoutine(LoadInteriorObjects());
}

namespace {

bool IsFinite(const Engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A quaternion of four zeros is finite but describes no rotation, so its squared length must be
// above 0 as well; the identity gives 1.
bool IsFinite(const Engine::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)
           && q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w > 0;
}

}  // namespace

// Brings the saved pieces back in two passes: each is created and validated on arrival, then, when
// the last has arrived, tabletop pieces are set on what carries them. Without a save there is
// nothing to load.
Engine::Routine HomeRoom::LoadInteriorObjects() {
    co_yield Engine::WaitForFixedUpdate{};
    HomeRoomContainer* container = RoomContainer();
    if (container == nullptr) {
        co_return;
    }
    // A copy: a piece arriving at once must not change the map being read.
    const auto saved = container->InteriorObjects();
    // Holds the full number before the first piece is requested, so a piece that arrives at once
    // cannot bring the count to zero early. It is shared because the callbacks and the waiting
    // routine both need it. An empty room starts at 0 and does not wait for arrivals.
    auto coming = std::make_shared<std::size_t>(saved.size());
    const auto arrived = [coming](const Engine::Ref<InteriorObject>& piece) {
        piece->ValidatePosition();
        --*coming;
    };
    for (const auto& [id, pose] : saved) {
        // A pose the save lost to non-finite numbers is placed anew, as a new piece would be.
        if (!IsFinite(pose.Position()) || !IsFinite(pose.Rotation())) {
            // The piece is clamped into the room before `arrived` validates it.
            AddInteriorObject(id, arrived);
            continue;
        }
        CreateInteriorObject(id, pose.Position(), pose.Rotation(), arrived);
    }
    // A vase saved on a table is carried by it again, as when it was put there: once every piece
    // has arrived and their boxes stand in the physics world.
    Engine::WaitUntil allArrived{[coming] {
        return *coming == 0;
    }};
    co_yield std::move(allArrived);
    co_yield Engine::WaitForFixedUpdate{};
    // Goes through a copy of the list, so a change to the room's pieces during FixPosition cannot
    // upset the loop.
    for (const Engine::Ref<InteriorObject>& piece :
         std::vector<Engine::Ref<InteriorObject>>(_interiorObjects)) {
        if (piece && piece->Parent() == nullptr
            && piece->SceneObject()->CompareTag(InteriorObjectPlacementType::Tabletop)) {
            piece->FixPosition(Engine::Vector3::Up());
        }
    }
}

// Knows only pieces that have arrived; one still loading is not found.
bool HomeRoom::HasInteriorObject(const std::string& id) const {
    return std::find(_interiorObjectIds.begin(), _interiorObjectIds.end(), id)
           != _interiorObjectIds.end();
}

// With several pieces of one id, the first in the list is returned. The pointer is only borrowed.
InteriorObject* HomeRoom::FindInteriorObject(const std::string& id) const {
    for (const Engine::Ref<InteriorObject>& piece : _interiorObjects) {
        if (piece && piece->Type() == id) {
            return piece.Get();
        }
    }
    return nullptr;
}

void HomeRoom::AddInteriorObject(const std::string& id,
                                 std::function<void(Engine::Ref<InteriorObject>)> result) {
    // Half a unit off the centre on each axis: a centre of (4, 1, 6) gives (4.5, 1.5, 6.5).
    const Engine::Vector3 at = Bounds().center + Engine::Vector3::One() * 0.5f;
    CreateInteriorObject(id, at, Engine::Quaternion::Identity(),
                         [result = std::move(result)](const Engine::Ref<InteriorObject>& piece) {
                             // Clamped before `result` runs, so the caller gets the piece at its
                             // corrected place.
                             piece->ClampBounds();
                             if (result) {
                                 result(piece);
                             }
                         });
}

void HomeRoom::CreateInteriorObject(const std::string& id, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation,
                                    std::function<void(Engine::Ref<InteriorObject>)> result) {
    InteriorObject::Create(
        id, position, rotation, this,
        [this, id, result = std::move(result)](const Engine::Ref<InteriorObject>& piece) {
            // The piece arrives only while its room stands (InteriorObject::Create).
            _interiorObjects.push_back(piece);
            // Both lists grow together and before `result` runs, so the callback can already find
            // or remove the piece.
            _interiorObjectIds.push_back(id);
            if (result) {
                result(piece);
            }
        });
}

// Erases one id and one piece. With ids A, B, A, removing the last piece erases the first A: the
// ids become B, A while the pieces remain A, B. The lists therefore agree in content but not by
// index.
void HomeRoom::RemoveInteriorObject(InteriorObject& piece) {
    if (const auto id =
            std::find(_interiorObjectIds.begin(), _interiorObjectIds.end(), piece.Type());
        id != _interiorObjectIds.end()) {
        _interiorObjectIds.erase(id);
    }
    std::erase_if(_interiorObjects, [&piece](const Engine::Ref<InteriorObject>& listed) {
        return listed.Get() == &piece;
    });
    // Last, because the lookups above still need the piece's id and address.
    piece.Destroy();
}

void HomeRoom::SaveInteriorObjects() {
    HomeRoomContainer* container = RoomContainer();
    // An unavailable room holds the locked coverings' ids in _floorId and _wallsId, and this check
    // keeps them out of its saved data.
    if (!IsAvailable() || container == nullptr) {
        return;
    }
    std::vector<PlacedInteriorObject> placed;
    for (const Engine::Ref<InteriorObject>& piece : _interiorObjects) {
        if (piece) {
            placed.push_back(
                {piece->Type(), piece->Transform().Position(), piece->Transform().Rotation()});
        }
    }
    container->SetRoomData(placed, _floorId, _wallsId);
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        // Reports each arrived piece by id, so an id placed twice is reported twice. The copy
        // keeps the loop steady if the call changes the room's list.
        for (const std::string& id : std::vector<std::string>(_interiorObjectIds)) {
            home->PlacedHomeProduct(id);
        }
        home->PlacedHomeProduct(_floorId);
        home->PlacedHomeProduct(_wallsId);
    }
}

void HomeRoom::FixInteriorObjectPositions() {
    // Runs backwards so that removing a piece does not shift the ones still to be visited. One
    // step may take out more than one piece: if 5 shrink to 3 at index 4, index 3 is skipped and
    // the loop goes on at 2.
    for (auto i = static_cast<std::ptrdiff_t>(_interiorObjects.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<std::ptrdiff_t>(_interiorObjects.size())) {
            continue;
        }
        // A reference of its own, not one into the vector, since RemoveInteriorObject erases the
        // listed one and then still uses the piece.
        const Engine::Ref<InteriorObject> piece = _interiorObjects[static_cast<std::size_t>(i)];
        if (!piece) {
            continue;
        }
        // Comes first, because the branch below depends on the validity it establishes.
        piece->ValidatePosition();
        if (piece->HasValidPosition()) {
            piece->FixPosition(piece->Transform().Forward());
        } else {
            PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof,
                                                piece->Transform().Position(),
                                                Engine::Quaternion::Identity());
            RemoveInteriorObject(*piece);
        }
    }
}

void HomeRoom::OnBeginInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnBeginInteraction(player);
    if (const auto set = HomeRoomSet::Instance()) {
        // The set's current room is also where the level bar looks for a burst's source and a
        // chest's limits.
        set->SetCurrentRoom(*this);
    }
}

// Brings the whole look of the room in line with the save, and can be called again whenever
// availability changes. Without a save the room counts as locked.
void HomeRoom::UpdateState() {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    const bool roomAvailable = IsAvailable();
    const bool roomForPurchase = home && home->IsRoomForPurchase(_type);
    HomeRoomContainer* container = RoomContainer();
    if (roomAvailable && container != nullptr) {
        // No materials of its own, which makes SetCovering use the ones on the covering's
        // template.
        SetFloor(container->Floor(), {});
        SetWalls(container->Walls(), {});
    } else if (GameSettings::IsReady()) {
        const GameSettings::HomeSettings& settings = GameSettings::Get().GetHomeSettings();
        // Without a dark material the locked coverings keep their own look.
        std::vector<Engine::Ref<Engine::Material>> dark;
        if (_darkMaterial) {
            dark.push_back(_darkMaterial);
        }
        SetFloor(settings.LockedRoomFloor(), dark);
        SetWalls(settings.LockedRoomWalls(), dark);
    }
    for (const Engine::Ref<HomeRoomDoor>& door : _doors) {
        if (door) {
            door->UpdateState(roomAvailable, roomForPurchase);
        }
    }
    if (_stair) {
        _stair->UpdateView(roomAvailable);
    }
    // In a clean room Awake has already switched the emitters off.
    if (!IsRoomCleaned()) {
        for (const Engine::Ref<TrashResourceEmitter>& emitter : _trashEmitters) {
            if (emitter) {
                emitter->UpdateView(roomAvailable);
            }
        }
    }
}

void HomeRoom::SetFloor(const std::string& id,
                        std::vector<Engine::Ref<Engine::Material>> materials) {
    SetCovering(Surface::Floor, id, std::move(materials));
}

void HomeRoom::SetWalls(const std::string& id,
                        std::vector<Engine::Ref<Engine::Material>> materials) {
    SetCovering(Surface::Walls, id, std::move(materials));
}

// Records the id at once and changes the look when the template has loaded. SaveInteriorObjects
// therefore writes the covering last asked for, even while it is still loading or where no factory
// exists.
void HomeRoom::SetCovering(Surface surface, const std::string& id,
                           std::vector<Engine::Ref<Engine::Material>> materials) {
    const bool floor = surface == Surface::Floor;
    (floor ? _floorId : _wallsId) = id;
    // Numbers the requests per surface. If floor A is request 1 and floor B request 2, a late A
    // finds 1 against 2 and is dropped, whatever order the loads end in. A new floor leaves a wall
    // load valid.
    const std::uint64_t request = ++(floor ? _floorRequest : _wallsRequest);
    const auto set = HomeRoomFactorySet::Instance();
    if (!set) {
        return;
    }
    // Weak: a load that never ends must not keep the room alive.
    auto apply = [weak = std::weak_ptr<HomeRoom>(Engine::Ref<HomeRoom>::From(this).Shared()),
                  surface, id, request,
                  materials = std::move(materials)](const Engine::Ref<HomeProduct>& covering) {
        const bool onFloor = surface == Surface::Floor;
        const std::shared_ptr<HomeRoom> self = weak.lock();
        // A destroyed room can still be held by someone, so a successful lock alone does not show
        // that it stands.
        if (!self || self->IsDestroyed()
            || request != (onFloor ? self->_floorRequest : self->_wallsRequest)) {
            return;
        }
        if (!covering) {
            Runtime::Console::LogError(std::string(onFloor ? "HomeFloor" : "HomeWall") + " with id "
                                       + id + " was not found.");
            return;
        }
        // `true` includes inactive children, so the template need not be active to be read. Only
        // the first filter and the first renderer found count.
        const auto filter =
            covering->SceneObject()->GetComponentsInChildren<Engine::MeshFilter>(true);
        const auto renderer =
            covering->SceneObject()->GetComponentsInChildren<Engine::MeshRenderer>(true);
        const Engine::Ref<Engine::Mesh> mesh =
            filter.empty() ? Engine::Ref<Engine::Mesh>() : filter.front()->SharedMesh();
        // Materials passed in win over the template's, which is how a locked room gets the
        // covering's shape in the dark material.
        const std::vector<Engine::Ref<Engine::Material>>& shown =
            !materials.empty() || renderer.empty() ? materials
                                                   : renderer.front()->SharedMaterials();
        for (const Engine::Ref<HomePlaceholder>& placeholder :
             onFloor ? self->_floorPlaceholders : self->_wallPlaceholders) {
            if (placeholder) {
                placeholder->SetRenderData(mesh, shown);
            }
        }
    };
    // The floor and wall templates have different types but share `apply`, which takes either as a
    // HomeProduct. Without the matching factory the placeholders stay as they are.
    if (floor) {
        if (set->FloorFactory()) {
            set->FloorFactory()->LoadAsset(
                id, [apply](Engine::Ref<HomeFloor> template_) { apply(template_); });
        }
    } else if (set->WallFactory()) {
        set->WallFactory()->LoadAsset(
            id, [apply](Engine::Ref<HomeWall> template_) { apply(template_); });
    }
}

RUNTIME_RECORD_CONVERSIONS(HomePlaceholder)
ENGINE_COMPONENT_TYPE(HomePlaceholder)
RUNTIME_RECORD_CONVERSIONS(HomeRoomStair)
ENGINE_COMPONENT_TYPE(HomeRoomStair)
RUNTIME_RECORD_CONVERSIONS(HomeRoom)
ENGINE_COMPONENT_TYPE(HomeRoom)

}  // namespace Game
