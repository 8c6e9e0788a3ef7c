#pragma once
// Deleting the selected items of either WAD list.
class TListBox;

// An empty list or one without a current item gets its box and keeps its
// items; otherwise every selected item goes and the hint (which showed an
// item) is emptied.
void DeleteSelectedWads(TListBox* list);
