// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "support/next_modal.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/dups/dup_compare_window.h"
#include "ui/dups/dup_window.h"

namespace tessaly::testkit {

// A duplicates or file-hogs window over the test's temporary tree alone, with every box
// scripted and the pair comparison window beside it.
class DupWindowTest : public ::testing::Test {
 protected:
  DupWindowTest();
  ~DupWindowTest() override;

  // A fresh window in the mode, shown, with only the tree ticked; every size counts.
  TfrmDup& open(bool findDups);
  void search(MatchMode mode = MatchMode::FilenameOnly);
  // The full path of each row, "" for a blank one.
  QStringList rowPaths() const;
  int rowOf(const QString& relative) const;

  TempXdg xdg;
  ScriptedDialogs dialogs;
  RecordingDesktop desktop;
  TempTree tree;
  QWidget home;
  TfrmDupCompare* pairs;
  std::unique_ptr<TfrmDup> window;
};

}  // namespace tessaly::testkit
