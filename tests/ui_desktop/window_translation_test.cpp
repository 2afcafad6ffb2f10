// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include "support/keyboard_checks.h"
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

  // What the user's own files and the machine put on the screen: paths, the fixture's names,
  // numbers, dates and times, patterns, the maker's address. Everything else is the program's.
  bool isData(const QString& text) const {
    static const QRegularExpression numbersAndTimes(QStringLiteral(R"(^[\d\s,.:;%()+#-]*([AP]M)?[\d\s,.:%-]*$)"));
    if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) return true;
    if (text.contains(u'/') || text.startsWith(QStringLiteral("*.")) || numbersAndTimes.match(text).hasMatch())
      return true;
    const QStringList fixture = {QStringLiteral("system"),
                                 QStringLiteral("STICK"),
                                 maker::name(),
                                 maker::webAddress(),
                                 maker::postalAddress(),
                                 QStringLiteral("Tessaly"),
                                 QStringLiteral("Quornel Corporation")};
    for (const QString& data : fixture)
      if (text == data || text.startsWith(data + u' ')) return true;
    static const QRegularExpression fileName(QStringLiteral(R"(^[\w.-]+\.\w{1,4}$)"));
    return fileName.match(text).hasMatch();
  }

  PseudoTranslator pseudo;
};

TEST_F(WindowTranslation, EveryTextOfEveryWindowAndItsMessagesGoesThroughTheTranslation) {
  for (const testkit::WindowCase& window : windows()) {
    SCOPED_TRACE(window.name);
    testkit::ScriptedDialogs dialogs;
    const std::unique_ptr<QWidget> widget = window.make();
    widget->show();
    QStringList texts = testkit::windowTexts(widget.get());
    const auto snapshot = [&] { texts += testkit::windowTexts(widget.get()); };
    if (window.use) window.use(*widget, dialogs, snapshot);
    snapshot();
    for (const testkit::ScriptedDialogs::Shown& shown : dialogs.shown()) texts << shown.caption << shown.text;
    texts.removeDuplicates();
    QStringList untranslated;
    for (const QString& text : texts)
      if (!text.contains(u'[') && !isData(text)) untranslated.append(text);
    EXPECT_EQ(untranslated, QStringList());
    // The walk met the program's texts at all: the check cannot pass on an empty window.
    EXPECT_GT(texts.size() - untranslated.size(), 3);
  }
}

}  // namespace
}  // namespace tessaly
