#include "acts.h"

#include "acts_sql.h"

#include <algorithm>

namespace demo {

Acts::Acts(db::Database& database)
    : lookup_(database), replacement_(database), zeroing_(database), withdrawal_(database) {}

qint64 Acts::integer_of(const QString& sql) {
  lookup_.execute(sql);
  const qint64 v = lookup_.fetch() ? lookup_.integer(0) : 0;
  lookup_.close();
  return v;
}

ActCounts Acts::write(qint64 repair_kind, qint64 replacement_kind) {
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const PendingAct& a, const PendingAct& b) { return a.date < b.date; });
  qint64 act_number = integer_of(sql::kHighestActNumber) + 1;
  qint64 withdrawal_number = integer_of(sql::kHighestWithdrawalNumber) + 1;
  const qint64 no_replacement = integer_of(sql::kNoReplacementAct);
  ActCounts counts;
  for (const PendingAct& act : pending_) {
    switch (act.kind) {
      case PendingAct::Kind::Replacement: {
        const QString number = QString::number(act_number++);
        const qint64 id = write_replacement(act, number);
        ++counts.replacements;
        if (act.with_zeroing) {
          write_zeroing(act, number, replacement_kind, id);
          ++counts.zeroings;
        }
        break;
      }
      case PendingAct::Kind::Zeroing:
        write_zeroing(act, QString::number(act_number++), repair_kind, no_replacement);
        ++counts.zeroings;
        break;
      case PendingAct::Kind::Withdrawal:
        write_withdrawal(act, QString::number(withdrawal_number++));
        ++counts.withdrawals;
        break;
    }
  }
  pending_.clear();
  return counts;
}

qint64 Acts::write_replacement(const PendingAct& act, const QString& number) {
  const ActRegister& r = act.on;
  replacement_.execute(sql::kAddReplacementAct,
                       {number, r.client, r.kkm, act.old_eklz, act.new_eklz, r.master, act.date, r.ifns,
                        QString::number(r.dognum), QString::number(r.suffix), r.rnm, QString(),
                        QStringLiteral("ЗАКОНЧИЛСЯ ВРЕМЕННОЙ РЕСУРС ЭКЛЗ")});
  const qint64 id = replacement_.fetch() ? replacement_.integer(0) : 0;
  replacement_.close();
  return id;
}

// After a replacement the register's memory and the new tape start from zero; a repair zeroes
// the memory only. The fiscal memory keeps its total either way.
void Acts::write_zeroing(const PendingAct& act, const QString& number, qint64 kind, qint64 replacement) {
  const ActRegister& r = act.on;
  const Readings& b = act.before;
  const bool replaced = act.kind == PendingAct::Kind::Replacement;
  const QString zero = QStringLiteral("0.00");
  zeroing_.execute(sql::kAddZeroingAct,
                   {number, r.client, r.kkm, act.date, kind, b.ozu, b.fp,
                    b.eklz, zero, b.fp, replaced ? zero : b.eklz, r.master, replacement, r.rnm, QString(),
                    QString::number(b.z), QString::number(b.z + 1)});
}

void Acts::write_withdrawal(const PendingAct& act, const QString& number) {
  const ActRegister& r = act.on;
  const Readings& b = act.before;
  withdrawal_.execute(sql::kAddWithdrawalAct,
                      {r.kkm, r.client, r.dog, r.master, number, act.date, QString::number(b.z), b.ozu, b.fp, b.eklz,
                       QStringLiteral("СНЯТИЕ С ТО"), r.ifns, r.rnm});
}

}  // namespace demo
