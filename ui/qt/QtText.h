// The library speaks UTF-8; Qt speaks QString.
#pragma once

#include <QString>

#include <string_view>

inline QString qtText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
