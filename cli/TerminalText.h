// A message that quotes what the user typed, as the tool writes it to a
// terminal: the control characters U+0000 to U+001F and U+007F to U+009F
// shown as \x and two capital hexadecimal digits, so that an escape sequence
// or a CR in a field is read, not obeyed. The messages are UTF-8, where
// U+0080 to U+009F are 0xC2 and a byte from 0x80 to 0x9F.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

inline std::string terminalText(std::string_view text)
{
    constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t plain = 0; // the start of the bytes not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (code == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                code = next;
                length = 2;
            }
        } else if (code >= 0x20 && code != 0x7F) {
            continue;
        }
        if (length == 1 && code >= 0x20 && code != 0x7F)
            continue;
        shown.append(text.substr(plain, i - plain));
        const char escape[] = {'\\', 'x', hexDigits[code >> 4], hexDigits[code & 0xF]};
        shown.append(escape, sizeof escape);
        i += length - 1;
        plain = i + 1;
    }
    shown.append(text.substr(plain));
    return shown;
}

} // namespace cli
