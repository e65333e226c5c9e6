// The command route's pipes on Windows: named by the user and the working folder, made for
// this user alone, and known to the clients by a mark in the state folder while open.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace brine {

// The user a process runs as, as a SID's text; empty when it cannot be told.
std::wstring UserSidOf(HANDLE process);
// The pipe's name for this user and the working folder.
std::wstring PipeNameFor(const std::string& workDir);
// The pipes of the windows this user has open: each open route leaves its mark, while it
// lives, in the state folder.
std::vector<std::wstring> OpenPipeNames();
// The mark of an open route: made when it opens, removed when it closes; "" for none.
std::wstring PipeMarkOf(const std::wstring& pipeName);
// An instance of the pipe that only this user's programs may open, none from another machine;
// the first one fails while another process holds the name.
HANDLE MakePipeInstance(const std::wstring& name, bool first, DWORD instances);

}  // namespace brine
