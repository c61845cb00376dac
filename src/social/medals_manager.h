#pragma once

// The player's medal collection: built from the save at start, medals granted (presented one
// at a time, queued in the save while the game is busy, silently once the queue is full),
// featured in nine slots and unfeatured, the medals not yet looked at, and the featured medals
// in the public profile's text form. A component of the first scene, started and stopped by the
// game manager; the pending grants are looked at once a second of game time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "social/medals_codec.h"

namespace Game {

class LotteryAndMedalsArea;
class Medal;
class MedalFactory;
class MedalsSettings;
struct MedalSaveData;

enum class MedalEquipResult : std::int32_t {
    Success = 0,
    AlreadyEquipped = 1,
    CollectionFull = 2
};

class MedalsManager final : public Engine::Behaviour {
public:
    MedalsManager();
    ~MedalsManager() override;

    // The first manager among the loaded scene objects, or null.
    static Engine::Ref<MedalsManager> Instance();

    // Raised after every change of a featured slot.
    Runtime::Event<> EquippedCollectionUpdated;
    // Raised with the number of owned medals not yet seen, after every grant and look.
    Runtime::Event<int> UnseenMedalsCountChanged;
    // Raised when a grant is queued in the save (id, grade).
    Runtime::Event<const std::string&, std::int32_t> MedalQueued;
    // Raised when a medal joins the collection.
    Runtime::Event<const Medal&> MedalGranted;

    // Builds the collection from `save` (kept) and starts looking at the pending grants.
    void Init(std::shared_ptr<LotteryAndMedalsArea> save, const MedalsSettings& settings);
    // Stops looking, drops every listener and the collection.
    void Deinit();

    bool IsInited() const { return _save != nullptr; }

    // The settings the collection was built from; null before Init and after Deinit.
    const MedalsSettings* Settings() const;

    const std::vector<std::shared_ptr<Medal>>& PlayerMedals() const { return _playerMedals; }

    const FeaturedMedals& FeaturedCollection() const { return _featured; }

    static constexpr std::size_t FeaturedSlotsCount() { return kFeaturedSlotsCount; }

    const std::vector<MedalSaveData>& PendingMedals() const;

    // A grant presentation is shown and not closed yet.
    bool DisplayRequested() const { return _displayRequested; }

    void GrantMedal(const std::string& id, std::int32_t level);

    // `slotId` -1 takes the lowest free slot.
    MedalEquipResult TryEquipMedal(const std::shared_ptr<Medal>& medal, std::int32_t slotId);
    void UnEquipMedal(const std::shared_ptr<Medal>& medal);

    // Null, after an error, outside 0 to 8.
    std::shared_ptr<Medal> GetMedalAtSlot(std::int32_t slotId) const;
    bool HasAnyEquippedMedals() const;
    std::shared_ptr<Medal> GetFirstEquippedMedal() const;

    void MarkMedalAsSeen(const std::shared_ptr<Medal>& medal);
    bool HasUnseenMedals() const;
    // The highest unseen grade is at least the lowest featured one.
    bool HasUnseenMajorMedals() const;

    // Counts an opening of the collection screen in the save and reports it with every owned
    // medal and its slot.
    void TrackCollectionOpened();
    // Counts an opening of the preview screen in the save and reports it with its medal.
    void TrackPreviewOpened(const Medal& medal);

    bool TutorialCompleted() const;
    void TryCompleteTutorial();

    [[nodiscard]] std::vector<std::string> GetEncodedEquippedMedals() const;
    // The local player's live slots for `isPlayer`, else the entries decoded.
    [[nodiscard]] FeaturedMedals DecodeEquippedMedals(const std::vector<std::string>& entries,
                                                      bool isPlayer) const;

    // The pending check: at most one queued grant is started once granting is possible.
    void CheckPendingMedals();

protected:
    void Update() override;

    void OnDestroy() override { Deinit(); }

private:
    bool IsGrantingPossible() const;
    void AddToCollection(const std::shared_ptr<Medal>& medal, bool silent);
    void AfterEquipChange(const Medal& medal);
    void SaveMedal(const Medal& medal);
    void RaiseUnseenCount();
    void GrantNextPending();
    std::shared_ptr<Medal> FindOwned(const std::string& id) const;
    void Track(const std::string& event, const Medal& medal, std::optional<int> slot) const;

    std::shared_ptr<LotteryAndMedalsArea> _save;
    std::unique_ptr<MedalFactory> _factory;
    std::vector<std::shared_ptr<Medal>> _playerMedals;
    FeaturedMedals _featured{};
    bool _displayRequested = false;
    float _pendingCheckTime = 0;
};

RUNTIME_TYPE_NAME(MedalsManager, "Game.MedalsManager");

void RegisterMedalsManagerComponentTypes();

}  // namespace Game
