#pragma once

// Windows only: the program keeps file names and arguments in UTF-8, Windows' wide calls take UTF-16; and
// what a Win32 error is in the errno terms that the program's messages are worded in.
#ifdef _WIN32

#include <string>
#include <string_view>
#include <vector>

namespace formats {

// The UTF-16 form of a UTF-8 file name, for CreateFileW, _wopen and the other wide calls. Bytes that are not
// UTF-8 become U+FFFD, so such a name opens no file rather than another one.
std::wstring widePath(std::string_view utf8);

// The UTF-8 form of UTF-16 text from the system (a command line, a module's file name); a lone surrogate
// becomes U+FFFD.
std::string utf8Text(std::wstring_view utf16);

// The program's command line split into arguments (CommandLineToArgvW; the program's name first), in UTF-8: main's
// argv holds it in the ANSI code page, which loses the letters it lacks (Cyrillic ones, where it is 1252).
std::vector<std::string> commandLineArguments();

// The errno value that a POSIX system would give for the Win32 error (GetLastError), so that a reason reads
// the same on both: access denied is EACCES, a missing folder ENOENT, a full disk ENOSPC; EIO for an error
// without a counterpart.
int errnoFromWindowsError(unsigned long error);

}  // namespace formats

#endif
