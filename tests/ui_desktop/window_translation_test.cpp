// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include "core/clean/linux_junk.h"
#include "core/safeharbor/pattern_lines.h"
#include "ui/main/maker_details.h"
#include "ui_desktop/existing_windows.h"

namespace tessaly {
namespace {

// A translation into "brackets": every text the program asks to be translated comes back
// between [ and ], so a text shown without them never went through the translation system.
class PseudoTranslator final : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    if (!source || !*source) return {};
    return u'[' + QString::fromUtf8(source) + u']';
  }
  bool isEmpty() const override { return false; }
};

class WindowTranslation : public testkit::ExistingWindows {
 protected:
  void SetUp() override {
    ExistingWindows::SetUp();
    QCoreApplication::installTranslator(&pseudo);
  }
  void TearDown() override { QCoreApplication::removeTranslator(&pseudo); }

  // What the user's own files and the machine put on the screen: paths, the fixture's names and
  // typed texts, numbers, dates and times with the locale's day and month names, the file
  // patterns the program matches, the machine's folder names indented in a tree, the maker's address.
  // Everything else is the program's.
  bool isData(const QString& text) const {
    static const QRegularExpression numbersAndTimes(QStringLiteral(R"(^[\d\s,.:;%()+#-]*([AP]M)?[\d\s,.:%-]*$)"));
    if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) return true;
    if (text.contains(u'/') || text.startsWith(QStringLiteral("*.")) || numbersAndTimes.match(text).hasMatch())
      return true;
    if (localeNames().contains(text) || QLocale().toDate(text, QLocale::LongFormat).isValid()) return true;
    if (text.startsWith(u' ') && folderNames().contains(text.trimmed())) return true;
    for (const QString& line : linuxJunkPatternLines())
      if (text == patternOfLine(line)) return true;
    const QStringList fixture = {QStringLiteral("system"),  QStringLiteral("someday"),
                                 QStringLiteral("STICK"),   maker::name(),
                                 maker::webAddress(),       maker::postalAddress(),
                                 QStringLiteral("Tessaly"), QStringLiteral("Quornel Corporation")};
    for (const QString& data : fixture)
      if (text == data || text.startsWith(data + u' ')) return true;
    static const QRegularExpression fileName(QStringLiteral(R"(^[\w.-]*\.\w{1,4}$)"));
    return fileName.match(text).hasMatch();
  }

  // The names of the machine's folders a folder tree shows indented: two levels below the root
  // and below the temporary folder that holds the fixture's tree.
  static QSet<QString> folderNames() {
    QSet<QString> names;
    for (const QString& top : {QDir::rootPath(), QDir::tempPath()}) {
      for (const QFileInfo& first : QDir(top).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        names.insert(first.fileName());
        for (const QFileInfo& second : QDir(first.filePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
          names.insert(second.fileName());
      }
    }
    return names;
  }

  // The day and month names the locale gives a calendar.
  static QStringList localeNames() {
    const QLocale locale;
    QStringList names;
    for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
      for (int day = 1; day <= 7; ++day) names << locale.dayName(day, format) << locale.standaloneDayName(day, format);
      for (int month = 1; month <= 12; ++month)
        names << locale.monthName(month, format) << locale.standaloneMonthName(month, format);
    }
    return names;
  }

  PseudoTranslator pseudo;
};

// The test's stand-in for the system's print, page and font dialogs records them under names of
// its own; the dialogs themselves are the toolkit's.
bool isStandInRecord(const testkit::ScriptedDialogs::Shown& shown) {
  return shown.caption == QStringLiteral("Print") || shown.caption == QStringLiteral("Page setup") ||
         shown.caption == QStringLiteral("Font");
}

TEST_F(WindowTranslation, EveryTextOfEveryWindowAndItsMessagesGoesThroughTheTranslation) {
  for (const testkit::WindowCase& window : windows()) {
    SCOPED_TRACE(window.name);
    testkit::ScriptedDialogs dialogs;
    const std::unique_ptr<QWidget> widget = window.make();
    QStringList texts = testkit::textsThroughUse(window, *widget, dialogs);
    for (const testkit::ScriptedDialogs::Shown& shown : dialogs.shown())
      if (!isStandInRecord(shown)) texts << shown.caption << shown.text;
    texts.removeDuplicates();
    QStringList untranslated;
    for (const QString& text : texts)
      if (!text.contains(u'[') && !isData(text)) untranslated.append(text);
    EXPECT_EQ(untranslated, QStringList());
    // The walk met the program's texts at all (the smallest windows have a title and one line):
    // the check cannot pass on an empty window.
    EXPECT_GE(texts.size() - untranslated.size(), 2);
  }
}

}  // namespace
}  // namespace tessaly
