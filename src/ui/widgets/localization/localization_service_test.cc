/*
 * Checks the service through host runs: start-up, lookups, culture changes and language settings,
 * and then the rules of the settings collection on their own. The fixture fills an in-memory
 * provider with en-US and de-DE texts plus a culture without texts, and hands it to a
 * configuration that tests change before or after the run. Expected cultures and number formats
 * rest on an environment culture of en-US.
 */
#include "ui/widgets/localization/localization_service.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"

namespace Loomwork::Localization {
namespace {

using Extensions = LocalizationServiceModuleExtensions;

class LocalizationServiceTest : public Testing::LocalizationTest {
protected:
    LocalizationServiceTest() {
        // "only_en_key" is left out of de-DE so that looking it up there needs culture fallback.
        _provider->SetLocalizedStrings("en-US", {{"hello_key", "Hello"},
                                                 {"only_en_key", "English only"},
                                                 {"count_key", "{0:N1} left"}});
        _provider->SetLocalizedStrings("de-DE",
                                       {{"hello_key", "Hallo"}, {"count_key", "noch {0:N1}"}});
        // Supported but given no texts, which is enough for culture changes to be accepted.
        _provider->AddCulture("ar");
        _config->SetLocalizationProvider(_provider);
    }

    // The service shares _config with the fixture, so a test can still change its switches after
    // this returns.
    void RunWithConfig() {
        RunHost([this](Halden::IAppHostBuilder& builder) {
            Extensions::AddLocalizationService(builder, _config);
        });
    }

    std::shared_ptr<InMemoryLocalizationProvider> _provider =
        std::make_shared<InMemoryLocalizationProvider>();
    std::shared_ptr<LocalizationServiceConfig> _config =
        std::make_shared<LocalizationServiceConfig>();
};

TEST_F(LocalizationServiceTest, OnlyTheFallbackGivesADisabledServiceThatAnswersKeysWithThemselves) {
    int ready = 0;
    // Subscribed before the host runs, because Ready is raised once, during start-up.
    Service().Ready().Add([&] { ++ready; });
    RunHost([](Halden::IAppHostBuilder& builder) {
        Extensions::AddLocalizationServiceFallback(builder);
    });

    EXPECT_TRUE(Service().IsReady());
    EXPECT_FALSE(Service().IsEnabled());
    EXPECT_EQ(ready, 1);
    // The stub has no answer for the key, and key return is on by default.
    EXPECT_EQ(Service().GetLocalizedString("any_key"), "any_key");
    EXPECT_TRUE(Service().SupportedCultures().empty());
    // This is the thread's culture that the stub took when it was made.
    EXPECT_EQ(Service().DefaultCultureName(), "en-US");
    // The stub refuses culture changes, and de-DE is not already current, so the call cannot
    // succeed early.
    EXPECT_FALSE(Service().SetCurrentCulture(Culture("de-DE")));
    EXPECT_EQ(Halden::Ioc::GetService<ILocalizationService>(_host->ServiceContainer()).get(),
              &Service());
}

TEST_F(LocalizationServiceTest, AGamesModuleMakesTheFallbackStepAside) {
    int ready = 0;
    Service().Ready().Add([&] { ++ready; });
    RunHost([this](Halden::IAppHostBuilder& builder) {
        // Added first on purpose: the game's module must win by its queue, not by the order of the
        // calls.
        Extensions::AddLocalizationServiceFallback(builder);
        Extensions::AddLocalizationService(
            builder, _config,
            [](ILocalizationServiceConfig& config) { config.SetCurrentCultureName("de-DE"); });
    });

    // A second raise would mean that the fallback's run action had started the shared service as
    // well.
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Service().IsEnabled());
    // The name set by the configuration action arrives here only if the action ran before start-up
    // read the configuration.
    EXPECT_EQ(Service().CurrentCultureName(), "de-DE");
    EXPECT_EQ(Service().GetLocalizedString("hello_key"), "Hallo");
}

TEST_F(LocalizationServiceTest, ARegisteredProviderIsUsedWhenTheConfigurationHasNone) {
    // Undoes the fixture's setting, so that StartAsync has to ask the host's container.
    _config->SetLocalizationProvider(nullptr);
    RunHost([this](Halden::IAppHostBuilder& builder) {
        Halden::Ioc::CreateService(builder.ServiceContainer(), _provider)
            .ExclusivelyBindTo<ILocalizationProvider>()
            .AsSingleton();
        Extensions::AddLocalizationService(builder, _config);
    });
    EXPECT_TRUE(Service().IsEnabled());
    EXPECT_EQ(Service().GetLocalizedString("hello_key"), "Hello");
}

TEST_F(LocalizationServiceTest, LookupsFollowTheFallbackAndKeyReturnRules) {
    struct Row {
        const char* key;
        bool cultureFallback;
        bool keyReturn;
        const char* text;  // null: the key-not-found error
        const char* culture;
    };

    // With de-DE current, "only_en_key" is answered from en-US. Fallback on returns that text
    // under en-US; fallback off with key return on gives the key under de-DE; both off throws.
    // "missing_key" has no answer at all, so the fallback switch cannot help it.
    const Row rows[] = {
        {"hello_key", true, true, "Hallo", "de-DE"},
        {"only_en_key", true, true, "English only", "en-US"},
        {"only_en_key", false, true, "only_en_key", "de-DE"},
        {"only_en_key", false, false, nullptr, nullptr},
        {"missing_key", true, true, "missing_key", "de-DE"},
        {"missing_key", true, false, nullptr, nullptr},
    };
    _config->SetCurrentCultureName("de-DE");
    RunWithConfig();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + (row.cultureFallback ? " fallback" : "")
                     + (row.keyReturn ? " key-return" : ""));
        // Changing the switches after start-up works because lookups read them from the shared
        // configuration.
        _config->SetAllowCultureFallback(row.cultureFallback);
        _config->SetAllowKeyReturn(row.keyReturn);
        if (row.text == nullptr) {
            try {
                (void)Service().GetLocalizedStringEntity(row.key);
                ADD_FAILURE() << "no error";
            } catch (const Runtime::KeyNotFoundException& error) {
                EXPECT_EQ(error.Message(),
                          "Failed to resolve localization key '" + std::string(row.key) + "'.");
            }
            continue;
        }
        LocalizedStringEntity entity = Service().GetLocalizedStringEntity(row.key);
        EXPECT_EQ(entity.Value(), row.text);
        EXPECT_EQ(entity.Culture()->Name(), row.culture);
    }
    // N1 keeps one decimal and groups thousands; de-DE groups with a point and uses a comma for
    // the decimal, so 1234.5 becomes "1.234,5".
    EXPECT_EQ(Service().GetLocalizedString("count_key", 1234.5), "noch 1.234,5");
    // If the switch took effect now, the en-US device culture would give "noch 1,234.5" below.
    _config->SetUseDeviceCultureFormatters(true);
    EXPECT_EQ(Service().GetLocalizedString("count_key", 1234.5),
              "noch 1.234,5");  // copied at start
    // The overload without arguments does no formatting, so the placeholder stays in the text.
    EXPECT_EQ(Service().GetLocalizedString("count_key"), "noch {0:N1}");
    // An argument that the text has no placeholder for is ignored.
    EXPECT_EQ(Service().GetLocalizedString("hello_key", 5), "Hallo");
    // An empty span still goes through formatting, where "{0:N1}" finds no argument 0; that is the
    // difference from the plain overload.
    EXPECT_THROW(Service().GetLocalizedString("count_key", std::span<const Runtime::FormatArg>()),
                 Runtime::FormatException);
}

TEST_F(LocalizationServiceTest, GuardedCallsFailBeforeStartUp) {
    // No host has run here, so these calls must stop at the ready check; past it, the lookups
    // would use a provider that is not set.
    const std::function<void()> calls[] = {
        [] { (void)Service().GetLocalizedStringEntity("k"); },
        [] { (void)Service().GetLocalizedString("k"); },
        [] { (void)Service().GetLocalizedString("k", 5); },
        [] { (void)Service().GetLanguageSettings(Culture("ar")); },
        [] { (void)Service().GetLanguageSettings(std::string("ar")); },
        [] { (void)Service().SetCurrentCulture(Culture("ar")); },
        [] { (void)Service().SetCurrentCulture(std::string("ar")); },
        [] { (void)Service().HasLocalizedString("k"); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Runtime::InvalidOperationException& error) {
            EXPECT_EQ(error.Message(), "LocalizationService is not yet ready.");
        }
    }
    EXPECT_FALSE(Service().IsReady());
    // Culture properties skip the ready check and fall through to the thread's culture.
    EXPECT_EQ(Service().CurrentCultureName(), "en-US");
}

TEST_F(LocalizationServiceTest, ChangingTheCultureRaisesOnceAndMovesTheDefaultThreadCulture) {
    RunWithConfig();
    int changes = 0;
    Service().ChangedCurrentCulture().Add([&] { ++changes; });

    EXPECT_TRUE(Service().SetCurrentCulture("ar"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Service().CurrentCultureName(), "ar");
    // Thread culture changes are allowed by default, so storing the choice also moves this value.
    EXPECT_EQ(Runtime::CultureInfo::DefaultThreadCurrentCulture(), Culture("ar"));

    // Already current: the call returns true without asking the provider, and the count stays at
    // 1.
    EXPECT_TRUE(Service().SetCurrentCulture(Culture("ar")));
    // A real culture that the provider has not been given, so it is refused and "ar" stays
    // current.
    EXPECT_FALSE(Service().SetCurrentCulture(Culture("fr-FR")));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Service().CurrentCultureName(), "ar");
    // The name fails while being resolved, before the provider is asked.
    EXPECT_THROW(Service().SetCurrentCulture("xx"), Runtime::CultureNotFoundException);
}

TEST_F(LocalizationServiceTest, WithoutThreadCultureChangesTheDefaultThreadCultureStaysUnset) {
    _config->SetAllowChangeThreadCurrentCulture(false);
    RunWithConfig();
    EXPECT_TRUE(Service().SetCurrentCulture("de-DE"));
    EXPECT_EQ(Service().CurrentCultureName(), "de-DE");
    // The choice is kept in the service's own field, which is why the name above is still de-DE.
    EXPECT_EQ(Runtime::CultureInfo::DefaultThreadCurrentCulture(), nullptr);
}

TEST_F(LocalizationServiceTest, StartUpSettlesTheCurrentCulture) {
    struct Row {
        const char* configured;
        const char* current;
        bool storesDefaultThreadCulture;
    };

    // The environment's culture is "en-US": choosing it again stores nothing.
    const Row rows[] = {{"", "en-US", false},
                        {"en-US", "en-US", false},
                        {"de-DE", "de-DE", true},
                        {"fr-FR", "en-US", false},  // refused by the provider
                        {"not-a-culture!", "en-US", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.configured);
        Restart();
        // The provider is shared by the rows and keeps its culture. Without this step the de-DE
        // row would leave it at de-DE, and the refused fr-FR row would then settle there instead
        // of on en-US.
        _provider->TryChangeCurrentCulture(Culture("en-US"));
        // An empty name gives no culture and "not-a-culture!" throws, which start-up catches; both
        // then take the provider's en-US. The name fr-FR resolves but is refused, and reaches
        // en-US by the later step.
        _config->SetCurrentCultureName(row.configured);
        RunWithConfig();
        EXPECT_EQ(Service().CurrentCultureName(), row.current);
        // Only de-DE differs from the effective culture, so only that row stores anything.
        EXPECT_EQ(Runtime::CultureInfo::DefaultThreadCurrentCulture() != nullptr,
                  row.storesDefaultThreadCulture);
    }
}

TEST_F(LocalizationServiceTest, LanguageSettingsAreFoundByNameThenByLanguage) {
    auto portuguese = std::make_shared<LanguageSettings>("pt");
    // The mixed case is deliberate: "pt-br" must find this entry below, so names match without
    // regard to case.
    auto brazilian = std::make_shared<LanguageSettings>("PT-br");
    _config->LanguageSettings().Add(portuguese);
    RunWithConfig();

    // No entry for pt-BR exists yet, so both overloads fall back to the language "pt".
    EXPECT_EQ(Service().GetLanguageSettings(Culture("pt-BR")), portuguese);
    EXPECT_EQ(Service().GetLanguageSettings(std::string("pt-BR")), portuguese);
    // Added after start-up and still found, because lookups search the configuration's live
    // collection.
    _config->LanguageSettings().Add(brazilian);
    EXPECT_EQ(Service().GetLanguageSettings(std::string("pt-br")), brazilian);
    EXPECT_EQ(Service().GetLanguageSettings(std::string("pt-PT")), portuguese);
    // With "pt" gone only "PT-br" is left, and pt-PT must not borrow the settings of another
    // region.
    EXPECT_TRUE(_config->LanguageSettings().Remove(*portuguese));
    EXPECT_EQ(Service().GetLanguageSettings(std::string("pt-PT")), nullptr);
    EXPECT_EQ(Service().GetLanguageSettings(Culture("pt-PT")), nullptr);
}

TEST_F(LocalizationServiceTest, AFailingProviderFailsTheStartUpAndLeavesTheServiceNotReady) {
    class Failing : public ILocalizationProvider {
    public:
        bool IsReady() const override { return false; }

        Runtime::CulturePtr DefaultCulture() const override { return nullptr; }

        Runtime::CulturePtr CurrentCulture() override { return nullptr; }

        std::vector<Runtime::CulturePtr> SupportedCultures() const override { return {}; }

        Runtime::Task<> InitializeAsync(Runtime::CancellationToken) override {
            // Thrown from the call itself and not through a returned task; StartAsync makes the
            // call inside its coroutine, so the error still ends up in its task.
            throw Runtime::IOException("The strings could not be read.");
        }

        bool TryChangeCurrentCulture(const Runtime::CulturePtr&) override { return false; }

        bool HasLocalizedString(const std::string&) override { return false; }

        std::optional<LocalizedStringResult> GetLocalizedString(const std::string&) override {
            return std::nullopt;
        }
    };

    _config->SetLocalizationProvider(std::make_shared<Failing>());
    // The host is built by hand so that the test holds the run's task and can look at its failure.
    auto builder = Halden::AppHost::CreateDefault();
    Extensions::AddLocalizationService(*builder, _config);
    _host = builder->Build();
    Runtime::Task<> run = _host->RunAsync({});
    // Checked without waiting: the provider throws at once, so the run has already failed when
    // RunAsync returns.
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_FALSE(Service().IsReady());
}

TEST(LanguageSettingsCollectionTest, RefusesBlankAndRepeatedLanguages) {
    LanguageSettingsCollection collection;
    collection.Add(std::make_shared<LanguageSettings>("ar"));
    // An empty language and one of spaces alone are both refused as blank.
    for (const char* language : {"", "  "}) {
        try {
            collection.Add(std::make_shared<LanguageSettings>(language));
            ADD_FAILURE() << "no error";
        } catch (const Runtime::ArgumentException& error) {
            EXPECT_EQ(error.Message(), "LanguageSettings has invalid value of property Language.");
        }
    }
    // "AR" repeats "ar", since languages are compared without regard to case.
    EXPECT_THROW(collection.Add(std::make_shared<LanguageSettings>("AR")),
                 Runtime::ArgumentException);
    // Three additions were refused, and none of them left anything behind.
    EXPECT_EQ(collection.Count(), 1u);
}

}  // namespace
}  // namespace Loomwork::Localization
