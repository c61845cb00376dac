/*
 * Tracks snapshot weights, groups and exposed parameters for a mixer. OnEnable builds the objects
 * from the authored names, and a transition stores starting weights, a target and a start time.
 * Weights are then computed from the unscaled clock whenever they are asked for, so no per-frame
 * update is needed.
 */
#include "platform/engine/audio_mixer.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace Engine {

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    _mixer.TransitionTo(*this, timeToReach);
}

// The result is a view into the group's own path and must not outlive the group.
std::string_view AudioMixerGroup::Name() const {
    std::string_view path = _path;
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Rebuilding destroys the earlier snapshots and groups, so pointers from FindSnapshot or
// FindMatchingGroups become invalid. Start weights are sized to match the snapshots, as both are
// read by the same index.
void AudioMixer::OnEnable() {
    _snapshots.clear();
    for (const auto& name : _snapshotNames) {
        _snapshots.push_back(std::make_unique<AudioMixerSnapshot>(*this, name));
    }
    _groups.clear();
    for (const auto& path : _groupPaths) {
        _groups.push_back(std::make_unique<AudioMixerGroup>(*this, path));
    }
    _target = _snapshots.empty() ? nullptr : _snapshots.front().get();
    _startWeights.assign(_snapshots.size(), 0.0f);
    if (!_startWeights.empty()) {
        _startWeights.front() = 1;
    }
    _transitionTime = 0;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& snapshot : _snapshots) {
        if (snapshot->Name() == name) {
            return snapshot.get();
        }
    }
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> matches;
    for (const auto& group : _groups) {
        std::string_view path = group->Path();
        // "Master/BGM" matches itself and "Master/BGM/MusicAdd" but not "Master/BGMExtra". The
        // size comparison comes first, so the index is used only when the path is longer.
        if (path.starts_with(subPath)
            && (path.size() == subPath.size() || path[subPath.size()] == '/')) {
            matches.push_back(group.get());
        }
    }
    return matches;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto found = _parameters.find(name);
    if (found == _parameters.end()) {
        return false;
    }
    found->second = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto found = _parameters.find(name);
    if (found == _parameters.end()) {
        return false;
    }
    value = found->second;
    return true;
}

float AudioMixer::TransitionProgress() const {
    // Reports a finished transition for zero or negative times, which also keeps the division
    // below from a zero divisor.
    if (_transitionTime <= 0) {
        return 1;
    }
    double elapsed = Time::UnscaledTime() - _transitionStart;
    return static_cast<float>(std::clamp(elapsed / _transitionTime, 0.0, 1.0));
}

float AudioMixer::SnapshotWeight(const AudioMixerSnapshot& snapshot) const {
    for (std::size_t i = 0; i < _snapshots.size(); ++i) {
        // Compared by address, so a snapshot of another mixer has weight 0 even if its name
        // matches.
        if (_snapshots[i].get() == &snapshot) {
            float end = &snapshot == _target ? 1.0f : 0.0f;
            return _startWeights[i] + (end - _startWeights[i]) * TransitionProgress();
        }
    }
    return 0;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& target, float timeToReach) {
    // Current weights are collected before any transition field changes, because SnapshotWeight
    // reads those fields. One second into a 4 second move from Music1 to Music2 they are 0.75 and
    // 0.25; turning back to Music1 over 2 seconds then gives it 0.875 after one more second.
    std::vector<float> reached;
    reached.reserve(_snapshots.size());
    for (const auto& snapshot : _snapshots) {
        reached.push_back(SnapshotWeight(*snapshot));
    }
    _startWeights = std::move(reached);
    _target = &target;
    _transitionStart = Time::UnscaledTime();
    _transitionTime = timeToReach;
}

}  // namespace Engine
