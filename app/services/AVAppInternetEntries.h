// "ZevaDori" entries of the URL access policy (776-778) and of the usage analytics (868).
#pragma once

void InstallInternetEntries();
