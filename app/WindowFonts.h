#ifndef WINDOWFONTS_H
#define WINDOWFONTS_H

// The windows' fonts: the embedded designed font stands in for the Windows dialog font that the
// forms' style sheets name and is the application's font at the house size, so that every window
// shows its texts with the metrics it was laid out for, on any machine.
class WindowFonts
{
public:
    static constexpr int HousePixelSize = 11;

    // Needs the application object; call once before the first window is built.
    static void Install();
};

#endif
