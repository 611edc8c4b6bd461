/*
 * Turns a template name into the path of an OOXML file ready to be filled, judging each candidate
 * by its leading bytes and not by its extension. locate_template matches the name folder by
 * folder, then tries the same name with an "x" added, and last hands a legacy file to
 * converted_to_docx. That step runs LibreOffice and keeps the result in a cache on disk, where
 * later calls find it. The helpers report failure as an empty string, which locate_template turns
 * into TemplateMissing.
 */
#include "office/template_files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace office {

namespace {

// The entry of folder whose name equals name without regard to case (the exact one first).
QString entry_of(const QString& folder, const QString& name) {
  const QDir dir(folder);
  if (QFileInfo(dir.filePath(name)).exists()) return dir.filePath(name);
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return {};
}

// The file at folder/relative with every component matched without regard to case.
QString find_relative(const QString& folder, const QStringList& components) {
  QString current = folder;
  for (const QString& component : components) {
    current = entry_of(current, component);
    if (current.isEmpty()) return {};
  }
  // The last component must be a regular file; a folder of that name gives an empty result.
  return QFileInfo(current).isFile() ? current : QString();
}

}  // namespace

FileKind file_kind(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return FileKind::Missing;
  // A file shorter than eight bytes gives a shorter head, which can pass the four-byte test but
  // not the one after it.
  const QByteArray head = file.read(8);
  if (head.startsWith("PK\x03\x04")) return FileKind::Ooxml;
  if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return FileKind::LegacyBinary;
  return FileKind::Other;
}

QString template_path(const QString& folder, const QString& name) {
  QString relative = name;
  relative.replace(u'\\', u'/');
  if (folder.isEmpty()) return relative;
  return QDir(folder).filePath(relative);
}

QString locate_template(const QString& folder, const QString& name) {
  const QString shown = template_path(folder, name);
  QString relative = name.trimmed();
  relative.replace(u'\\', u'/');
  QStringList components = relative.split(u'/', Qt::SkipEmptyParts);
  // Refused before the disk is touched. The test is for a whole component "..", so "a..b.doc"
  // passes. A name that gets through has at least one component, which components.last() below
  // relies on.
  if (relative.isEmpty() || relative.startsWith(u'/') || components.contains(QStringLiteral("..")))
    throw TemplateMissing(shown);

  const QString base = folder.isEmpty() ? QStringLiteral(".") : folder;
  const QString named = find_relative(base, components);
  // A legacy file found here is kept for later, since a ready .docx beside it is preferred to a
  // conversion.
  if (!named.isEmpty() && file_kind(named) == FileKind::Ooxml) return named;

  // "X.doc" standing beside as "X.docx"
  if (!components.last().endsWith(QStringLiteral("x"), Qt::CaseInsensitive)) {
    QStringList beside = components;
    beside.last() += QStringLiteral("x");
    const QString docx = find_relative(base, beside);
    if (!docx.isEmpty() && file_kind(docx) == FileKind::Ooxml) return docx;
  }

  if (!named.isEmpty() && file_kind(named) == FileKind::LegacyBinary) {
    const QString converted = converted_to_docx(named);
    if (!converted.isEmpty()) return converted;
  }
  throw TemplateMissing(shown);
}

QString office_program() {
  for (const char* name : {"soffice", "libreoffice"}) {
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!found.isEmpty()) return found;
  }
  return {};
}

QString converted_to_docx(const QString& legacy) {
  const QString program = office_program();
  if (program.isEmpty()) return {};
  const QFileInfo source(legacy);
  // Path, size and modification time form the key, so an edited template gets a new hash and with
  // it a new conversion.
  const QByteArray key = (source.absoluteFilePath() + QString::number(source.size()) +
                          QString::number(source.lastModified().toMSecsSinceEpoch()))
                             .toUtf8();
  const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
  const QString cache =
      QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/ctokkm/templates");
  const QString cached = cache + u'/' + source.completeBaseName() + u'-' + hash + QStringLiteral(".docx");
  if (file_kind(cached) == FileKind::Ooxml) return cached;
  if (!QDir().mkpath(cache)) return {};

  // Each conversion gets its own LibreOffice profile: two programs converting at once would
  // otherwise fail on the shared one.
  QTemporaryDir work;
  if (!work.isValid()) return {};
  // Declared after work, so the process object is destroyed before its directory is removed.
  QProcess soffice;
  soffice.setProgram(program);
  soffice.setArguments({QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath("profile")).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                        QStringLiteral("docx"), QStringLiteral("--outdir"), work.filePath("out"),
                        source.absoluteFilePath()});
  soffice.start();
  // Blocks the caller for up to two minutes. A program that could not be started also ends here,
  // with an empty result.
  if (!soffice.waitForFinished(120000)) {
    soffice.kill();
    soffice.waitForFinished(5000);
    return {};
  }
  const QString produced = work.filePath("out/" + source.completeBaseName() + ".docx");
  if (soffice.exitStatus() != QProcess::NormalExit || file_kind(produced) != FileKind::Ooxml) return {};
  // Moved in under a temporary name and renamed, so that a cached file is always complete.
  const QString partial = cached + QStringLiteral(".part");
  // QFile::copy does not overwrite, so a leftover of an interrupted run must go first.
  QFile::remove(partial);
  if (!QFile::copy(produced, partial)) return {};
  // QFile::rename does not replace an existing file either.
  QFile::remove(cached);
  if (!QFile::rename(partial, cached)) {
    QFile::remove(partial);
    return {};
  }
  return cached;
}

}  // namespace office
