/*
 * Converts a text through FromQString inside RunGuarded, discarding the result.
 */
#include "platform/vcl/qt/QtText.h"

#include "platform/vcl/EventBoundary.h"

void RefuseText(const QString& text) {
  RunGuarded([&] { (void)FromQString(text); });
}
