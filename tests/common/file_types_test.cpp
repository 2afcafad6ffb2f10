// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/file_types.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"

using namespace tessaly;

// Checks the file type queries over the host's type registry, which each test fakes with
// FakeFileTypes. fileTypeDescription looks an extension up without regard to case. It falls back
// to the MIME name when the description is empty, and to an upper-cased "XYZ File" form when the
// extension is unknown. registeredExtensions turns the registered extensions into "*.ext"
// patterns, sorted without case, with one spelling each and lower case preferred. Further cases
// check drive queries against a FakeDriveTable, extensionOf's choice of dot, and common types on
// the real MIME database.
TEST(FileTypeDescription, UsesTheHostThenTheFallbacks) {
  testkit::FakeFileTypes types;
  types.add(QStringLiteral(".doc"), QStringLiteral("application/msword"), QStringLiteral("Word document"));
  types.add(QStringLiteral(".abc"), QStringLiteral("text/vnd.abc"), QString());
  EXPECT_EQ(fileTypeDescription(QStringLiteral(".doc")), QStringLiteral("Word document"));
  EXPECT_EQ(fileTypeDescription(QStringLiteral(".DOC")), QStringLiteral("Word document"));
  EXPECT_EQ(fileTypeDescription(QStringLiteral(".abc")), QStringLiteral("text/vnd.abc"));
  EXPECT_EQ(fileTypeDescription(QStringLiteral(".xyz")), QStringLiteral("XYZ File"));
  // "*." and "." both name the empty extension. An empty query gives an empty text, and so does a
  // pattern with a wildcard after the dot.
  EXPECT_EQ(fileTypeDescription(QStringLiteral("*.")), QStringLiteral("No extension"));
  EXPECT_EQ(fileTypeDescription(QStringLiteral(".")), QStringLiteral("No extension"));
  EXPECT_EQ(fileTypeDescription(QString()), QString());
  EXPECT_EQ(fileTypeDescription(QStringLiteral("*.x*")), QString());
}

TEST(RegisteredExtensions, AreShortSortedWithoutCaseAndStartWithAllWhenAsked) {
  testkit::FakeFileTypes types;
  for (const char* ext : {".txt", ".class", ".Bmp", ".a", ".html"}) types.add(QString::fromLatin1(ext), {}, {});
  // With true, "*.*" comes first and the rest stay sorted without case, so "*.Bmp" falls between
  // "*.a" and "*.html". ".class" is left out of both lists.
  EXPECT_EQ(registeredExtensions(true), (QStringList{"*.*", "*.a", "*.Bmp", "*.html", "*.txt"}));
  EXPECT_EQ(registeredExtensions(false), (QStringList{"*.a", "*.Bmp", "*.html", "*.txt"}));
}

TEST(RegisteredExtensions, OfferTheLowerCaseSpellingOfAnExtensionKnownInTwoCases) {
  struct Case {
    const char* name;
    QStringList known;  // in the order the source lists them
    QStringList offered;
  };
  // When an extension is known in several spellings, the lower-case one is offered whatever the
  // listing order. An extension with no lower-case spelling, as ".Z", keeps its own. Duplicate
  // registrations appear once.
  const Case cases[] = {
      {"upper case listed first", {".C", ".c", ".cpp"}, {"*.c", "*.cpp"}},
      {"lower case listed first", {".c", ".C", ".cpp"}, {"*.c", "*.cpp"}},
      {"mixed and upper case of one extension", {".TAR", ".Tar", ".tar"}, {"*.tar"}},
      {"no lower-case spelling keeps its own", {".Z", ".zip"}, {"*.Z", "*.zip"}},
      {"two types of one spelling appear once", {".c", ".c", ".h"}, {"*.c", "*.h"}},
  };
  for (const Case& c : cases) {
    // A new fake for each case, so no extension carries over from the previous case.
    testkit::FakeFileTypes types;
    for (const QString& ext : c.known) types.add(ext, QStringLiteral("text/x-test"), QStringLiteral("test file"));
    EXPECT_EQ(registeredExtensions(false), c.offered) << c.name;
  }
}

TEST(RegisteredExtensions, OnTheRealMimeDatabaseIncludeCommonTypes) {
  const QStringList all = registeredExtensions(false);
  EXPECT_TRUE(all.contains(QStringLiteral("*.txt")));
  EXPECT_TRUE(all.contains(QStringLiteral("*.c")));
  // Only the lower-case pattern "*.c" is expected here, never "*.C".
  EXPECT_FALSE(all.contains(QStringLiteral("*.C")));
  // A known type gets the host's description, not the " File" fallback of unknown extensions.
  EXPECT_FALSE(fileTypeDescription(QStringLiteral(".txt")).endsWith(QStringLiteral(" File")));
}

TEST(DiskQueries, AskTheDriveTable) {
  testkit::FakeDriveTable drives;
  // The test reads the last of the two numbers back as totalBytes, 400 for any path under "/".
  drives.add(QStringLiteral("/"), platform::DriveKind::Fixed, {}, 100, 400);
  drives.add(QStringLiteral("/media/usb"), platform::DriveKind::Removable, QStringLiteral("STICK"), 5, 10);
  drives.setReady(QStringLiteral("/media/usb"), false);
  EXPECT_DOUBLE_EQ(getDiskSpace(QStringLiteral("/home")).totalBytes, 400);
  EXPECT_TRUE(pathDriveReady(QStringLiteral("/home/me")));
  // Only the removable drive was marked not ready, so paths on "/" stay ready and paths under
  // "/media/usb" do not.
  EXPECT_FALSE(pathDriveReady(QStringLiteral("/media/usb/x")));
  // "/media/usb/a" lies under both "/" and "/media/usb"; the label of the longer mount point is
  // returned.
  EXPECT_EQ(platform::driveHolding(QStringLiteral("/media/usb/a")).label, QStringLiteral("STICK"));
}

TEST(ExtensionOf, TakesTheLastDotOfTheNameButNotTheDotOfAHiddenName) {
  // Only the last path component counts. A dot that starts it marks a hidden name, not an
  // extension, but a later dot in it does. A trailing dot yields ".".
  const std::pair<const char*, const char*> cases[] = {
      {"/a/b.c/file.TXT", ".TXT"}, {"/a/b.c/file", ""},          {"archive.tar.gz", ".gz"},    {".profile", ""},
      {"/home/me/.bashrc", ""},    {"/a/.config/x.txt", ".txt"}, {"/a/.hidden.conf", ".conf"}, {"name.", "."},
  };
  for (const auto& [name, extension] : cases)
    EXPECT_EQ(extensionOf(QString::fromLatin1(name)), QString::fromLatin1(extension)) << name;
}
