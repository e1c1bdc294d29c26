#pragma once

#include "Engine/Scene/Asset.h"

namespace PlinkardTools::Core {

/// The base of data assets whose values come from a source outside the project.
class ExternalSourceBasedScriptableObject : public Asset {};

} // namespace PlinkardTools::Core
