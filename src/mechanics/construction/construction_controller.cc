/*
 * Builds a level's pieces from their records and keeps two views of them: the records, which hold
 * the links and go to the save, and the live pieces, found by id. Install and Uninstall change the
 * records, then have the chain walked again from its start, which refreshes the connected and
 * finished states and tells the listeners. Records must be loaded before pieces are created, and
 * pieces registered before a walk, since a walk stops at an id that is not live.
 */
#include "mechanics/construction/construction_controller.h"

#include <algorithm>
#include <cmath>

#include "game/play/game_session.h"
#include "host/framework/loomwork_vector_extensions.h"
#include "mechanics/construction/construction_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/construction_resources.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"

namespace Game {

namespace {

bool IsPipeType(ConstructionType type) {
    return type == ConstructionType::IPipe || type == ConstructionType::LPipe;
}

void LogConstructionError(const Construction& piece) {
    Runtime::Console::LogError("Construction " + piece.Id() + " was wrong PreviousId "
                               + piece.PreviousId() + " or " + piece.NextId());
}

bool Contains(const ConstructionSequence& sequence, const Construction& piece) {
    return std::ranges::any_of(sequence, [&](const auto& each) { return each.Get() == &piece; });
}

// Whether a saved record can be laid: an id, a finite position and a finite turn of some length.
bool CanStand(const ConstructionContainer* record) {
    if (!record || record->id.empty() || !Loomwork::VectorExtensions::IsFinite(record->position)) {
        return false;
    }
    const Engine::Quaternion& turn = record->rotation;
    // This is the squared length, so the limit of 1e-6 asks for a turn longer than 0.001. One
    // finite check is enough: a NaN or infinite part, or squares too large for a float, make the
    // sum itself not finite.
    const float length = turn.x * turn.x + turn.y * turn.y + turn.z * turn.z + turn.w * turn.w;
    return std::isfinite(length) && length > 1e-6f;
}

}  // namespace

// Two types match when both are pipes or neither is: LPipe goes with IPipe, while IPipe and
// ConveyorUp do not join.
bool ConstructionController::IsCompatible(ConstructionType first, ConstructionType second) {
    return IsPipeType(first) == IsPipeType(second);
}

ConstructionType ConstructionController::GetDefaultCompatible(ConstructionType type) {
    return IsPipeType(type) ? ConstructionType::IPipe : ConstructionType::ConveyorForward;
}

ResourceType ConstructionController::ConstructionToResourceType(const Construction& piece) {
    const int color = static_cast<int>(piece.Color());
    if (color < 0 || color > 3) {
        return ResourceType::None;
    }
    const ResourceType first =
        IsPipeType(piece.Type()) ? ResourceType::PipeGreen : ResourceType::ConveyorGreen;
    // The colour is an offset from the set's green entry, so the four painted resources of a set
    // must stand side by side in the order of the colours. Colour 2 on a pipe gives the entry two
    // after PipeGreen.
    return static_cast<ResourceType>(static_cast<int>(first) + color);
}

// Loads once, then asks the save again on each call, because the records change owner when
// KeepInSave moves them there. The reference is therefore for immediate use, not for keeping
// across an install or removal.
ConstructionLevelContainer& ConstructionController::Container() {
    if (!_containerLoaded) {
        _containerLoaded = true;
        LoadContainer();
    }
    if (ConstructionLevelContainer* saved = SavedContainer()) {
        return *saved;
    }
    if (!_container) {
        _container.emplace();
    }
    return *_container;
}

ConstructionLevelContainer* ConstructionController::SavedContainer() const {
    const std::shared_ptr<TimersAndOffersArea> save = CurrentSaveArea<TimersAndOffersArea>();
    return save ? save->FindConstructionLevelContainer(SceneObject()->Scene().Name()) : nullptr;
}

void ConstructionController::LoadContainer() {
    std::vector<const ConstructionContainer*> authored;
    for (const auto& data : SceneObject()->GetComponentsInChildren<ConstructionLevelData>(true)) {
        if (data->SceneObject() != SceneObject()) {
            continue;
        }
        for (const ConstructionContainer& record : data->InitialConstructions()) {
            authored.push_back(&record);
            // The ids are kept in both cases below: RemoveRecord needs them to tell an authored
            // piece from a laid one.
            _authoredIds.insert(record.id);
        }
    }
    ConstructionLevelContainer* saved = SavedContainer();
    if (!saved) {
        _container.emplace();
        for (const ConstructionContainer* record : authored) {
            // Each record is copied, so later link changes do not touch the level's authored data.
            _container->constructions.push_back(std::make_shared<ConstructionContainer>(*record));
        }
        return;
    }
    std::vector<std::shared_ptr<ConstructionContainer>>& records = saved->constructions;
    const std::size_t count = records.size();
    // Unfit records go first, null ones included, so that the loop below may read each id and the
    // limit counts only usable records.
    std::erase_if(records, [](const auto& record) { return !CanStand(record.get()); });
    // The cut takes the end of the list, where the latest pieces are appended. With 4103 saved
    // records of which 5 cannot stand, 4098 remain, the last 2 are cut and the error line reports
    // 7.
    if (records.size() > kMaxSavedPieces) {
        records.resize(kMaxSavedPieces);
    }
    if (records.size() != count) {
        Runtime::Console::LogError("Construction: " + std::to_string(count - records.size())
                                   + " saved pieces of " + SceneObject()->Scene().Name()
                                   + " left out");
    }
    std::unordered_set<std::string> known(saved->removedIds.begin(), saved->removedIds.end());
    for (const auto& record : records) {
        known.insert(record->id);
    }
    for (const ConstructionContainer* record : authored) {
        // Removed ids are in the set too, so those pieces stay away. Inserting while testing also
        // lets an id authored twice join only once.
        if (known.insert(record->id).second) {
            records.push_back(std::make_shared<ConstructionContainer>(*record));
        }
    }
}

void ConstructionController::KeepInSave() {
    // Loads the records if nothing has yet, so that a saved list already there is completed
    // instead of replaced.
    Container();
    const std::shared_ptr<TimersAndOffersArea> save = CurrentSaveArea<TimersAndOffersArea>();
    if (!_container || !save) {
        return;
    }
    // The records move, so the pieces keep the objects they hold.
    save->SetConstructionLevelContainer(SceneObject()->Scene().Name(), std::move(*_container));
    // Moving out of an optional leaves it engaged, so it is emptied by hand to show that the save
    // now owns the records.
    _container.reset();
}

// May return a removed piece, whose object can already stand for another one; the walks check
// IsLive first.
Engine::Ref<Construction> ConstructionController::TryGetConstruction(const std::string& id) const {
    const auto found = _constructions.find(id);
    return found != _constructions.end() ? found->second : Engine::Ref<Construction>();
}

std::shared_ptr<ConstructionContainer>
ConstructionController::TryGetContainer(const std::string& id) {
    for (const auto& record : Container().constructions) {
        if (record->id == id) {
            return record;
        }
    }
    return nullptr;
}

Engine::Ref<Construction>
ConstructionController::TryGetConstractionStart(const Construction& piece) const {
    const auto found = _constructionStartMap.find(piece.Id());
    return found != _constructionStartMap.end() ? TryGetConstruction(found->second)
                                                : Engine::Ref<Construction>();
}

const ConstructionSequence*
ConstructionController::GetConstructionSequence(const std::string& startId) const {
    const auto found = _constructionSequenceMap.find(startId);
    return found != _constructionSequenceMap.end() ? &found->second : nullptr;
}

bool ConstructionController::IsConstructionFinished(const std::string& startId) const {
    return std::ranges::find(_finishedConstructions, startId) != _finishedConstructions.end();
}

std::shared_ptr<ConstructionContainer>
ConstructionController::CanConnect(ConstructionType activeType, ConstructionColor activeColor,
                                   const ConstructionRay& ray, const Engine::RaycastHit& hit) {
    if (!hit.collider) {
        return nullptr;
    }
    const Engine::Ref<Construction> piece =
        hit.collider->SceneObject()->GetComponentInParent<Construction>();
    if (!piece || piece->Function() == ConstructionFunction::Start || piece->Color() != activeColor
        || !IsCompatible(piece->Type(), activeType)) {
        return nullptr;
    }
    const Engine::Vector3 forward = piece->Transform().Forward();
    const float lengths = forward.Magnitude() * ray.direction.Magnitude();
    // Without a length in either direction there is no angle to measure; 0 passes this check and
    // the distance decides.
    const float angle = lengths < 1e-15f ? 0 : Engine::Vector3::Angle(forward, ray.direction);
    if (angle > 0.1f
        || Engine::Vector3::Distance(piece->Transform().Position(), hit.point) > 0.1f) {
        return nullptr;
    }
    return TryGetContainer(piece->Id());
}

// Links the new record between its neighbours, creates the piece, and only then goes on to the
// save, the registry and the chain walk. With a as previous and e as next, a.nextId and
// e.previousId both become the new id.
Engine::Ref<Construction>
ConstructionController::Install(ConstructionType type, ConstructionColor color,
                                const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                const std::string& previousId,
                                const std::shared_ptr<ConstructionContainer>& nextRecord) {
    auto record = std::make_shared<ConstructionContainer>();
    record->id = Construction::NewId();
    record->previousId = previousId;
    record->type = type;
    record->visualType = static_cast<ConstructionVisualType>(type);
    record->color = color;
    record->position = position;
    record->rotation = rotation;
    const std::string joinedPrevious = nextRecord ? nextRecord->previousId : std::string();
    if (nextRecord) {
        record->nextId = nextRecord->id;
        nextRecord->previousId = record->id;
    }
    Container().constructions.push_back(record);
    const std::shared_ptr<ConstructionContainer> previous = TryGetContainer(previousId);
    const std::string previousNext = previous ? previous->nextId : std::string();
    if (previous) {
        previous->nextId = record->id;
    }
    Engine::Ref<Construction> piece = Construction::Create(record);
    if (!piece) {
        Runtime::Console::LogError("Construction " + record->id + " has no template");
        // Nothing was laid: both neighbours keep the links they had.
        std::erase(Container().constructions, record);
        if (previous) {
            previous->nextId = previousNext;
        }
        if (nextRecord) {
            nextRecord->previousId = joinedPrevious;
        }
        return {};
    }
    // Runs only after the piece exists, so a failed install does not move the level into the save.
    KeepInSave();
    Register(piece);
    ConstructionSequenceChanged(GetStart(piece));
    return piece;
}

void ConstructionController::Uninstall(const std::string& id) {
    if (!IsLive(id)) {
        return;
    }
    KeepInSave();
    const Engine::Ref<Construction> piece = TryGetConstruction(id);
    // The start and both sides are collected while the piece stands: Remove clears the neighbours'
    // links to it, and after Destroy its object may be reused.
    const Engine::Ref<Construction> start = GetStart(piece);
    ConstructionSequence forward = HangingSide(*piece, true);
    ConstructionSequence backward = HangingSide(*piece, false);
    Remove(*piece);
    piece->Destroy();
    for (const ConstructionSequence* side : {&forward, &backward}) {
        for (const Engine::Ref<Construction>& hanging : *side) {
            Remove(*hanging);
            hanging->DropResources();
            hanging->Destroy();
        }
    }
    if (start && start.Get() != piece.Get()) {
        ConstructionSequenceChanged(start);
    }
}

void ConstructionController::SetDeconstructionMode(bool value) {
    if (value == _deconstructionMode) {
        return;
    }
    // Stored before the event, so a listener that asks DeconstructionMode gets the new value.
    _deconstructionMode = value;
    ModeChanged.Raise(value);
}

void ConstructionController::Awake() {
    _components = SceneObject()->GetComponentsInChildren<ConstructionControllerComponent>(true);
    std::erase_if(_components,
                  [this](const auto& each) { return each->SceneObject() != SceneObject(); });
    Container();
}

// Works in two passes: a link may point to a record further down the list, so the pieces are
// created and registered before the first chain is walked.
void ConstructionController::Start() {
    if (const Engine::Ref<GameSession> session = GameSession::Instance()) {
        session->ToggleConstructionModeButton(_deconstructionAvailable);
    }
    std::vector<Engine::Ref<Construction>> starts;
    for (const auto& record : Container().constructions) {
        Engine::Ref<Construction> piece = Construction::Create(record);
        if (!piece) {
            Runtime::Console::LogError("Construction " + record->id + " has no template");
            continue;
        }
        Register(piece);
        if (piece->Function() == ConstructionFunction::Start) {
            starts.push_back(piece);
        }
    }
    for (const Engine::Ref<Construction>& start : starts) {
        ConstructionSequenceChanged(start);
    }
    // Raised last, so listeners find the chains walked and their finished events already sent.
    Initialized.Raise();
}

void ConstructionController::OnDestroy() {
    // The next level may have no pieces to break.
    if (const Engine::Ref<GameSession> session = GameSession::Instance()) {
        session->ToggleConstructionModeButton(false);
    }
    _components.clear();
    _constructions.clear();
    _constructionSequenceMap.clear();
    Loomwork::Singleton<ConstructionController>::OnDestroy();
}

void ConstructionController::ConstructionSequenceChanged(const Engine::Ref<Construction>& start) {
    if (!start || start->Function() != ConstructionFunction::Start) {
        return;
    }
    ConstructionSequence sequence{start};
    for (Engine::Ref<Construction> current = start; !current->IsLast();) {
        Engine::Ref<Construction> next = IsLive(current->NextId())
                                             ? TryGetConstruction(current->NextId())
                                             : Engine::Ref<Construction>();
        // An unknown next piece is reported through the current one, an invalid or already walked
        // one by its own ids. With s, a, b and b leading back to a, the line names a and the chain
        // stays s, a, b.
        if (!next || !IsIdSetValid(*next) || Contains(sequence, *next)) {
            LogConstructionError(next ? *next : *current);
            break;
        }
        sequence.push_back(next);
        current = next;
    }
    const std::string& startId = start->Id();
    // Frees the pieces that belonged to this start and are no longer reached. When the joint in s,
    // a, joint, e is taken out, e is still mapped to s but missing from the new sequence s, a, so
    // it loses both states. For an id that is not live only the entry goes, as its object may
    // serve another piece.
    for (auto it = _constructionStartMap.begin(); it != _constructionStartMap.end();) {
        const Engine::Ref<Construction> mapped =
            IsLive(it->first) ? TryGetConstruction(it->first) : Engine::Ref<Construction>();
        if (it->second == startId && (!mapped || !Contains(sequence, *mapped))) {
            if (mapped) {
                mapped->SetConnected(false);
                mapped->SetFinished(false);
            }
            it = _constructionStartMap.erase(it);
        } else {
            ++it;
        }
    }
    for (const Engine::Ref<Construction>& each : sequence) {
        // Only a piece new to the map is told it is connected; one already mapped, even to another
        // start, keeps its entry.
        if (_constructionStartMap.try_emplace(each->Id(), startId).second) {
            each->SetConnected(true);
        }
    }
    const bool finished = sequence.back()->Function() == ConstructionFunction::End;
    for (const Engine::Ref<Construction>& each : sequence) {
        each->SetFinished(finished);
    }
    // The map gets its own copy, so the sequence passed to the listeners stays whole even if one
    // of them sets off another update.
    _constructionSequenceMap[startId] = sequence;
    ConstructionSequenceUpdated.Raise(startId, sequence);
    // Raised on a change only, unlike the update notices around it. The list is changed first, so
    // IsConstructionFinished agrees with the event.
    if (finished != IsConstructionFinished(startId)) {
        if (finished) {
            _finishedConstructions.push_back(startId);
        } else {
            std::erase(_finishedConstructions, startId);
        }
        ConstructionFinished.Raise(startId, finished);
    }
    for (const Engine::Ref<ConstructionControllerComponent>& component : _components) {
        if (component) {
            component->ConstructionSequenceChanged(sequence);
        }
    }
}

// Expects a piece that is not null. On a chain cut loose from its start the result is no start
// piece, and ConstructionSequenceChanged then returns without doing anything.
Engine::Ref<Construction>
ConstructionController::GetStart(const Engine::Ref<Construction>& piece) const {
    Engine::Ref<Construction> current = piece;
    std::unordered_set<const Construction*> visited{current.Get()};
    while (!current->IsFirst()) {
        Engine::Ref<Construction> previous = IsLive(current->PreviousId())
                                                 ? TryGetConstruction(current->PreviousId())
                                                 : Engine::Ref<Construction>();
        if (!previous || !IsIdSetValid(*previous) || !visited.insert(previous.Get()).second) {
            LogConstructionError(previous ? *previous : *current);
            break;
        }
        current = previous;
    }
    return current;
}

// Lists one side outwards from the piece. In the chain s, a, b, c, removing a gives b and c when
// both are in the air; if c rests on something the answer is empty and b stays too.
ConstructionSequence ConstructionController::HangingSide(const Construction& piece,
                                                         bool forward) const {
    ConstructionSequence side;
    std::unordered_set<const Construction*> visited{&piece};
    const Construction* current = &piece;
    for (;;) {
        const std::string& id = forward ? current->NextId() : current->PreviousId();
        if (id.empty() || !IsLive(id)) {
            break;
        }
        Engine::Ref<Construction> next = TryGetConstruction(id);
        if (!IsIdSetValid(*next) || !visited.insert(next.Get()).second) {
            LogConstructionError(*next);
            break;
        }
        if (next->HasGroundSupport()) {
            return {};
        }
        side.push_back(next);
        current = next.Get();
    }
    return side;
}

// Looks at the piece's own ids only: each link must be empty or live. Whether the neighbours link
// back is not compared.
bool ConstructionController::IsIdSetValid(const Construction& piece) const {
    const auto linkValid = [this](const std::string& id) {
        return id.empty() || IsLive(id);
    };
    return IsLive(piece.Id()) && piece.Id() != piece.PreviousId() && piece.Id() != piece.NextId()
           && linkValid(piece.PreviousId()) && linkValid(piece.NextId());
}

// The registry alone does not answer this, since the entry of a removed piece remains and may lead
// to an object used for a new one.
bool ConstructionController::IsLive(const std::string& id) const {
    return !id.empty() && _constructions.contains(id) && !_removed.contains(id);
}

void ConstructionController::Remove(Construction& piece) {
    // The piece still holds its record, so the reference stays valid after the list lets go of it.
    RemoveRecord(*piece.Container());
    // The factory may hand the object out again for a new piece: nothing of the old one stays.
    _removed.insert(piece.Id());
    _constructionStartMap.erase(piece.Id());
    piece.SetConnected(false);
    piece.SetFinished(false);
}

void ConstructionController::RemoveRecord(const ConstructionContainer& record) {
    std::vector<std::shared_ptr<ConstructionContainer>>& records = Container().constructions;
    std::erase_if(records, [&](const auto& each) { return each.get() == &record; });
    std::vector<std::string>& removedIds = Container().removedIds;
    // A laid piece is gone once its record is, but LoadContainer would add an authored one again
    // unless its id is noted here.
    if (_authoredIds.contains(record.id)
        && std::ranges::find(removedIds, record.id) == removedIds.end()) {
        removedIds.push_back(record.id);
    }
    if (std::shared_ptr<ConstructionContainer> previous = TryGetContainer(record.previousId)) {
        previous->nextId.clear();
    }
    if (std::shared_ptr<ConstructionContainer> next = TryGetContainer(record.nextId)) {
        next->previousId.clear();
    }
}

void ConstructionController::Register(const Engine::Ref<Construction>& piece) {
    _constructions[piece->Id()] = piece;
    _removed.erase(piece->Id());
}

RUNTIME_RECORD_CONVERSIONS(ConstructionController)

void RegisterConstructionControllerComponentTypes() {
    Engine::ComponentTypes::Register<ConstructionController>();
}

}  // namespace Game
