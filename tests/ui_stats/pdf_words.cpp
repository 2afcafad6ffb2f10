// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdf_words.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace tessaly::testkit {
namespace {

// &amp; is replaced last, so an escaped entity stays literal: "&amp;lt;" becomes "&lt;", not "<".
QString unescaped(QString text) {
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
  text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return text;
}

}  // namespace

// Slides a window of the wanted words over the page's words in order and joins the boxes of a full
// match. For "Total size", a match needs words[k] to be "Total" and words[k+1] to be "size". A
// default QRectF is null, so the first united() gives the first word's box.
QRectF PdfPage::find(const QString& text) const {
  const QStringList wanted = text.split(u' ', Qt::SkipEmptyParts);
  // Text with no words gives a null rect, so contains() is false for it.
  if (wanted.isEmpty()) return {};
  // The start + count <= size bound keeps the inner loop from reading past the last word.
  for (size_t start = 0; start + size_t(wanted.size()) <= words.size(); ++start) {
    QRectF box;
    bool all = true;
    for (qsizetype i = 0; i < wanted.size() && all; ++i) {
      all = words[start + size_t(i)].text == wanted[i];
      box = box.united(words[start + size_t(i)].box);
    }
    if (all) return box;
  }
  return {};
}

std::string PdfPage::text() const {
  QStringList all;
  for (const PdfWord& word : words) all.append(word.text);
  return all.join(u' ').toStdString();
}

// Runs pdftotext with -bbox and "-" as the output, so the word boxes come on standard output. If
// the process does not finish in waitForFinished's default time, or exits with a non-zero code, no
// pages are returned.
std::vector<PdfPage> readPdf(const QString& fileName) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
  if (!process.waitForFinished() || process.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression kPage(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
  static const QRegularExpression kWord(QString::fromLatin1(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<PdfPage> pages;
  // Each page's text lies before its closing tag. The part after the last </page> holds no page
  // tag and is skipped.
  for (const QString& part : html.split(QStringLiteral("</page>"))) {
    const QRegularExpressionMatch page = kPage.match(part);
    if (!page.hasMatch()) continue;
    PdfPage read;
    read.size = QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble());
    // Words are searched only after the page tag's end, so the page's own attributes are never
    // taken as a word.
    for (const QRegularExpressionMatch& word : kWord.globalMatch(part, page.capturedEnd())) {
      const QPointF from(word.captured(1).toDouble(), word.captured(2).toDouble());
      const QPointF to(word.captured(3).toDouble(), word.captured(4).toDouble());
      read.words.push_back({unescaped(word.captured(5)), QRectF(from, to)});
    }
    pages.push_back(std::move(read));
  }
  return pages;
}

namespace {

// Reads the bytes as Latin-1, so each byte maps to one character. A file that cannot be opened
// gives an empty string, and so no images.
QString rawPdf(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

}  // namespace

// Counts the image markers in the raw file text.
int pdfImageCount(const QString& fileName) { return int(rawPdf(fileName).count(QStringLiteral("/Subtype /Image"))); }

QList<int> pdfImageWidths(const QString& fileName) {
  // [^>]* keeps the Width match from running past a '>' after the image marker.
  static const QRegularExpression kImage(QStringLiteral("/Subtype /Image[^>]*/Width (\\d+)"));
  QList<int> widths;
  for (const QRegularExpressionMatch& image : kImage.globalMatch(rawPdf(fileName)))
    widths.append(image.captured(1).toInt());
  return widths;
}

}  // namespace tessaly::testkit
