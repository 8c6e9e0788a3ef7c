#pragma once
// MaxLength of the line edits (inside the layer only). The limit binds what
// the user types, not what code sets: a longer text set by code is shown
// whole, and the user can then shorten it but not lengthen it. 0 means
// unlimited.
#include <QLineEdit>
#include <algorithm>

// What QLineEdit takes for "no limit".
inline constexpr int kLineEditUnlimited = 32767;

// Call after the text of the edit changed, by code or by the user.
inline void ApplyEditLimit(QLineEdit* edit, int maxLength) {
  const int limit = maxLength > 0 ? maxLength : kLineEditUnlimited;
  const int wanted = std::max(limit, static_cast<int>(edit->text().size()));
  if (edit->maxLength() == wanted) return;
  // Setting the limit sets the text anew, which moves the cursor.
  const int cursor = edit->cursorPosition();
  edit->setMaxLength(wanted);
  edit->setCursorPosition(cursor);
}

// Shows text set by code without the widget cutting it to the limit.
inline void ShowUnlimitedText(QLineEdit* edit, const QString& text, int maxLength) {
  if (edit->maxLength() < text.size()) edit->setMaxLength(static_cast<int>(text.size()));
  edit->setText(text);
  ApplyEditLimit(edit, maxLength);
}
