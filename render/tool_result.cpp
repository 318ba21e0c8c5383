/*
 * Measures UTF-8 text in half-width units and pads it to the message line, with one decoder that
 * takes each character's length from its lead byte.
 */
#include "render/tool_result.h"

namespace {

// Decodes the code point that starts at `i` and moves `i` past it.
char32_t NextCodePoint(std::string_view utf8, size_t& i)
{
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift masks off the length bits: a three-byte lead 0xE3 & 0x0F leaves 3.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    // The size test keeps a sequence cut off at the end from being read past the text.
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    return code;
}

} // namespace

int MessageUnits(std::string_view utf8)
{
    int units = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t code = NextCodePoint(utf8, i);
        const bool halfWidth = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F);
        units += halfWidth ? 1 : 2;
    }
    return units;
}

std::string PaddedMessage(std::string_view utf8)
{
    std::string line(utf8);
    int units = MessageUnits(utf8);
    // 41 units grow to 43 here and the ASCII space makes 44; a longer text comes back unchanged.
    for (; units + 2 <= MESSAGE_LINE_UNITS; units += 2)
        line += "　";
    if (units < MESSAGE_LINE_UNITS)
        line += ' ';
    return line;
}
