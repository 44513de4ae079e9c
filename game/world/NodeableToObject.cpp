#include "game/world/NodeableToObject.h"
