#pragma once

namespace ch {

struct ViewerOptions;

/// Runs the game in a window (or renders a screenshot) as the options say; returns the exit code.
/// Window frames are paced by `FrameClock`; a screenshot run steps fixed frames of 1/60 s as fast as
/// it can, in a hidden window, and writes the last one.
int runViewer(const ViewerOptions& options);

}  // namespace ch
