// The application's fixed registry key paths and document type identifiers.
#pragma once

#include <string>

enum QzRegistryPathKind {
    kQzRegVendor = 0,
    kQzRegProduct = 1,
    kQzRegVersion = 2,
    kQzRegSettings = 3,
    kQzRegBCG = 4,
    kQzRegPreferences = 5,
    kQzRegAccelerators = 6,
    kQzRegQAT = 7,
};

// Empties out, then stores the path of the kind (empty for an unknown kind).
void GetRegistryPath(int kind, std::wstring& out);
std::wstring QzRegistryPathOf(int kind);
// Type 0 or 1; any other type leaves out unchanged.
void GetDocumentProgId(int type, std::wstring& out);
// The string value "installsource" of the machine's settings key; empty when missing.
std::wstring QzReadInstallSource();
