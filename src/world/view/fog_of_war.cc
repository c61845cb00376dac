/*
 * Runs the fog as one routine: it makes the textures and materials, fills the mask from the saved
 * file or with white, waits for the hero, then stamps the mask whenever he has moved. Stamp also
 * brings the view texture up to date, and the mask is written back on pause and on disable.
 * DestroyAssets empties the texture references, and stamping, loading and saving do nothing
 * without a mask, which the end of the routine relies on.
 */
#include "world/view/fog_of_war.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/engine/graphics.h"
#include "platform/engine/image_conversion.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "world/location.h"
#include "world/location_visit_services.h"
#include "world/view/gameplay_camera.h"
#include "world/view/world_view_component_types.h"

namespace Game {
namespace {

// Above this many bytes a mask file is not read: a picture within the side limit is far smaller.
constexpr std::size_t kMaxMaskFileBytes = 64u << 20;
// A plane larger than this (its width or depth) gets the larger textures.
constexpr float kLargePlane = 220;

// Vectors of length 1e-5 or less become zero instead of being divided by almost nothing. In Stamp
// a zero direction or normal makes `facing` zero, which skips the projection.
Engine::Vector3 NormalizedOrZero(const Engine::Vector3& vector) {
    const float length = vector.Magnitude();
    return length > 1e-5f ? vector / length : Engine::Vector3{};
}

// The file's bytes, or none when it cannot be read or is larger than the bound.
std::optional<std::vector<std::uint8_t>> ReadBounded(const std::string& path) {
    try {
        auto stream = Engine::FileStream::OpenRead(path);
        std::vector<std::uint8_t> bytes;
        std::uint8_t buffer[65536];
        while (true) {
            const std::size_t read = stream->Read(buffer);
            if (read == 0) {
                break;
            }
            bytes.insert(bytes.end(), buffer, buffer + read);
            // Checked after every chunk, so a huge file is given up at most 64 KiB past the bound;
            // a file of exactly the bound still passes.
            if (bytes.size() > kMaxMaskFileBytes) {
                return std::nullopt;
            }
        }
        return bytes;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

void FogOfWar::Start() {
    StartRoutine(FogRoutine());
}

Engine::Routine FogOfWar::FogRoutine() {
    co_yield nullptr;
    const GameSettings& settings = GameSettings::Get();
    if (!settings.FogOfWar() || !_renderer) {
        SceneObject()->SetActive(false);
        co_return;
    }
    const auto location = Location::Instance();
    // Set before LoadMaskTexture, which reads it. Without a Location the level counts as no arena
    // and uses the mask file.
    _isArena = location && location->IsArena();
    _radius = settings.GetFogOfWarPlayerRadius(_isArena);

    int maskSize = _maskTextureSize;
    int viewSize = _viewTextureSize;
    if (_texturesAutosizeEnabled) {
        const Engine::Vector3 size = _renderer->Bounds().Size();
        // A 300 x 150 plane has 300 as its larger side and gets 2048 and 1024; a 200 x 200 one
        // gets 1024 and 512, as does one of exactly 220.
        const bool large = std::max(size.x, size.z) > kLargePlane;
        maskSize = large ? 2048 : 1024;
        viewSize = large ? 1024 : 512;
    }
    constexpr auto kR8 = Engine::RenderTextureFormat::R8;
    _maskTexture = Engine::RenderTexture::Create(maskSize, maskSize, 0, kR8);
    // The view is still empty, so the first stamp has to carry over the whole mask, including what
    // the saved file brings.
    _viewShowsMask = false;
    _tempTexture = Engine::RenderTexture::Create(viewSize, viewSize, 0, kR8);
    _viewTexture = Engine::RenderTexture::Create(viewSize, viewSize, 0, kR8);
    if (!LoadMaskTexture()) {
        _maskTexture->Clear(255);
    }

    static const int blurSizeId = Engine::Shader::PropertyToID("_BlurSize");
    static const int texelSizeId = Engine::Shader::PropertyToID("_TargetTexelSize");
    _viewMaterialInstance = _viewMaterial ? Engine::Material::Create(*_viewMaterial)
                                          : Engine::Material::Create("FogOfWarView");
    _renderer->SetSharedMaterial(_viewMaterialInstance);
    _blurMaterialInstance = _blurMaterial ? Engine::Material::Create(*_blurMaterial)
                                          : Engine::Material::Create("FogOfWarBlur");
    _blurMaterialInstance->SetFloat(blurSizeId, _blurSize);
    _blurMaterialInstance->SetFloat(texelSizeId, 1.0f / static_cast<float>(viewSize));

    // Made apart from the co_yield: the compiler mishandles a lambda inside its expression.
    Engine::WaitUntil heroMade{[] {
        const auto root = Location::Instance();
        return root && root->PlayerCharacter();
    }};
    co_yield std::move(heroMade);
    const Engine::Ref<Engine::Behaviour> hero = Location::Instance()->PlayerCharacter();
    if (const auto camera = GameplayCamera::Instance(); camera && camera->Camera()) {
        _cameraObject = camera->Camera()->SceneObject();
    }
    Engine::Vector3 lastDrawn = hero->Transform().Position();
    const Engine::Transform& fog = SceneObject()->Transform();
    _planeNormal = NormalizedOrZero(fog.Up());
    _planePoint = fog.Position();
    // The cosine of the angle between the camera's up and the plane's up, taken once. A camera
    // tilted 60 degrees down over a level plane gives 0.5, so Stamp draws the blot twice as deep
    // as it is wide; without a camera, 1 keeps it square.
    _projection =
        _cameraObject ? Engine::Vector3::Dot(_cameraObject->Transform().Up(), fog.Up()) : 1.0f;
    // The hero stands at `lastDrawn` now, so without this flag his starting point would stay
    // fogged until he moved.
    bool pending = true;
    // Comes after the plane values and `_projection`, because DrawPoint may stamp from here on.
    _wasStarted = true;

    while (true) {
        if (!hero || LocationVisitServices::Current().IsBossFightStarted()) {
            // The order matters: SetActive(false) reaches OnDisable, which saves the mask. With
            // the textures destroyed first, that save finds no mask and does not write the deleted
            // file again.
            DeleteMaskTexture();
            DestroyAssets();
            SceneObject()->SetActive(false);
            co_return;
        }
        const Engine::Vector3 position = hero->Transform().Position();
        // The bound is squared: 1e-10 stands for a move of 1e-5. `lastDrawn` changes only with a
        // stamp, so slower drift adds up until it counts.
        const bool moved = (position - lastDrawn).SqrMagnitude() >= 1e-10f;
        if (moved || pending) {
            lastDrawn = position;
            Stamp(position);
            pending = false;
        }
        co_yield nullptr;
    }
}

void FogOfWar::DrawPoint(const Engine::Transform& target) {
    if (_wasStarted) {
        Stamp(target.Position());
    }
}

void FogOfWar::Stamp(const Engine::Vector3& position) {
    if (!_maskTexture || !_renderer) {
        return;
    }
    const Engine::Bounds bounds = _renderer->Bounds();
    // Both axes run from the larger world coordinate to the smaller.
    const Engine::Graphics::PixelMatrix matrix{
        bounds.center.x + bounds.extents.x, bounds.center.x - bounds.extents.x,
        bounds.center.z + bounds.extents.z, bounds.center.z - bounds.extents.z};
    float x = position.x;
    float z = position.z;
    const Engine::Vector3 direction =
        _cameraObject ? NormalizedOrZero(_cameraObject->Transform().Forward()) : Engine::Vector3{};
    const float facing = Engine::Vector3::Dot(direction, _planeNormal);
    if (std::abs(facing) > 8 * std::numeric_limits<float>::denorm_min()) {
        // Follows the camera's direction from the hero to the plane. With the hero 2 above a level
        // plane and a direction of (0, -0.8, 0.6), `facing` is -0.8 and the distance -2 / -0.8 =
        // 2.5, so the stamp shifts by 1.5 in z. A negative distance means the plane lies the other
        // way, and his own x and z are kept.
        const float distance = Engine::Vector3::Dot(_planePoint - position, _planeNormal) / facing;
        if (distance > 0) {
            const Engine::Vector3 hit = position + direction * distance;
            x = hit.x;
            z = hit.z;
        }
    }
    const float width = _radius * RadiusMultiplier;
    // A camera looking along the plane would stretch the stamp without end: it stays square.
    const float height = std::abs(_projection) < 1e-5f ? width : width / _projection;
    static const Engine::Ref<Engine::Texture2D> falloff =
        Engine::Texture2D::Create("Blot", 0, 0, Engine::TextureFormat::R8);
    const Engine::Graphics::PixelRect drawn = Engine::Graphics::DrawTexture(
        *_maskTexture, matrix, {x - width / 2, z - height / 2, width, height},
        _blotTexture ? *_blotTexture : *falloff);
    ++_stampCount;
    if (_blurEnabled && _blurMaterialInstance) {
        // Once the view shows the whole mask, a stamp redoes only the pixels around it.
        if (_viewShowsMask) {
            // The rectangle touched by the stamp limits the first blur pass, and the rectangle
            // that pass returns limits the second, so the work stays near the stamp.
            const Engine::Graphics::PixelRect blurred = Engine::Graphics::Blit(
                *_maskTexture, *_tempTexture, *_blurMaterialInstance, 0, drawn);
            (void)Engine::Graphics::Blit(*_tempTexture, *_viewTexture, *_blurMaterialInstance, 1,
                                         blurred);
        } else {
            Engine::Graphics::Blit(*_maskTexture, *_tempTexture, *_blurMaterialInstance, 0);
            Engine::Graphics::Blit(*_tempTexture, *_viewTexture, *_blurMaterialInstance, 1);
            _viewShowsMask = true;
        }
    } else {
        // A plain copy replaces the blurred view, so if blurring is switched on later the next
        // stamp must redo the whole view.
        _viewShowsMask = false;
        Engine::Graphics::Blit(*_maskTexture, *_viewTexture);
    }
}

void FogOfWar::SetActive(bool value) {
    SceneObject()->SetActive(value);
}

const std::string& FogOfWar::Filename() {
    if (_filename.empty()) {
        _filename = Engine::FileSystem::Combine(Engine::ApplicationPaths::PersistentDataPath(),
                                                SceneObject()->Scene().Name() + ".png");
    }
    return _filename;
}

bool FogOfWar::LoadMaskTexture() {
    if (_isArena || !_maskTexture || !Engine::FileSystem::FileExists(Filename())) {
        return false;
    }
    const auto bytes = ReadBounded(Filename());
    const Engine::Ref<Engine::Texture2D> picture =
        Engine::Texture2D::Create("FogOfWarMask", 0, 0, Engine::TextureFormat::R8);
    // `bytes` is tested first because it is dereferenced next. A small file can still fail here,
    // when its picture has a side above kMaxMaskFileSide.
    if (!bytes || !Engine::ImageConversion::LoadImage(*picture, *bytes, kMaxMaskFileSide)) {
        // A torn or foreign file would show garbage or an explored island: the fog starts anew.
        std::string kept;
        // If the move fails, the error is logged, `kept` stays empty and the fog starts white all
        // the same.
        try {
            kept = Engine::FileSystem::MoveAsUnreadable(Filename());
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
        Runtime::Console::LogWarning("The fog mask '" + Filename()
                                     + "' could not be read; it was set aside as '" + kept
                                     + "' and the fog starts anew.");
        return false;
    }
    Engine::Graphics::Blit(*picture, *_maskTexture);
    return true;
}

void FogOfWar::SaveMaskTexture() {
    if (_isArena || !_maskTexture) {
        return;
    }
    const Engine::Ref<Engine::Texture2D> picture = Engine::Graphics::ReadPixels(*_maskTexture);
    const std::vector<std::uint8_t> png = Engine::ImageConversion::EncodeToPNG(*picture);
    try {
        Engine::ReplaceFileText(
            Filename(), std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } catch (...) {
        // The next save tries again.
    }
}

void FogOfWar::DeleteMaskTexture() {
    if (!_isArena) {
        Engine::FileSystem::DeleteFile(Filename());
    }
}

// May run twice, at the end of the routine and again in OnDestroy; the emptied references make the
// second run do nothing.
void FogOfWar::DestroyAssets() {
    for (Engine::Ref<Engine::RenderTexture>* texture :
         {&_maskTexture, &_tempTexture, &_viewTexture}) {
        if (*texture) {
            Engine::Object::Destroy(texture->Get());
        }
        *texture = {};
    }
    for (Engine::Ref<Engine::Material>* material :
         {&_viewMaterialInstance, &_blurMaterialInstance}) {
        if (*material) {
            Engine::Object::Destroy(material->Get());
        }
        *material = {};
    }
}

void FogOfWar::OnDisable() {
    _wasStarted = false;
    SaveMaskTexture();
}

void FogOfWar::OnApplicationPause(bool paused) {
    if (paused) {
        // A paused app may be ended by the system without another callback, so the mask is saved
        // now.
        SaveMaskTexture();
    }
}

void FogOfWar::OnDestroy() {
    DestroyAssets();
    Singleton::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(FogOfWar)

void RegisterFogOfWarComponentTypes() {
    Engine::ComponentTypes::Register<FogOfWar>();
}

}  // namespace Game
