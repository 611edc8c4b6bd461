#include "forms/reestr_/bulk_change.h"

#include "app/errors.h"
#include "app/writing.h"

namespace forms::reestr {

BulkResult change_contracts(app::TDM& tdm, db::Statement& statement, const QString& sql,
                            const std::vector<db::Param>& values, const std::vector<int>& contract_ids,
                            const std::function<bool(int done, int total)>& go_on) {
  BulkResult result;
  const int total = static_cast<int>(contract_ids.size());
  std::vector<db::Param> params = values;
  params.emplace_back(0);
  for (int i = 0; i < total; ++i) {
    if (i > 0 && go_on && !go_on(i, total)) {
      result.stopped = true;
      result.left = total - i;
      break;
    }
    params.back() = db::Param(contract_ids[static_cast<std::size_t>(i)]);
    try {
      // One unit per contract; a contract deleted meanwhile (no row changed) is not changed.
      app::UnitOfWork unit(tdm, app::kUpdateFailed);
      unit.execute_changing(statement, sql, params);
      unit.commit();
      ++result.changed;
    } catch (const app::ConnectionLost&) {
      // The unit has shown the write's message; nothing more can be written.
      ++result.failed;
      result.stopped = true;
      result.left = total - i - 1;
      break;
    } catch (const app::Stop&) {
      // The unit has shown the failure and rolled the contract's change back.
      ++result.failed;
    }
  }
  return result;
}

QString bulk_result_text(const BulkResult& r) {
  QString text;
  // A stopped run is named as such even when some contracts failed; both counts still follow
  // below. An empty list gives the success text with 0 changed.
  if (r.stopped)
    text = QStringLiteral("Изменение договоров прервано");
  else if (r.failed > 0)
    text = QStringLiteral("Изменены не все договора");
  else
    text = QStringLiteral("Договора изменены");
  text += QStringLiteral("\nИзменено договоров: %1").arg(r.changed);
  if (r.failed > 0) text += QStringLiteral("\nНе изменено из-за ошибок: %1").arg(r.failed);
  if (r.stopped) text += QStringLiteral("\nНе обработано: %1").arg(r.left);
  return text;
}

}  // namespace forms::reestr
