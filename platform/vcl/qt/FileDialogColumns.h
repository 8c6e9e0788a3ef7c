#pragma once
// The columns of a Qt file dialog's detail view: the size, type and date as
// wide as their contents, the name stretched over the rest. The dialog grows
// as a folder comes in whose names would not read whole, as far as its
// screen allows; narrowed by the user, the names give way.
class QFileDialog;

void FitFileDialogColumns(QFileDialog& dialog);
