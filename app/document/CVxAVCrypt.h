// "ZevaDori" password entries: the password prompt (AVCryptGetPassword), and the authorisation
// procedure the core calls while it opens an encrypted document (AVAuthOpen): three tries for the
// standard security handler.
#pragma once

void InstallCryptEntries();
