#pragma once

// For tests of the content service: a progress sink that records every write as text, an
// operation with scripted outcomes, and a test fixture with test folders, manual time and the
// islands content of content_test_support.h as the content location.

#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/service/addressable_service_module.h"
#include "content/service/operation_types.h"
#include "host/app_host/app_host.h"
#include "platform/content/addressables.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/file_system.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Addressable::Testing {

// The message of a system exception, "" for none.
inline std::string Message(const std::exception_ptr& error) {
    if (error == nullptr) {
        return "";
    }
    try {
        std::rethrow_exception(error);
    } catch (const Runtime::Exception& exception) {
        return exception.Message();
    } catch (...) {
        return "?";
    }
}

class RecordingProgress final : public IOperationProgress {
public:
    OperationStage Stage() const override { return _stage; }

    void SetStage(OperationStage value) override {
        _stage = value;
        writes.push_back("Stage=" + Runtime::EnumName(value));
    }

    OperationStatus Status() const override { return _status; }

    void SetStatus(OperationStatus value) override {
        _status = value;
        writes.push_back("Status=" + Runtime::EnumName(value));
    }

    std::exception_ptr Exception() const override { return _exception; }

    void SetException(std::exception_ptr value) override {
        _exception = value;
        writes.push_back("Exception=" + (value == nullptr ? std::string("none") : Message(value)));
    }

    float Progress() const override { return _progress; }

    void SetProgress(float value) override {
        _progress = value;
        writes.push_back("Progress=" + std::to_string(static_cast<int>(value * 100 + 0.5f)) + "%");
    }

    std::int64_t TotalSize() const override { return _totalSize; }

    void SetTotalSize(std::int64_t value) override {
        _totalSize = value;
        writes.push_back("TotalSize=" + std::to_string(value));
    }

    std::int64_t DownloadedSize() const override { return _downloadedSize; }

    void SetDownloadedSize(std::int64_t value) override {
        _downloadedSize = value;
        writes.push_back("DownloadedSize=" + std::to_string(value));
    }

    // The writes since the last call.
    std::vector<std::string> Take() { return std::exchange(writes, {}); }

    std::vector<std::string> writes;

private:
    OperationStage _stage = OperationStage::None;
    OperationStatus _status = OperationStatus::None;
    std::exception_ptr _exception;
    float _progress = 0;
    std::int64_t _totalSize = 0;
    std::int64_t _downloadedSize = 0;
};

// Each run ends with the next scripted outcome (the last one repeats) at once.
class ScriptedOperation final : public IOperation {
public:
    struct Outcome {
        OperationStatus status;
        std::exception_ptr exception;
    };

    explicit ScriptedOperation(std::vector<Outcome> outcomes) : _outcomes(std::move(outcomes)) {}

    const std::string& Tag() const override { return _tag; }

    OperationStatus Status() const override { return _status; }

    const std::shared_ptr<IOperationProgress>& Progress() const override { return _progress; }

    std::exception_ptr Exception() const override { return _exception; }

    Runtime::Task<> RunAsync(Runtime::CancellationToken) override {
        const Outcome& outcome = _outcomes[std::min(runs, _outcomes.size() - 1)];
        ++runs;
        _status = outcome.status;
        _exception = outcome.exception;
        return Runtime::Task<>::CompletedTask();
    }

    std::size_t runs = 0;

private:
    std::vector<Outcome> _outcomes;
    std::string _tag;
    OperationStatus _status = OperationStatus::None;
    std::shared_ptr<IOperationProgress> _progress;
    std::exception_ptr _exception;
};

inline std::exception_ptr Error(const std::string& message) {
    return std::make_exception_ptr(Runtime::Exception(message));
}

class ContentTest {
public:
    ContentTest() {
        Content::Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
            Content::Testing::kIslandsCatalog);
    }

    static void StepFrame(float seconds = 0.25f) { Engine::Testing::SceneTest::StepFrame(seconds); }

    static void StepFrames(int count, float seconds = 0.25f) {
        Engine::Testing::SceneTest::StepFrames(count, seconds);
    }

private:
    Engine::ScopedTestFolders _folders;
    Engine::Testing::SceneTest _scene;
};

// The loadable content of content_test_support.h as the content location, and a host started
// with the content module (and what `addModules` adds) over a few frames.
class ContentHostTest : public ContentTest {
public:
    ContentHostTest() {
        Content::Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
            Content::Testing::kLoadableCatalog, Content::Testing::LoadableBundles());
    }

    void StartHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules = {},
                   AddressableServiceModule::ConfigAction configure = {}) {
        auto builder = Halden::AppHost::CreateDefault();
        AddressableServiceModuleExtensions::AddAddressableService(*builder, nullptr,
                                                                  std::move(configure));
        if (addModules) {
            addModules(*builder);
        }
        _host = builder->Build();
        Runtime::Task<> run = _host->RunAsync({});
        StepFrames(4);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
    }

    // Lists the built-in screen scenes.
    static void WriteBuiltInScenes(const std::string& sceneKeysJson) {
        const std::string folder =
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Resources");
        Engine::FileSystem::CreateDirectories(folder);
        std::ofstream(Engine::FileSystem::Combine(folder, "_BuiltInAssetsRepository.txt"))
            << R"({"SceneKeys": )" << sceneKeysJson << "}";
    }

private:
    std::shared_ptr<Halden::IAppHost> _host;
};

}  // namespace Loomwork::Addressable::Testing
