/*
 * Checks the view library against the shipped content, and the colour schemes against small scenes
 * built by hand. The library tests share a fixture that brings a content service up first; their
 * loads then advance by stepping frames, and a task is inspected only after that. The colour test
 * needs no content service: it reads a scheme from JSON, queries it directly, then applies it to a
 * plain and a gradient element.
 */
#include "events/game_events_view_library.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/service/common_addressable_service_runtime.h"
#include "content/service/content_service_test_support.h"
#include "events/game_events_view_library_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

using Loomwork::Addressable::CommonAddressableService_Runtime;
using enum GameEventScreenColoredElementsGroupType;
using enum GameEventScreenColoredElementType;

// The shipped content (the built-in catalogue and the event's bundle) as the server's, and the
// built-in view library.
class GameEventsViewLibraryTest : public ::testing::Test,
                                  protected Loomwork::Addressable::Testing::ContentTest {
protected:
    // The looks are served before the service is configured and run, so that its start-up can find
    // them. EXPECT is used because the ASSERT macros return from the function, which a constructor
    // doesn't allow.
    GameEventsViewLibraryTest() {
        Testing::ServeShippedEventLooks();
        service->Configure({});
        Runtime::Task<> run = service->RunAsync({}, {});
        StepFrames(3);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
    }

    // Initialised after the ContentTest base and before the constructor body, which already uses
    // it.
    std::shared_ptr<CommonAddressableService_Runtime> service =
        std::make_shared<CommonAddressableService_Runtime>();
};

TEST_F(GameEventsViewLibraryTest, TheBuiltInLibraryResolvesTheEventsUiContent) {
    const Engine::Ref<GameEventsViewLibrary>& library = GameEventsViewLibrary::Instance();
    ASSERT_TRUE(library);
    const GameEventViewSettings* fair = library->ViewSettingsByEventId("spring_fair");
    ASSERT_NE(fair, nullptr);
    EXPECT_EQ(library->ViewSettingsByEventId("summer_cup"), nullptr) << "an event without looks";

    // The task makes progress while frames are stepped, so its result is read only after
    // completion has been asserted.
    Runtime::Task<Engine::Ref<GameEventViewContent>> load = fair->GetUIContentAsync(*service, {});
    StepFrames(8);
    ASSERT_TRUE(load.IsCompletedSuccessfully())
        << (load.IsFaulted() ? Loomwork::Addressable::Testing::Message(load.Exception()) : "");
    const Engine::Ref<GameEventViewContent> content = load.Result();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->ColorScheme(), GameEventScreenColorScheme::Blue);
    EXPECT_EQ(content->SectionConfigs().size(), 4u);
    EXPECT_FALSE(content->GetSectionConfig(GameEventScreenSectionType::MinePass)->useInfoButton);
    EXPECT_TRUE(content->GetSectionConfig(GameEventScreenSectionType::Pass)->useSectionGradients);
    EXPECT_TRUE(content->LogoObject());
    EXPECT_FLOAT_EQ(content->WidgetBackgoundWidth(), 105);
    EXPECT_TRUE(content->EventStoreProductPreviewOverrides().FindProductOverrideView("x")
                == nullptr);
    // The event's scheme is in the library.
    ASSERT_NE(library->ScreenColorDataByScheme(content->ColorScheme()), nullptr);
    // A scheme without an entry gives null, not a default scheme.
    EXPECT_EQ(library->ScreenColorDataByScheme(GameEventScreenColorScheme::Sakura), nullptr);
}

TEST_F(GameEventsViewLibraryTest, AMissingOrCancelledLoadFailsTheTask) {
    GameEventViewSettings missing;
    // The settings have no setters, so the private fields are filled through the names listed in
    // Fields().
    ASSERT_TRUE(
        Runtime::PopulateFromJsonText(R"({"_id": "gone", "_uiContent": "ev_ui_gone"})", missing));
    Runtime::Task<Engine::Ref<GameEventViewContent>> failed =
        missing.GetUIContentAsync(*service, {});
    // The call itself doesn't throw for the unknown key; the coroutine stores the exception in its
    // task.
    StepFrames(8);
    EXPECT_TRUE(failed.IsFaulted());

    Runtime::CancellationTokenSource cancel;
    // Cancelled before the load begins, so the token is already set when the service receives it.
    cancel.Cancel();
    Runtime::Task<Engine::Ref<GameEventViewContent>> cancelled =
        GameEventsViewLibrary::Instance()
            ->ViewSettingsByEventId("spring_fair")
            ->GetUIContentAsync(*service, cancel.Token());
    StepFrames(8);
    // Either ending is accepted, since the service may report the cancellation in its own way
    // before the loader's check is reached; what matters is that no content comes back.
    EXPECT_TRUE(cancelled.IsCanceled() || cancelled.IsFaulted());
    EXPECT_FALSE(cancelled.IsCompletedSuccessfully());
}

TEST(GameEventScreenColorsTest, ElementsTakeTheSchemesColoursAndKeepTheirOwnWithoutThem) {
    GameEventScreenColorSchemeData scheme;
    // Two entries share the slot Footer, MainColor0 with different colours, so the look-up has to
    // choose between them.
    ASSERT_TRUE(
        Runtime::PopulateFromJsonText(R"({"_colorScheme": "Easter", "_coloredElementGroups": [
        {"_groupType": "Footer", "_coloredElements": [
            {"colorType": "MainColor0", "color": {"r": 0.2, "g": 0.4, "b": 0.6, "a": 1}},
            {"colorType": "MainColor0", "color": {"r": 1, "g": 0, "b": 0, "a": 1}}]}]})",
                                      scheme));
    // Starts as transparent black, so finding white after the miss proves that a failed look-up
    // overwrites the output.
    Engine::Color color{0, 0, 0, 0};
    EXPECT_FALSE(scheme.TryGetElementColor(TabBar, MainColor0, color));
    EXPECT_EQ(color, Engine::Color::White());
    // The other kind of miss: the Footer group exists but has no entry for this type, whereas
    // TabBar had no group at all.
    EXPECT_FALSE(scheme.TryGetElementColor(Footer, StrokeColor0, color));
    ASSERT_TRUE(scheme.TryGetElementColor(Footer, MainColor0, color));
    EXPECT_EQ(color, (Engine::Color{0.2f, 0.4f, 0.6f, 1}));  // the first of the slot

    // Declared before the scene objects, so it is destroyed after the local references to them.
    Engine::Testing::SceneTest sceneTest;
    auto object = Engine::SceneObject::Create("Element");
    auto image = object->AddComponent<Engine::UI::Image>();
    // This grey differs from the scheme's colour and from the white of a failed look-up, so the
    // check below would notice if that white were applied.
    image->SetColor({0.9f, 0.9f, 0.9f, 1});
    auto plain = object->AddComponent<GameEventScreenColorElement>();
    plain->SetGraphic(image);
    plain->SetSlot(TabBar, MainColor0);
    plain->TryApplyColorScheme(scheme);
    EXPECT_EQ(image->Color(), (Engine::Color{0.9f, 0.9f, 0.9f, 1}));  // kept
    plain->SetSlot(Footer, MainColor0);
    plain->TryApplyColorScheme(scheme);
    EXPECT_EQ(image->Color(), (Engine::Color{0.2f, 0.4f, 0.6f, 1}));

    auto gradientObject = Engine::SceneObject::Create("Gradient");
    auto gradient = gradientObject->AddComponent<Loomwork::UI::LinearSimpleGradientImage>();
    // The two ends start with different alphas, 1 and 0.2. Applying the scheme colour, whose alpha
    // is 1, replaces red, green and blue in both, yet the second end stays at 0.2: each end keeps
    // its own alpha.
    gradient->SetGradientColorOne({1, 1, 1, 1});
    gradient->SetGradientColorTwo({1, 1, 1, 0.2f});
    auto element = gradientObject->AddComponent<GameEventScreenGradientColorElement>();
    element->SetGradientImage(gradient);
    element->SetSlot(Footer, MainColor0);
    element->TryApplyColorScheme(scheme);
    EXPECT_EQ(gradient->GradientColorOne(), (Engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(gradient->GradientColorTwo(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.2f}));
    // Both elements now hold the slot Footer, MainColor0, and they count as the same although
    // their component types and images differ.
    EXPECT_TRUE(element->SameAs(*plain));
}

}  // namespace
}  // namespace Game
