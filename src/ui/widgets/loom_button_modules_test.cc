/*
 * Tests the components that extend a button, first alone and then through the purchase flow. The
 * base fixture starts the host and supplies one button; the purchase fixture adds an in-memory
 * save holding 30 units of currency 1 and records the events of the save and the module. Most
 * checks call Click(), which enters the button's handler directly, and then compare the recorded
 * events with the balance. The save provider and the currency list are installed through static
 * calls, so they reach the modules without being passed to them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "host/storage/data_provider.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/button_skin_module.h"
#include "ui/widgets/button_state_module.h"
#include "ui/widgets/currency_button_module.h"
#include "ui/widgets/currency_control.h"
#include "ui/widgets/i_currency_definitions.h"
#include "ui/widgets/rounded_rect_image.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

using Engine::Color;

// Adds nothing to the framework's save; it gives SetDataProvider and the provider a concrete type
// to work with.
class FrameworkSave : public LoomGameSaveData {};

// Keeps the save in memory.
class MemoryProvider : public Halden::Storage::IDataProviderMutable<FrameworkSave> {
public:
    std::shared_ptr<FrameworkSave> Data() const override { return _data; }

    void SetData(std::shared_ptr<FrameworkSave> data) override { _data = std::move(data); }

    bool HasData() const override { return _data != nullptr; }

    // Nothing is written anywhere, so the tests see exactly the object that Data() returns.
    void Save() override {}

    void Delete() override {}

    // Replaces whatever was held: a second call yields a new, empty save and never the earlier
    // one.
    void LoadOrCreate() override { _data = std::make_shared<FrameworkSave>(); }

    void Clear() override { _data = nullptr; }

private:
    std::shared_ptr<FrameworkSave> _data;
};

class Currency : public CurrencyDefinition {
public:
    // The icon is a member inherited from the definition, so a subclass constructor is used to
    // fill it.
    explicit Currency(Engine::Ref<Engine::Sprite> icon) { _icon = std::move(icon); }
};

// The HUD's currency list, as the seam sees it.
class Hud : public ICurrencyDefinitions {
public:
    std::vector<Engine::Ref<CurrencyDefinition>> currencies;

    // The sign is tested before the cast to std::size_t, since -1 would otherwise turn into a huge
    // index. A bad index gives an empty reference, the same result as an empty slot in the list.
    Engine::Ref<CurrencyDefinition> GetCurrencyDefinition(int index) const override {
        return index >= 0 && index < static_cast<int>(currencies.size())
                   ? currencies[static_cast<std::size_t>(index)]
                   : Engine::Ref<CurrencyDefinition>();
    }
};

class LoomButtonModulesTest : public Testing::WidgetTest {
protected:
    // The host runs before the button is created, and the button is reset before a derived fixture
    // or test attaches modules to it.
    LoomButtonModulesTest() {
        RunHost();
        _button = Add<LoomButton>("Button");
        _button->Reset();
    }

    // Skips the press and release handlers, so the tests here count clicks alone.
    void Click() { _button->OnPointerClick(Pointer()); }

    Engine::Ref<LoomButton> _button;
};

TEST_F(LoomButtonModulesTest, AModuleWithoutAButtonLogsItsFullTypeName) {
    // The capture has to exist before the component is added, because binding happens, and fails,
    // while the module is being enabled.
    Runtime::ConsoleCapture console;
    Element("Bare")->AddComponent<CurrencyButtonModule>();
    ASSERT_EQ(console.Entries().size(), 1U);
    EXPECT_EQ(console.Entries()[0].message,
              "Loomwork.UI.CurrencyButtonModule requires an any LoomButton to bind to.");
    // The same object already carries a button, so this module finds it without further setup.
    auto module = _button->SceneObject()->AddComponent<CurrencyLoomButtonModule>();
    EXPECT_EQ(module->Button(), _button);
}

// Colours are chosen so that no two parts share one within a skin: a wrong mapping from skin entry
// to part shows up as a wrong colour.
TEST_F(LoomButtonModulesTest, TheStateModuleRepaintsTheSkinOfTheStateEveryTime) {
    auto module = _button->SceneObject()->AddComponent<ButtonStateModule>();
    ButtonStateModule::Parts parts;
    parts.stroke = Add<RoundedRectImage>("Stroke");
    parts.side = Add<RoundedRectImage>("Side");
    parts.texts = {Add<Engine::UI::UIText>("Label"), Add<Engine::UI::UIText>("Price")};
    parts.icons = {Add<Engine::UI::Image>("Icon")};
    module->SetParts(parts);
    const ButtonSkin active(Color::Red(), Color::Green(), Color::Blue(), Color::White(),
                            Color::Yellow());
    const ButtonSkin inactive(Color::Gray(), Color::Black(), Color::Cyan(), Color::Magenta(),
                              Color::Clear());
    module->SetStates(active, inactive);
    // The active skin's stroke is red, so white here means that SetStates only stores the skins;
    // painting waits for SetIsButtonActive.
    EXPECT_EQ(parts.stroke->Color(), Color::White());

    module->SetIsButtonActive(false);
    EXPECT_EQ(parts.stroke->Color(), Color::Gray());
    EXPECT_EQ(parts.side->Color(), Color::Black());
    EXPECT_EQ(parts.texts[1]->Color(), Color::Magenta());
    EXPECT_EQ(parts.icons[0]->Color(), Color::Clear());
    // One label is recoloured from outside and the state is then set to the value it already has.
    // Magenta returns only if the module repaints without first checking for a change.
    parts.texts[0]->SetColor(Color::Red());
    module->SetIsButtonActive(false);
    EXPECT_EQ(parts.texts[0]->Color(), Color::Magenta());

    // A skin applied by this module goes to the state module's parts but leaves its state alone:
    // the parts show the active colours while IsButtonActive() is still false.
    auto skin = _button->SceneObject()->AddComponent<ButtonSkinModule>();
    skin->SetSkin(module, active);
    skin->Apply();
    EXPECT_EQ(parts.stroke->Color(), Color::Red());
    EXPECT_EQ(parts.icons[0]->Color(), Color::Yellow());
    EXPECT_FALSE(module->IsButtonActive());
}

// Extends the button fixture with a save and a module wired to it. The handlers capture this, so
// they write straight into the fixture's lists and counter.
class CurrencyButtonModuleTest : public LoomButtonModulesTest {
protected:
    CurrencyButtonModuleTest() {
        // The provider comes first because the next line already works on the save. _provider is
        // ready by then, as default member initializers run before the constructor body.
        LoomGameSaveData::SetDataProvider<FrameworkSave>(_provider);
        // Set before the handler is added, so the opening balance leaves no entry in _changes.
        LoomGameSaveData::Instance()->SetCurrency(1, 30, "start");
        LoomGameSaveData::Instance()->CurrencyChanged.Add(
            [this](int index, int value, int change, const std::string& placement) {
                // An entry reads index, new value, change, placement: paying 50 out of 80 gives "1
                // 30 -50 shop".
                _changes.push_back(std::to_string(index) + " " + std::to_string(value) + " "
                                   + std::to_string(change) + " " + placement);
            });
        // The base constructor has already created the button, so the module can bind to it on
        // being enabled.
        _module = _button->SceneObject()->AddComponent<CurrencyButtonModule>();
        _module->NotEnough.Add([this](int missing) { _missing.push_back(missing); });
        _module->SuccessPurchase.Add([this] { ++_successes; });
    }

    std::shared_ptr<MemoryProvider> _provider = std::make_shared<MemoryProvider>();
    Engine::Ref<CurrencyButtonModule> _module;
    std::vector<std::string> _changes;
    std::vector<int> _missing;
    int _successes = 0;
};

// Follows one balance through the default settings: 30 is short of 50 by 20, 80 pays 50 and leaves
// 30, and the second price of 30 brings it to 0.
TEST_F(CurrencyButtonModuleTest, AClickChargesTheCostOnceOrReportsWhatIsMissing) {
    CurrencyButtonModule::Setup setup;
    setup.placement = "shop";
    _module->Configure(setup);
    _module->Init(1, 50);
    Click();
    EXPECT_EQ(_missing, (std::vector<int>{20}));
    EXPECT_EQ(_successes, 0);

    LoomGameSaveData::Instance()->SetCurrency(1, 80, "gift");
    // Drops the entry made by the gift, so that the comparison below sees the charge alone.
    _changes.clear();
    Click();
    EXPECT_EQ(LoomGameSaveData::Instance()->GetCurrency(1), 30);
    EXPECT_EQ(_changes, (std::vector<std::string>{"1 30 -50 shop"}));
    EXPECT_EQ(_successes, 1);
    // The price has been paid once, and another click must not count as a second success.
    Click();
    EXPECT_EQ(_successes, 1);

    // Init prices the button again.
    _module->Init(1, 30, "offer");
    Click();
    EXPECT_EQ(_successes, 2);
    EXPECT_EQ(LoomGameSaveData::Instance()->GetCurrency(1), 0);
    EXPECT_EQ(_changes.back(), "1 0 -30 offer");
    EXPECT_EQ(_module->Placement(), "offer");
}

// With both switches off a success is only an announcement. One click at cost 0 and two at cost 30
// make three successes, while the balance stays 30 and the save raises no change.
TEST_F(CurrencyButtonModuleTest, WithoutAutoChargeOrOneTimePurchaseTheSaveIsLeftToTheCaller) {
    CurrencyButtonModule::Setup setup;
    setup.isAutoCharge = false;
    setup.isOneTimePurchase = false;
    _module->Configure(setup);
    _module->Init(1, 0);
    Click();
    _module->Init(1, 30);
    Click();
    Click();
    EXPECT_EQ(_successes, 3);
    EXPECT_EQ(LoomGameSaveData::Instance()->GetCurrency(1), 30);
    EXPECT_TRUE(_changes.empty());

    // A disabled module no longer listens.
    _module->SetEnabled(false);
    Click();
    EXPECT_EQ(_successes, 3);
}

TEST_F(CurrencyButtonModuleTest, ANegativeCostIsRefusedAndWithoutASaveNothingIsThere) {
    EXPECT_THROW(_module->Init(1, -10), Runtime::ArgumentOutOfRangeException);
    // With no provider the balance counts as 0, so the whole cost of 5 is reported missing.
    LoomGameSaveData::SetDataProvider<FrameworkSave>(nullptr);
    _module->Init(1, 5);
    Click();
    EXPECT_EQ(_missing, (std::vector<int>{5}));
}

TEST_F(CurrencyButtonModuleTest, InitShowsTheCostAndTakesTheIconFromTheHud) {
    auto coin = Engine::Sprite::Create("coin", {});
    auto hud = std::make_shared<Hud>();
    // Slot 0 is deliberately empty and slot 1 holds the coin, so both outcomes of the lookup can
    // be reached by index.
    hud->currencies = {{}, Engine::Ref<CurrencyDefinition>(std::make_shared<Currency>(coin))};
    CurrencyButtonModule::Setup setup;
    setup.icon = Add<Engine::UI::Image>("Icon");
    setup.costText = Add<Engine::UI::UIText>("Cost");
    _module->Configure(setup);

    // No list is installed yet: the cost is still written, and the icon is left without a sprite.
    _module->Init(1, 1500);
    EXPECT_FALSE(setup.icon->Sprite());
    EXPECT_EQ(setup.costText->Text(), "1500");

    ICurrencyDefinitions::Install(hud);
    _module->Init(1, 1500);
    EXPECT_EQ(setup.icon->Sprite(), coin);

    auto value = Add<UIIntTextValue>("Formatted");
    value->SetText(Add<Engine::UI::UIText>("Shown"));
    value->SetFormatter(NumberFormatterType::AANotation);
    setup.costFormattedValue = value;
    _module->Configure(setup);
    // The empty slot supplies no definition, so the coin from the earlier call stays. The cost now
    // goes through the formatter, which turns 1500 into "1.5K".
    _module->Init(0, 1500);
    EXPECT_EQ(value->Text()->Text(), "1.5K");
    EXPECT_EQ(setup.icon->Sprite(), coin);

    // Uninstall is given the address of the list it should remove, and Current() is null
    // afterwards.
    ICurrencyDefinitions::Uninstall(hud.get());
    EXPECT_EQ(ICurrencyDefinitions::Current(), nullptr);
}

TEST_F(LoomButtonModulesTest, ACurrencyControlShowsItsCurrencyAndSortsOnTop) {
    auto object = Element("Gems");
    // The object stays inactive until Configure has run, so the control first becomes active with
    // its parts in place.
    object->SetActive(false);
    auto control = object->AddComponent<CurrencyControl>();
    CurrencyControl::Setup setup;
    setup.icon = Add<Engine::UI::Image>("Icon", object.Get());
    setup.value = Add<UIIntTextValue>("Value", object.Get());
    setup.value->SetText(setup.value->SceneObject()->AddComponent<Engine::UI::UIText>());
    setup.childCanvas = object->AddComponent<Engine::UI::Canvas>();
    control->Configure(setup);
    object->SetActive(true);
    EXPECT_EQ(control->RectTransform(), object->GetComponent<Engine::UI::RectTransform>());

    auto hud = std::make_shared<Hud>();
    auto gem = Engine::Sprite::Create("gem", {});
    hud->currencies = {Engine::Ref<CurrencyDefinition>(std::make_shared<Currency>(gem))};
    ICurrencyDefinitions::Install(hud);
    control->Init(*ICurrencyDefinitions::Current()->GetCurrencyDefinition(0), 40);
    EXPECT_EQ(control->Image()->Sprite(), gem);
    EXPECT_EQ(setup.value->Text()->Text(), "40");

    // Game time stands still, yet two frames of 0.25 s complete the 0.5 s count from 40 to 90, so
    // the animation must run on unscaled time.
    Engine::Time::SetTimeScale(0);
    control->SetValueTo(90, 0.5f);
    StepFrames(2, 0.25f);
    EXPECT_EQ(setup.value->Value(), 90);

    // The child canvas moves between two fixed orders, 100 on top and 50 otherwise.
    control->SetOnTop(true);
    EXPECT_EQ(setup.childCanvas->SortingOrder(), 100);
    control->SetOnTop(false);
    EXPECT_EQ(setup.childCanvas->SortingOrder(), 50);
    EXPECT_TRUE(control->ShowsValue());

    // Without a number of its own the control only takes the icon; the number's writer is
    // another widget.
    auto bare = Element("HeaderGems")->AddComponent<CurrencyControl>();
    CurrencyControl::Setup iconOnly;
    iconOnly.icon = Add<Engine::UI::Image>("Icon", bare->SceneObject().Get());
    bare->Configure(iconOnly);
    bare->Init(*ICurrencyDefinitions::Current()->GetCurrencyDefinition(0), 40);
    // There is no number to animate, and the call has to pass without one.
    bare->SetValueTo(90, 0);
    bare->SetOnTop(true);  // no canvas: nothing
    EXPECT_EQ(bare->Image()->Sprite(), gem);
    EXPECT_FALSE(bare->ShowsValue());
}

}  // namespace
}  // namespace Loomwork::UI
