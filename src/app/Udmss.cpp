/*
 * Sets up the session. The office documents port is given callbacks instead of folder strings, so
 * a templates_folder assigned later is still the one used.
 */
#include "app/Udmss.h"

#include "app/documents.h"
#include "app/program_files.h"
#include "app/spreadsheet.h"

#include <QCoreApplication>

namespace app {

TDM::TDM(Dialogs& dialogs)
    : base_ini_path(default_base_ini_path()),
      dialogs_(dialogs),
      office_documents_(std::make_unique<OfficeDocuments>(dialogs, [this] { return templates_folder; },
                                                          [this] { return app::documents_folder(*this); })),
      documents_(office_documents_.get()) {}

// Defined here because the header only forward-declares Documents, which its unique_ptr must
// delete.
TDM::~TDM() = default;

QString default_base_ini_path() { return base_ini_path_for(QCoreApplication::applicationDirPath()); }

}  // namespace app
