// The user's edit that the save and upload routes start from: a new title typed on the File
// button's Info page, which is then left as a click elsewhere leaves it.
#pragma once

#include <string>

class CVxAVAppFrame;

void TypeTitleOnInfoPage(CVxAVAppFrame& frame, const std::wstring& title);
