/*
 * Runs localized text modules on scene objects against an in-memory provider and checks what the
 * text component ends up showing. The fixture prepares strings and settings, StartService hands
 * them to a host, and AddModule builds one label; a test then changes the module or the culture
 * and steps frames. Timing is part of what is checked: an unforced change shows only after
 * StepFrame, a forced one without it.
 */
#include "ui/widgets/localization/localized_text_module.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"

namespace Loomwork::Localization {
namespace {

using Engine::UI::FontStyles;
using Engine::UI::TextAnchor;

class LocalizedTextModuleTest : public Testing::LocalizationTest {
protected:
    LocalizedTextModuleTest() {
        auto provider = std::make_shared<InMemoryLocalizationProvider>();
        provider->SetLocalizedStrings("en-US", {{"hello_key", "Hello"},
                                                {"bye_key", "Goodbye"},
                                                {"mixed_key", "hELLO wORLD"},
                                                {"count_key", "{0} left"}});
        // Arabic has only hello_key, so the other keys exercise the fall back to English while the
        // culture is "ar".
        provider->SetLocalizedStrings("ar", {{"hello_key", "مرحبا"}});
        _config->SetLocalizationProvider(provider);
        _config->LanguageSettings().Add(std::make_shared<LanguageSettings>(
            "ar", std::vector<FontOverride>{FontOverride(_defaultFont, _arabicFont, 1.5f)}));
    }

    // Hands over _config as it stands, so a test that needs another setting, such as key return
    // off, changes it before this call.
    void StartService() {
        RunHost([this](Halden::IAppHostBuilder& builder) {
            LocalizationServiceModuleExtensions::AddLocalizationService(builder, _config);
        });
    }

    // A scene text of size 25 in the default font, with a localized text module.
    Engine::Ref<LocalizedTextModule> AddModule(int fontSize = 25,
                                               const std::string& sceneText = "Scene text") {
        // The object is active, so adding the module enables it at once. The scene text, font and
        // size must therefore be set before that, or the module would capture the wrong ones.
        Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Label");
        // Each call points _text at the newest label; an earlier one is reached only through its
        // own module.
        _text = object->AddComponent<Engine::UI::UIText>();
        _text->SetText(sceneText);
        _text->SetFont(_defaultFont);
        _text->SetFontSize(fontSize);
        return object->AddComponent<LocalizedTextModule>();
    }

    // Member initializers run before the constructor body, which already uses both fonts and
    // _config.
    Engine::Ref<Engine::Font> _defaultFont = Engine::Font::Load("Fonts/Default");
    Engine::Ref<Engine::Font> _arabicFont = Engine::Font::Load("Fonts/Arabic");
    std::shared_ptr<LocalizationServiceConfig> _config =
        std::make_shared<LocalizationServiceConfig>();
    Engine::Ref<Engine::UI::UIText> _text;
};

TEST_F(LocalizedTextModuleTest, KeysShowOnTheNextFrameOrAtOnceWhenForced) {
    StartService();
    // An empty scene text leaves the module without a key; any other text would be taken as the
    // key.
    auto module = AddModule(25, "");
    EXPECT_EQ(_text->Text(), "");  // no key yet

    module->SetKey("hello_key");
    EXPECT_EQ(_text->Text(), "");
    StepFrame();
    EXPECT_EQ(_text->Text(), "Hello");

    module->SetKey("bye_key", true);
    EXPECT_EQ(_text->Text(), "Goodbye");

    module->SetText("Custom");
    EXPECT_EQ(module->Text(), "Custom");
    StepFrame();
    EXPECT_EQ(_text->Text(), "Custom");
    module->SetText("");
    StepFrame();
    EXPECT_EQ(_text->Text(), "Goodbye");
    // With the custom text gone, Text() reads the text component, so this holds only once the
    // frame has redrawn it.
    EXPECT_EQ(module->Text(), "Goodbye");

    // A disabled module refuses even a forced redraw. The new key stays pending and is drawn on
    // enabling, with no frame step needed.
    module->SetEnabled(false);
    module->SetKey("hello_key", true);
    StepFrame();
    EXPECT_EQ(_text->Text(), "Goodbye");
    module->SetEnabled(true);
    EXPECT_EQ(_text->Text(), "Hello");
}

TEST_F(LocalizedTextModuleTest, AScenesTextWithoutAKeyIsTheKeyUnlessOneWasGiven) {
    StartService();
    auto module = AddModule(25, "bye_key");
    EXPECT_EQ(module->Key(), "bye_key");
    EXPECT_EQ(_text->Text(), "Goodbye");
    ASSERT_TRUE(Service().SetCurrentCulture("ar"));
    StepFrame();
    EXPECT_EQ(_text->Text(), "Goodbye") << "the English text stands in for a missing one";

    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Hidden label");
    // Inactive, so that the key can be given before the module is first enabled; on activation the
    // scene text "bye_key" must not replace it.
    object->SetActive(false);
    auto text = object->AddComponent<Engine::UI::UIText>();
    text->SetText("bye_key");
    auto given = object->AddComponent<LocalizedTextModule>();
    given->SetKey("hello_key");
    object->SetActive(true);
    EXPECT_EQ(given->Key(), "hello_key");
    EXPECT_EQ(text->Text(), "ابحرم");
}

TEST_F(LocalizedTextModuleTest, WithTheServiceNotEnabledTheScenesTextShows) {
    RunHost([](Halden::IAppHostBuilder& builder) {
        LocalizationServiceModuleExtensions::AddLocalizationServiceFallback(builder);
    });
    auto module = AddModule();
    // Forcing redraws at once, but without an enabled service the key is not looked up and the
    // captured scene text is drawn.
    module->SetKey("hello_key", true);
    EXPECT_EQ(_text->Text(), "Scene text");
    EXPECT_EQ(module->Text(), "Scene text");
    module->SetInactiveServiceText("Offline");
    StepFrame();
    EXPECT_EQ(_text->Text(), "Offline");
}

TEST_F(LocalizedTextModuleTest, CaseRulesOfBothModules) {
    StartService();

    struct Row {
        StringCaseOverriding rule;
        const char* plain;
        const char* rich;
        FontStyles richStyle;
    };

    // The plain module changes the letters for lower and upper case, while the rich one keeps them
    // and swaps the label's case style: SmallCaps gives way to LowerCase or UpperCase and Bold
    // survives. Title and first-upper rules change the letters in both, so there the style stays
    // as it was.
    const Row rows[] = {
        {StringCaseOverriding::Disabled, "hELLO wORLD", "hELLO wORLD",
         FontStyles::SmallCaps | FontStyles::Bold},
        {StringCaseOverriding::ToLower, "hello world", "hELLO wORLD",
         FontStyles::LowerCase | FontStyles::Bold},
        {StringCaseOverriding::ToUpper, "HELLO WORLD", "hELLO wORLD",
         FontStyles::UpperCase | FontStyles::Bold},
        {StringCaseOverriding::ToTitle, "Hello World", "Hello World",
         FontStyles::SmallCaps | FontStyles::Bold},
        {StringCaseOverriding::ToFirstUpper, "Hello world", "Hello world",
         FontStyles::SmallCaps | FontStyles::Bold},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.rule));
        auto plain = AddModule();
        plain->SetKey("mixed_key");
        plain->SetStringCaseOverriding(row.rule);
        plain->UpdateView();
        EXPECT_EQ(_text->Text(), row.plain);

        Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Rich");
        auto label = object->AddComponent<Engine::UI::RichTextLabel>();
        // Set before the module is added, so that it counts as the label's own style.
        label->SetFontStyle(FontStyles::SmallCaps | FontStyles::Bold);
        auto rich = object->AddComponent<LocalizedRichTextUIModule>();
        rich->SetKey("mixed_key");
        rich->SetStringCaseOverriding(row.rule);
        rich->UpdateView();
        EXPECT_EQ(label->Text(), row.rich);
        EXPECT_EQ(label->FontStyle(), row.richStyle);
    }
}

TEST_F(LocalizedTextModuleTest, ARightToLeftCultureOverridesTheFontScalesItMirrorsAndConverts) {
    StartService();
    auto module = AddModule(25);
    module->SetKey("hello_key", true);
    auto small = AddModule(23);
    small->SetKey("hello_key", true);
    // _text is now the size 23 label, the last one added.
    int fontAssignments = _text->Assignments().font;

    ASSERT_TRUE(Service().SetCurrentCulture("ar"));
    EXPECT_EQ(_text->Text(), "Hello");  // redrawn on the next frame
    StepFrame();
    EXPECT_EQ(_text->Text(), "ابحرم");
    EXPECT_EQ(_text->Font(), _arabicFont);
    // 23 * 1.5 is 34.5 and gives 34, while 25 * 1.5 is 37.5 and gives 38 below: a half goes to the
    // even number. Rounding halves up would give 35 here, which is why both sizes are tested.
    EXPECT_EQ(_text->FontSize(), 34);
    EXPECT_EQ(_text->Alignment(), TextAnchor::UpperRight);
    EXPECT_EQ(module->MainComponent()->FontSize(), 38);

    module->UpdateView(true);
    EXPECT_EQ(_text->Assignments().font, fontAssignments + 1) << "set again only when it differs";

    small->SetAllowFontSizeOverriding(false);
    small->SetAllowTextAlignmentOverriding(false);
    small->SetAllowFontOverriding(false);
    // Not forced, so it redraws only because the setters above left the view dirty. The label's
    // own size, alignment and font must come back.
    small->UpdateView();
    EXPECT_EQ(_text->FontSize(), 23);
    EXPECT_EQ(_text->Alignment(), TextAnchor::UpperLeft);
    EXPECT_EQ(_text->Font(), _defaultFont);
}

TEST_F(LocalizedTextModuleTest, ACustomTextInArabicIsConvertedInALeftToRightCulture) {
    StartService();
    auto module = AddModule();
    // The service stays in English; the culture given with the text picks the conversion,
    // alignment and font. The letters come out reversed while the digits keep their order.
    module->SetCustomText("سلام 123", Culture("ar"), true);
    EXPECT_EQ(_text->Text(), " 123مالس");
    EXPECT_EQ(_text->Alignment(), TextAnchor::UpperRight);
    EXPECT_EQ(_text->Font(), _arabicFont);

    module->SetNonBreakingSpaces(true);
    // Without a culture the text takes the service's English one, so the alignment returns to the
    // left.
    module->SetCustomText("Hello big world", true);
    EXPECT_EQ(_text->Text(), "Hello\u00A0big\u00A0world");
    EXPECT_EQ(_text->Alignment(), TextAnchor::UpperLeft);

    module->SetFormatter(
        MakeTextFormatter([](const Runtime::CulturePtr& culture, const std::string& text) {
            return Runtime::Format(*culture, text, 1.5);
        }));
    // Both resets are needed: a custom text would win over the key, and no-break spaces would
    // change the space in "1.5 left".
    module->SetNonBreakingSpaces(false);
    module->RemoveCustomText();
    module->SetKey("count_key", true);
    EXPECT_EQ(_text->Text(), "1.5 left");
}

TEST_F(LocalizedTextModuleTest, BeforeStartUpTheModuleWarnsAndRedrawsOnReady) {
    // Capturing starts before the module exists, because the warning is logged while it is being
    // added.
    Runtime::ConsoleCapture console;
    auto module = AddModule();
    module->SetKey("hello_key");
    ASSERT_EQ(console.Messages(), std::vector<std::string>{"LocalizationService is not ready."});
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
    EXPECT_EQ(_text->Text(), "Scene text");

    StartService();
    EXPECT_EQ(_text->Text(), "Hello");
}

TEST_F(LocalizedTextModuleTest, KeyReturnOffFailsTheRedrawAndKeepsTheViewDirty) {
    _config->SetAllowKeyReturn(false);
    StartService();
    auto module = AddModule();
    // Starts after AddModule, since "Scene text" is itself an unknown key here and only the
    // failures of missing_key are to be counted: one per frame, so two.
    Runtime::ConsoleCapture console;
    module->SetKey("missing_key");
    StepFrames(2);
    EXPECT_EQ(console.Entries().size(), 2u);
    module->SetKey("hello_key");
    StepFrame();
    EXPECT_EQ(_text->Text(), "Hello");
}

}  // namespace
}  // namespace Loomwork::Localization
