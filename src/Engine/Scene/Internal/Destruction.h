#pragma once

#include "Engine/Scene/SceneObject.h"

/// The objects that go at the end of this frame.
class Destruction {
public:
    static void Schedule(Object& object);

    /// Gives all of them their last hooks, and only then frees them, so that no hook meets a half-destroyed scene.
    static void Flush();

    /// Frees at once something that has never had a hook, such as content that failed to load.
    static void Free(Object& object);

private:
    static bool Finish(Object& object);
    static bool FinishTree(SceneObject& object);
    static void FreeTree(SceneObject& object);
};
