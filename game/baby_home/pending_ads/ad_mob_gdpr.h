#pragma once
// Moved to the ads layer.
#include "game/ads_services/ad_mob_gdpr.h"
