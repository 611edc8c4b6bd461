#pragma once
// One change applied to many contracts: each contract's statement is its own unit of work; a failing
// one (a contract deleted meanwhile changes no row and fails too) is reported, rolled back and the
// run goes on with the next; a lost connection stops the run there; the operator may stop the run
// between two contracts. The end says how many were changed, how many failed and how many were
// not reached.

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
  int left = 0;  // not reached because the run was stopped or the connection lost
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
