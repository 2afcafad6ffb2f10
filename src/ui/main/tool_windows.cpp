// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/tool_windows.h"

#include <QCoreApplication>

#include "platform/xdg_paths.h"
#include "ui/archive/unzip_window.h"
#include "ui/browse/browse_window.h"
#include "ui/clean/cache_window.h"
#include "ui/clean/clean_window.h"
#include "ui/common/app_state.h"
#include "ui/dates/mods_window.h"
#include "ui/dups/dup_compare_window.h"
#include "ui/dups/dup_window.h"
#include "ui/hogs/dir_hog_window.h"
#include "ui/safeharbor/no_delete_window.h"
#include "ui/stats/statistics_window.h"

namespace tessaly {
namespace {

// Captions and hints are looked up under the TfrmMain context, the same context QT_TRANSLATE_NOOP
// marks them with, so the translation files find them.
ToolEntry tool(const char* buttonName, const char* caption, const char* hint, GlyphPainter glyph, bool checksSafeHarbor,
               std::optional<bool> findDups, ToolOpener opener) {
  return ToolEntry{QString::fromUtf8(buttonName),
                   QCoreApplication::translate("TfrmMain", caption),
                   QCoreApplication::translate("TfrmMain", hint),
                   glyph,
                   checksSafeHarbor,
                   findDups,
                   std::move(opener)};
}

ToolOutcome openUnzip(QWidget* owner) {
  // The default archive folder is the one FormShow last read into app state.
  TfrmUnZipIt window(appState().defaultZipPath, owner);
  window.exec();
  return {};
}

template <class Window>
ToolOutcome openModal(QWidget* owner) {
  makeToolWindow<Window>(owner)->exec();
  return {};
}

// "&Duplicate files" and "&File hogs": one window, in the mode findDups was given just before.
ToolOutcome openDuplicates(QWidget* owner) {
  // The mode is read once, at open. True gives the duplicate search with the comparison window;
  // false gives the file hogs search with none.
  const bool findDups = appState().findDups;
  TfrmDup window(findDups, findDups ? &dupCompareWindow(owner) : nullptr, owner);
  window.exec();
  return {};
}

ToolOutcome openBrowse(QWidget* owner) {
  TfrmBrowse::openOn({platform::homeFolder(), {}, {}}, owner);
  return {};
}

// The main list and folderHogsToolOn both use this entry, so they share the same name, caption,
// glyph and safe harbor check and differ only in how they open.
ToolEntry folderHogsTool(ToolOpener opener) {
  return tool("btDirHogs", QT_TRANSLATE_NOOP("TfrmMain", "Folder &hogs"),
              QT_TRANSLATE_NOOP("TfrmMain", "Locate folders taking the most space"), glyphs::folderHogs, true,
              std::nullopt, std::move(opener));
}

ToolOutcome openStatistics(QWidget* owner) {
  // This goes to the single statistics window rather than making a new one.
  statisticsWindow(owner).showStatistics();
  return {};
}

ToolOutcome openSafeHarbor(QWidget* owner) {
  const std::unique_ptr<TfrmNoDelete> window = makeToolWindow<TfrmNoDelete>(owner, true);
  window->exec();
  // listsChanged is read after exec, while the window still exists. This is the only opener here
  // that reports a change.
  return {.safeHarborChanged = window->listsChanged()};
}

}  // namespace

// List order is layout order: the first five entries fill the left column from top to bottom, and
// the rest fill the right. Statistics, Unzip and Build safe harbor skip the safe harbor check,
// which leaves Build reachable while the list is missing.
std::vector<ToolEntry> toolWindows() {
  // Duplicate files and File hogs share openDuplicates; their findDups values, true and false,
  // pick the mode.
  return {
      tool("btDuplicate", QT_TRANSLATE_NOOP("TfrmMain", "&Duplicate files"),
           QT_TRANSLATE_NOOP("TfrmMain", "Locate duplicate files"), glyphs::duplicateFiles, true, true, openDuplicates),
      tool("btFileHog", QT_TRANSLATE_NOOP("TfrmMain", "&File hogs"),
           QT_TRANSLATE_NOOP("TfrmMain", "Locate large files"), glyphs::fileHogs, true, false, openDuplicates),
      tool("btFiles", QT_TRANSLATE_NOOP("TfrmMain", "Files &accessed"),
           QT_TRANSLATE_NOOP("TfrmMain", "Locate old and recent files"), glyphs::filesAccessed, true, std::nullopt,
           openModal<TfrmMods>),
      folderHogsTool(openModal<TfrmDirHog>),
      tool("btClean", QT_TRANSLATE_NOOP("TfrmMain", "&Quick clean"),
           QT_TRANSLATE_NOOP("TfrmMain", "Quickly clean up temporary files"), glyphs::quickClean, true, std::nullopt,
           openModal<TfrmClean>),
      tool("btStatistic", QT_TRANSLATE_NOOP("TfrmMain", "&Statistics"),
           QT_TRANSLATE_NOOP("TfrmMain", "Compute disk statistics"), glyphs::statistics, false, std::nullopt,
           openStatistics),
      tool("btBrowse", QT_TRANSLATE_NOOP("TfrmMain", "&Browse"),
           QT_TRANSLATE_NOOP("TfrmMain", "Browse through disks/folders"), glyphs::browse, true, std::nullopt,
           openBrowse),
      tool("btClearCache", QT_TRANSLATE_NOOP("TfrmMain", "&Clear internet files"),
           QT_TRANSLATE_NOOP("TfrmMain", "Clean up web browser cache folders"), glyphs::clearInternetFiles, true,
           std::nullopt, openModal<TfrmCache>),
      tool("btZip", QT_TRANSLATE_NOOP("TfrmMain", "&Unzip archive files"),
           QT_TRANSLATE_NOOP("TfrmMain", "Unzip files that have been zipped up by Tessaly (compressed)"),
           glyphs::unzipArchive, false, std::nullopt, openUnzip),
      tool("btBuild", QT_TRANSLATE_NOOP("TfrmMain", "Bui&ld safe harbor"),
           QT_TRANSLATE_NOOP("TfrmMain", "Build list of folders that will not be deleted in Tessaly without warning"),
           glyphs::buildSafeHarbor, false, std::nullopt, openSafeHarbor),
  };
}

ToolEntry folderHogsToolOn(const QString& folder) {
  // The folder is captured by value, so the opener keeps its own copy. The window is pointed at
  // that folder before exec shows it.
  return folderHogsTool([folder](QWidget* owner) {
    const std::unique_ptr<TfrmDirHog> window = makeToolWindow<TfrmDirHog>(owner);
    window->startOn(folder);
    window->exec();
    return ToolOutcome{};
  });
}

}  // namespace tessaly
