#pragma once

// A particle system. The headless stand-in emits and draws nothing; it keeps whether it plays,
// how often it was started, its duration, start colour, speed and lifetime, the rotation of its
// emission shape, and whether particles are still alive.
// Stopping ends the emission; the particles emitted so far live out their start lifetime (game
// time), and when the last one dies the stop action runs: with `Callback` the object's
// components that implement `IParticleSystemStoppedReceiver` hear of it.

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {

enum class ParticleSystemStopAction {
    None,
    Disable,
    Destroy,
    Callback
};

RUNTIME_TYPE_NAME(ParticleSystemStopAction, "Engine.ParticleSystemStopAction")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ParticleSystemStopAction);

class IParticleSystemStoppedReceiver {
public:
    virtual void OnParticleSystemStopped() = 0;

protected:
    ~IParticleSystemStoppedReceiver() = default;
};

class ParticleSystem final : public Behaviour {
public:
    // Raised with the system called at each Play (once, whatever children it also starts), so
    // that a front end can show the effects the game plays.
    static Runtime::Event<ParticleSystem&>& Played();

    // With `withChildren`, the particle systems of the descendants do the same.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes the live particles.
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return _playing; }

    // Playing, or particles of the last play still alive.
    bool IsAlive() const { return _playing || _particlesAlive; }

    int PlayCount() const { return _playCount; }

    // Emits `count` particles at once, without playing; a count below 1 emits none. The
    // headless stand-in only counts them (saturating).
    void Emit(int count);

    int EmittedCount() const { return _emittedCount; }

    const Color& StartColor() const { return _startColor; }

    void SetStartColor(const Color& color) { _startColor = color; }

    // Seconds of one emission cycle (the main module's duration).
    float Duration() const { return _duration; }

    void SetDuration(float seconds) { _duration = seconds; }

    // The speed a particle starts with (the constant of the start speed).
    float StartSpeed() const { return _startSpeed; }

    void SetStartSpeed(float speed) { _startSpeed = speed; }

    // The emission shape's rotation, Euler angles in degrees.
    const Vector3& ShapeRotation() const { return _shapeRotation; }

    void SetShapeRotation(const Vector3& degrees) { _shapeRotation = degrees; }

    // Seconds a particle lives (the constant of the start lifetime).
    float StartLifetime() const { return _startLifetime; }

    void SetStartLifetime(float seconds) { _startLifetime = seconds; }

    // The emission's rate over time as a constant range (particles per second).
    struct RateRange {
        float constantMin = 10;
        float constantMax = 10;

        bool operator==(const RateRange&) const = default;
    };

    const RateRange& RateOverTime() const { return _rateOverTime; }

    void SetRateOverTime(const RateRange& rate) { _rateOverTime = rate; }

    ParticleSystemStopAction StopAction() const { return _stopAction; }

    void SetStopAction(ParticleSystemStopAction action) { _stopAction = action; }

protected:
    void Update() override;

private:
    template <class Action>
    void ForSelfAndChildren(bool withChildren, Action action);

    void Died();

    bool _playing = false;
    bool _particlesAlive = false;
    int _playCount = 0;
    int _emittedCount = 0;
    float _remainingLifetime = 0;
    Color _startColor = Color::White();
    float _duration = 5;
    float _startSpeed = 5;
    Vector3 _shapeRotation;
    float _startLifetime = 5;
    RateRange _rateOverTime;
    ParticleSystemStopAction _stopAction = ParticleSystemStopAction::None;
};

RUNTIME_TYPE_NAME(ParticleSystem, "Engine.ParticleSystem")

}  // namespace Engine
