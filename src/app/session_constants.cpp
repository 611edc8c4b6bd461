/*
 * Finds a row's member by scanning kSessionConstantRows; the pointer refers into the caller's
 * struct.
 */
#include "app/session_constants.h"

namespace app {

int* session_constant(SessionConstants& constants, int row) {
  for (const auto& r : kSessionConstantRows)
    if (r.row == row) return &(constants.*r.value);
  return nullptr;
}

}  // namespace app
