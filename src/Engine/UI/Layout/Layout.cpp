#include "Engine/UI/Layout/Layout.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/Layout/LayoutGroup.h"

namespace {

/// Goes by the descriptions, which is several times faster than the general look-up: this runs on every object of
/// every canvas in every frame.
template <class T>
const T* FindEnabled(const Transform& transform)
{
    for (const auto& component : transform.GetSceneObject().Components().subspan(1)) {
        if (component->IsEnabled() && component->GetType().DerivesFrom(TypeOf<T>()))
            return static_cast<const T*>(component.get());
    }
    return nullptr;
}

struct Task {
    Ref<const ContentSizeFitter> fitter;
    Ref<const LayoutGroup> group;
};

/// Parents before children. A handler of a resizing may start a rebuild, so each works on its own stretch at the end.
std::vector<Task> tasks;

void CollectTasks(const Transform& transform)
{
    const auto* fitter = FindEnabled<ContentSizeFitter>(transform);
    const auto* group = FindEnabled<LayoutGroup>(transform);
    if (fitter || group)
        tasks.push_back({fitter, group});
    for (const Ref<Transform>& child : transform.Children()) {
        if (child->GetSceneObject().IsActiveSelf())
            CollectTasks(*child);
    }
}

} // namespace

void Layout::Rebuild(Transform& root)
{
    const std::size_t begin = tasks.size();
    CollectTasks(root);
    const std::size_t end = tasks.size();

    // Sizes are gathered from the leaves and room is dealt out from the root, so one round settles any nesting.
    for (int axis = 0; axis < 2; ++axis) {
        for (std::size_t i = end; i-- > begin;) {
            if (const ContentSizeFitter* fitter = tasks[i].fitter.Get())
                Log::Guard(fitter, [&] { fitter->Fit(axis); });
        }
        for (std::size_t i = begin; i < end; ++i) {
            if (const LayoutGroup* group = tasks[i].group.Get())
                Log::Guard(group, [&] { group->Arrange(axis); });
        }
    }
    tasks.resize(begin);
}

const LayoutElement* Layout::ElementOf(const RectTransform& rect)
{
    return FindEnabled<LayoutElement>(rect);
}

std::optional<float> Layout::PreferredSize(const RectTransform& rect, int axis)
{
    const LayoutElement* element = ElementOf(rect);
    std::optional<float> size;
    if (element && element->preferredSize[axis] >= 0)
        size = element->preferredSize[axis];
    else if (const auto* group = FindEnabled<LayoutGroup>(rect))
        size = group->PreferredSize(axis);
    else if (const auto* graphic = FindEnabled<Graphic>(rect))
        size = graphic->PreferredSize(axis);

    if (element && element->minSize[axis] > size.value_or(0))
        return element->minSize[axis];
    return size;
}
