#pragma once
// The one place where Qt's strings meet the core's: word data and inputs are
// Windows-1252, status and message texts and settings are UTF-8.

#include <QString>

#include <string>
#include <string_view>

namespace quirlbax::ui {

QString FromCp1252(std::string_view text);
// Characters the code page lacks are left out: a '?' in their place would
// act as a wildcard in patterns and exceptions.
std::string ToCp1252(const QString& text);

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}

// Upper case as the input fields force it: one character for one, so the
// caret stays put and ß keeps its form (it is spelled out later anyway).
QString ForceUpperCase(const QString& text);


}  // namespace quirlbax::ui
