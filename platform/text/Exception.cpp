/*
 * Builds the bounds message with the index in decimal, so index 5 gives "List index out of bounds
 * (5)".
 */
#include "platform/text/Exception.h"

EListError EListError::IndexOutOfBounds(long long index) {
  return EListError("List index out of bounds (" + std::to_string(index) + ")");
}
