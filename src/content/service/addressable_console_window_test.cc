/*
 * Checks the size texts on their own and the window against a content service that is absent or
 * present. The size tests call the static formatter and need no host. The window tests build a
 * real window, open it and read its widgets by position, so they depend on the order in which the
 * constructor adds them. RunHost supplies the development service whose state the switches are
 * compared with.
 */
#include "content/service/addressable_console_window.h"

#include <gtest/gtest.h>

#include "content/service/common_addressable_service_dev.h"
#include "content/service/content_service_test_support.h"
#include "devconsole/console_test_templates.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Addressable {
namespace {

namespace Console = Halden::DevConsole;

// 1536 / 1024 is 1.5, whose point becomes the German comma; 1048576 is a whole 1 MB and has no
// separator to replace.
TEST(AddressableConsoleWindowTest, TheDecimalIsShownInTheDevicesNumberFormat) {
    // The culture is set process-wide, so the guard is in place before it changes.
    Runtime::ScopedProcessReset reset;
    Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCulture("de-DE"));

    EXPECT_EQ(AddressableConsoleWindow::BytesToString(1536), "1,5 KB");
    EXPECT_EQ(AddressableConsoleWindow::BytesToString(1048576), "1 MB");
}

TEST(AddressableConsoleWindowTest, BytesAreShownInTheLargestUnitThatFits) {
    // 1280 is 1.25 KB, a tie at one decimal: 12.5 rounds to the even 12, giving 1.2. 1331 is about
    // 1.2998 KB and rounds to 1.3. 1023 stays in bytes, just under the first division.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 B"},          {512, "512 B"},   {1536, "1.5 KB"},
        {1048576, "1 MB"},   {-512, "512 B"},  {1023, "1023 B"},
        {1280, "1.2 KB"},    {1331, "1.3 KB"}, {123456789, "117.7 MB"},
        {INT64_MAX, "8 EB"},
    };
    for (const auto& [size, text] : cases) {
        EXPECT_EQ(AddressableConsoleWindow::BytesToString(size), text) << size;
    }
}

class AddressableConsoleWindowHostTest : public ::testing::Test, protected Testing::ContentTest {
protected:
    // Done before a test body constructs its window, whose constructor already creates widgets.
    AddressableConsoleWindowHostTest() { Halden::DevConsole::Testing::LinkConsoleTemplates(); }

    // A host whose container holds a development service, bound as its module binds it.
    std::shared_ptr<CommonAddressableService_Dev> RunHost() {
        // One instance is bound to both interfaces, so what the window changes through the debug
        // interface can be read back from the returned service.
        auto service = std::make_shared<CommonAddressableService_Dev>();
        auto builder = Halden::AppHost::CreateDefault();
        Halden::AppHostActionExtensions::AddConfigureAction(
            *builder, Halden::AppHostLayer::CommonServices,
            Halden::ActionCallback<void(Halden::IAppHost&)>(
                "Tests.RegisterContentService", [service](Halden::IAppHost& host) {
                    Halden::Ioc::CreateService(host.ServiceContainer(), service)
                        .ExclusivelyBindTo<IAddressableService>()
                        .ExclusivelyBindTo<IAddressableServiceDebug>()
                        .AsSingleton();
                }));
        _host = builder->Build();
        // The run has to finish without waiting, since the test uses the service straight away.
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
        return service;
    }

    template <class W>
    static std::shared_ptr<W> Child(const Console::IConsoleContainerWidget& container,
                                    std::size_t index) {
        // A bad index throws from at(); a widget of another type gives null.
        return std::dynamic_pointer_cast<W>(container.Widgets().at(index));
    }

    // The switch of the property row at `index`: the row holds a flexible space, then it.
    static std::shared_ptr<Console::ConsoleToggle> Switch(const AddressableConsoleWindow& window,
                                                          std::size_t index) {
        return Child<Console::ConsoleToggle>(*Child<Console::ConsolePropertyLayout>(window, index),
                                             1);
    }

    std::shared_ptr<Halden::IAppHost> _host;
};

// No host runs here, so the switches fall back to their defaults: internet access on, forced
// failure off, both locked.
TEST_F(AddressableConsoleWindowHostTest, WithoutAServiceTheWindowTakesNoInput) {
    AddressableConsoleWindow window;
    EXPECT_EQ(window.Caption(), "Content Delivery");
    window.OnConsoleOpening();
    EXPECT_FALSE(window.Interactable());
    auto internet = Switch(window, 0);
    EXPECT_TRUE(internet->Value());
    EXPECT_FALSE(internet->Interactable());
    EXPECT_FALSE(Switch(window, 1)->Value());
    EXPECT_FALSE(Child<Console::ConsoleButton>(window, 2)->Interactable());
    // Index 5 comes after two switches, the button, the space and the "Cache" heading.
    auto columns = Child<Console::ConsoleColumnsLayout>(window, 5);
    auto valid = Child<Console::ConsolePropertyLayout>(*columns, 0);
    EXPECT_EQ(valid->Title()->View()->Text(), "Cache Valid");
    // "True" instead of the initial "N/A" shows that opening the window also filled the cache
    // rows.
    EXPECT_EQ(Child<Console::ConsoleText>(*valid, 0)->Text(), "True");
}

TEST_F(AddressableConsoleWindowHostTest, TheTogglesDriveTheDevelopmentSwitches) {
    auto service = RunHost();
    // Set before the window opens, so that the switch has a non-default state to pick up.
    service->SetForceFailDownloading(true);
    AddressableConsoleWindow window;
    window.OnConsoleOpening();
    EXPECT_TRUE(window.Interactable());
    auto internet = Switch(window, 0);
    auto fail = Switch(window, 1);
    EXPECT_TRUE(fail->Value());  // shown as it stands, no event raised
    EXPECT_TRUE(service->ForceFailDownloading());
    // A click flips the switch from on to off, and its handler passes the new value to the
    // service.
    internet->OnPointerClick();
    EXPECT_FALSE(service->AllowInternetAccess());
    fail->OnPointerClick();
    EXPECT_FALSE(service->ForceFailDownloading());
}

}  // namespace
}  // namespace Loomwork::Addressable
