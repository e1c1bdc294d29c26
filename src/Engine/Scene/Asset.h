#pragma once

#include "Engine/Reflection/TypeBuilder.h"

/// Data that belongs to no scene: settings, a weapon's numbers, a mesh, a sound. An asset lives until it is
/// destroyed or the program ends.
class Asset : public Object {
public:
    using RootClass = Asset;

    static void Describe(TypeBuilder<Asset>& type);

    /// A new asset with its default values.
    template <std::derived_from<Asset> T>
    static Ref<T> Create(std::string name = {})
    {
        return static_cast<T&>(Create(TypeOf<T>(), std::move(name)));
    }

    static Asset& Create(const Type& type, std::string name = {});

    /// For a loaded asset, the last part of its content path.
    const std::string& Name() const final { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::string Path() const final { return _contentPath.empty() ? _name : _contentPath; }
    /// Its own file, or the one that it is written in; a copy keeps its original's.
    std::string_view ContentFile() const final { return _contentFile ? *_contentFile : std::string_view(); }

protected:
    /// Its fields are set: it has been read from content, created or copied.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;

    std::string _name;
    std::string _contentPath;
    const std::string* _contentFile = nullptr;
};
