/*
 * Drives the clan form through a small scene built from JSON and checks what it then reports. The
 * fixture's constructor sets up texts, component types and flag pictures. After that each test
 * calls MakeForm once with its settings, loads a new or an existing clan, presses buttons by their
 * scene names and compares the result. Most level checks go through one Shown value, so text,
 * index, number of choices and steppability are compared together. The parameterised cases at the
 * end cover how the settings and the clan's own level shape the choices.
 */
#include "clans/screens/edit_clan_control.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/group_models.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "clans/screens/clans_screens_component_types.h"
#include "host/app_host/app_host.h"
#include "hud/backpack_filter.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/json_codec.h"
#include "save/save_test_support.h"
#include "settings/clans_settings.h"
#include "settings/small_catalogues.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_value_switcher.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game::Clans::EditClanControlTesting {
namespace {

// A base class of its own so that the folders come first: bases are constructed in the order they
// are listed and destroyed in reverse, so the folders exist before WidgetTest is constructed and
// outlast it.
struct EditClanControlFolders {
    Engine::ScopedTestFolders folders;
};

// What the minimum level's switcher shows.
struct Shown {
    std::string text;
    // -1 when the text shown is not one of the choices, as for a clan without a minimum when the
    // settings demand one.
    int index = 0;
    std::size_t choices = 0;
    bool interactable = false;
    bool operator==(const Shown&) const = default;
};

// The form's name and description fields and its minimum level's switcher, in English and
// without a clans manager or a save: the player counts as level 1.
class EditClanControlTest : protected EditClanControlFolders,
                            public Loomwork::UI::Testing::WidgetTest {
protected:
    EditClanControlTest() {
        namespace Localization = Loomwork::Localization;
        // The form's label for "no minimum" is looked up under this key, so the tests can expect
        // the plain English text.
        RunHost([](Halden::IAppHostBuilder& builder) {
            auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
            provider->SetLocalizedStrings("en-US", {{"no_min_lvl_key", "No minimum"}});
            auto config = std::make_shared<Localization::LocalizationServiceConfig>();
            config->SetLocalizationProvider(provider);
            Localization::LocalizationServiceModuleExtensions::AddLocalizationService(builder,
                                                                                      config);
        });
        // The scene in MakeForm names its components by type, so the types have to be registered
        // before it is parsed and instantiated.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Sunmeadow::FlagValueSwitcher>();
        RegisterClansScreensComponentTypes();
        // The flag list is registered under its type's name. Its order sets the indices the
        // language test expects: ww is 0, en is 1 and en-us is 2.
        Engine::Resources::Register(std::string(Runtime::TypeOf<FlagsCollection>()->Name()), [] {
            auto flags = Engine::ScriptableObject::CreateInstance<FlagsCollection>();
            Runtime::PopulateFromJsonText(R"({"_flags": ["ww", "en", "en-us"]})", *flags);
            return flags;
        });
        // Each listed flag gets an empty sprite of its own, enough to tell a language that shows a
        // picture from one that shows none.
        for (const char* name : {"ww", "en", "en-us"}) {
            Engine::Resources::Register(name, [] { return std::make_shared<Engine::Sprite>(); });
        }
    }

    // The form over the clan settings' levels and switches.
    void MakeForm(const std::string& levels, bool allowNoMinimum, bool allowLevelChange) {
        // The levels are spliced in as they come, so they must be a JSON array such as [1, 50].
        // The settings are installed before the form is made and loaded.
        Testing::InstallSettings(
            R"({"_clansSettings": {"_clanLevels": )" + levels
            + R"(, "_allowClansWithoutRequiredLevel": )" + (allowNoMinimum ? "true" : "false")
            + R"(, "_allowRequiredLevelChange": )" + (allowLevelChange ? "true" : "false") + "}}");
        // The button component takes the object's id plus one: object 20 carries button 21, which
        // the level switcher's _nextButton names. The id after each button object must therefore
        // stay free.
        const auto button = [](int id, const char* name, int parent) {
            return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "parent": )"
                   + std::to_string(parent) + R"(, "components": [{"id": )" + std::to_string(id + 1)
                   + R"(, "type": "Loomwork.UI.LoomButton"}]})";
        };
        // Field values refer to component ids, not object ids. The form gets only the parts the
        // tests use; the flag, validators, price, toggle, create and apply buttons stay unset, so
        // the form has to work without them. The two switchers' buttons have different names
        // because the tests press them by name.
        const auto roots = Engine::SceneFile::Parse("Form.json",
                                                    R"({"objects": [
            {"id": 1, "name": "Form", "components": [{"id": 2, "type": "Game.Clans.EditClanControl",
             "fields": {"_nameField": 11, "_descriptionField": 13, "_requiredLevelSwitcher": 6,
                        "_flagSwitcher": 42, "_revertButton": 71}}]},
            {"id": 40, "name": "Language", "parent": 1, "components": [{"id": 41, "type": "Engine.UI.CanvasGroup"},
             {"id": 42, "type": "Sunmeadow.FlagValueSwitcher", "fields": {"_canvasGroup": 41,
              "_nextButton": 51, "_previousButton": 61, "_currentValueView": 43}},
             {"id": 43, "type": "Engine.UI.Image"}]},
            {"id": 10, "name": "Name", "parent": 1, "components": [{"id": 11, "type": "Engine.UI.InputField"}]},
            {"id": 12, "name": "Description", "parent": 1, "components": [{"id": 13, "type": "Engine.UI.InputField"}]},
            {"id": 4, "name": "Level", "parent": 1, "components": [{"id": 5, "type": "Engine.UI.CanvasGroup"},
             {"id": 6, "type": "Loomwork.UI.IntValueSwitcher", "fields": {"_canvasGroup": 5,
              "_nextButton": 21, "_previousButton": 31, "_currentValueView": 8}},
             {"id": 8, "type": "Engine.UI.UIText"}]},)" + button(20, "Next", 4)
                                                        + "," + button(30, "Previous", 4) + ","
                                                        + button(50, "LanguageNext", 40) + ","
                                                        + button(60, "LanguagePrevious", 40) + ","
                                                        + button(70, "Revert", 1) + "]}")
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        // Form is the only object without a parent, hence the only root; the fields and switchers
        // hang below it.
        form = roots[0]->GetComponent<EditClanControl>();
    }

    static std::shared_ptr<Clan> ClanAsking(std::optional<int> level,
                                            const std::string& language = "en") {
        // Each call makes a new Clan object, though the group id is the same every time. The test
        // that shows a clan again relies on this to tell the same object from an equal-looking
        // one.
        Nakama::GroupModel group;
        group.Id = "c1";
        group.LangTag = language;
        group.Name = "Reef Watch";
        group.EdgeCount = 1;
        group.MaxCount = 30;
        auto clan = std::make_shared<Clan>(group);
        // The minimum is set on the clan apart from the group model; nullopt stands for a clan
        // without one.
        clan->SetRequiredLevel(level);
        return clan;
    }

    // What the switcher reads, its index and whether the player may step.
    Shown Levels() const {
        // Read from the switcher itself, so the tests see what the player would see and not the
        // form's own record of the choice.
        const auto& levels = *form->RequiredLevels();
        return {levels.ShownText(), levels.Index(), levels.GetValuesList().size(),
                levels.Interactable()};
    }

    Engine::Ref<EditClanControl> form;
};

TEST_F(EditClanControlTest, TheTextsRefuseEmojiAndCombiningMarksCharacterByCharacter) {
    MakeForm("[10]", true, true);
    for (const char* name : {"Name", "Description"}) {
        SCOPED_TRACE(name);
        Engine::Ref<Engine::UI::InputField> field;
        // The form hands out the name's text but not its fields, so the field is found by the name
        // of its scene object.
        for (const auto& each : Engine::FindObjectsByType<Engine::UI::InputField>()) {
            if (each->SceneObject()->Name() == name) {
                field = each;
            }
        }
        ASSERT_TRUE(field);
        // An emoji, a combining acute accent, a modifier symbol (^ passes in the chat only) and
        // letters, digits, punctuation and a non-Latin letter.
        for (const char added : std::string("Re\xF0\x9F\x8C\x8A"
                                            "e\xCC\x81"
                                            "f\xCB\x9C 7, \xC3\xA9t\xD0\x96!")) {
            // A char is one byte, so a multi-byte character reaches the field in pieces and can
            // only be judged once its last byte is in. The literal is split after \x8A and \x81
            // because the e and f that follow are hex digits and would otherwise be read as part
            // of the escape.
            field->Type(added);
        }
        // The accent typed after the e is gone while the precomposed é (C3 A9) stays: the
        // combining mark is refused, not accented letters as such.
        EXPECT_EQ(field->Text(), "Reef 7, \xC3\xA9t\xD0\x96!");
    }
}

// At level 1 the choices are "No minimum" and 1, as 50 is out of reach. The second press of Next
// changes nothing, so the switcher stops at its end instead of wrapping round, and loading a new
// clan again starts from index 1, not 0.
TEST_F(EditClanControlTest, TheSwitcherStepsAndTheFormKeepsTheChoiceForTheNextNewClan) {
    MakeForm("[1, 50]", true, true);
    form->LoadNewClan();
    ClickButton("Next");
    EXPECT_EQ(Levels(), (Shown{"1", 1, 2, true}));
    ClickButton("Next");
    EXPECT_EQ(Levels(), (Shown{"1", 1, 2, true}));
    form->LoadNewClan();
    EXPECT_EQ(Levels(), (Shown{"1", 1, 2, true}));
    ClickButton("Previous");
    EXPECT_EQ(Levels(), (Shown{"No minimum", 0, 2, true}));
}

TEST_F(EditClanControlTest, TheLanguageStartsInTheGamesAndKeepsOneWithoutAFlag) {
    MakeForm("[10]", true, true);
    // The language and the index are read together because they can part ways: a language without
    // a flag has no index of its own, which is why only the language is checked for "de".
    const auto shown = [this] {
        return std::pair{form->Language(), form->Languages()->Index()};
    };
    // Without a clans manager the game's language is English.
    form->LoadNewClan();
    EXPECT_EQ(shown(), (std::pair{std::string("en"), 1}));
    ClickButton("LanguagePrevious");
    EXPECT_EQ(shown(), (std::pair{std::string("ww"), 0}));
    form->LoadClan(ClanAsking(std::nullopt, "en-us"));
    EXPECT_EQ(shown(), (std::pair{std::string("en-us"), 2}));
    // The picture sits on the same scene object as the switcher, so it is reached from there.
    const auto picture = [this] {
        return form->Languages()->SceneObject()->GetComponent<Engine::UI::Image>()->Sprite();
    };
    EXPECT_TRUE(picture());
    // A clan in a language without a flag keeps it, showing none, until the player picks a flag.
    form->LoadClan(ClanAsking(std::nullopt, "de"));
    EXPECT_EQ(form->Language(), "de");
    EXPECT_FALSE(picture());
    // The step lands on en at index 1, one below the en-us flag of the clan shown before, and from
    // then on the picked flag replaces "de".
    ClickButton("LanguagePrevious");
    EXPECT_EQ(shown(), (std::pair{std::string("en"), 1}));
}

// The choices are "No minimum", 1 and the clan's own 75, so Previous goes from index 2 to 1.
// Loading the same object again keeps that pick. A second clan with the same id but another object
// starts at its own 75, so the id alone does not carry the pick over.
TEST_F(EditClanControlTest, TheEditedClanShownAgainKeepsThePickedLevelAnotherShowsItsOwn) {
    MakeForm("[1, 50, 100]", true, true);
    const std::shared_ptr<Clan> clan = ClanAsking(75);
    form->LoadClan(clan);
    ClickButton("Previous");
    EXPECT_EQ(Levels(), (Shown{"1", 1, 3, true}));
    form->LoadClan(clan);
    EXPECT_EQ(Levels(), (Shown{"1", 1, 3, true}));
    form->LoadClan(ClanAsking(75));
    EXPECT_EQ(Levels(), (Shown{"75", 2, 3, true}));
}

TEST_F(EditClanControlTest, TheRevertButtonShowsTheClanAsTheClansManagerHoldsIt) {
    MakeForm("[1, 50, 100]", true, true);
    ClansSettings settings;
    const Engine::Ref<ClansManager> manager =
        Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
    // The clock is a constant, so the outcome does not depend on when the test runs.
    manager->Init(settings, [] { return Runtime::DateTime(2026, 12, 31, 10, 0, 0); });
    manager->SetClan(ClanAsking(50, "en-us"));
    form->LoadClan(manager->GetClan());
    Engine::Ref<Engine::UI::InputField> name;
    for (const auto& each : Engine::FindObjectsByType<Engine::UI::InputField>()) {
        if (each->SceneObject()->Name() == "Name") {
            name = each;
        }
    }
    ASSERT_TRUE(name);
    name->SetText("Reef Rovers");
    // The choices are "No minimum", 1 and the clan's own 50, so this goes from index 2 to 1; the
    // language step goes from en-us to en.
    ClickButton("Previous");
    ClickButton("LanguagePrevious");
    // Makes sure the pick really changed, as otherwise the checks after Revert could pass without
    // anything having been reverted.
    ASSERT_EQ(Levels(), (Shown{"1", 1, 3, true}));
    ClickButton("Revert");
    EXPECT_EQ(form->NameText(), "Reef Watch");
    EXPECT_EQ(form->Language(), "en-us");
    // Unlike loading the same clan again, reverting drops the picked level and goes back to the
    // clan's 50.
    EXPECT_EQ(Levels(), (Shown{"50", 2, 3, true}));
}

// The settings, the clan edited (none for a new clan) and what the switcher then shows.
struct LevelsCase {
    // JSON array text, passed on to MakeForm unchanged.
    const char* levels;
    bool allowNoMinimum;
    bool allowLevelChange;
    bool editing;
    // Read only when editing; nullopt then means a clan without a minimum.
    std::optional<int> clanLevel;
    Shown shown;
};

class EditClanControlLevelsTest : public EditClanControlTest,
                                  public ::testing::WithParamInterface<LevelsCase> {};

// Each case builds its own form and loads it once, so no earlier pick can affect the index that is
// checked.
TEST_P(EditClanControlLevelsTest, TheLevelsStopAtThePlayersAndKeepAnEditedClansOwn) {
    const LevelsCase& each = GetParam();
    MakeForm(each.levels, each.allowNoMinimum, each.allowLevelChange);
    if (each.editing) {
        form->LoadClan(ClanAsking(each.clanLevel));
    } else {
        form->LoadNewClan();
    }
    EXPECT_EQ(Levels(), each.shown);
}

// The player counts as level 1, so of [1, 50, 100] only 1 is offered, plus "No minimum" where
// allowed and the clan's own level. A clan at 75 thus gets three choices with 75 at index 2, or
// two with 75 at index 1 when a minimum is required. In the last case the index is -1 but the
// switcher stays steppable, so the player can still move to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditClanControlLevelsTest,
    ::testing::Values(
        LevelsCase{"[1, 50]", true, true, false, std::nullopt, {"No minimum", 0, 2, true}},
        LevelsCase{"[1, 50]", false, true, false, std::nullopt, {"1", 0, 1, true}},
        // Nothing the player may ask for: the label stands fixed.
        LevelsCase{"[10, 50]", false, true, false, std::nullopt, {"No minimum", -1, 0, false}},
        // The clan's own level joins the choices, selected, steppable only when the settings let
        // the level change.
        LevelsCase{"[1, 50, 100]", true, true, true, 75, {"75", 2, 3, true}},
        LevelsCase{"[1, 50, 100]", false, true, true, 75, {"75", 1, 2, true}},
        LevelsCase{"[1, 50, 100]", true, false, true, 75, {"75", 2, 3, false}},
        LevelsCase{"[1, 50, 100]", true, true, true, std::nullopt, {"No minimum", 0, 2, true}},
        // A clan without a minimum where every choice asks for one.
        LevelsCase{"[1, 50, 100]", false, true, true, std::nullopt, {"No minimum", -1, 1, true}}));

}  // namespace
}  // namespace Game::Clans::EditClanControlTesting
