#pragma once

// What nearly every component's .cpp file needs. The other modules are included by name.

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Math.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Content/Resources.h"
#include "Engine/Scene/Instantiate.h"
