#pragma once

#include "PlinkardTools/LoaderManager/SceneData.h"
#include "_Game/Toolkit.h"

class Sprite;

/// A scene in which levels are played. Its root is a `Level`.
class MapData final : public SceneData {
public:
    static void Describe(TypeBuilder<MapData>& type);

    std::string DisplayName = "City";
    /// Its picture in the hub.
    Ref<Sprite> Icon;
};

class MapLibrary final : public Asset {
public:
    static void Describe(TypeBuilder<MapLibrary>& type);

    const std::vector<Ref<MapData>>& Items() const { return _items; }

private:
    std::vector<Ref<MapData>> _items;
};
