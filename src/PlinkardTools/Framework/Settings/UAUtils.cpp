/*
 * Registers a singleton asset under the name "UA utils" with a single switch, which is off unless
 * the asset sets it.
 */
#include "PlinkardTools/Framework/Settings/UAUtils.h"

namespace PlinkardFramework {

REGISTER_TYPE(UAUtils);

void UAUtils::Describe(TypeBuilder<UAUtils>& type)
{
    type.Base<SingletonScriptableObject>();
    type.With(PlinkardTools::Core::DesignPatterns::SingletonScriptableObjectAttribute("UA utils"));
    type.Field("ForceEnglishLocale", &UAUtils::ForceEnglishLocale);
}

} // namespace PlinkardFramework
