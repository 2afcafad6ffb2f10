// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/path_names.h"

#include <gtest/gtest.h>

namespace tessaly::platform {
namespace {

// The root is its own parent, with an empty name. A path ending in a slash also has an empty name,
// and its parent drops that slash.
TEST(PathNames, SplitAPathAtItsLastSlash) {
  const struct {
    const char* path;
    const char* parent;
    const char* name;
  } cases[] = {
      {"/home/me/projects", "/home/me", "projects"},
      {"/home", "/", "home"},
      {"/", "/", ""},
      {"/home/me/", "/home/me", ""},
  };
  for (const auto& c : cases) {
    const QString path = QString::fromUtf8(c.path);
    EXPECT_EQ(parentFolder(path), QString::fromUtf8(c.parent)) << c.path;
    EXPECT_EQ(fileNameOf(path), QString::fromUtf8(c.name)) << c.path;
  }
}

// joinPath adds a slash only when the folder does not already end with one. withoutTrailingSlash
// strips every trailing slash but leaves "/" as it is.
TEST(PathNames, JoinAndTrailingSlashesNeverDoubleOrDropTheRoot) {
  EXPECT_EQ(joinPath(QStringLiteral("/"), QStringLiteral("a.txt")), QStringLiteral("/a.txt"));
  EXPECT_EQ(joinPath(QStringLiteral("/tmp"), QStringLiteral("a.txt")), QStringLiteral("/tmp/a.txt"));
  EXPECT_EQ(joinPath(QStringLiteral("/tmp/"), QStringLiteral("a.txt")), QStringLiteral("/tmp/a.txt"));
  EXPECT_EQ(withTrailingSlash(QStringLiteral("/tmp")), QStringLiteral("/tmp/"));
  EXPECT_EQ(withTrailingSlash(QStringLiteral("/tmp/")), QStringLiteral("/tmp/"));
  EXPECT_EQ(withoutTrailingSlash(QStringLiteral("/tmp//")), QStringLiteral("/tmp"));
  EXPECT_EQ(withoutTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
}

}  // namespace
}  // namespace tessaly::platform
