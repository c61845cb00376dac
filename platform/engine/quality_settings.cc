/*
 * Holds the renderer's quality choices in one process-wide record, which the getters and setters
 * read and write directly. Values are stored as given, with no range check, and a change triggers
 * nothing else.
 */
#include "platform/engine/quality_settings.h"

#include "platform/runtime/process_resets.h"

namespace Engine {

RUNTIME_ENUM_MEMBERS(ShadowResolution, Low, Medium, High, VeryHigh)
RUNTIME_ENUM_MEMBERS(ShadowQuality, Disable, HardOnly, All)

namespace {

// These initialisers are the start-up values, and the process reset uses them too, so a new field
// needs its default here.
struct QualityState {
    ShadowResolution shadowResolution = ShadowResolution::High;
    ShadowQuality shadows = ShadowQuality::All;
    int antiAliasing = 0;
    int vSyncCount = 1;
};

QualityState& QualityStateOf() {
    static QualityState state;
    return state;
}

}  // namespace

// Assigning {} applies the member initialisers rather than zeros: vSyncCount goes back to 1, not
// 0.
RUNTIME_PROCESS_RESET(Engine, [] { QualityStateOf() = {}; });

ShadowResolution QualitySettings::GetShadowResolution() {
    return QualityStateOf().shadowResolution;
}

void QualitySettings::SetShadowResolution(ShadowResolution resolution) {
    QualityStateOf().shadowResolution = resolution;
}

ShadowQuality QualitySettings::Shadows() {
    return QualityStateOf().shadows;
}

void QualitySettings::SetShadows(ShadowQuality shadows) {
    QualityStateOf().shadows = shadows;
}

int QualitySettings::AntiAliasing() {
    return QualityStateOf().antiAliasing;
}

void QualitySettings::SetAntiAliasing(int samples) {
    QualityStateOf().antiAliasing = samples;
}

int QualitySettings::VSyncCount() {
    return QualityStateOf().vSyncCount;
}

void QualitySettings::SetVSyncCount(int count) {
    QualityStateOf().vSyncCount = count;
}

}  // namespace Engine
