#pragma once

// A full-screen background of the game behind a screen: UpdateImage renders the camera once into
// a reduced texture, blurs it in place and shows it on the raw image. The users call it whenever
// they need a fresh picture; the component never does by itself.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace Engine

namespace Engine::UI {
class RawImage;
}  // namespace Engine::UI

namespace Game {

class BluredBackgroundImage final : public Engine::Behaviour {
public:
    enum class BlurType : std::int32_t {
        StandardGauss = 0,
        SgxGauss = 1,
    };

    // The blur shader's passes: the down pass, then a vertical and a horizontal pass per round.
    static constexpr int kDownPass = 0;
    static constexpr int kStandardFirstPass = 1;
    static constexpr int kSgxFirstPass = 3;
    // A shift past 30 halves a camera's size to nothing; a negative one is no reduction.
    static constexpr int kMaxDownsample = 30;

    static constexpr const char* kParameterName = "_Parameter";
    static constexpr const char* kDefaultBlurShader = "Sunmeadow/UI/BackgroundBlur";
    static constexpr const char* kDefaultUiShader = "Sunmeadow/UI/BlurredBackgroundImage";

    void UpdateImage();

    const Engine::Ref<Engine::Camera>& Camera() const { return _camera; }

    void SetCamera(Engine::Ref<Engine::Camera> camera) { _camera = std::move(camera); }

    const Engine::Ref<Engine::UI::RawImage>& OutputImage() const { return _outputImage; }

    void SetOutputImage(Engine::Ref<Engine::UI::RawImage> image) {
        _outputImage = std::move(image);
    }

    void SetDownsample(int downsample) { _downsample = downsample; }

    void SetBlur(float size, int iterations, BlurType type) {
        _blurSize = size;
        _blurIterations = iterations;
        _blurType = type;
    }

    // None before the first UpdateImage.
    const Engine::Ref<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

    const Engine::Ref<Engine::Material>& BlurMaterial() const { return _blurMaterial; }

    template <class Self = BluredBackgroundImage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_downsample", &Self::_downsample),         Field("_blurSize", &Self::_blurSize),
            Field("_blurIterations", &Self::_blurIterations), Field("_blurType", &Self::_blurType),
            Field("_blurShader", &Self::_blurShader),         Field("_uiShader", &Self::_uiShader),
            Field("_outputImage", &Self::_outputImage),       Field("_camera", &Self::_camera)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Blur(const Engine::Ref<Engine::RenderTexture>& source,
              const Engine::Ref<Engine::RenderTexture>& destination);

    int _downsample = 1;
    float _blurSize = 3;
    int _blurIterations = 2;
    BlurType _blurType = BlurType::StandardGauss;
    std::string _blurShader = kDefaultBlurShader;
    std::string _uiShader = kDefaultUiShader;
    Engine::Ref<Engine::UI::RawImage> _outputImage;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Material> _uiMaterial;
    Engine::Ref<Engine::Material> _blurMaterial;
    Engine::Ref<Engine::RenderTexture> _renderTexture;
};

RUNTIME_TYPE_NAME(BluredBackgroundImage, "Game.BluredBackgroundImage")
RUNTIME_TYPE_NAME(BluredBackgroundImage::BlurType, "Game.BluredBackgroundImage.BlurType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(BluredBackgroundImage::BlurType);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BluredBackgroundImage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BluredBackgroundImage);

}  // namespace Game
