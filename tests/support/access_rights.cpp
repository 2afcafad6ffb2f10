// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/access_rights.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessaly::testkit {
namespace {

// Both capability numbers are below 32, so the two bits sit in the first of the two 32-bit words
// that version 3 uses.
constexpr unsigned kAccessOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool readCapabilities(__user_cap_header_struct* header, __user_cap_data_struct* data) {
  // With version 3 the kernel reads 64-bit sets into two data structs, which is why callers pass
  // an array of two; pid 0 means the calling thread.
  header->version = _LINUX_CAPABILITY_VERSION_3;
  header->pid = 0;
  return syscall(SYS_capget, header, data) == 0;
}

}  // namespace

PermissionBitsApply::PermissionBitsApply() {
  __user_cap_header_struct header{};
  __user_cap_data_struct data[2]{};
  // If reading fails, nothing is dropped and changed_ stays false, so the destructor does nothing.
  if (!readCapabilities(&header, data)) return;
  savedEffective_ = data[0].effective;
  data[0].effective &= ~kAccessOverrides;
  changed_ = syscall(SYS_capset, &header, data) == 0;
}

PermissionBitsApply::~PermissionBitsApply() {
  if (!changed_) return;
  __user_cap_header_struct header{};
  __user_cap_data_struct data[2]{};
  if (!readCapabilities(&header, data)) return;
  // Only the effective word is put back; the permitted set was never reduced, so raising these
  // bits again is allowed.
  data[0].effective = savedEffective_;
  syscall(SYS_capset, &header, data);
}

}  // namespace tessaly::testkit
