#include "db/firebird.h"

#include "db/win1251.h"

#include <QStringDecoder>

#include <cstring>
#include <string>
#include <vector>

namespace db::fb {

Firebird::IMaster* master() {
  static Firebird::IMaster* m = Firebird::fb_get_master_interface();
  return m;
}

Firebird::IUtil* util() { return master()->getUtilInterface(); }

void raise(const Firebird::IStatus* status) {
  std::vector<std::intptr_t> codes;
  for (const intptr_t* v = status->getErrors(); v && *v != isc_arg_end;) {
    const intptr_t arg = *v++;
    if (arg == isc_arg_gds) {
      codes.push_back(*v++);
    } else if (arg == isc_arg_cstring) {
      v += 2;
    } else {
      ++v;  // string, number, interpreted text, sql state: one value each
    }
  }
  char buffer[2048];
  util()->formatStatus(buffer, sizeof buffer, const_cast<Firebird::IStatus*>(status));
  // Messages raised before a connection exists (a file that cannot be opened, say) carry names
  // in the system's UTF-8; the others come in the connection's WIN1251.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(QByteArrayView(buffer, static_cast<qsizetype>(std::strlen(buffer))));
  if (utf8.hasError()) text = from_win1251(buffer);
  text = text.trimmed();
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  throw Error(text, std::move(codes));
}

Status::Status() : status_(master()->getStatus()), wrapper_(status_) {}
Status::~Status() { status_->dispose(); }

void Status::check() {
  if (failed()) {
    try {
      raise(&wrapper_);
    } catch (...) {
      wrapper_.init();
      throw;
    }
  }
}

}  // namespace db::fb
