#pragma once

#include "PlinkardTools/Core/DesignPatterns/SingletonScriptableObject.h"

namespace PlinkardFramework {

/// Switches for the builds that advertisements are recorded from.
class UAUtils final : public PlinkardTools::Core::DesignPatterns::SingletonScriptableObject<UAUtils> {
public:
    static void Describe(TypeBuilder<UAUtils>& type);

    bool ForceEnglishLocale = false;
};

} // namespace PlinkardFramework
