/*
 * Answers questions about the device from two function-local statics, each made on first use. One
 * is a settable record that a process reset returns to its defaults; the other holds facts probed
 * from the machine once and kept across resets. The text getters return references, so one into
 * the record shows a later set or reset, and the remaining getters give fixed headless answers.
 */
#include "platform/engine/system_info.h"

#include <algorithm>
#include <climits>
#include <string>
#include <thread>
#include <utility>

#include <unistd.h>

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct SystemInfoRecord {
    std::string operatingSystem = "Headless OS";
    std::string deviceModel = "Headless";
    std::string deviceId = SystemInfo::NotAvailable;
    int shaderLevel = 0;
    SystemInfo::AdvertisingIdentifierSource advertisingIdentifierSource;
};

// The machine's own facts, read once.
struct Machine {
    std::string name = "Headless";
    std::string processorType = "Unknown";
    int memoryMegabytes = 0;
    int processors = 1;

    // A probe that fails leaves its member's default in place, so the facts hold usable values in
    // any case.
    Machine() {
        char host[256] = {};
        // One byte less than the buffer is offered, so the zeroed last byte still ends a name that
        // was cut short.
        if (gethostname(host, sizeof host - 1) == 0 && host[0] != 0) {
            name = host;
        }
#if defined(__x86_64__)
        processorType = "x86_64";
#elif defined(__aarch64__)
        processorType = "ARM64";
#endif
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGE_SIZE);
        if (pages > 0 && pageSize > 0) {
            // Multiplies in 64 bits before dividing: 4194304 pages of 4096 bytes give 16384 MB.
            // The cap below keeps the narrowing to int in range.
            const long long megabytes =
                static_cast<long long>(pages) * pageSize / (1024LL * 1024LL);
            memoryMegabytes = static_cast<int>(std::min<long long>(megabytes, INT_MAX));
        }
        // hardware_concurrency may return 0 when the count is not known, so 1 is the floor.
        processors = std::max(1u, std::thread::hardware_concurrency());
    }
};

const Machine& TheMachine() {
    static const Machine machine;
    return machine;
}

SystemInfoRecord& SystemInfoState() {
    static SystemInfoRecord info;
    return info;
}

// Assigning a fresh record also drops the identifier source, so a callback set in one run is not
// called in the next.
RUNTIME_PROCESS_RESET(Engine, [] { SystemInfoState() = SystemInfoRecord{}; });

}  // namespace

const std::string& SystemInfo::OperatingSystem() {
    return SystemInfoState().operatingSystem;
}

const std::string& SystemInfo::DeviceModel() {
    return SystemInfoState().deviceModel;
}

const std::string& SystemInfo::DeviceUniqueIdentifier() {
    return SystemInfoState().deviceId;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    SystemInfoState().deviceId = std::move(identifier);
}

const std::string& SystemInfo::DeviceName() {
    return TheMachine().name;
}

const std::string& SystemInfo::DeviceType() {
    static const std::string type = "Desktop";
    return type;
}

int SystemInfo::SystemMemorySize() {
    return TheMachine().memoryMegabytes;
}

const std::string& SystemInfo::ProcessorType() {
    return TheMachine().processorType;
}

int SystemInfo::ProcessorCount() {
    return TheMachine().processors;
}

int SystemInfo::ProcessorFrequency() {
    return 0;
}

const std::string& SystemInfo::GraphicsDeviceVendor() {
    static const std::string vendor = "None";
    return vendor;
}

const std::string& SystemInfo::GraphicsDeviceVersion() {
    static const std::string version = "Null Device";
    return version;
}

int SystemInfo::GraphicsMemorySize() {
    return 0;
}

bool SystemInfo::GraphicsMultiThreaded() {
    return false;
}

int SystemInfo::GraphicsShaderLevel() {
    return SystemInfoState().shaderLevel;
}

void SystemInfo::SetGraphicsShaderLevel(int level) {
    SystemInfoState().shaderLevel = level;
}

bool SystemInfo::RequestAdvertisingIdentifierAsync(const AdvertisingIdentifierAnswer& answer) {
    const AdvertisingIdentifierSource& source = SystemInfoState().advertisingIdentifierSource;
    // An empty source gives false without a call, since calling an empty std::function throws;
    // otherwise the source's own result is passed on.
    return source && source(answer);
}

void SystemInfo::SetAdvertisingIdentifierSource(AdvertisingIdentifierSource source) {
    SystemInfoState().advertisingIdentifierSource = std::move(source);
}

}  // namespace Engine
