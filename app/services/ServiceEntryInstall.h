// Puts the services' entries into "ZevaDori": the URL access policy and the analytics (776-778,
// 868) and the usage log (726-728). Before the host starts, as the other layers put in theirs.
#pragma once

void InstallServiceEntries();
