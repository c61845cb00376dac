#include "missions/passes/mine_pass_track.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/mathf.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "save/mine_pass_container.h"
#include "settings/mine_pass_settings.h"

namespace Game {

int FakeMinePassItemData::TargetPoints() const {
    return _config->GetPointsAmountTarget(_level);
}

int FakeMinePassItemData::CurrentPoints() const {
    if (IsCompleted()) {
        return TargetPoints();
    }
    return IsLocked() ? 0 : _container->Points();
}

bool FakeMinePassItemData::IsCurrent() const {
    return _level == _container->Level();
}

bool FakeMinePassItemData::IsCompleted() const {
    return _level < _container->Level();
}

bool FakeMinePassItemData::IsLocked() const {
    return _level > _container->Level();
}

MinePassView::~MinePassView() {
    Engine::Tweens::Kill(this);
}

void MinePassView::SetData(const FakeMinePassItemData& model) {
    _model = std::make_unique<FakeMinePassItemData>(model);
    Reset();
    UpdateView(false, {});
}

void MinePassView::Reset() {
    Engine::Tweens::Kill(this);
    _currentProgress = 0;
    _dithering = IsCurrent() ? 0.0f : 1.0f;
}

void MinePassView::WriteCounter(int points) {
    _lastPointUI = points;
    _counterText = std::to_string(points) + "/" + std::to_string(_model->TargetPoints());
}

void MinePassView::UpdateView(bool isAnimated, std::function<void()> onComplete) {
    if (!_model) {
        return;
    }
    const int target = _model->TargetPoints();
    const int current = _model->CurrentPoints();
    float progress = target == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(target);
    if (_model->IsLocked()) {
        progress = 0;
    } else if (_model->IsCompleted()) {
        progress = 1;
    }

    Engine::Tweens::Kill(this);
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    // A cart being loaded shows its front side first; a full one fades it away at the end.
    const bool fadeOut = progress >= 1 && Engine::Mathf::Approximately(_dithering, 0);
    const bool fadeIn = progress < 1 && IsCurrent() && Engine::Mathf::Approximately(_dithering, 1);
    auto fade = [this](float to) {
        return Engine::Tweens::To([this] { return _dithering; },
                                  [this](float value) { _dithering = value; }, to, FadeDuration)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .OnComplete([this] { LoadAnimationCompleted.Raise(); });
    };
    if (fadeIn) {
        sequence.Append(fade(0));
    }
    const int from = _lastPointUI;
    sequence.Append(Engine::Tweens::To([this] { return _currentProgress; },
                                       [this](float value) { _currentProgress = value; }, progress,
                                       FillDuration)
                        .SetTimeMode(Engine::TimeMode::Unscaled));
    if (isAnimated) {
        sequence.Join(Engine::Tweens::To([this, from] { return static_cast<float>(from); },
                                         [this](float value) {
                                             WriteCounter(static_cast<int>(std::lround(value)));
                                         },
                                         static_cast<float>(current), FillDuration)
                          .SetTimeMode(Engine::TimeMode::Unscaled));
    }
    sequence.AppendInterval(0.2f);
    if (fadeOut) {
        sequence.Append(fade(1));
    }
    sequence.AppendCallback([this, current] { WriteCounter(current); });
    sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
    if (isAnimated) {
        if (onComplete) {
            sequence.OnComplete(std::move(onComplete));
        }
        return;
    }
    WriteCounter(current);
    Engine::Tweens::Complete(this);
}

MinePassViewAdapter::~MinePassViewAdapter() {
    Engine::Tweens::Kill(this);
}

void MinePassViewAdapter::Create(const MinePassConfig& config, const MinePassContainer& container) {
    _config = &config;
    _container = &container;
    _data.clear();
    const int first = std::max(container.Level() - 1, 1);
    for (int i = 0; i < InitialItems; ++i) {
        _data.emplace_back(first + i, i, config, container);
    }
    ReCenter();
}

void MinePassViewAdapter::ReCenter() {
    const auto current = std::ranges::find_if(_data, [this](const FakeMinePassItemData& item) {
        return item.Level() == _container->Level();
    });
    if (current != _data.end()) {
        Focus(static_cast<int>(current - _data.begin()));
    }
}

void MinePassViewAdapter::Focus(int index) {
    _focused = index;
    // The carts in sight are bound again, as the list kit recycles its holders.
    _firstInSight = std::max(0, index - CartsInSight / 2);
    _carts.resize(CartsInSight);
    for (int i = 0; i < CartsInSight; ++i) {
        const int item = _firstInSight + i;
        if (item >= static_cast<int>(_data.size())) {
            _carts[i].reset();
            continue;
        }
        if (!_carts[i]) {
            _carts[i] = std::make_unique<MinePassView>();
        }
        _carts[i]->SetData(_data[item]);
    }
}

void MinePassViewAdapter::AppendLevels(int startIndex) {
    for (int i = 0; i < 2; ++i) {
        _data.emplace_back(_data.back().Level() + 1, startIndex + i, *_config, *_container);
    }
}

void MinePassViewAdapter::ToNextElement() {
    if (_focused < 0 || _scrolling) {
        return;
    }
    const int target = _focused + 1;
    if (target >= static_cast<int>(_data.size()) - 1) {
        AppendLevels(static_cast<int>(_data.size()));
    }
    _scrolling = true;
    Engine::Tweens::Sequence()
        .AppendInterval(ScrollingTime)
        .AppendCallback([this, target] {
            _scrolling = false;
            Focus(target);
            OnItemFocused.Raise();
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

MinePassView* MinePassViewAdapter::GetFocusedView() {
    if (_focused < 0) {
        return nullptr;
    }
    const int slot = _focused - _firstInSight;
    return slot >= 0 && slot < static_cast<int>(_carts.size()) ? _carts[slot].get() : nullptr;
}

}  // namespace Game
