/*
 * Registers the 3D and the 2D transmitter as types.
 */
#include "_Game/Levels/Helpers/ColliderEventTransmitter.h"

#include "Engine/Engine.h"

REGISTER_TYPE(ColliderEventTransmitter);
REGISTER_TYPE(ColliderEventTransmitter2D);
