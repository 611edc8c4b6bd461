#pragma once
// One change applied to many contracts: each contract's statement is written and committed on its
// own; a failing one is reported, rolled back and the run goes on with the next; the operator may
// stop the run between two contracts. The end says how many were changed and how many failed.

#include "db/param.h"

#include <QString>

#include <functional>
#include <vector>

namespace app {
class TDM;
}

namespace db {
class Statement;
}

namespace forms::reestr {

struct BulkResult {
  int changed = 0;
  int failed = 0;
  int left = 0;  // not reached because the run was stopped
  bool stopped = false;
};

// Runs sql with values followed by the contract id, for each id in order. go_on(done, total) is
// asked before each contract after the first; false stops the run there.
BulkResult change_contracts(app::TDM& tdm, db::Statement& statement, const QString& sql,
                            const std::vector<db::Param>& values, const std::vector<int>& contract_ids,
                            const std::function<bool(int done, int total)>& go_on);

// The closing message of a run.
QString bulk_result_text(const BulkResult& result);
inline const QString kBulkCaption = QStringLiteral("Изменение договоров ");

}  // namespace forms::reestr
