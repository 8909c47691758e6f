/*
 * Gives the content folder's path, which `MATHLADDER_CONTENT` supplies at compile time.
 */
#include "kit/ContentFolder.h"

namespace kit {

FilePath contentFolder() {
  return MATHLADDER_CONTENT;
}

}  // namespace kit
