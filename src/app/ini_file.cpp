#include "app/ini_file.h"

#include "db/win1251.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

// Keys and values are kept as UTF-8 bytes; section and key names compare without case.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace app {

struct IniFile::Impl {
  CSimpleIniA ini{true, false, false};  // case-insensitive names; UTF-8, single keys, single-line values
};

IniFile::IniFile() : d_(std::make_unique<Impl>()) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

bool IniFile::open(const QString& path) {
  d_->ini.Reset();
  path_.clear();
  if (path.isEmpty()) return false;
  QFile file(path);
  if (file.exists()) {
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray data = file.readAll();
    // Older files were written in WIN1251: a file that is not UTF-8 is read in that code page,
    // and the next save writes it as UTF-8 with every character kept.
    if (!QByteArrayView(data).isValidUtf8()) data = db::from_win1251(std::string_view(data.constData(), static_cast<size_t>(data.size()))).toUtf8();
    if (d_->ini.LoadData(data.constData(), static_cast<size_t>(data.size())) < 0) return false;
  }
  path_ = path;
  return true;
}

bool IniFile::save() const {
  if (path_.isEmpty()) return false;
  std::string out;
  if (d_->ini.Save(out) < 0) return false;
  // Written beside the old file and renamed over it only once complete: a full disk or any
  // other failure leaves the old file as it was. In a folder the user cannot write (base.ini
  // beside an installed program) there is no room for the new file: the old one is written in
  // place, each write still checked.
  QSaveFile file(path_);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The write only fills the device's buffer; a short write to the disk shows in the flush, which
  // commit() alone would not report (it would rename the cut file over the old one).
  if (file.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size()) || !file.flush() ||
      file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QString IniFile::text(const char* section, const char* key, const QString& fallback) const {
  const char* v = d_->ini.GetValue(section, key, nullptr);
  return v ? QString::fromUtf8(v) : fallback;
}

bool IniFile::boolean(const char* section, const char* key, bool fallback) const {
  const char* v = d_->ini.GetValue(section, key, nullptr);
  if (!v) return fallback;
  bool ok = false;
  const long long n = QString::fromUtf8(v).trimmed().toLongLong(&ok);
  return ok ? n != 0 : fallback;
}

int IniFile::integer(const char* section, const char* key, int fallback) const {
  const char* v = d_->ini.GetValue(section, key, nullptr);
  if (!v) return fallback;
  bool ok = false;
  const int n = QString::fromUtf8(v).trimmed().toInt(&ok);
  return ok ? n : fallback;
}

namespace {

// Each run of line breaks becomes one space, none left at either end.
QString single_line(const QString& value) {
  if (!value.contains(u'\n') && !value.contains(u'\r')) return value;
  QStringList lines = value.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
  return lines.join(u' ');
}

}  // namespace

void IniFile::set_text(const char* section, const char* key, const QString& value) {
  // A line break would end the value and start lines of its own (another key, another section).
  d_->ini.SetValue(section, key, single_line(value).toUtf8().constData());
}

void IniFile::set_boolean(const char* section, const char* key, bool value) {
  set_text(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::set_integer(const char* section, const char* key, int value) {
  set_text(section, key, QString::number(value));
}

}  // namespace app
