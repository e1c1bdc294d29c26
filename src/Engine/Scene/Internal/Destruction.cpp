/*
 * Carries out destruction in two steps at the end of the frame. `Destroy` and `Schedule` only mark
 * an object and queue it in `doomed`; `Flush` gives the queue its last hooks through `Finish`, and
 * then frees it through `Free`. Both walk the whole tree under a scene object.
 */
#include "Engine/Scene/Internal/Destruction.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Internal/AssetStore.h"
#include "Engine/Scene/Internal/Lifecycle.h"

namespace {

// References rather than pointers, since an object may be freed with its parent's tree before its
// own turn comes.
std::vector<Ref<Object>> doomed;
std::vector<Ref<Object>> freeing;

// The object may be gone when the wait ends; `Destroy` then gets a null reference and does
// nothing.
Routine DestroyAfter(Ref<Object> object, float delay)
{
    co_await Seconds{delay};
    Destroy(object);
}

} // namespace

void Destroy(Ref<Object> object, float delay)
{
    if (!object)
        return;
    if (object.As<Transform>())
        Log::Write(LogType::Error, "A transform cannot be destroyed; destroy its scene object", object.Get());
    else if (delay > 0)
        Lifecycle::Delays().Start(DestroyAfter(object, delay), object);
    else
        Destruction::Schedule(*object);
}

void Destruction::Schedule(Object& object)
{
    // The flag keeps an object that is destroyed twice in a frame from being queued twice.
    if (!std::exchange(object._isBeingDestroyed, true))
        doomed.emplace_back(object);
}

void Destruction::Flush()
{
    while (!doomed.empty()) {
        // A hook may doom more objects, or add to a tree that has had its turn.
        for (bool anyFinished = true; std::exchange(anyFinished, false);) {
            // By index with the size read each time, since hooks may append to the list. The sweep
            // repeats until one whole pass finishes nothing, so even a single object with hooks
            // takes two passes.
            for (std::size_t i = 0; i < doomed.size(); ++i) {
                if (Object* object = doomed[i].Get())
                    anyFinished |= Finish(*object);
            }
        }

        // Newest first, which is the cheap end of the lists that they leave.
        std::swap(freeing, doomed);
        // `doomed` is empty by now, so whatever a destructor dooms is queued there for another
        // round of the outer loop.
        for (std::size_t i = freeing.size(); i-- > 0;) {
            if (Object* object = freeing[i].Get())
                Free(*object);
        }
        freeing.clear();
    }
}

void Destruction::Free(Object& object)
{
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        // Leaves the parent's list first, as `FreeTree` only looks downwards.
        sceneObject->GetTransform().Detach();
        FreeTree(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        auto& components = component->GetSceneObject()._components;
        const auto place = std::ranges::find(components, component, &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> freed = std::move(*place);
        components.erase(place);
    } else {
        AssetStore::Free(static_cast<Asset&>(object));
    }
}

bool Destruction::Finish(Object& object)
{
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object))
        return FinishTree(*sceneObject);
    auto* component = dynamic_cast<Component*>(&object);
    // An asset is neither kind, so it has nothing to finish here.
    return component && Lifecycle::Finish(*component);
}

bool Destruction::FinishTree(SceneObject& object)
{
    object._isBeingDestroyed = true;
    bool anyFinished = false;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        object._components[i]->_isBeingDestroyed = true;
        anyFinished |= Lifecycle::Finish(*object._components[i]);
    }
    for (int i = 0; i < object.GetTransform().ChildCount(); ++i)
        anyFinished |= FinishTree(object.GetTransform().Child(i).GetSceneObject());
    return anyFinished;
}

void Destruction::FreeTree(SceneObject& object)
{
    // The list is taken away before the walk, so that nothing can alter it while the children are
    // freed.
    for (const Ref<Transform>& child : std::exchange(object.GetTransform()._children, {}))
        FreeTree(child->GetSceneObject());
    // The transform goes last, since the other components may use it to the end.
    while (!object._components.empty()) {
        const std::unique_ptr<Component> freed = std::move(object._components.back());
        object._components.pop_back();
    }
    delete &object;
}
