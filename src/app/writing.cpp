#include "app/writing.h"

#include "app/Udmss.h"
#include "app/dialogs.h"
#include "app/errors.h"
#include "db/statement.h"

namespace app {

void write(TDM& tdm, db::Statement& statement, const QString& sql, const std::vector<db::Param>& params,
           const QString& failure) {
  try {
    statement.execute(sql, params);
  } catch (const db::EncodingError&) {
    statement.close();
    throw;
  } catch (const db::Error&) {
    tdm.dialogs().message(failure, kInputErrorCaption, Icon::Error);
    tdm.database().rollback_retaining();
    statement.close();
    throw Stop::silent();
  }
  tdm.database().commit_retaining();
  statement.close();
}

}  // namespace app
