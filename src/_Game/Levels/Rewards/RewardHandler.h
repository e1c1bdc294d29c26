#pragma once

#include "Engine/Scene/Component.h"
#include "_Game/Levels/Rewards/Reward.h"

/// Gathers a run's rewards, one entry to each kind. It keeps copies, so merging never changes a level's asset.
class RewardHandler final : public Component {
public:
    const RewardList& Rewards() const { return _rewards; }

    void Clear() { _rewards.clear(); }
    void Reset() { Clear(); }
    void Add(const Reward& reward);
    void Add(const RewardList& rewards);

    /// Adds what the formulas give for a whole run.
    void Level(bool win, int milestone, int level, int world);
    /// Adds what they give for one arena, and shows that.
    void Milestone(int milestone, int level, int world);

private:
    RewardList _rewards;
};
