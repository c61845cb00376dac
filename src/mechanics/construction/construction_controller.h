#pragma once

// The level's owner of its pipe and conveyor pieces: it builds them from the authored records
// when the level starts, keeps them by id, walks every chain from its start piece, tells which
// pieces are connected to a start and whether a chain is finished (it runs from a start to an
// end piece), installs and removes pieces, destroys pieces left hanging without support, answers
// the install popup's questions and keeps the deconstruction mode. Every change of a chain goes
// to the components on its own object (the pipe flows) and to listeners (the conveyors).
//
// Walks stop at a broken link (an unknown or removed piece, a piece linked to itself, a link
// that leads back to a piece already walked) with the line "Construction <id> was wrong
// PreviousId <prev> or <next>"; the part before the break stays usable. A removed piece stays
// in the registry but counts as unknown, so a second removal does nothing.
//
// The level's records go to the save (under the scene's name) at the first install or removal,
// so laid pieces and removed ones stay as they were across runs; pieces authored after that
// join the saved ones. Saved records that cannot stand in a level (no id, a position or turn
// that is not finite, more than kMaxSavedPieces) are left out with one error line.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/framework/singleton.h"
#include "mechanics/construction/construction.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
struct RaycastHit;
}  // namespace Engine

namespace Game {

using ConstructionSequence = std::vector<Engine::Ref<Construction>>;

// Behaviour on the controller's object told of every chain change.
class ConstructionControllerComponent : public Engine::Behaviour {
public:
    virtual void ConstructionSequenceChanged(const ConstructionSequence& sequence) = 0;
};

RUNTIME_TYPE_NAME(ConstructionControllerComponent, "Game.ConstructionControllerComponent");

class ConstructionController final : public Loomwork::Singleton<ConstructionController> {
public:
    static constexpr std::size_t kMaxSavedPieces = 4096;

    Runtime::Event<bool> ModeChanged;
    Runtime::Event<> Initialized;
    Runtime::Event<const std::string&, bool> ConstructionFinished;
    Runtime::Event<const std::string&, const ConstructionSequence&> ConstructionSequenceUpdated;

    // The pieces a type may be followed or joined by: pipes by pipes, conveyors by conveyors.
    [[nodiscard]] static bool IsCompatible(ConstructionType first, ConstructionType second);

    // The first type of the type's set.
    [[nodiscard]] static ConstructionType GetDefaultCompatible(ConstructionType type);

    // The painted resource that builds a piece like this one; None for an unpainted piece.
    [[nodiscard]] static ResourceType ConstructionToResourceType(const Construction& piece);

    // The level's records: the saved ones, or the authored ones while nothing was laid or
    // removed; taken up on first use.
    ConstructionLevelContainer& Container();

    // A removed piece stays listed, marked, until its id comes back with a new piece.
    [[nodiscard]] Engine::Ref<Construction> TryGetConstruction(const std::string& id) const;
    // Whether the id names a piece that is listed and not removed.
    [[nodiscard]] bool IsLive(const std::string& id) const;
    [[nodiscard]] std::shared_ptr<ConstructionContainer> TryGetContainer(const std::string& id);
    [[nodiscard]] Engine::Ref<Construction>
    TryGetConstractionStart(const Construction& piece) const;
    // The chain's last sequence, or null.
    [[nodiscard]] const ConstructionSequence*
    GetConstructionSequence(const std::string& startId) const;
    [[nodiscard]] bool IsConstructionFinished(const std::string& startId) const;

    // Every chain's last sequence by its start piece's id.
    const std::unordered_map<std::string, ConstructionSequence>& Sequences() const {
        return _constructionSequenceMap;
    }

    // The record of the piece `hit` met when a piece of `activeType` and `activeColor` probing
    // along `ray` may join it: not a start, the same colour, a compatible shape, facing the ray
    // within 0.1 degree with its entry face within 0.1 of the hit point.
    [[nodiscard]] std::shared_ptr<ConstructionContainer> CanConnect(ConstructionType activeType,
                                                                    ConstructionColor activeColor,
                                                                    const ConstructionRay& ray,
                                                                    const Engine::RaycastHit& hit);

    // A new piece after `previousId`, joining `nextRecord` when given; its chain is updated.
    // Null, with every record as it was, when the type has no template.
    Engine::Ref<Construction> Install(ConstructionType type, ConstructionColor color,
                                      const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation,
                                      const std::string& previousId,
                                      const std::shared_ptr<ConstructionContainer>& nextRecord);

    // Removes the piece, then destroys with their drops the sides of it that no longer rest on
    // anything; nothing for an unknown or removed id.
    void Uninstall(const std::string& id);

    bool DeconstructionMode() const { return _deconstructionMode; }

    // A change raises ModeChanged.
    void SetDeconstructionMode(bool value);

    bool ConstructionAvailable() const { return _constructionAvailable; }

    bool DeconstructionAvailable() const { return _deconstructionAvailable; }

    template <class Self = ConstructionController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_constructionAvailable", &Self::_constructionAvailable),
                          Field("_deconstructionAvailable", &Self::_deconstructionAvailable)};
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The level's saved records, or null.
    ConstructionLevelContainer* SavedContainer() const;
    // Takes up the saved records with the authored ones they lack, or the authored ones.
    void LoadContainer();
    // From the first change on, the save holds the level's records.
    void KeepInSave();
    // Rebuilds the chain of `start` (a start piece) and tells everyone.
    void ConstructionSequenceChanged(const Engine::Ref<Construction>& start);
    // The last piece reached walking back from `piece`.
    Engine::Ref<Construction> GetStart(const Engine::Ref<Construction>& piece) const;
    // The valid pieces after (or before) `piece` up to the chain's end or a break; empty as soon
    // as one of them has ground support.
    ConstructionSequence HangingSide(const Construction& piece, bool forward) const;
    bool IsIdSetValid(const Construction& piece) const;
    // Unlinks the piece's record and marks the piece removed.
    void Remove(Construction& piece);
    void RemoveRecord(const ConstructionContainer& record);
    void Register(const Engine::Ref<Construction>& piece);

    bool _constructionAvailable = true;
    bool _deconstructionAvailable = true;
    bool _deconstructionMode = false;
    bool _containerLoaded = false;
    // The authored records while the save holds none of the level.
    std::optional<ConstructionLevelContainer> _container;
    std::unordered_set<std::string> _authoredIds;
    std::unordered_map<std::string, Engine::Ref<Construction>> _constructions;
    std::unordered_set<std::string> _removed;
    // Piece id to the id of the start piece of the chain it is connected to.
    std::unordered_map<std::string, std::string> _constructionStartMap;
    std::unordered_map<std::string, ConstructionSequence> _constructionSequenceMap;
    std::vector<std::string> _finishedConstructions;
    std::vector<Engine::Ref<ConstructionControllerComponent>> _components;
};

RUNTIME_TYPE_NAME(ConstructionController, "Game.ConstructionController");

// The conversions of the controller's fields compile once, in construction_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionController);

}  // namespace Game
