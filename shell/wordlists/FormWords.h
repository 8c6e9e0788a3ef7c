#pragma once
// The user-visible texts of a form, listed for a translation: each text
// appended to Words, and beside it in Defs the control and property it
// belongs to.
#include "platform/text/StringList.h"
#include "platform/vcl/Components.h"

// The form's own components in their order, by their exact class names (a
// derived class lists nothing); components tagged -333 are left out.
// Counter is the index the next text will have in Words and goes up by one
// per text.
void AppendFormWords(const TComponent& form, int& counter, TStringList& words, TStringList& defs);
