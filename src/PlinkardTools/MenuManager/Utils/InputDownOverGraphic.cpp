/*
 * Registers the component, whose whole behaviour is inline in its header.
 */
#include "PlinkardTools/MenuManager/Utils/InputDownOverGraphic.h"

REGISTER_TYPE(InputDownOverGraphic);
