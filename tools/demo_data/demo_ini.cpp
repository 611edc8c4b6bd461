/*
 * Writes the start-up settings for the demo database: each function opens its ini file, sets the
 * keys and returns what save reports, or returns false before setting anything when the file
 * cannot be opened.
 */
#include "demo_ini.h"

#include "app/ini_file.h"
#include "app/secret.h"

namespace demo {

bool write_database_ini(const QString& path, const DatabaseIni& values) {
  app::IniFile ini;
  if (!ini.open(path)) return false;
  ini.set_text("Options", "base", values.base);
  ini.set_text("Options", "forms", values.forms);
  ini.set_boolean("config", "avtosave", true);
  ini.set_text("config", "login", values.login);
  ini.set_text("config", "password", app::protect_secret(values.password));
  return ini.save();
}

bool write_start_ini(const QString& path, const QString& database_ini) {
  app::IniFile ini;
  if (!ini.open(path)) return false;
  ini.set_text("config", "open", database_ini);
  return ini.save();
}

}  // namespace demo
