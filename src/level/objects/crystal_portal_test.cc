/*
 * Runs the portal against test receivers and recording services, then reads the sockets' active
 * flags, the fired animator triggers and the recorded sounds, shakes, focuses and pulses.
 * Deliveries on a receiver drive the portal through its subscriptions. Where the camera is free,
 * the cinematic test calls the recorded focus callbacks itself and so decides when the camera
 * arrives and leaves. What a portal should find on enabling must be set on the receivers before
 * NewPortal.
 */
#include "level/objects/crystal_portal.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "level/objects/island_objects_test_support.h"
#include "platform/engine/animator.h"
#include "world/joystick.h"

namespace Game::Testing {
namespace {

using Loomwork::HapticFeedbackType;

// The order matters: sockets are created in it, so kStones[1] is the second flag that Shown
// returns.
constexpr ResourceType kStones[] = {
    ResourceType::UnderwaterCrystal1, ResourceType::UnderwaterCrystal2,
    ResourceType::UnderwaterCrystal3, ResourceType::UnderwaterCrystal4,
    ResourceType::UnderwaterCrystal5};

class CrystalPortalTest : public IslandObjectsTest {
protected:
    CrystalPortalTest() {
        // The portal reaches haptics through a static instance, so a host is built just to
        // register the recording service. The callback may use the recording members because their
        // initializers run before this constructor body.
        auto builder = Halden::AppHost::CreateDefault();
        Halden::AppHostActionExtensions::AddConfigureAction(
            *builder, Halden::AppHostLayer::CommonServiceModules,
            Halden::AppHostAction::Callback("Tests.Sound", [this](Halden::IAppHost& host) {
                Loomwork::Testing::RegisterSoundServices(host, _audio, haptics);
            }));
        _host = builder->Build();
        // The start has to complete synchronously, since the tests use the services right after
        // construction.
        EXPECT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());

        receiver = NewReceiver("PortalReceiver");
        for (ResourceType type : kStones) {
            // One of each type, so the receiver fills with the fifth different stone and not
            // before.
            receiver->sets.push_back(ResourceSet::Create(type, 1));
        }
        bridge = NewReceiver("BridgeReceiver");
        bridge->sets.push_back(ResourceSet::Create(ResourceType::Stone, 10));
        // Gives the island controls something to switch; its Enabled flag tells the tests whether
        // they are hidden.
        joystick = Engine::SceneObject::Create("Stick")->AddComponent<Joystick>();
    }

    // The portal, enabled, with a socket per stone type.
    Engine::Ref<CrystalPortal> NewPortal() {
        auto object = Engine::SceneObject::Create("Portal");
        // OnEnable reads the receivers and the stones, so the object stays inactive until both are
        // set; enabled sooner, the portal would find no receiver and subscribe to nothing.
        object->SetActive(false);
        auto portal = object->AddComponent<CrystalPortal>();
        portal->SetReceivers(receiver, bridge);
        std::vector<PortalStone> stones;
        for (ResourceType type : kStones) {
            auto socket = Engine::SceneObject::Create("Stone", object->Transform());
            sockets.push_back(socket);
            stones.emplace_back(type, socket);
        }
        portal->SetPortalStones(std::move(stones));
        animator = Engine::SceneObject::Create("Door", object->Transform())
                       ->AddComponent<Engine::Animator>();
        // No effect is given, so these tests also cover the portal's branches without one.
        portal->SetParts({}, animator);
        portal->SetSounds(Clip("Rumble"), Clip("DoorMove"), Clip("Click"));
        object->SetActive(true);
        return portal;
    }

    static Engine::Ref<Engine::AudioClip> Clip(const char* name) {
        return Engine::Ref<Engine::AudioClip>(Engine::AudioClip::Create(name, 1));
    }

    // The animator records triggers as hashes, so expected names are hashed before they are
    // compared.
    static std::vector<int> Triggers(std::initializer_list<const char*> names) {
        std::vector<int> hashes;
        for (const char* name : names) {
            hashes.push_back(Engine::Animator::StringToHash(name));
        }
        return hashes;
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& socket : sockets) {
            shown.push_back(socket->ActiveSelf());
        }
        return shown;
    }

    int LightImpacts() const {
        return static_cast<int>(std::count(haptics->feedbacks.begin(), haptics->feedbacks.end(),
                                           HapticFeedbackType::LightImpact));
    }

    std::shared_ptr<Loomwork::Testing::RecordingHapticService> haptics =
        std::make_shared<Loomwork::Testing::RecordingHapticService>();
    Engine::Ref<TestReceiver> receiver;
    Engine::Ref<TestReceiver> bridge;
    Engine::Ref<Joystick> joystick;
    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<Engine::SceneObject>> sockets;

private:
    std::shared_ptr<Loomwork::Testing::RecordingAudioService> _audio =
        std::make_shared<Loomwork::Testing::RecordingAudioService>();
    std::shared_ptr<Halden::IAppHost> _host;
};

TEST_F(CrystalPortalTest, TheStonesDeliveredBeforeShowAndAnOpenedDoorOpensFastOnTheNextVisit) {
    receiver->Deliver(kStones[1], 1);
    receiver->Deliver(kStones[3], 1);
    NewPortal();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_TRUE(animator->FiredTriggers().empty());

    Restart();
    receiver = NewReceiver("PortalReceiver");
    // Nothing is delivered to this receiver, so the flag alone must show all five sockets.
    receiver->full = true;
    bridge = NewReceiver("BridgeReceiver");
    // Drops the references to the first portal's sockets; otherwise Shown would return ten flags
    // instead of five.
    sockets.clear();
    NewPortal();
    EXPECT_EQ(Shown(), (std::vector<bool>(5, true)));
    EXPECT_EQ(animator->FiredTriggers(), Triggers({"FastOpen"}));
    EXPECT_TRUE(worldServices->focuses.empty());
}

TEST_F(CrystalPortalTest, EachStoneClicksIntoItsSocketAndTheBridgeEarnsAGlance) {
    NewPortal();
    receiver->Deliver(kStones[2], 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(services->sfx.size(), 1u);
    EXPECT_EQ(services->sfx[0]->Name(), "Click");

    // Ten is the whole bridge order, so this single delivery raises Full.
    bridge->Deliver(ResourceType::Stone, 10);
    ASSERT_EQ(worldServices->focuses.size(), 1u);
    EXPECT_FLOAT_EQ(worldServices->focuses[0].delay, 0.2f);
    EXPECT_FLOAT_EQ(worldServices->focuses[0].time, 1.0f);
    // Empty callbacks set this glance apart from the opening, which passes both.
    EXPECT_FALSE(worldServices->focuses[0].arrived);
    EXPECT_FALSE(worldServices->focuses[0].finished);
}

TEST_F(CrystalPortalTest, TheLastStoneOpensTheDoorInACinematic) {
    NewPortal();
    for (ResourceType type : kStones) {
        receiver->Deliver(type, 1);
    }
    // The controls go as soon as the last stone is in, before the camera has arrived.
    EXPECT_FALSE(joystick->Enabled());
    ASSERT_EQ(worldServices->focuses.size(), 1u);
    EXPECT_FLOAT_EQ(worldServices->focuses[0].delay, 0);
    EXPECT_FLOAT_EQ(worldServices->focuses[0].time, 7);

    worldServices->focuses[0].arrived();
    EXPECT_EQ(animator->FiredTriggers(), Triggers({"Open"}));
    ASSERT_EQ(services->shakes.size(), 1u);
    EXPECT_EQ(services->shakes[0].type, ShakeType::CrystalPortal);
    EXPECT_FLOAT_EQ(services->shakes[0].power, 1);
    // Checked before a frame is stepped: the rumble has to begin with the arrival itself.
    EXPECT_EQ(services->sfx.back()->Name(), "Rumble");
    // A light pulse on the first frame, then whenever the 0.1 s countdown falls below 0: with
    // frames of 0.05 s on frames 1, 4, 7 and 10.
    StepFrames(10, 0.05f);
    // After a pulse the countdown reads 0.05, then 0, then -0.05. The zero does not count as below
    // 0, so three frames pass between pulses, not two.
    EXPECT_EQ(LightImpacts(), 4);
    // These 100 frames add 5 s to the 0.5 s already stepped, which passes the default door time of
    // 5 s.
    StepFrames(100, 0.05f);
    EXPECT_EQ(services->sfx.back()->Name(), "DoorMove");

    worldServices->focuses[0].finished();
    // Counted after the focus ended, so a single further pulse in the next frames would show that
    // the loop survived.
    const int pulses = LightImpacts();
    StepFrames(4, 0.05f);
    EXPECT_EQ(LightImpacts(), pulses);
    EXPECT_TRUE(joystick->Enabled());
}

TEST_F(CrystalPortalTest, WithTheCameraBusyEveryStepRunsAtOnceAndTheDoorStillOpens) {
    // Must be set before the order is delivered, because the focus request is made during that
    // delivery.
    worldServices->cameraBusy = true;
    NewPortal();
    receiver->DeliverOrder();
    EXPECT_EQ(animator->FiredTriggers(), Triggers({"Open"}));
    EXPECT_EQ(services->shakes.size(), 1u);
    // The vibration stopped before its first frame.
    StepFrames(4, 0.05f);
    // Arrival and end both ran inside the delivery, so the loop was started and stopped with no
    // frame between them.
    EXPECT_EQ(LightImpacts(), 0);
    EXPECT_TRUE(joystick->Enabled());
}

}  // namespace
}  // namespace Game::Testing
