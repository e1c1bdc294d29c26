#pragma once

#include "Engine/Scene/Instantiate.h"

#include <algorithm>

namespace PlinkardTools::Core::DesignPatterns {

/// A UI component that is the pattern of its own clones, such as a row of a list, and that keeps released clones
/// for reuse. The original hides itself as it starts.
template <class T>
class Prototype : public Component {
public:
    bool IsOriginal() const { return !_clonedFrom; }

    /// The root of the chain of clones.
    Ref<T> Original() { return IsOriginal() ? Ref<T>(static_cast<T*>(this)) : _clonedFrom->Original(); }

    /// The clone released last or, with none in the pool, a new copy beside this object.
    Ref<T> Clone()
    {
        const Ref<T> clone = TakeClone();
        clone->GetSceneObject().SetActive(true);
        static_cast<Prototype&>(*clone).OnClone();
        return clone;
    }

    /// Hides a clone and returns it to the original's pool. Does nothing to the original or to a released clone.
    void Unclone()
    {
        const Ref<T> self = static_cast<T*>(this);
        if (IsOriginal() || std::ranges::count(Original()->_poolClones, self) > 0)
            return;
        GetSceneObject().SetActive(false);
        OnUnclone();
        Original()->_poolClones.push_back(self);
    }

protected:
    Prototype() = default;

    virtual void OnClone() = 0;
    virtual void OnUnclone() = 0;

    void OnStart() override
    {
        if (IsOriginal())
            GetSceneObject().SetActive(false);
    }

    void OnDestroy() override
    {
        for (const Ref<T>& clone : _poolClones) {
            if (clone)
                Destroy(clone->GetSceneObject());
        }
    }

private:
    Ref<T> TakeClone()
    {
        std::erase(_poolClones, nullptr);
        if (!_poolClones.empty()) {
            const Ref<T> released = _poolClones.back();
            _poolClones.pop_back();
            return released;
        }
        // A copy keeps the local placement and the rectangle of what it was made from.
        const Ref<T> self = static_cast<T*>(this);
        const Ref<T> copy = Instantiate(self, GetTransform().Parent());
        copy->_clonedFrom = self;
        return copy;
    }

    Ref<T> _clonedFrom;
    std::vector<Ref<T>> _poolClones;
};

} // namespace PlinkardTools::Core::DesignPatterns
