/*
 * Makes a core text in the constructor and gives it back to the core in the destructor; when the
 * making fails, the result stays null and there is nothing to destroy.
 */
#include "CCT2ASText.h"

#include "CQzStringUtils.h"
#include "Utilities/QzGuard.h"
#include "tables/ASExtraTable.h"

CCT2ASText::CCT2ASText(const wchar_t* text)
{
    if (!text) return;
    QZ_LOG_AND_GO_ON(kQzStringUtilsSource, "CCT2ASText::CCT2ASText",
               [&] { m_result = QZ_CALL(gASExtraHFT, ASExtra_TextFromUnicode)(text, kASTextUnicodeFormat); });
}

CCT2ASText::~CCT2ASText()
{
    if (!m_result) return;
    QZ_LOG_AND_GO_ON(kQzStringUtilsSource, "CCT2ASText::~CCT2ASText",
               [&] { QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(m_result); });
    m_result = nullptr;
}
