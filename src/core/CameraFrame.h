#pragma once

// Where a custom camera move looks on a slide: a part with the proportions
// of the output frame, as shares of the slide's width and height (the slide
// is composed at the frame's proportions, so one share gives both sides).
struct CameraFrame {
    static constexpr double kSmallestSize = 0.1; // ten times the picture at most

    double X = 0;    // left edge, share of the slide's width
    double Y = 0;    // top edge, share of the slide's height
    double Size = 1; // share of the slide's width (and height) it shows

    // The same frame kept on the slide: its size within kSmallestSize..1 and
    // its edges inside 0..1. A value that is not a number counts as the
    // whole slide's.
    CameraFrame Clamped() const;

    bool operator==(const CameraFrame&) const = default;
};

// A custom camera move: from the start frame to the end frame over the
// slide's effect time. A new move starts on the whole slide and ends closer in.
struct CameraMove {
    CameraFrame Start;
    CameraFrame End{0.15, 0.15, 0.7};

    bool operator==(const CameraMove&) const = default;
};
