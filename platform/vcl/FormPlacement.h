#pragma once
// Where a window's frame goes when it is shown centred: on the owner's
// frame (the main form, or the screen's work area), kept inside the work
// area so that its title bar can always be reached.
struct TFrameRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// The top-left corner of a frame of the given size centred on owner and
// moved into area; a frame larger than area keeps its top-left corner
// (title bar and close button side) inside it.
void CentredFramePosition(const TFrameRect& owner, int width, int height, const TFrameRect& area,
                          int& left, int& top);
