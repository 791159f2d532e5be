#pragma once

// The process-wide video format: the rendering frame size and the PAL flag.
// The frame starts as 640 x 480 (NTSC) before anything sets it.
class VideoFormat {
public:
    static int FrameWidth();
    static int FrameHeight();
    static bool IsPal();

    static void SetNtsc();
    static void SetPal();
    // The settings rule: 0 NTSC; 1 or negative PAL; 2 or more a 640 x 480
    // frame with the PAL flag left as it was.
    static void SetFromSetting(int value);
    // DVD picture size for the current format: 720 x 480 or 720 x 576.
    static int DvdWidth() { return 720; }
    static int DvdHeight() { return IsPal() ? 576 : 480; }
};
