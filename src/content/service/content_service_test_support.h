#pragma once

// For tests of the content service: a progress sink that records every write as text, an
// operation with scripted outcomes, and a test fixture with test folders, manual time and the
// islands content of content_test_support.h as the content location.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/service/addressable_service_module.h"
#include "content/service/operation_types.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/file_system.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"

namespace Halden {
class IAppHost;
class IAppHostBuilder;
}  // namespace Halden

namespace Loomwork::Addressable::Testing {

// The message of a system exception, "" for none.
std::string Message(const std::exception_ptr& error);

class RecordingProgress final : public IOperationProgress {
public:
    RecordingProgress();
    ~RecordingProgress() override;

    OperationStage Stage() const override;

    void SetStage(OperationStage value) override;

    OperationStatus Status() const override;

    void SetStatus(OperationStatus value) override;

    std::exception_ptr Exception() const override;

    void SetException(std::exception_ptr value) override;

    float Progress() const override;

    void SetProgress(float value) override;

    std::int64_t TotalSize() const override;

    void SetTotalSize(std::int64_t value) override;

    std::int64_t DownloadedSize() const override;

    void SetDownloadedSize(std::int64_t value) override;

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

    explicit ScriptedOperation(std::vector<Outcome> outcomes);
    ~ScriptedOperation() override;

    const std::string& Tag() const override;

    OperationStatus Status() const override;

    const std::shared_ptr<IOperationProgress>& Progress() const override;

    std::exception_ptr Exception() const override;

    Runtime::Task<> RunAsync(Runtime::CancellationToken) override;

    std::size_t runs = 0;

private:
    std::vector<Outcome> _outcomes;
    std::string _tag;
    OperationStatus _status = OperationStatus::None;
    std::shared_ptr<IOperationProgress> _progress;
    std::exception_ptr _exception;
};

std::exception_ptr Error(const std::string& message);

class ContentTest {
public:
    ContentTest();
    ~ContentTest();

    static void StepFrame(float seconds = 0.25f);

    static void StepFrames(int count, float seconds = 0.25f);

private:
    Engine::ScopedTestFolders _folders;
    Engine::Testing::SceneTest _scene;
};

// The loadable content of content_test_support.h as the content location, and a host started
// with the content module (and what `addModules` adds) over a few frames.
class ContentHostTest : public ContentTest {
public:
    ContentHostTest();
    ~ContentHostTest();

    void StartHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules = {},
                   AddressableServiceModule::ConfigAction configure = {});

    // Lists the built-in screen scenes.
    static void WriteBuiltInScenes(const std::string& sceneKeysJson);

private:
    std::shared_ptr<Halden::IAppHost> _host;
};

}  // namespace Loomwork::Addressable::Testing
