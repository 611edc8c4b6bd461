#pragma once
// The test double of the documents port: records every document a window asks for, so that a
// window test checks each value at each bookmark without touching files.

#include "app/documents.h"

#include <QString>

#include <ostream>
#include <vector>

namespace support {

class RecordingDocuments : public app::Documents {
 public:
  void produce(const app::DocumentRequest& request) override { requests.push_back(request); }

  // The last request; fails the test (empty request) when none was made.
  app::DocumentRequest last() const { return requests.empty() ? app::DocumentRequest{} : requests.back(); }
  // The text typed at the bookmark in the last request; "<не заполнена>" when it has no fill there.
  QString text_at(const QString& bookmark) const {
    const app::DocumentRequest r = last();
    const app::Fill* f = r.find(bookmark);
    return f ? f->text : QStringLiteral("<не заполнена>");
  }
  // The bookmarks of the last request in the order filled.
  std::vector<QString> bookmarks() const {
    std::vector<QString> names;
    for (const app::Fill& f : last().fills) names.push_back(f.bookmark);
    return names;
  }
  void clear() { requests.clear(); }

  std::vector<app::DocumentRequest> requests;
};

}  // namespace support

namespace app {
inline void PrintTo(const Fill& f, std::ostream* os) {
  *os << "{" << f.bookmark.toStdString() << ", \"" << f.text.toStdString() << "\", b" << f.format.bold << " i"
      << f.format.italic << " s" << f.format.strike << " u" << f.format.underline << " " << f.format.size << "pt c"
      << f.format.centred << "}";
}
}  // namespace app
