// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Read before every source (cmake/TessalyChecks.cmake). Connects name signals and slots by member
// pointer, which the compiler checks: the string-based SIGNAL/SLOT macros are replaced by a call to
// a function that does not exist, and qobjectdefs.h's include guard keeps Qt from defining them again.
#pragma once
#if __has_include(<QtCore/qobjectdefs.h>)
#include <QtCore/qobjectdefs.h>

#undef SIGNAL
#undef SLOT
#undef METHOD
#define SIGNAL(signal) string_based_connects_do_not_compile_use_a_member_pointer(#signal)
#define SLOT(slot) string_based_connects_do_not_compile_use_a_member_pointer(#slot)
#define METHOD(method) string_based_connects_do_not_compile_use_a_member_pointer(#method)
#endif
