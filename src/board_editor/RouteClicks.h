#pragma once
// The clicks and right-button presses of the routing modes, shared by the files that answer
// them: RouteClicks.cpp (routing a ratline, the table of the modes), StubClicks.cpp (growing
// a stub trace) and ConnectClicks.cpp (a ratline to a pin, moving a ratline's pin).

#include <optional>

class CCorvaneView;
struct cpart;

namespace route_clicks {

void RatlineClick(CCorvaneView& view);
void RatlineRightButton(CCorvaneView& view);
void StubClick(CCorvaneView& view);
void StubRightButton(CCorvaneView& view);
void ConnectClick(CCorvaneView& view);
void ConnectRightButton(CCorvaneView& view);
void ChangePinClick(CCorvaneView& view);
void ChangePinRightButton(CCorvaneView& view);

/// The pad under the unsnapped cursor point: its part and pin index.
struct PadHit {
    cpart* part = nullptr;
    int pin = 0;
};
std::optional<PadHit> PadUnderCursor(CCorvaneView& view);

/// Tells the user why a click was refused (a translated message box).
void Tell(CCorvaneView& view, const char* text);

} // namespace route_clicks
