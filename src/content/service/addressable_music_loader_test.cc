/*
 * Runs the loader against a content host with one registered clip and counts links, handles and
 * log lines. Get drives a load to its end by stepping frames, and both tests go through it.
 * Failing loads use keys that were never registered.
 */
#include "content/service/addressable_music_loader.h"

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "extensions/sound/addressables_music_link.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/cancellation.h"

namespace Loomwork {
namespace {

class Player final : public Engine::Behaviour {};

class AddressableMusicLoaderTest : public ::testing::Test,
                                   protected Addressable::Testing::ContentHostTest {
protected:
    AddressableMusicLoaderTest() {
        Content::Addressables::Register("Music/Boss",
                                        [] { return Engine::AudioClip::Create("Boss", 60); });
        StartHost();
        _owner = Engine::SceneObject::Create("Sound")->AddComponent<Player>();
    }

    Engine::Ref<Engine::AudioClip> Get(const std::string& path,
                                       Runtime::CancellationToken token = {}) {
        Runtime::Task<Engine::Ref<Engine::AudioClip>> load =
            _loader.GetMusicAsync(_owner, path, token);
        // Loads advance with the frames, so the task is read only after a few of them.
        StepFrames(4);
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        return load.Result();
    }

    int Links() const {
        int links = 0;
        for (const auto& component : _owner->SceneObject()->Components()) {
            links += std::dynamic_pointer_cast<Tarn::SoundTarnger::AddressablesMusicLink>(component)
                         ? 1
                         : 0;
        }
        return links;
    }

    // Declared before the loader, whose initializer uses it: members are initialized in the order
    // of declaration.
    std::shared_ptr<Loggers::Testing::RecordingLogger> _logger =
        std::make_shared<Loggers::Testing::RecordingLogger>();
    AddressableMusicLoader _loader{true, nullptr, {_logger}};
    Engine::Ref<Engine::Behaviour> _owner;
};

TEST_F(AddressableMusicLoaderTest, ClipsStayLoadedThroughOneLinkPerClip) {
    // An empty path answers none without asking the service, and logs nothing.
    EXPECT_FALSE(Get("").IsSet());
    Engine::Ref<Engine::AudioClip> clip = Get("Music/Boss");
    ASSERT_TRUE(clip);
    // The second request rebinds the same link to a new handle, so one link and one handle remain.
    EXPECT_EQ(Get("Music/Boss"), clip);
    EXPECT_EQ(Links(), 1);
    EXPECT_EQ(Content::Addressables::HandleCount("Music/Boss"), 1);  // the older one released

    Runtime::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // A cancelled request adds no handle, leaves the bound one alone and is not logged.
    EXPECT_FALSE(Get("Music/Boss", cancelled.Token()).IsSet());
    EXPECT_EQ(Content::Addressables::HandleCount("Music/Boss"), 1);
    EXPECT_TRUE(_logger->lines.empty());

    Engine::Object::Destroy(_owner->SceneObject().Get());
    // The frame lets the destruction take effect; the link then gives up its handle and no
    // operation is left.
    StepFrame();
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableMusicLoaderTest, AFailureIsLoggedOnceUntilAnotherPathFails) {
    // The second "Music/A" repeats the last failure and is held back; after "Music/B" it is logged
    // again, making three lines.
    for (const char* path : {"Music/A", "Music/A", "Music/B", "Music/A"}) {
        EXPECT_FALSE(Get(path).IsSet());
    }
    ASSERT_EQ(_logger->lines.size(), 3U);
    // rfind from position 0 tests for a prefix, as the exception's text follows.
    EXPECT_EQ(_logger->lines[0].rfind("Error: Failed to load music.\n", 0), 0U)
        << _logger->lines[0];

    AddressableMusicLoader silent(false, nullptr, {});
    EXPECT_FALSE(silent.ShouldRetry());
}

}  // namespace
}  // namespace Loomwork
