/*
 * Fills a Word template in memory and saves the result as a new file. word_new_document opens the
 * template, the bookmark and text calls edit it, and word_save writes it and ends it. Without a
 * document, moving to a bookmark, typing and saving throw WordError, while the margins and the
 * return to the start do nothing.
 */
#include "office/ConnectWord.h"

#include "office/template_files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace office {

namespace {

constexpr const char* kTemplateType = "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
constexpr const char* kDocumentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// A Word template (.dotx) saved under a document's name is filled as a document.
void as_document(ooxml::Package& package) {
  const char* types = "[Content_Types].xml";
  if (!package.has_part(types)) return;
  std::string xml = package.read(types);
  const std::string from = kTemplateType;
  const auto at = xml.find(from);
  // A package whose main part is already a plain document lacks the template type and stays
  // unchanged.
  if (at == std::string::npos) return;
  xml.replace(at, from.size(), kDocumentType);
  package.replace(types, std::move(xml));
}

}  // namespace

ConnectWord::ConnectWord() = default;
ConnectWord::~ConnectWord() = default;

void ConnectWord::word_connect() {
  document_.reset();
}

void ConnectWord::word_new_document(const QString& templates_folder, const QString& template_name) {
  // This stands outside the try, so TemplateMissing reaches the caller as it is.
  const QString path = locate_template(templates_folder, template_name);
  try {
    ooxml::Package package = ooxml::Package::open(path.toStdString());
    as_document(package);
    // document_ is replaced once the package has opened, so a damaged template leaves the earlier
    // document in place.
    document_ = std::make_unique<WordDocument>(std::move(package));
  } catch (const ooxml::Error& e) {
    throw WordError(QString::fromStdString(e.what()));
  }
  // Only the last extension is cut: "act.v2.docx" gives "act.v2".
  QString base = QFileInfo(template_name).completeBaseName();
  name_ = base.isEmpty() ? QStringLiteral("Документ") : base;
}

void ConnectWord::word_page_margins() {
  if (document_) document_->set_page_margins(1, 1, 1, 1, 0, 1.27, 1.27);
}

void ConnectWord::word_goto_bookmark(const QString& name) {
  if (!document_) throw WordError(QStringLiteral("Документ не создан"));
  if (!document_->goto_bookmark(name)) throw WordError(QStringLiteral("В шаблоне нет закладки \"%1\"").arg(name));
}

void ConnectWord::word_type_text(const QString& text, const TextAttributes& attributes) {
  if (!document_) throw WordError(QStringLiteral("Документ не создан"));
  document_->type_text(text, attributes);
}

void ConnectWord::word_go_to_start() {
  if (document_) document_->go_to_start();
}

QString ConnectWord::word_save(const QString& folder) {
  if (!document_) throw WordError(QStringLiteral("Документ не создан"));
  if (!QDir().mkpath(folder)) throw WordError(QStringLiteral("Не удалось создать папку \"%1\"").arg(folder));
  const QString file = new_file_name(folder, name_, QStringLiteral(".docx"));
  try {
    document_->take_package().save_as(file.toStdString());
  } catch (const ooxml::Error& e) {
    // A failed write ends the document too, so another attempt starts with word_new_document. A
    // folder that cannot be created is reported earlier and leaves the document usable.
    document_.reset();
    throw WordError(QString::fromStdString(e.what()));
  }
  document_.reset();
  return file;
}

QString documents_folder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return folder;
}

QString new_file_name(const QString& folder, const QString& base, const QString& suffix) {
  const QDir dir(folder);
  // The time is written with hyphens because Windows file names cannot hold colons.
  const QString stem = base + u' ' + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
  QString candidate = dir.filePath(stem + suffix);
  for (int n = 2; QFileInfo::exists(candidate); ++n) candidate = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix));
  return candidate;
}

}  // namespace office
