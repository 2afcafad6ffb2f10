// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scan/window_progress.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace tessaly {
namespace {

// A report goes straight to the callback and shows no box. A failure becomes one Error box with
// quiet set and leaves cancelled() false, so the work can go on past what failed.
TEST(WindowProgress, ShowsEachReportAndAFailureAsAnErrorBoxWithoutTheErrorSound) {
  testkit::ScriptedDialogs dialogs;
  QStringList shown;
  WindowProgress progress([&shown](const ProgressStatus& status) { shown.append(status.item); });
  ProgressStatus status;
  status.item = QStringLiteral("/data/photos");
  progress.report(status);
  EXPECT_EQ(shown, QStringList{QStringLiteral("/data/photos")});
  EXPECT_TRUE(dialogs.shown().isEmpty());

  progress.failure(QStringLiteral("Can't open drive /media/stick "));
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(dialogs.shown().first().style, MessageStyle::Error);
  EXPECT_EQ(dialogs.shown().first().text, QStringLiteral("Can't open drive /media/stick "));
  EXPECT_TRUE(dialogs.shown().first().quiet);
  EXPECT_FALSE(progress.cancelled());  // the work goes on without what failed
}

}  // namespace
}  // namespace tessaly
