#pragma once
// The centre's own contact lines of the program information. They belong to the installation,
// not to the program: centre.ini (section centre, UTF-8) beside the executable, else in the
// user's config folder as ctokkm/centre.ini.

#include <QString>

namespace forms {

struct CentreInfo {
  QString address;
  QString phone;      // telephone and fax
  QString email;
  QString messenger;  // messenger contact number
  QString adviser1;
  QString adviser2;
};

// The file in use: the one beside the executable when it exists, else the one in the config folder.
QString centre_ini_path();

// A missing file leaves every line empty.
CentreInfo read_centre_info(const QString& path);

// The text of "Версия программы": seven lines, each indented two blanks more than the one before,
// then the advisers.
QString program_information(const CentreInfo& centre);

}  // namespace forms
