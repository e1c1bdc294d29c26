#pragma once

#include "Engine/Core/Ref.h"

#include <string>
#include <string_view>

struct Type;
template <class T>
class TypeBuilder;

/// The base of scene objects, components and assets: what the engine creates, describes and destroys.
class Object : public Owner {
public:
    virtual const std::string& Name() const = 0;

    /// Where to find it, for messages: "Level/Player/Hand" or an asset's content path.
    virtual std::string Path() const { return Name(); }

    /// The content file that it was built from, for messages: "Mobs/Templates/Walker.template.json". That is whoever
    /// can mend it, when it fails. Empty for what code made.
    virtual std::string_view ContentFile() const { return {}; }

    /// The description of its most derived class. Not yet known inside a constructor.
    const Type& GetType() const { return *_type; }

    /// True from `Destroy` until the end of the frame, when the object goes.
    bool IsBeingDestroyed() const { return _isBeingDestroyed; }

    /// Called after reflection has written fields of a live object, as a clip or the inspector does.
    virtual void OnFieldsChanged() {}

protected:
    /// The name of a content file, kept once for the whole run, so that each object built from the file holds it for
    /// the price of a pointer.
    static const std::string* KeepFileName(std::string_view file);

private:
    friend struct Type;
    friend class Destruction;

    const Type* _type = nullptr;
    bool _isBeingDestroyed = false;
};

/// Destroys a scene object with all under it, a component or an asset at the end of the frame, or of the first
/// frame after `delay` scaled seconds. Does nothing for an object that is already gone.
void Destroy(Ref<Object> object, float delay = 0);
