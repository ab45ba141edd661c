#pragma once

#include <string>
#include <string_view>

// Pure text rules on paths; they touch no file.

#if defined(_WIN32)
inline constexpr char PATH_DELIMITER = '\\';
#else
inline constexpr char PATH_DELIMITER = '/';
#endif

// "\" or "/" on Windows, "/" elsewhere.
bool isPathDelimiter(char c);

// A character that ends a folder part: "\", "/" and ":" on Windows, "/" elsewhere.
bool isPathSeparator(char c);

// The path with the platform's delimiter added unless it ends in one already.
std::string withTrailingSeparator(std::string_view path);

// The path up to and including its last separator; empty when it has none.
std::string directoryPart(std::string_view path);

// "C:" for a drive-letter path, "\\server\share" for a network path, empty otherwise.
std::string drivePart(std::string_view path);

// "\\?\" before a path that starts with a drive letter and a colon, any other path unchanged.
std::string toLongPath(std::string_view path);

// ASCII letters lowered; other bytes, such as those of UTF-8 sequences, stay.
std::string asciiLower(std::string_view text);
