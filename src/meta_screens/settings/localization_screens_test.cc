/*
 * Runs the language list and its notice from the scene files in the source tree, on top of a
 * localization service whose cultures each test picks. The fixture prepares process-wide state
 * first: component types, scenes and the screen manager. A test then calls StartService, and after
 * it Open, because the list takes its rows and current culture from the running service. Clicks
 * are raised straight on the buttons and frames are stepped by hand, so a test can look at a
 * screen between the click and the end of its closing tweens. Outcomes are read from the result
 * callback, the service's culture, the tracked events and the screens still open.
 */
#include "meta_screens/settings/localization_screens.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta_screens/settings/localization_list_item.h"
#include "meta_screens/settings/settings_screen.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture_assets.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "publisher/quill_kit_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/i_localization_provider.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::Localization::LocalizationService;

TEST(LocalizationSelectScreenSnapTest, ARowIsCentredWithTheContentsEndsKeptInView) {
    struct Case {
        float row;
        float viewport;
        float content;
        float offset;
    };

    // Rows lie at negative y below the content's top, and the offset is the row's depth less half
    // the viewport, held between 0 and content less viewport. For row -1500 that is 1500 - 500 =
    // 1000; row -60 gives -440, raised to 0; row -2940 gives 2440, cut to 2000. The last case has
    // content exactly as tall as its view, so the range shrinks to 0.
    for (const Case& each : std::vector<Case>{{-1500, 1000, 3000, 1000},
                                              {-60, 1000, 3000, 0},
                                              {-2940, 1000, 3000, 2000},
                                              // A list shorter than its view stays at its top.
                                              {-250, 1000, 300, 0},
                                              {-500, 1000, 1000, 0}}) {
        EXPECT_EQ(LocalizationSelectScreen::SnapOffset(each.row, each.viewport, each.content),
                  each.offset)
            << each.row << " in " << each.viewport << " over " << each.content;
    }
}

// A provider in a given culture that supports the listed ones and takes any of them.
class ListedCulturesProvider final : public Loomwork::Localization::ILocalizationProvider {
public:
    ListedCulturesProvider(const char* current, std::vector<Runtime::CulturePtr> supported)
        : _current(Runtime::CultureInfo::GetCulture(current))
        , _supported(std::move(supported)) {}

    bool IsReady() const override { return true; }

    // The first listed culture is the default, so the supported list must not be empty.
    Runtime::CulturePtr DefaultCulture() const override { return _supported.front(); }

    Runtime::CulturePtr CurrentCulture() override { return _current; }

    std::vector<Runtime::CulturePtr> SupportedCultures() const override { return _supported; }

    Runtime::Task<> InitializeAsync(Runtime::CancellationToken) override {
        return Runtime::Task<>::CompletedTask();
    }

    // Accepts a culture without checking it against the supported list and reports it from
    // CurrentCulture from then on, which is how a confirmed row becomes visible through the
    // service.
    bool TryChangeCurrentCulture(const Runtime::CulturePtr& culture) override {
        _current = culture;
        return true;
    }

    bool HasLocalizedString(const std::string&) override { return false; }

    // No key has a translation here, so these tests depend on culture names and flags, not on
    // displayed strings.
    std::optional<Loomwork::Localization::LocalizedStringResult>
    GetLocalizedString(const std::string&) override {
        return std::nullopt;
    }

private:
    Runtime::CulturePtr _current;
    std::vector<Runtime::CulturePtr> _supported;
};

// The shipped language screens and flags over a localization service of the test's cultures.
class LocalizationScreensTest : public Loomwork::Localization::Testing::LocalizationTest {
protected:
    LocalizationScreensTest() { SetUpWorld(); }

    // The screen manager is held statically by the layout, so it is cleared here to keep it from
    // outliving the test that installed it.
    ~LocalizationScreensTest() override { Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr); }

    // The process's start for one case of a table.
    static void SetUpWorld() {
        Engine::Tweens::Install();
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::TextureAssets::Register("Textures");
        // Component types are registered ahead of any scene load, since instantiating a scene has
        // to turn its component entries into these classes.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterSettingsScreenComponentTypes();
        AddShippedScene(LocalizationSelectScreen::SceneName);
        AddShippedScene(LocalizationAlertScreen::SceneName);
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        QuillKitInternal::Testing::StartQuillKit();
    }

    // Brings up the host with a provider whose current culture need not be among the supported
    // ones; the fallback and unsupported cases rely on that. The order of `supported` becomes the
    // order of the provider's list.
    void StartService(const char* current, const std::vector<const char*>& supported) {
        std::vector<Runtime::CulturePtr> cultures;
        for (const char* name : supported) {
            cultures.push_back(Culture(name));
        }
        auto config = std::make_shared<Loomwork::Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(
            std::make_shared<ListedCulturesProvider>(current, std::move(cultures)));
        // The config is captured by value, so the builder callback shares ownership of it instead
        // of pointing at this function's local.
        RunHost([config](Halden::IAppHostBuilder& builder) {
            Loomwork::Localization::LocalizationServiceModuleExtensions::AddLocalizationService(
                builder, config);
        });
    }

    // The file is parsed once, at registration, and the load callback keeps the parsed scene
    // alive. Each load instantiates it afresh, so a scene can be opened again after it was closed.
    static void AddShippedScene(const char* name) {
        std::ifstream file(SourceTree::Assets() / "scenes" / (std::string(name) + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        std::shared_ptr<const Engine::SceneFile> scene = Engine::SceneFile::Parse(name, text.str());
        Engine::SceneManager::AddSceneToApplication(name, [scene](Engine::Scene loaded) {
            for (const auto& root : scene->Instantiate(loaded, nullptr)) {
                Loomwork::UI::UIScreenBase::Parts parts =
                    Loomwork::UI::Testing::QuietScreenParts(*root);
                // Parts go only to a root that carries one of the two screens; for other roots
                // they are dropped.
                if (const auto list = root->GetComponent<LocalizationSelectScreen>()) {
                    list->SetParts(std::move(parts));
                } else if (const auto notice = root->GetComponent<LocalizationAlertScreen>()) {
                    notice->SetParts(std::move(parts));
                }
            }
        });
    }

    // The default of six frames of 0.1 s is 0.6 s, twice the list's 0.3 s AnimationSeconds, so one
    // call carries an opening or a closing to its end.
    static void Step(int frames = 6) {
        for (int frame = 0; frame < frames; ++frame) {
            StepFrame(0.1f);
        }
    }

    // Opens the list; `chosen` hears its result.
    Engine::Ref<LocalizationSelectScreen> Open() {
        LocalizationSelectScreen::Show([this](const Runtime::CulturePtr& culture) {
            // A null culture is stored as an empty string, which keeps "closed with no culture"
            // apart from an unset `_chosen`, meaning that the callback has not run.
            _chosen = culture ? culture->Name() : "";
        });
        Step();
        return Loomwork::UI::UIScreenLayout::FindScreen<LocalizationSelectScreen>();
    }

    // The path is relative to `root`. The click is raised directly on the button's event, with no
    // pointer input involved. A failed ASSERT_NE leaves only this helper, so the calling test
    // carries on after it.
    static void Press(const Engine::SceneObject& root, const std::string& path) {
        const Engine::Transform* found = root.Transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->SceneObject()->GetComponent<Loomwork::UI::LoomButton>()->OnClick.Raise();
    }

    // Gives "none" both when the flag object is switched off and when its image has no sprite. The
    // flag child itself must exist in the row.
    static std::string Flag(const LocalizationListItem& row) {
        const Engine::Transform* flag = row.SceneObject()->Transform().Find("LanguageRowFlag");
        const auto image = flag->SceneObject()->GetComponent<Engine::UI::Image>();
        return flag->SceneObject()->ActiveSelf() && image->Sprite() ? image->Sprite()->Name()
                                                                    : "none";
    }

    // Joins the two extra fields of each "localization-issue" event with a space, so an expected
    // entry reads as the message followed by its JSON text.
    static std::vector<std::string> Issues() {
        std::vector<std::string> issues;
        for (const auto& event : QuillKitInternal::Testing::TrackedEvents("localization-issue")) {
            issues.push_back(event.extra1 + " " + event.extra2);
        }
        return issues;
    }

    // Written by the callback passed in Open; unset until the list has reported a result.
    std::optional<std::string> _chosen;
};

// Covers the three ways a current row is found. With "pt-BR" in use, both "pt-PT" and "pt-AO"
// share the language, and the earlier "pt-PT" must win and be reported. With "ja-JP" no row
// matches, so an empty `marked` stands for no current row, and a different issue is expected.
TEST_F(LocalizationScreensTest, TheCurrentRowIsTheCultureElseTheFirstOfItsLanguageElseNone) {
    struct Case {
        const char* current;
        std::vector<const char*> supported;
        const char* marked;
        std::vector<std::string> issues;
    };

    bool first = true;
    for (const Case& each : std::vector<Case>{
             {"ar", {"en-US", "ar"}, "ar", {}},
             {"pt-BR",
              {"en-US", "pt-PT", "pt-AO"},
              "pt-PT",
              {"used fallback language {\n    \"fallbackCulture\": \"pt-PT\",\n"
               "    \"currentCulture\": \"pt-BR\",\n    \"qkCurrentCulture\": \"en\"\n}"}},
             {"ja-JP",
              {"en-US", "ar"},
              "",
              {"language not supported {\n    \"currentCulture\": \"ja-JP\",\n"
               "    \"qkCurrentCulture\": \"en\"\n}"}}}) {
        // The fixture's constructor has already set up the world for the first case. Later ones
        // restart and set it up again, so that the service, screens and tracked events of one case
        // do not leak into the next.
        if (!first) {
            Restart();
            SetUpWorld();
        }
        first = false;
        StartService(each.current, each.supported);
        const auto screen = Open();
        ASSERT_TRUE(screen) << each.current;
        ASSERT_EQ(screen->Rows().size(), each.supported.size());
        const auto& current = screen->CurrentItem();
        EXPECT_EQ(current ? current->Culture()->Name() : "", each.marked) << each.current;
        // The selection starts on the current row; in the "ja-JP" case both references are empty
        // and still compare equal.
        EXPECT_EQ(screen->SelectedItem(), current);
        for (const auto& row : screen->Rows()) {
            EXPECT_EQ(row->IsCurrent(), row == current) << row->Culture()->Name();
            EXPECT_EQ(row->ShownScheme().CheckVisible, row == current);
        }
        EXPECT_EQ(Issues(), each.issues) << each.current;

        // Nothing chosen, or the current row again: the list closes with no culture.
        Press(*screen->SceneObject(), "LanguagesWindow/LanguagesConfirmButton");
        Step();
        // An unset optional never equals "", so this also proves that the callback ran.
        EXPECT_EQ(_chosen, "") << each.current;
        EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<LocalizationSelectScreen>());
        EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<LocalizationAlertScreen>());
        EXPECT_EQ(LocalizationService::Instance().CurrentCulture()->Name(), each.current);
        // Cleared so that the next case cannot pass on this one's result.
        _chosen.reset();
    }
}

TEST_F(LocalizationScreensTest, RowsShowTheFlagOfTheirCultureElseOfTheirLanguage) {
    StartService("en-US", {"en-US", "ar-EG", "fr-CA"});
    const auto screen = Open();
    ASSERT_TRUE(screen);
    std::vector<std::string> flags;
    for (const auto& row : screen->Rows()) {
        flags.push_back(row->SceneObject()->Name() + " " + Flag(*row));
    }
    // "en-US" has a flag of its own, under the lower-case name "en-us". "ar-EG" has none and falls
    // back to the language's "ar", while "fr-CA" finds neither and shows no flag.
    EXPECT_EQ(flags, (std::vector<std::string>{"Language_en-US en-us", "Language_ar-EG ar",
                                               "Language_fr-CA none"}));
}

TEST_F(LocalizationScreensTest, ConfirmingAnotherRowSwitchesTheCultureAndShowsTheNotice) {
    StartService("en-US", {"en-US", "ar"});
    const auto screen = Open();
    ASSERT_TRUE(screen);
    // The same row is pressed twice to show that a repeated press keeps it selected instead of
    // toggling it off.
    Press(*screen->SceneObject(),
          "LanguagesWindow/LanguagesList/LanguagesViewport/Languages/Language_ar");
    Press(*screen->SceneObject(),
          "LanguagesWindow/LanguagesList/LanguagesViewport/Languages/Language_ar");
    EXPECT_EQ(screen->SelectedItem()->Culture()->Name(), "ar");
    // Selection and the current mark are separate: the "en-US" row loses the first but keeps the
    // second until a confirm.
    EXPECT_FALSE(screen->Rows().front()->IsSelected());
    EXPECT_TRUE(screen->Rows().front()->IsCurrent());

    // A second confirm or a back press while it closes changes nothing.
    Press(*screen->SceneObject(), "LanguagesWindow/LanguagesConfirmButton");
    // Checked before any frame is stepped, because the switch must happen within the click itself
    // and not after the closing tweens.
    EXPECT_EQ(LocalizationService::Instance().CurrentCulture()->Name(), "ar");
    Press(*screen->SceneObject(), "LanguagesWindow/LanguagesConfirmButton");
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    Step();
    // The back press would have closed the list with no culture, so "ar" here shows that the first
    // result was kept.
    EXPECT_EQ(_chosen, "ar");
    const auto notice = Loomwork::UI::UIScreenLayout::FindScreen<LocalizationAlertScreen>();
    ASSERT_TRUE(notice);

    // The notice ignores the back button and closes by its OK.
    Loomwork::BackButtonPressedEventArgs noticeBack;
    notice->OnBackButtonPressed(noticeBack);
    EXPECT_EQ(noticeBack.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    Press(*notice->SceneObject(), "LanguageAlertWindow/LanguageAlertOkButton");
    Step();
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<LocalizationAlertScreen>());
}

}  // namespace
}  // namespace Game
