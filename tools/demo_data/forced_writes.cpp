/*
 * Changes the page-write mode of a database by attaching once with the new mode in the attach
 * parameters and detaching straight away. No statement is run, and the result tells whether the
 * attachment was made.
 */
#include "forced_writes.h"

#include "db/win1251.h"

#include <firebird/Interface.h>

namespace demo {

bool set_forced_writes(const QString& name, const db::Credentials& login, bool on) {
  using namespace Firebird;
  db::ensure_lock_folder();
  IMaster* master = fb_get_master_interface();
  IStatus* status = master->getStatus();
  CheckStatusWrapper st(status);
  auto failed = [&st] { return (st.getState() & IStatus::STATE_ERRORS) != 0; };

  IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
  const QByteArray user = db::to_win1251(login.user);
  const QByteArray password = db::to_win1251(login.password);
  // Tells the engine that the file name is UTF-8, which is how path is encoded below.
  dpb->insertTag(&st, isc_dpb_utf8_filename);
  dpb->insertBytes(&st, isc_dpb_user_name, user.constData(), static_cast<unsigned>(user.size()));
  dpb->insertBytes(&st, isc_dpb_password, password.constData(), static_cast<unsigned>(password.size()));
  dpb->insertInt(&st, isc_dpb_force_write, on ? 1 : 0);
  bool ok = !failed();
  if (ok) {
    IProvider* provider = master->getDispatcher();
    const QByteArray path = name.toUtf8();
    IAttachment* attachment = provider->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    ok = !failed() && attachment;
    if (attachment) {
      attachment->detach(&st);
      // A successful detach already gives up the interface, so release is called only when detach
      // failed.
      if (failed()) attachment->release();
    }
    provider->release();
  }
  dpb->dispose();
  status->dispose();
  return ok;
}

}  // namespace demo
