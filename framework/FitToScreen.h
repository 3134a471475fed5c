#pragma once
// Windows designed for a larger screen than the one they open on (a laptop's 1366 x 768):
// capped to the screen, their content in a scroll area so that every control can still
// be reached.

class QMargins;
class QSize;
class QWidget;

namespace talvo::framework {

// The room a window has on its screen: the available area less the window manager's
// frame (a title bar's and borders' worth at least).
QSize roomOnScreen(const QWidget& window);
// The frame the window manager draws around the window (or will, before it maps).
QMargins frameOnScreen(const QWidget& window);

// Caps a window taller than its room to it (and to its width). When its layout cannot
// shrink that far, the layout and the controls move into a scroll area that keeps their
// designed size; the tool-bar strip at the top (Panel_ToolBar) stays above it. Once per
// window: a window already fitted and a child widget are left as they are, one as high as
// its room keeps its size. The window is left where its whole frame is on the screen.
void fitToScreen(QWidget& window);

} // namespace talvo::framework
