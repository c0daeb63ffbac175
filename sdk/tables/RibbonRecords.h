// Ribbon handles and procedures plug-ins use through "ZevaDori": the ribbon, its records of
// categories, panels, elements and backstage pages, its image lists, icons and images.
#pragma once

#include "ViewerRecords.h"

// The address of the ribbon bar's self cell.
typedef struct _t_AVRibbonBar* AVRibbonBar;
// A ribbon element object (button, check box, gallery ...); the ribbon owns it once added.
typedef struct _t_AVRibbonElement* AVRibbonElement;
// The host's records that name ribbon content by atom.
typedef struct _t_AVElementResource* AVElementResource;
typedef struct _t_AVRibbonPanel* AVRibbonPanel;
typedef struct _t_AVRibbonCategory* AVRibbonCategory;
typedef struct _t_AVBackstagePage* AVBackstagePage;
// Images of one cell size; a single image; an image taken from a PNG resource.
typedef struct _t_AVRibbonImageList* AVRibbonImageList;
typedef struct _t_AVRibbonIcon* AVRibbonIcon;
typedef struct _t_AVRibbonPngImage* AVRibbonPngImage;
// A floating mini toolbar of ribbon commands.
typedef struct _t_AVRibbonFloaty* AVRibbonFloaty;
// A deliverable's resources; null names the module whose entry is running.
typedef struct _t_AVResourceModule* AVResourceModule;

// What runs when an element's command is chosen, before a popup opens and so on.
typedef void (*AVRibbonProc)(void* clientData);
// Whether an element is enabled, marked or permitted.
typedef ASBool (*AVRibbonComputeProc)(void* clientData);
// Runs when a category becomes active.
typedef void (*AVRibbonCategoryActivateProc)(AVRibbonBar bar, Atom category, void* clientData);
