// The two encodings a names or cities file may come in: UTF-8, or the 8-bit
// Windows-1252 that editors on Windows use by default. Inside the program
// every text is UTF-8; a file is decoded when read and a line written into an
// existing file is encoded in that file's own encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korventa {

enum class TextEncoding { Utf8, Windows1252 };

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF). Plain ASCII is UTF-8.
bool IsValidUtf8(std::string_view bytes);

// UTF-8 when the whole file is valid UTF-8, else Windows-1252.
TextEncoding DetectTextEncoding(std::string_view bytes);

// The bytes as UTF-8 text. A UTF-8 byte-order mark at the start is dropped.
// The five byte values that Windows-1252 leaves unassigned read as the
// control characters of the same value, as Windows itself reads them.
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

// The UTF-8 text in the encoding, or nothing when a character has no
// Windows-1252 byte.
std::optional<std::string> EncodeText(std::string_view utf8, TextEncoding encoding);

// The file's lines as UTF-8 text, decoded by DetectTextEncoding and split as
// ReadTextLines splits. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadDecodedTextLines(const std::string& path);

}  // namespace korventa
