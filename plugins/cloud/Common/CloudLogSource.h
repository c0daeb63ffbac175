// The source name under which the cloud service's guards write the core's exception log.
#pragma once

constexpr const char* kCloudServiceLogSource = "Common\\CVeloxCloudService";
