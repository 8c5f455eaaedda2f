#pragma once
// Before a board command joins a pad to a net: the project file names each net pin bare, as
// "REF.PIN" in at most NET_NAME_MAX characters, and refuses a file whose pins it cannot read
// back. A pin that would not fit is refused here, with a word, before anything changes.

#include <string_view>

class CCorvaneView;
struct cpart;

/// Whether the pad `pin_name` of the part can join a net; when it cannot, the user is told
/// why (a name too long, or one the file cannot hold) and nothing changes.
bool PinCanJoinANet(CCorvaneView& view, const cpart& part, std::string_view pin_name);
