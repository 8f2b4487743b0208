#pragma once
// Moved to the ads layer.
#include "game/ads_services/app_store.h"
