// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/file_kinds.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"

namespace tessaly {
namespace {

// Checks how files are sorted into kinds. fileKindOfType maps a MIME type name to a FileKind.
// FileKinds::of maps a file name to a kind through the extension types registered with the host,
// here the FakeFileTypes of the test. The table shows that zip-based document formats count as
// Documents, while plain archives, packages and disc images count as Archives. Octet streams and
// the empty name fall to OtherFiles.
TEST(FileKinds, TypeNamesFallIntoTheirKind) {
  const std::pair<const char*, FileKind> cases[] = {
      {"image/png", FileKind::Pictures},
      {"audio/flac", FileKind::Music},
      {"video/mp4", FileKind::Videos},
      {"text/plain", FileKind::Documents},
      {"application/pdf", FileKind::Documents},
      // Zip containers inside, documents to their user.
      {"application/epub+zip", FileKind::Documents},
      {"application/vnd.openxmlformats-officedocument.wordprocessingml.document", FileKind::Documents},
      {"application/zip", FileKind::Archives},
      {"application/x-compressed-tar", FileKind::Archives},
      {"application/vnd.debian.binary-package", FileKind::Archives},
      {"application/x-cd-image", FileKind::Archives},
      {"application/x-sharedlib", FileKind::Programs},
      {"application/x-executable", FileKind::Programs},
      {"application/x-shellscript", FileKind::Programs},
      {"application/octet-stream", FileKind::OtherFiles},
      {"", FileKind::OtherFiles},
  };
  for (const auto& [typeName, kind] : cases) EXPECT_EQ(fileKindOfType(QString::fromUtf8(typeName)), kind) << typeName;
}

TEST(FileKinds, NamesAreToldByTheirExtensionWhateverItsCase) {
  testkit::FakeFileTypes types;
  types.add(QStringLiteral(".jpg"), QStringLiteral("image/jpeg"), QStringLiteral("JPEG image"));
  FileKinds kinds;
  // Only ".jpg" is registered, so "JPG" must match it without regard to case.
  EXPECT_EQ(kinds.of("holiday.JPG"), FileKind::Pictures);
  EXPECT_EQ(kinds.of("holiday.jpg"), FileKind::Pictures);
  EXPECT_EQ(kinds.of(".bashrc"), FileKind::OtherFiles);  // a hidden name, no extension
  EXPECT_EQ(kinds.of("Makefile"), FileKind::OtherFiles);
  // The "." of "trailing." is no registered extension, so the name gets no kind of its own.
  EXPECT_EQ(kinds.of("trailing."), FileKind::OtherFiles);
  EXPECT_EQ(kinds.of("unknown.qqq"), FileKind::OtherFiles);
}

}  // namespace
}  // namespace tessaly
