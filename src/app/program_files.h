#pragma once
// Where the program's own files are: beside a program run from its build, or under the
// installation's share folder (/usr/bin/ctokkm reads /usr/share/ctokkm/templates/).

#include <QString>

namespace app {

// The templates shipped with an installed program (<prefix>/share/ctokkm/templates/ beside
// <prefix>/bin), ending with "/"; empty for a program that is not installed.
QString installed_templates_folder(const QString& program_folder);

// base.ini beside the program where that file (or, when there is none, the folder) can be
// written; in the user's config folder where it cannot, and always for an installed program,
// which writes nothing beside itself.
QString base_ini_path_for(const QString& program_folder);

// The program's version, the same as its package's.
QString program_version();

}  // namespace app
