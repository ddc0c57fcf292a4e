#include "errors/Exception.h"

#include "resources/GermanStrings.h"

EZeroDivide::EZeroDivide() : EMathError(std::string(strings::ZeroDivide.text)) {}
EInvalidOp::EInvalidOp() : EMathError(std::string(strings::InvalidOp.text)) {}
EOverflow::EOverflow() : EMathError(std::string(strings::Overflow.text)) {}
EUnderflow::EUnderflow() : EMathError(std::string(strings::Underflow.text)) {}

std::string formatMessage(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    const auto* arg = args.begin();
    std::size_t pos = 0;
    while (true) {
        const std::size_t hole = pattern.find("%s", pos);
        if (hole == std::string_view::npos || arg == args.end()) {
            out.append(pattern.substr(pos));
            return out;
        }
        out.append(pattern.substr(pos, hole - pos));
        out.append(*arg++);
        pos = hole + 2;
    }
}

std::string errorDisplayText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text.push_back('.');
    return text;
}
