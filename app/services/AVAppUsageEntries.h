// The usage-log entries of "ZevaDori": log an action (slot 726), skip the next reports (727)
// and give the next action a value of the caller's (728).
#pragma once

void InstallUsageEntries();
