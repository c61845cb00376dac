/*
 * Checks which clip and which haptic pulse the feedback library gives for each game event. The
 * fixture fills the library from JSON so that each record's clip carries the record's own name,
 * and a subscription to started audio sources logs clip names and sources while a recording haptic
 * service logs pulses. A test builds a sound manager when it expects sound, calls the library,
 * compares the logs, and steps a manual clock to see what a delay or time window does.
 */
#include "hud/effects/feedbacks_library.h"

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "extensions/sound/sound_services_test_support.h"
#include "extensions/sound/sound_test_support.h"
#include "hud/effects/audio_point.h"
#include "hud/effects/hud_effects_component_types.h"
#include "platform/engine/audio_mixer.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"
#include "player/character_audio_emitter.h"
#include "production/resource_collector.h"
#include "resources/resource_type.h"
#include "settings/bullet_type.h"
#include "settings/player_character_types.h"
#include "world/view/haptic_sequence_player.h"

namespace Game {
namespace {

using Loomwork::HapticFeedbackType;

// Every record the choosers read, each with a clip named after it and a light pulse; the sets
// hold one record each.
const char* const kRecords[] = {
    "_purchaseItem",      "_purchaseItemDiamond", "_coinCollect",
    "_shellCollect",      "_diamondCollect",      "_baseResourceFeedback",
    "_grainFarm",         "_vegetablesFarm",      "_fruitsShake",
    "_fishHook",          "_shovelUse",           "_fishingRodUse",
    "_bowRelease",        "_fireballAttack",      "_acidAttack",
    "_lightningSpelll18", "_natureSpell27",       "_iceSpelll22",
    "_tankDeath",         "_playerDeath",         "_raidDoorOpen",
    "_raidDoorClose",     "_mineDrillUse",        "_buildBuilding",
    "_chestOpened"};
// With one record per set, whichever entry the library picks gives the set's own name, so sets can
// be compared in the same way as single records.
const char* const kSets[] = {"_woodHit",      "_stoneHit",   "_ironHit",       "_wooshAttacks",
                             "_bipedalDeath", "_otherDeath", "_shurikenThrows"};

// The two logs grow in step: each started source adds one entry to played and one to sources, so
// the same index in both means the same start.
class FeedbacksLibraryTest : public ::testing::Test,
                             protected Tarn::SoundTarnger::Testing::SoundTest {
protected:
    FeedbacksLibraryTest() {
        // Time is made manual before anything is built, so delays advance by the frames a test
        // steps and not by the wall clock.
        Runtime::Clock::UseManualTime();
        nlohmann::json data;
        for (const char* name : kRecords) {
            // Record also registers the clip, so every clip exists before PopulateFromJson below
            // reads the paths.
            data[name] = Record(name);
        }
        for (const char* name : kSets) {
            data[name] = nlohmann::json::array({Record(name)});
        }
        library = Engine::Ref<FeedbacksLibrary>(
            Engine::ScriptableObject::CreateInstance<FeedbacksLibrary>());
        Runtime::PopulateFromJson(data, Runtime::RecordRef(*library));
        // The library and the fixture share this one service object, which is why Pulses() shows
        // what the library sent.
        library->SetHapticService(haptics);
        _started = Engine::AudioSource::Started().Subscribe(
            [this](Engine::AudioSource& source, const Engine::AudioClip& clip) {
                played.push_back(clip.Name());
                // Only the address is kept. It serves for comparison with a source the test holds;
                // nothing here keeps the source alive.
                sources.push_back(&source);
            });
    }

    // The clock is global, so it goes back to system time for whatever test runs next.
    ~FeedbacksLibraryTest() override { Runtime::Clock::UseSystemTime(); }

    // Returns the JSON and, as a side effect, registers the clip. "_coinCollect" gives the path
    // "Sfx/_coinCollect", and the tests expect the clip's Name() to be the part after the slash.
    static nlohmann::json Record(const std::string& name) {
        AddClip("Sfx/" + name, 0.1f);
        return {{"_sfx", "Sfx/" + name}, {"_hapticFallback", "LightImpact"}};
    }

    // Tests that expect a sound call this first, since without a manager a record gives its pulse
    // alone. Several drop the returned reference, so the library has to find the manager by
    // itself.
    Engine::Ref<Tarn::SoundTarnger::SoundTarnger> Manager() {
        auto mixer = std::make_shared<Engine::AudioMixer>();
        Runtime::PopulateFromJson(
            nlohmann::json{{"snapshots", {"Music1", "Music2", "Music1Lowpass", "Music2Lowpass"}}},
            Runtime::RecordRef(*mixer));
        // Loaded, as the manager's mixer is, so that its snapshots are made.
        Engine::Resources::Register("Mixers/Test", [mixer] { return mixer; });
        return Build(Tarn::SoundTarnger::Testing::kAllSources,
                     Engine::Resources::Load<Engine::AudioMixer>("Mixers/Test"));
    }

    std::vector<HapticFeedbackType>& Pulses() { return haptics->feedbacks; }

    // Forgets what was logged but stops nothing: a delayed pulse still pending lands in the
    // emptied log.
    void Clear() {
        played.clear();
        sources.clear();
        Pulses().clear();
    }

    // What one call played: the clip's record name, or "" for none.
    template <class Call>
    std::string PlayedBy(Call call) {
        // Clearing comes before the call and not after it, so a test can still look at sources and
        // Pulses() for this same call. Only the first clip started is reported.
        Clear();
        call();
        return played.empty() ? "" : played.front();
    }

    std::shared_ptr<Loomwork::Testing::RecordingHapticService> haptics =
        std::make_shared<Loomwork::Testing::RecordingHapticService>();
    Engine::Ref<FeedbacksLibrary> library;
    std::vector<std::string> played;
    std::vector<Engine::AudioSource*> sources;

private:
    // Declared last and therefore destroyed first, so the callback, which holds this, is gone
    // before the vectors it writes to.
    Runtime::ScopedSubscription _started;
};

// Each row gets its own manager and source, plays the record once with haptics and once without,
// and then destroys what it made.
TEST_F(FeedbacksLibraryTest, PlayGivesTheSoundAndThePulseByTheRecordsRules) {
    struct Case {
        const char* name;
        bool manager;
        bool muted;
        bool ownSource;
        HapticFeedbackType haptic;
        float delay;
        // When set, globalDelay takes the place of the record's own delay, even when it is 0: the
        // last row has a record delay of 0.3 and still pulses at once.
        bool forceGlobal;
        float globalDelay;
        bool sound;
        int pulsesAtOnce;
        // A running total and not an increment: an undelayed pulse reads 1 and 1, a delayed one 0
        // and 1.
        int pulsesAfterDelay;
    };

    const HapticFeedbackType light = HapticFeedbackType::LightImpact;
    const HapticFeedbackType none = HapticFeedbackType::None;
    // The two rows without a manager differ: the immediate pulse still comes, while the delayed
    // one never does, so a delay depends on the manager.
    const Case cases[] = {
        {"through the manager", true, false, false, light, 0, false, 0, true, 1, 1},
        {"on its own source", true, false, true, light, 0, false, 0, true, 1, 1},
        {"muted: the pulse only", true, true, false, light, 0, false, 0, false, 1, 1},
        {"no manager: the pulse only", false, false, false, light, 0, false, 0, false, 1, 1},
        {"no haptic kind", true, false, false, none, 0, false, 0, true, 0, 0},
        {"a delay", true, false, false, light, 0.3f, false, 0, true, 0, 1},
        {"a delay without manager", false, false, false, light, 0.3f, false, 0, false, 0, 0},
        {"the global delay", true, false, false, light, 0, true, 0.3f, true, 0, 1},
        {"a global delay of 0", true, false, false, light, 0.3f, true, 0, true, 1, 1},
    };
    AddClip("Sfx/Test", 0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Engine::Ref<Tarn::SoundTarnger::SoundTarnger> manager;
        if (c.manager) {
            manager = Manager();
            manager->SetMuteSfx(c.muted);
        }
        // Made in every row, also when it isn't passed to Play, so that the check below can tell
        // that the sound went to some other source.
        auto own = Engine::SceneObject::Create("Own")->AddComponent<Engine::AudioSource>();
        FeedbacksLibrary::Feedback record;
        record._sfx = Engine::Resources::Load<Engine::AudioClip>("Sfx/Test");
        record._hapticFallback = c.haptic;
        record._baseDelay = c.delay;
        // Both settings live on the library, which outlasts the row, so each row sets both and
        // inherits nothing from the one before.
        library->ForceGlobalDelay = c.forceGlobal;
        library->GlobalDelay = c.globalDelay;
        library->Play(record, c.ownSource ? own.Get() : nullptr, true);
        // An assertion that ends the test, because sources.front() below must not be reached with
        // an empty log.
        ASSERT_EQ(played.size(), c.sound ? 1U : 0U);
        if (c.sound) {
            EXPECT_EQ(sources.front() == own.Get(), c.ownSource);
        }
        EXPECT_EQ(Pulses().size(), static_cast<std::size_t>(c.pulsesAtOnce));
        // Two frames of 0.2 s make 0.4 s, enough to pass the 0.3 s delays in the table.
        StepFrames(2, 0.2f);
        EXPECT_EQ(Pulses().size(), static_cast<std::size_t>(c.pulsesAfterDelay));
        Clear();
        // The last argument turns haptics off. Frames are stepped again so that a delayed pulse
        // would show up too.
        library->Play(record, nullptr, false);
        StepFrames(2, 0.2f);
        EXPECT_TRUE(Pulses().empty()) << "no pulse without haptics";
        if (manager) {
            // A manager left over would be there for the next row, and the rows that expect none
            // would fail.
            Engine::Object::Destroy(manager->SceneObject().Get());
        }
        Engine::Object::Destroy(own->SceneObject().Get());
        StepFrame(1);
    }
}

// Playing a record with _delayCollectionFeedback opens a window in which the generic collect
// record loses its pulse but keeps its sound. Records chosen for a specific resource, such as the
// coin, are not affected.
TEST_F(FeedbacksLibraryTest, AMarkedRecordMutesTheGenericCollectPulseForASecond) {
    Manager();
    FeedbacksLibrary::Feedback marked;
    marked._hapticFallback = HapticFeedbackType::Success;
    marked._delayCollectionFeedback = true;
    library->Play(marked, nullptr, true);
    // Drops the marked record's own pulse, so the counts below belong to the two collects.
    Clear();
    library->PlayResourceCollect(ResourceType::Wood);
    library->PlayResourceCollect(ResourceType::Money);
    EXPECT_EQ(played, (std::vector<std::string>{"_baseResourceFeedback", "_coinCollect"}))
        << "both keep their sounds";
    EXPECT_EQ(Pulses().size(), 1U) << "only the coin pulses";
    // Five frames of 0.25 s make 1.25 s, past the window of one second.
    StepFrames(5, 0.25f);
    Clear();
    library->PlayResourceCollect(ResourceType::Stone);
    EXPECT_EQ(Pulses().size(), 1U) << "the window is over";
}

TEST_F(FeedbacksLibraryTest, TheChoosersPickTheRecordOfTheKind) {
    Manager();

    struct Case {
        const char* what;
        std::function<void()> call;
        // The record expected to sound, or "" when the kind must give neither sound nor pulse.
        const char* record;
    };

    FeedbacksLibrary& l = *library;
    // The returned closure copies type, because the parameter is gone by the time the row runs. It
    // holds l by reference, which is fine as the library lives for the whole test.
    auto spend = [&l](ResourceType type) {
        return [&l, type] {
            l.PlayResourceSpend(type);
        };
    };
    auto collect = [&l](ResourceType type) {
        return [&l, type] {
            l.PlayResourceCollect(type);
        };
    };
    auto tool = [&l](CharacterAction action) {
        return [&l, action] {
            l.PlayToolUse(action);
        };
    };
    auto death = [&l](DeathSound kind) {
        return [&l, kind] {
            l.PlayDeathSound(kind);
        };
    };
    // The rows cover the shared choices as well as the single ones: five gems use one purchase
    // record, and a resource without a record of its own, such as SpecialMap, falls back to the
    // base one.
    const Case cases[] = {
        {"spend Diamond", spend(ResourceType::Diamond), "_purchaseItemDiamond"},
        {"spend Sapphire", spend(ResourceType::Sapphire), "_purchaseItemDiamond"},
        {"spend Emerald", spend(ResourceType::Emerald), "_purchaseItemDiamond"},
        {"spend Ruby", spend(ResourceType::Ruby), "_purchaseItemDiamond"},
        {"spend Crystal", spend(ResourceType::Crystal), "_purchaseItemDiamond"},
        {"spend Money", spend(ResourceType::Money), "_purchaseItem"},
        {"spend None", spend(ResourceType::None), ""},
        {"collect Money", collect(ResourceType::Money), "_coinCollect"},
        {"collect Diamond", collect(ResourceType::Diamond), "_diamondCollect"},
        {"collect ShellStar", collect(ResourceType::ShellStar), "_shellCollect"},
        {"collect SpecialMap", collect(ResourceType::SpecialMap), "_baseResourceFeedback"},
        {"collect None", collect(ResourceType::None), ""},
        {"shovel", tool(CharacterAction::UseShovel), "_shovelUse"},
        {"start fishing", tool(CharacterAction::StartFishing), "_fishingRodUse"},
        {"end fishing", tool(CharacterAction::EndFishing), "_fishHook"},
        {"katana", tool(CharacterAction::UseKatana), "_wooshAttacks"},
        {"axe", tool(CharacterAction::UseAxe), ""},
        {"bipedal death", death(DeathSound::Bipedal), "_bipedalDeath"},
        {"tank death", death(DeathSound::Tank), "_tankDeath"},
        {"other death", death(DeathSound::Other), "_otherDeath"},
        {"player death", death(DeathSound::Player), "_playerDeath"},
        {"no death sound", death(DeathSound::None), ""},
        {"raid doors open", [&l] { l.ToggleRaidDoors(true); }, "_raidDoorOpen"},
        {"raid doors close", [&l] { l.ToggleRaidDoors(false); }, "_raidDoorClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlayedBy(c.call), c.record);
        // Every record here has a pulse, so one pulse is due exactly when a record is expected.
        EXPECT_EQ(Pulses().size(), *c.record != '\0' ? 1U : 0U);
        // Moves time on so that no two rows play in the same frame.
        StepFrame(0.5f);
    }
}

// The same harvest is played for a player and for a worker. Both must sound, but the worker's
// sound comes from its own emitter's source and brings no pulse.
TEST_F(FeedbacksLibraryTest, HarvestsSoundByResourceAndOnlyTheHeroPulses) {
    Manager();
    auto heroObject = Engine::SceneObject::Create("Hero");
    auto hero = heroObject->AddComponent<ResourceCollector>();
    auto workerObject = Engine::SceneObject::Create("Worker");
    auto worker = workerObject->AddComponent<ResourceCollector>();
    // The id sets the worker apart from the hero, which keeps its default; the two assertions
    // below confirm that precondition.
    worker->SetId("Worker");
    auto emitter = workerObject->AddComponent<CharacterAudioEmitter>();
    auto voice = workerObject->AddComponent<Engine::AudioSource>();
    emitter->SetSource(voice);
    ASSERT_TRUE(hero->IsPlayer());
    ASSERT_FALSE(worker->IsPlayer());
    const std::pair<ResourceType, const char*> cases[] = {
        {ResourceType::OakWood, "_woodHit"},
        {ResourceType::Marble, "_stoneHit"},
        {ResourceType::IronOrePink, "_ironHit"},
        {ResourceType::Rice, "_grainFarm"},
        {ResourceType::Cotton, "_vegetablesFarm"},
        {ResourceType::Grape, "_fruitsShake"},
        {ResourceType::SpecialMap, "_baseResourceFeedback"}};
    for (const auto& [type, record] : cases) {
        SCOPED_TRACE(record);
        EXPECT_EQ(PlayedBy([&] { library->PlayResourceFarm(type, hero.Get()); }), record);
        EXPECT_EQ(Pulses().size(), 1U);
        EXPECT_NE(sources.front(), voice.Get());
        StepFrame(0.5f);
        EXPECT_EQ(PlayedBy([&] { library->PlayResourceFarm(type, worker.Get()); }), record);
        EXPECT_TRUE(Pulses().empty());
        EXPECT_EQ(sources.front(), voice.Get());
        StepFrame(0.5f);
    }
    // Without a collector a harvest stays silent.
    EXPECT_EQ(PlayedBy([&] { library->PlayResourceFarm(ResourceType::Wood, nullptr); }), "");
}

TEST_F(FeedbacksLibraryTest, ProjectilesAndAbilitiesPlayOnANewAudioPoint) {
    Manager();
    RegisterHudEffectsComponentTypes();
    auto templates = Engine::SceneObject::Create("Templates");
    // The parent is switched off before the template is made below it, so the template itself does
    // not act in the scene.
    templates->SetActive(false);
    auto pointObject = Engine::SceneObject::Create("AudioPoint", templates->Transform());
    auto point = pointObject->AddComponent<AudioPoint>();
    point->SetAudioSource(pointObject->AddComponent<Engine::AudioSource>());
    auto factory = Engine::SceneObject::Create("AudioPoints")->AddComponent<AudioPointFactory>();
    factory->SetTemplate(point);

    EXPECT_EQ(PlayedBy([&] {
                  library->PlayCreateProjectile(BulletType::Arrow, {1, 2, 3});
              }),
              "_bowRelease");
    // Must hold before front() is read on the next line.
    ASSERT_EQ(factory->ActiveProducts().size(), 1U);
    const Engine::Ref<AudioPoint> first = factory->ActiveProducts().front();
    EXPECT_EQ(sources.front(), first->AudioSource().Get());
    EXPECT_EQ(first->Transform().Position(), (Engine::Vector3{1, 2, 3}));

    // A shot without a record still takes a point from the factory. No time has passed, so the
    // arrow's point is active too and the count is 2.
    EXPECT_EQ(PlayedBy([&] {
                  library->PlayCreateProjectile(BulletType::BeholderShot, {0, 0, 0});
              }),
              "")
        << "a point and nothing played";
    EXPECT_EQ(factory->ActiveProducts().size(), 2U);
    EXPECT_EQ(PlayedBy([&] { library->PlayAbilityAttack(AbilityAttackType::LightRing, {}); }),
              "_lightningSpelll18");
    EXPECT_EQ(Pulses().size(), 1U);
    // Thirteen frames of 0.25 s make 3.25 s, just past the 3 s a point stays out.
    StepFrames(13, 0.25f);
    EXPECT_TRUE(factory->ActiveProducts().empty()) << "back in the pool after 3 s";
}

TEST_F(FeedbacksLibraryTest, TheDrillPulsesSixTimesUntilStopped) {
    Manager();
    auto player = Engine::SceneObject::Create("Haptics")->AddComponent<HapticSequencePlayer>();
    player->SetHapticService(haptics);
    EXPECT_EQ(PlayedBy([&] { library->PlayMineDrillUse(); }), "_mineDrillUse");
    StepFrames(10, 0.1f);
    // The whole list is compared, so the count must be exactly six and the LightImpact of the
    // drill's own record must not appear among them.
    EXPECT_EQ(Pulses(), std::vector<HapticFeedbackType>(6, HapticFeedbackType::Success));

    Clear();
    library->PlayMineDrillUse();
    // Stops after 0.2 s, in the middle of the run that took up to 1 s above.
    StepFrames(2, 0.1f);
    library->StopMineDrillUse();
    const std::size_t stopped = Pulses().size();
    StepFrames(10, 0.1f);
    EXPECT_EQ(Pulses().size(), stopped);
    // Makes sure the stop really cut the run short; had all six already come, the check above
    // would pass without proving anything.
    EXPECT_LT(stopped, 6U);
}

TEST_F(FeedbacksLibraryTest, ASimulatedClickPulsesLightly) {
    Manager();
    library->SimulateButtonClick();
    // Comparing the full list also catches a second pulse.
    EXPECT_EQ(Pulses(), std::vector<HapticFeedbackType>{HapticFeedbackType::LightImpact});
}

}  // namespace
}  // namespace Game
