// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/zip_error_text.h"

#include <zip.h>

#include "platform/host_path.h"

namespace tessaly {

// A temporary zip_error_t is built from the code only to get libzip's text for it, then released
// with zip_error_fini.
QString zipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const QString text = QString::fromUtf8(zip_error_strerror(&error));
  zip_error_fini(&error);
  return text;
}

QString zipFailureText(const zip_error_t* error) {
  // The system's text is chosen only when the error is a system one with a non-zero code. Any
  // other error is described by libzip's own code.
  if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
    return platform::systemErrorText(zip_error_code_system(error));
  return zipErrorText(zip_error_code_zip(error));
}

bool zipFailedForSpace(const zip_error_t* error) {
  // Only system errors are checked for lack of space; libzip's own error codes never count as
  // such.
  return zip_error_system_type(error) == ZIP_ET_SYS && platform::isOutOfSpace(zip_error_code_system(error));
}

}  // namespace tessaly
