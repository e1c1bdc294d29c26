#pragma once

#include "Engine/Core/Ref.h"

#include <string>

struct Type;
template <class T>
class TypeBuilder;

/// The base of scene objects, components and assets: what the engine creates, describes and destroys.
class Object : public Owner {
public:
    virtual const std::string& Name() const = 0;

    /// Where to find it, for messages: "Level/Player/Hand" or an asset's content path.
    virtual std::string Path() const { return Name(); }

    /// The description of its most derived class. Not yet known inside a constructor.
    const Type& GetType() const { return *_type; }

    /// True from `Destroy` until the end of the frame, when the object goes.
    bool IsBeingDestroyed() const { return _isBeingDestroyed; }

    /// Called after reflection has written fields of a live object, as a clip or the inspector does.
    virtual void OnFieldsChanged() {}

private:
    friend struct Type;
    friend class Destruction;

    const Type* _type = nullptr;
    bool _isBeingDestroyed = false;
};

/// Destroys a scene object with all under it, a component or an asset at the end of the frame, or of the first
/// frame after `delay` scaled seconds. Does nothing for an object that is already gone.
void Destroy(Ref<Object> object, float delay = 0);
