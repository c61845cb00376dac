/*
 * Tests value switchers built as real components on scene objects: an int one for most of the
 * rules, a localized text one and an icon one for their views. Make assembles a switcher with its
 * buttons, view and changers, and all changers append to one log, so a test can compare which of
 * them were told what, and in which order. Notifications are recorded separately through
 * ValueChanged. Tests start the host first, then make the switcher, give it a list and step it;
 * they clear the log before a step when only its entries matter.
 */
#include "ui/widgets/value_switcher.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/scriptable_singleton.h"
#include "platform/engine/resources.h"
#include "ui/widgets/icon_value_switcher.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localized_text_value_switcher.h"
#include "ui/widgets/text_value_switcher.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {

// An icon provider as the game's settings assets are.
class TestIcons : public ScriptableSingleton<TestIcons>, public IIconProvider {
public:
    std::vector<Engine::Ref<Engine::Sprite>> sprites;

    // Returns the first sprite whose name equals the id, so with duplicate names the earlier one
    // wins, and an empty reference for an unknown id. Each entry looked at is dereferenced, so the
    // list must hold no empty references.
    Engine::Ref<Engine::Sprite> GetSprite(const std::string& id) const override {
        for (const auto& sprite : sprites) {
            if (sprite->Name() == id) {
                return sprite;
            }
        }
        return {};
    }
};
RUNTIME_TYPE_NAME(TestIcons, "Loomwork.UI.Tests.TestIcons")

namespace {

// Writes "<name>+" or "<name>-" for each state it is told.
class RecordingChanger : public UIStateChanger {
public:
    RecordingChanger(std::shared_ptr<std::vector<std::string>> log, std::string name)
        : _log(std::move(log))
        , _name(std::move(name)) {}

    void ChangeState(bool isAvailable) override {
        _log->push_back(_name + (isAvailable ? "+" : "-"));
    }

private:
    std::shared_ptr<std::vector<std::string>> _log;
    std::string _name;
};

class ValueSwitcherTest : public Testing::WidgetTest {
protected:
    using Log = std::vector<std::string>;

    // A switcher of `T` whose every changer writes to the log, shown values and indices
    // recorded from ValueChanged.
    template <class T>
    Engine::Ref<T> Make(bool cycling) {
        auto object = Element("Switcher");
        // Enabling the switcher subscribes to both buttons, which Configure sets only below. Kept
        // inactive, the object lets the component be added without OnEnable running;
        // SetActive(true) at the end then runs it with the buttons in place.
        object->SetActive(false);
        typename T::Setup setup;
        setup.canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>();
        setup.nextButton = Add<LoomButton>("Next", object.Get());
        setup.previousButton = Add<LoomButton>("Previous", object.Get());
        setup.interactableChanger = Changer(*object, "switcher");
        setup.nextButtonInteractableChanger = Changer(*object, "nextButton");
        setup.previousButtonInteractableChanger = Changer(*object, "previousButton");
        setup.nextButtonStateChanger = Changer(*object, "nextStep");
        setup.previousButtonStateChanger = Changer(*object, "previousStep");
        setup.canCycleThrough = cycling;
        _next = setup.nextButton;
        auto view = Element("View", object.Get());
        if constexpr (std::is_same_v<typename T::View, Localization::LocalizedTextModule>) {
            view->AddComponent<Engine::UI::UIText>();
        }
        setup.currentValueView = view->AddComponent<typename T::View>();
        // Make is a template but the fixture is not, so the view is kept as a plain component;
        // ViewAs casts it back to the type the test names.
        _view = setup.currentValueView;
        auto switcher = object->AddComponent<T>();
        switcher->Configure(setup);
        object->SetActive(true);
        return switcher;
    }

    Engine::Ref<UIStateChanger> Changer(Engine::SceneObject& object, const char* name) {
        return object.AddComponent<RecordingChanger>(_log, name);
    }

    template <class View>
    Engine::Ref<View> ViewAs() const {
        return _view.As<View>();
    }

    std::shared_ptr<Log> _log = std::make_shared<Log>();
    Engine::Ref<LoomButton> _next;
    Engine::Ref<Engine::Component> _view;
};

class Numbers : public IntValueSwitcher {
public:
    using View = Engine::UI::UIText;
};

class Keys : public LocalizedTextValueSwitcher {
public:
    using View = Localization::LocalizedTextModule;
};

class Icons : public IconValueSwitcher<TestIcons> {
public:
    using View = Engine::UI::Image;
};

TEST_F(ValueSwitcherTest, WithoutCyclingTheIndexStopsAtTheEndsAndTellsTheStepChangers) {
    RunHost();
    auto switcher = Make<Numbers>(false);
    switcher->SetValuesList({10, 20, 30});
    std::vector<int> shown;
    switcher->ValueChanged.Add(
        [&](const int& value, IntValueSwitcher&) { shown.push_back(value); });
    EXPECT_EQ(switcher->Index(), -1);
    EXPECT_EQ(switcher->Value(), 10);

    // From -1 to 0 is a move, so both step changers are told: next is possible since 0 < 2,
    // previous is not since 0 > 0 fails.
    switcher->SetIndex(0);
    EXPECT_EQ(*_log, (Log{"nextStep+", "previousStep-"}));
    // -1 is clamped back to 0, so nothing moves and 10 is not recorded a second time. The click
    // after it takes the index to 1.
    switcher->Previous();
    EXPECT_EQ(switcher->Index(), 0);
    _next->OnPointerClick(Pointer());
    _log->clear();
    switcher->Next();
    EXPECT_EQ(*_log, (Log{"nextStep-", "previousStep+"}));
    switcher->Next();
    EXPECT_EQ(switcher->Index(), 2);
    EXPECT_EQ(shown, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(ViewAs<Engine::UI::UIText>()->Text(), "30");
    switcher->SetCustomValue("thirty");
    EXPECT_EQ(ViewAs<Engine::UI::UIText>()->Text(), "thirty");
    EXPECT_EQ(switcher->Value(), 30);
}

TEST_F(ValueSwitcherTest, ClicksOfTheButtonsStepWhileTheSwitcherIsEnabled) {
    RunHost();
    auto switcher = Make<Numbers>(false);
    switcher->SetValuesList({1, 2, 3});
    switcher->SetValueFormatter([](int value) { return "#" + std::to_string(value); });
    _next->OnPointerClick(Pointer());
    EXPECT_EQ(switcher->Index(), 0);
    EXPECT_EQ(ViewAs<Engine::UI::UIText>()->Text(), "#1");
    // Disabling drops the click subscriptions but leaves the index, so after enabling again the
    // next click goes on from 0 to 1.
    switcher->SetEnabled(false);
    _next->OnPointerClick(Pointer());
    EXPECT_EQ(switcher->Index(), 0);
    switcher->SetEnabled(true);
    _next->OnPointerClick(Pointer());
    EXPECT_EQ(switcher->Index(), 1);
}

// Traces of the rule: with three values and cycling, -1 gives (-1 % 3 + 3) % 3 = 2 and 7 gives 1.
// For an empty list the clamp range is 0..-1: -3 is below 0 and gives 0, which differs from the
// initial -1 and notifies, while 4 gives -1, which is no change.
TEST_F(ValueSwitcherTest, TheIndexRuleByListAndCycling) {
    struct Case {
        std::vector<int> values;
        bool cycling;
        int from, to, index;
        bool notified;
    };

    // `from` -1: the index as the switcher starts, nothing chosen yet.
    const Case cases[] = {
        {{1, 2, 3}, true, 2, 3, 0, true},   // Next at the end wraps to the start
        {{1, 2, 3}, true, 0, -1, 2, true},  // Previous at the start wraps to the end
        {{1, 2, 3}, true, -1, 7, 1, true},
        {{1, 2, 3}, false, 0, -1, 0, false},  // Previous at the start stays
        {{1, 2, 3}, false, 2, 9, 2, false},
        {{}, false, -1, -3, 0, true},   // an empty list stores 0 for a negative index
        {{}, false, -1, 4, -1, false},  // and -1 for any other
        {{}, true, -1, 4, -1, false},   // cycling needs elements
    };
    RunHost();
    for (const Case& each : cases) {
        auto switcher = Make<Numbers>(each.cycling);
        switcher->SetValuesList(each.values);
        // SetIndex(-1) would not leave the index at -1: it wraps to the last element or clamps to
        // 0. The untouched start is therefore reached by making no call. The handler is added
        // afterwards so that this first move is not counted.
        if (each.from >= 0) {
            switcher->SetIndex(each.from);
        }
        int notified = 0;
        switcher->ValueChanged.Add([&](const int&, IntValueSwitcher&) { ++notified; });
        _log->clear();
        switcher->SetIndex(each.to);
        EXPECT_EQ(switcher->Index(), each.index) << each.from << " -> " << each.to;
        EXPECT_EQ(notified, each.notified ? 1 : 0) << each.from << " -> " << each.to;
        if (each.cycling) {
            // Cycling never touches the step changers.
            EXPECT_TRUE(_log->empty());
        }
        if (each.values.empty()) {
            EXPECT_EQ(switcher->Value(), 0);
        }
    }
}

TEST_F(ValueSwitcherTest, SettingAValueOfTheListNotifiesTwiceOnAChange) {
    RunHost();
    auto switcher = Make<Numbers>(false);
    switcher->SetValuesList({10, 20, 30});
    switcher->SetIndex(0);
    std::vector<int> shown;
    switcher->ValueChanged.Add(
        [&](const int& value, IntValueSwitcher&) { shown.push_back(value); });
    // 30 is at index 2, so SetIndex notifies for the move and SetValue once more by itself. The
    // second call finds the index unchanged and adds one entry; 40 is not in the list and adds
    // none.
    switcher->SetValue(30);
    EXPECT_EQ(shown, (std::vector<int>{30, 30}));
    switcher->SetValue(30);
    EXPECT_EQ(shown.size(), 3U);
    switcher->SetValue(40);
    EXPECT_EQ(shown.size(), 3U);
    EXPECT_EQ(switcher->Index(), 2);
}

TEST_F(ValueSwitcherTest, InteractabilityGoesToTheGroupAndTheChangersInOrder) {
    RunHost();
    auto switcher = Make<Numbers>(false);
    switcher->SetValuesList({10, 20, 30});
    // The middle of the list makes both steps available. Both flags start as false, so without
    // this move the steps would stay "-" even after SetInteractable(true).
    switcher->SetIndex(1);
    _log->clear();
    switcher->SetInteractable(false);
    EXPECT_FALSE(switcher->Interactable());
    EXPECT_EQ(*_log,
              (Log{"switcher-", "nextButton-", "nextStep-", "previousButton-", "previousStep-"}));
    _log->clear();
    switcher->SetInteractable(true);
    EXPECT_EQ(*_log,
              (Log{"switcher+", "nextButton+", "nextStep+", "previousButton+", "previousStep+"}));

    // A cycling switcher never computes its step availabilities: its steps read unavailable.
    auto cycling = Make<Numbers>(true);
    cycling->SetValuesList({1, 2});
    cycling->Next();
    _log->clear();
    cycling->SetInteractable(true);
    EXPECT_EQ(*_log,
              (Log{"switcher+", "nextButton+", "nextStep-", "previousButton+", "previousStep-"}));
    cycling->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(cycling->Alpha(), 0.25f);
}

TEST_F(ValueSwitcherTest, TheLocalizedSwitcherShowsTheTextOfItsKey) {
    auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
    provider->SetLocalizedStrings("en-US", {{"easy_key", "Easy"}, {"hard_key", "Hard"}});
    auto config = std::make_shared<Localization::LocalizationServiceConfig>();
    config->SetLocalizationProvider(provider);
    Runtime::CultureInfo::SetEnvironmentCulture(Runtime::CultureInfo::GetCulture("en-US"));
    RunHost([&](Halden::IAppHostBuilder& builder) {
        Localization::LocalizationServiceModuleExtensions::AddLocalizationService(builder, config);
    });
    auto switcher = Make<Keys>(false);
    switcher->SetValuesList({"easy_key", "hard_key"});
    switcher->SetValue("hard_key");
    StepFrame();
    EXPECT_EQ(ViewAs<Localization::LocalizedTextModule>()->MainComponent()->Text(), "Hard");
    // Undoes the culture set above, so it does not outlive this test.
    Runtime::CultureInfo::SetEnvironmentCulture(nullptr);
}

TEST_F(ValueSwitcherTest, TheIconSwitcherTakesItsSpritesFromTheProvider) {
    auto icons = std::make_shared<TestIcons>();
    icons->sprites = {Engine::Sprite::Create("sword", {}), Engine::Sprite::Create("bow", {})};
    // The registered callback hands out this very instance, which lets the checks compare sprite
    // references with icons->sprites. It is registered before the switcher's first step looks a
    // sprite up.
    Engine::Resources::Register("TestIcons", [icons] { return icons; });
    RunHost();
    auto switcher = Make<Icons>(true);
    switcher->SetValuesList({"sword", "bow"});
    // From -1 Next goes to 0, the sword; Previous then wraps, (-1 % 2 + 2) % 2 = 1, to the bow.
    switcher->Next();
    EXPECT_EQ(ViewAs<Engine::UI::Image>()->Sprite(), icons->sprites[0]);
    switcher->Previous();
    EXPECT_EQ(ViewAs<Engine::UI::Image>()->Sprite(), icons->sprites[1]);
}

}  // namespace
}  // namespace Loomwork::UI
