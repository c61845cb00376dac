#include "content/service/content_service_test_support.h"

#include <algorithm>
#include <fstream>

#include "host/app_host/app_host.h"
#include "platform/engine/application_paths.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Addressable::Testing {

std::string Message(const std::exception_ptr& error) {
    // rethrow_exception must not be given a null pointer, so no error is answered first.
    if (error == nullptr) {
        return "";
    }
    try {
        std::rethrow_exception(error);
    } catch (const Runtime::Exception& exception) {
        return exception.Message();
    } catch (...) {
        // An error of another type becomes a question mark, so a comparison in a test fails
        // readably instead of throwing.
        return "?";
    }
}

std::exception_ptr Error(const std::string& message) {
    return std::make_exception_ptr(Runtime::Exception(message));
}

RecordingProgress::RecordingProgress() = default;

RecordingProgress::~RecordingProgress() = default;

OperationStage RecordingProgress::Stage() const {
    return _stage;
}

void RecordingProgress::SetStage(OperationStage value) {
    _stage = value;
    // The setters log even when the value is unchanged, so a write missing from the log means that
    // the caller skipped it.
    writes.push_back("Stage=" + Runtime::EnumName(value));
}

OperationStatus RecordingProgress::Status() const {
    return _status;
}

void RecordingProgress::SetStatus(OperationStatus value) {
    _status = value;
    writes.push_back("Status=" + Runtime::EnumName(value));
}

std::exception_ptr RecordingProgress::Exception() const {
    return _exception;
}

void RecordingProgress::SetException(std::exception_ptr value) {
    _exception = value;
    writes.push_back("Exception=" + (value == nullptr ? std::string("none") : Message(value)));
}

float RecordingProgress::Progress() const {
    return _progress;
}

void RecordingProgress::SetProgress(float value) {
    _progress = value;
    // Adding 0.5 before the truncating cast rounds to the nearest percent: 0.4 is logged as 40%
    // even if the float product falls just below 40.
    writes.push_back("Progress=" + std::to_string(static_cast<int>(value * 100 + 0.5f)) + "%");
}

std::int64_t RecordingProgress::TotalSize() const {
    return _totalSize;
}

void RecordingProgress::SetTotalSize(std::int64_t value) {
    _totalSize = value;
    writes.push_back("TotalSize=" + std::to_string(value));
}

std::int64_t RecordingProgress::DownloadedSize() const {
    return _downloadedSize;
}

void RecordingProgress::SetDownloadedSize(std::int64_t value) {
    _downloadedSize = value;
    writes.push_back("DownloadedSize=" + std::to_string(value));
}

ScriptedOperation::ScriptedOperation(std::vector<Outcome> outcomes)
    : _outcomes(std::move(outcomes)) {}

ScriptedOperation::~ScriptedOperation() = default;

const std::string& ScriptedOperation::Tag() const {
    return _tag;
}

OperationStatus ScriptedOperation::Status() const {
    return _status;
}

const std::shared_ptr<IOperationProgress>& ScriptedOperation::Progress() const {
    return _progress;
}

std::exception_ptr ScriptedOperation::Exception() const {
    return _exception;
}

Runtime::Task<> ScriptedOperation::RunAsync(Runtime::CancellationToken) {
    // With two outcomes, runs 0, 1 and 2 use entries 0, 1 and 1. The list needs at least one
    // entry, because size() - 1 wraps around for an empty one.
    const Outcome& outcome = _outcomes[std::min(runs, _outcomes.size() - 1)];
    ++runs;
    // The status goes straight to the scripted end without passing through Running, and the token
    // is ignored, so reacting to a cancel is left to the caller.
    _status = outcome.status;
    _exception = outcome.exception;
    return Runtime::Task<>::CompletedTask();
}

ContentTest::ContentTest() {
    Content::Testing::WriteContent(
        Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
        Content::Testing::kIslandsCatalog);
}

ContentTest::~ContentTest() = default;

void ContentTest::StepFrame(float seconds) {
    Engine::Testing::SceneTest::StepFrame(seconds);
}

void ContentTest::StepFrames(int count, float seconds) {
    Engine::Testing::SceneTest::StepFrames(count, seconds);
}

ContentHostTest::ContentHostTest() {
    // The base constructor has already written the islands catalog to this same folder; this write
    // comes after it.
    Content::Testing::WriteContent(
        Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
        Content::Testing::kLoadableCatalog, Content::Testing::LoadableBundles());
}

ContentHostTest::~ContentHostTest() = default;

void ContentHostTest::StartHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules,
                                AddressableServiceModule::ConfigAction configure) {
    auto builder = Halden::AppHost::CreateDefault();
    AddressableServiceModuleExtensions::AddAddressableService(*builder, nullptr,
                                                              std::move(configure));
    // An empty std::function throws when called, and the default argument is empty.
    if (addModules) {
        addModules(*builder);
    }
    _host = builder->Build();
    Runtime::Task<> run = _host->RunAsync({});
    // Four frames at the default 0.25 s give the start one second of game time.
    StepFrames(4);
    // A failed ASSERT only leaves this method; the calling test goes on.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
}

void ContentHostTest::WriteBuiltInScenes(const std::string& sceneKeysJson) {
    const std::string folder =
        Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Resources");
    Engine::FileSystem::CreateDirectories(folder);
    // The text is inserted as it is, so the caller passes a whole JSON value: ["A"] gives
    // {"SceneKeys": ["A"]}. The temporary stream closes at the end of the statement, so the file
    // is complete on return.
    std::ofstream(Engine::FileSystem::Combine(folder, "_BuiltInAssetsRepository.txt"))
        << R"({"SceneKeys": )" << sceneKeysJson << "}";
}

}  // namespace Loomwork::Addressable::Testing
