// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/thread_disk_reads.h"

#include <sys/resource.h>

namespace tessaly::platform {

long threadBlocksRead() {
  struct rusage usage;
  if (getrusage(RUSAGE_THREAD, &usage) != 0) return 0;
  return usage.ru_inblock;
}

}  // namespace tessaly::platform
