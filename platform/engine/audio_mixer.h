#pragma once

// An audio mixer asset: named snapshots, groups by path ("Master/SFX/Effects") and exposed float
// parameters (volumes in decibels). The stand-in mixes nothing; it keeps the parameter values
// and the snapshot transition, which tests and the sound code read.
//
// Authored as data ("AudioMixer" in the built-in resources is the game's mixer):
//
//     {"snapshots": ["Music1", "Music2"],
//      "groups": ["Master", "Master/BGM", "Master/BGM/MusicAdd"],
//      "exposedParameters": {"MasterVolume": 0, "BgmVolume": 0}}
//
// The first snapshot is the one in effect at start. A transition moves every snapshot's weight
// linearly from where it stood to 1 for the target and 0 for the others, over the given time of
// unscaled frame time; a transition started during another one starts from the weights reached.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class AudioMixer;

class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name)
        : _mixer(mixer)
        , _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    AudioMixer& Mixer() const { return _mixer; }

    // Moves the mixer to this snapshot over `timeToReach` seconds (at once for 0 or less).
    void TransitionTo(float timeToReach);

private:
    AudioMixer& _mixer;
    std::string _name;
};

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string path) : _mixer(mixer), _path(std::move(path)) {}

    // The last segment of the path.
    std::string_view Name() const;

    const std::string& Path() const { return _path; }

    AudioMixer& Mixer() const { return _mixer; }

private:
    AudioMixer& _mixer;
    std::string _path;
};

class AudioMixer : public ScriptableObject {
public:
    AudioMixer() = default;

    // The snapshot of that name, or none.
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

    // The groups whose path is `subPath` or lies under it, in authored order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    // Writes an exposed parameter; false (nothing written) when the mixer does not expose it.
    bool SetFloat(std::string_view name, float value);

    // Reads an exposed parameter into `value`; false when the mixer does not expose it.
    bool GetFloat(std::string_view name, float& value) const;

    // The snapshot's share of the mix now, from 0 to 1.
    float SnapshotWeight(const AudioMixerSnapshot& snapshot) const;

    // The snapshot of the last transition (the first snapshot before any), or none.
    const AudioMixerSnapshot* TargetSnapshot() const { return _target; }

    template <class Self = AudioMixer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("snapshots", &Self::_snapshotNames),
                          Runtime::Field("groups", &Self::_groupPaths),
                          Runtime::Field("exposedParameters", &Self::_parameters)};
    }

protected:
    // Builds the snapshots and groups from the authored names.
    void OnEnable() override;

private:
    friend class AudioMixerSnapshot;

    void TransitionTo(const AudioMixerSnapshot& target, float timeToReach);

    // 0 to 1: how far the running transition has come.
    float TransitionProgress() const;

    std::vector<std::string> _snapshotNames;
    std::vector<std::string> _groupPaths;
    std::map<std::string, float, std::less<>> _parameters;

    std::vector<std::unique_ptr<AudioMixerSnapshot>> _snapshots;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    const AudioMixerSnapshot* _target = nullptr;
    // Weights at the start of the running transition, by snapshot index.
    std::vector<float> _startWeights;
    double _transitionStart = 0;
    float _transitionTime = 0;
};

RUNTIME_TYPE_NAME(AudioMixer, "Engine.AudioMixer")

}  // namespace Engine
