/*
 * Converts between QString and the core's byte strings. Windows-1252 bytes map one QChar each
 * through the code page table, the way back goes through UTF-8, and upper case is forced one QChar
 * at a time.
 */
#include "ui/QtText.h"

#include "engine/Codepage.h"

namespace quirlbax::ui {

QString FromCp1252(std::string_view text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char byte : text)
        result.append(QChar(static_cast<char16_t>(Cp1252ToCodePoint(byte))));
    return result;
}

std::string ToCp1252(const QString& text)
{
    return Utf8ToCp1252Dropping(ToUtf8(text));
}

QString ForceUpperCase(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        if (c != QChar(u'ß'))
            c = c.toUpper();
    return result;
}

}  // namespace quirlbax::ui
