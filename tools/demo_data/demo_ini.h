#pragma once
// The two ini files that let the program start on the demo database with the saved login.

#include <QString>

namespace demo {

struct DatabaseIni {
  QString base;      // database name of the connection
  QString forms;     // templates folder, ending with a path separator
  QString login;
  QString password;  // written protected, never as plain text
};

// The database ini file: Options/base, Options/forms, config/avtosave = 1, config/login and
// config/password. Other keys already in the file are kept. False when it cannot be written.
bool write_database_ini(const QString& path, const DatabaseIni& values);

// base.ini beside the program: config/open names the database ini file.
bool write_start_ini(const QString& path, const QString& database_ini);

}  // namespace demo
