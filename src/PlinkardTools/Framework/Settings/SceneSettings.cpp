/*
 * Registers the named scenes and level sequences and looks them up. Both look-ups by name share
 * FindItem, while the main sequence depends on the order of the list alone.
 */
#include "PlinkardTools/Framework/Settings/SceneSettings.h"

#include "Engine/Core/Log.h"

namespace PlinkardFramework {

REGISTER_TYPE(SceneSettings);

namespace {

// Searches from the front for an exact match, case included, so the first of two entries with the
// same name wins. The item is returned as a copy.
template <class Item>
Item FindItem(const std::vector<Item>& items, std::string_view name, std::string_view noun)
{
    for (const Item& item : items) {
        if (item.name == name)
            return item;
    }
    Log::Error("Cant find {} item with name {}, in scene settings, check the scene settings entry in framework window",
               noun, name);
    // The default item still has its placeholder name; only its empty reference tells the caller
    // that nothing was found.
    return {};
}

} // namespace

void SceneSettings::SceneItem::Describe(TypeBuilder<SceneItem>& type)
{
    // Registered with an underscore, though the member has none; the same holds for the other
    // fields of both item types.
    type.Field("_name", &SceneItem::name);
    type.Field("_sceneData", &SceneItem::sceneData).With(Required{});
}

void SceneSettings::LevelSequenceItem::Describe(TypeBuilder<LevelSequenceItem>& type)
{
    type.Field("_name", &LevelSequenceItem::name);
    type.Field("_levelSequence", &LevelSequenceItem::levelSequence).With(Required{});
}

void SceneSettings::Describe(TypeBuilder<SceneSettings>& type)
{
    // A name that no entry has is logged and gives none, as any look-up that fails here.
    type.Field("_globalScenes", &SceneSettings::_globalScenes).With(Optional{});
    type.Field("_levelSequences", &SceneSettings::_levelSequences).With(Optional{});
}

Ref<SceneSettings::SceneData> SceneSettings::GetSceneData(std::string_view idName) const
{
    return FindItem(_globalScenes, idName, "scene").sceneData;
}

Ref<SceneSettings::LevelSequence> SceneSettings::GetLevelSequence(std::string_view idName) const
{
    return FindItem(_levelSequences, idName, "level sequence").levelSequence;
}

Ref<SceneSettings::LevelSequence> SceneSettings::GetMainLevelSequence() const
{
    // Position decides here, not the name, so reordering the list changes the main sequence.
    if (!_levelSequences.empty())
        return _levelSequences.front().levelSequence;
    Log::Error("Cant find main level sequence because your scene settings entry for sequence is empty, check the scene "
               "settings in framework window");
    return {};
}

} // namespace PlinkardFramework
